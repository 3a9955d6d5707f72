// The betting tables' failure, refusal and answer tables.
#include "table/bets/protocol/Answers.h"

#include <array>
#include <cstdio>

namespace hall::bets {

namespace {

// Turns server codes into what a table shows, using constant tables and a switch, with no state.
// Connection and login codes go through lookUp, which falls back to a separate default entry;
// red-packet codes index an array; queue answers branch on the kind, then on the detail. Failure
// and queue results carry text keys for the caller to resolve, while red-packet refusals are the
// text itself. The views point at literals, so a result can be kept for any time.
constexpr std::string_view kNetworkFailText = "game_network_fail_tip";
constexpr std::string_view kRoomClosedText = "game_network_room_closed_tip";
constexpr std::string_view kTimeoutText = "game_timeout_tips";
constexpr std::string_view kAccountNotFoundText = "game_network_account_not_found_tip";
constexpr std::string_view kConnectFailText = "game_network_connect_fial_tip";
constexpr std::string_view kLoginFailText = "game_login_fail";
constexpr std::string_view kGoldLittleText = "game_login_fail_gold_little";
constexpr std::string_view kBindRoomText = "game_network_bind_room_tip";

constexpr std::string_view kAppliedText = "ttz_sz_suc_1";
constexpr std::string_view kCancelledText = "ttz_xz_suc";
// Indexed by refusal reason. Raising kQueueRefusalReasons without adding a key here would compile
// and leave an empty key at the end.
constexpr std::array<std::string_view, kQueueRefusalReasons> kRefusedTexts{"ttz_sz_fail_0", "ttz_sz_fail_1",
                                                                           "ttz_sz_fail_2", "ttz_sz_fail_3"};
// The refusal for too little gold, which opens the gold-short dialog.
constexpr std::uint8_t kGoldShortReason = 1;

struct CodeText {
    std::int32_t code;
    FailureText failure;
};

constexpr std::array<CodeText, 5> kConnectErrors{{
    {1, {kNetworkFailText, false, FailExit::Lobby}},
    {2, {kRoomClosedText, false, FailExit::Lobby}},
    {3, {kTimeoutText, false, FailExit::Lobby}},
    {4, {kAccountNotFoundText, false, FailExit::Relogin}},
    {5, {kConnectFailText, true, FailExit::Relogin}},
}};
// Same text as code 5 but another exit: 5 logs in again, while an unlisted code such as 9 leaves
// for the lobby.
constexpr FailureText kOtherConnectError{kConnectFailText, true, FailExit::Lobby};

constexpr std::array<CodeText, 4> kLoginRefusals{{
    {100, {kAccountNotFoundText, false, FailExit::Relogin}},
    {106, {kGoldLittleText, false, FailExit::Lobby}},
    {110, {kBindRoomText, false, FailExit::Relogin}},
    {111, {kNetworkFailText, false, FailExit::Lobby}},
}};
constexpr FailureText kOtherLoginRefusal{kLoginFailText, true, FailExit::Lobby};

template <std::size_t N>
FailureText lookUp(const std::array<CodeText, N>& table, std::int32_t code, const FailureText& other) {
    for (const CodeText& entry : table) {
        if (entry.code == code) return entry.failure;
    }
    return other;
}

// The literal refusal texts by code; codes past the table take the last.
constexpr std::array<std::string_view, 6> kRedPacketRefusals{
    "大爷，请休息会再发吧~",         // 0: too often
    "钱不够哦，多赚点再来当土豪吧~", // 1: too little gold
    "当前房间还没有其他玩家~",       // 2: nobody else in the room
    "钱不够哦，多赚点再来当土豪吧~", // 3: too little gold
    "您现在不能发红包哦~",           // 4: not allowed now
    "发红包失败~",                   // any other
};

} // namespace

FailureText connectErrorText(std::int32_t code) { return lookUp(kConnectErrors, code, kOtherConnectError); }

FailureText loginRefusalText(std::int32_t code) { return lookUp(kLoginRefusals, code, kOtherLoginRefusal); }

std::string failureMessage(const FailureText& failure, std::string_view keyText, std::int32_t code) {
    std::string message(keyText);
    // With a key text of "Failed" and code 5 this gives "Failed(5)".
    if (failure.withCode) message += "(" + std::to_string(code) + ")";
    return message;
}

std::string unfinishedGameMessage(std::string_view gameName) {
    constexpr std::string_view kMark = "%s";
    std::string message(kUnfinishedGameFormat);
    // The format must keep its %s: without it find returns npos and replace throws
    // std::out_of_range.
    message.replace(message.find(kMark), kMark.size(), gameName);
    return message;
}

std::string_view redPacketRefusalText(std::uint8_t code) {
    // Codes from 5 to 255 are clamped to index 5, the plain failure.
    return kRedPacketRefusals[std::min<std::size_t>(code, kRedPacketRefusals.size() - 1)];
}

QueueAnswer queueAnswer(std::uint8_t kind, std::uint8_t detail) {
    switch (static_cast<QueueAnswerKind>(kind)) {
    case QueueAnswerKind::Applied:
        // Place 3 has two players ahead and asks for the count; places 0 and 1 take no format.
        return {.show = QueueShow::Dialog,
                .key = kAppliedText,
                .format = detail >= 2 ? QueueFormat::PlayersAhead : QueueFormat::None,
                .queuedStatus = 1,
                .askQueue = true};
    case QueueAnswerKind::Refused:
        // This check guards the array index below; reason 4 or more gives the empty answer, which
        // shows nothing. No refusal sets queuedStatus or askQueue, so the table's queue status
        // stays as it was.
        if (detail >= kQueueRefusalReasons) return {};
        if (detail == kGoldShortReason)
            return {
                .show = QueueShow::GoldShortDialog, .key = kRefusedTexts[detail], .format = QueueFormat::BankerMinGold};
        return {.show = QueueShow::Dialog, .key = kRefusedTexts[detail]};
    case QueueAnswerKind::Cancelled:
        return {.show = QueueShow::Toast, .key = kCancelledText, .queuedStatus = 0, .askQueue = true};
    }
    // Reached by kinds above 2, which the cast lets through unchanged and no case matches.
    return {};
}

} // namespace hall::bets
