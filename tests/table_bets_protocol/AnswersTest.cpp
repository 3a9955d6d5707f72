// The failure, refusal and answer tables of the betting tables.
#include <gtest/gtest.h>

#include "table/bets/protocol/Answers.h"

namespace hall::bets {
namespace {

// Checks the tables that turn numeric codes into what the player is shown. A FailureText joins a
// text key, a flag for showing the code and the exit to take, and failureMessage then builds the
// final line from it. A code without a row of its own still gets an answer: a general failure text
// for connections, logins and red packets, and a default QueueAnswer for the queue.
TEST(FailureTexts, ConnectionFailures) {
    struct Case {
        std::int32_t code;
        FailureText expected;
    };
    // 0 and -7 have no row of their own. They share the text and the shown code with 5 but leave
    // to the lobby, while 5 asks for a new login, so 5 cannot be folded into the fallback.
    const Case cases[] = {
        {1, {"game_network_fail_tip", false, FailExit::Lobby}},
        {2, {"game_network_room_closed_tip", false, FailExit::Lobby}},
        {3, {"game_timeout_tips", false, FailExit::Lobby}},
        {4, {"game_network_account_not_found_tip", false, FailExit::Relogin}},
        {5, {"game_network_connect_fial_tip", true, FailExit::Relogin}},
        {0, {"game_network_connect_fial_tip", true, FailExit::Lobby}},
        {-7, {"game_network_connect_fial_tip", true, FailExit::Lobby}},
    };
    for (const Case& c : cases) EXPECT_EQ(connectErrorText(c.code), c.expected) << c.code;
}

TEST(FailureTexts, LoginRefusals) {
    struct Case {
        std::int32_t code;
        FailureText expected;
    };
    // 42 is the unlisted code here; it is the one case whose flag is true.
    const Case cases[] = {
        {100, {"game_network_account_not_found_tip", false, FailExit::Relogin}},
        {106, {"game_login_fail_gold_little", false, FailExit::Lobby}},
        {110, {"game_network_bind_room_tip", false, FailExit::Relogin}},
        {111, {"game_network_fail_tip", false, FailExit::Lobby}},
        {42, {"game_login_fail", true, FailExit::Lobby}},
    };
    for (const Case& c : cases) EXPECT_EQ(loginRefusalText(c.code), c.expected) << c.code;
    // The flag decides whether the number is appended: 42 falls back to a row with true and gives
    // the text plus "(42)", while 106 has false and its text stays as passed in.
    EXPECT_EQ(failureMessage(loginRefusalText(42), "登录失败", 42), "登录失败(42)");
    EXPECT_EQ(failureMessage(loginRefusalText(106), "金币不足", 106), "金币不足");
}

TEST(FailureTexts, UnfinishedGameAndRedPackets) {
    EXPECT_EQ(unfinishedGameMessage("骰宝"), "您的骰宝游戏未结束，快去看看吧");
    EXPECT_EQ(redPacketRefusalText(0), "大爷，请休息会再发吧~");
    // Codes 1 and 3 must share one text; comparing the two results holds that rule without fixing
    // the wording.
    EXPECT_EQ(redPacketRefusalText(3), redPacketRefusalText(1));
    EXPECT_EQ(redPacketRefusalText(2), "当前房间还没有其他玩家~");
    EXPECT_EQ(redPacketRefusalText(4), "您现在不能发红包哦~");
    EXPECT_EQ(redPacketRefusalText(5), "发红包失败~");
    // 200 has no text of its own and gets the same one as code 5.
    EXPECT_EQ(redPacketRefusalText(200), "发红包失败~");
}

TEST(QueueAnswers, EachKindAndReason) {
    struct Case {
        std::uint8_t kind;
        std::uint8_t detail;
        QueueAnswer expected;
    };
    // The detail byte is read according to the kind. For kind 0 it is a number, where 0 and 1 give
    // the plain text and 3 adds the players ahead; for kind 1 it picks the reason. Reason 4 and
    // kind 3 are unknown and must equal a default QueueAnswer. Members left out of a row are
    // compared at their defaults too.
    const Case cases[] = {
        {0, 1, {QueueShow::Dialog, "ttz_sz_suc_1", QueueFormat::None, 1, true}},
        {0, 0, {QueueShow::Dialog, "ttz_sz_suc_1", QueueFormat::None, 1, true}},
        {0, 3, {QueueShow::Dialog, "ttz_sz_suc_1", QueueFormat::PlayersAhead, 1, true}},
        {1, 0, {QueueShow::Dialog, "ttz_sz_fail_0"}},
        {1, 1, {QueueShow::GoldShortDialog, "ttz_sz_fail_1", QueueFormat::BankerMinGold}},
        {1, 2, {QueueShow::Dialog, "ttz_sz_fail_2"}},
        {1, 3, {QueueShow::Dialog, "ttz_sz_fail_3"}},
        {1, 4, {}},
        {2, 0, {QueueShow::Toast, "ttz_xz_suc", QueueFormat::None, 0, true, 20}},
        {3, 0, {}},
    };
    for (const Case& c : cases) {
        // The casts make the two bytes print as numbers; a std::uint8_t would be streamed as a
        // character.
        EXPECT_EQ(queueAnswer(c.kind, c.detail), c.expected) << int(c.kind) << "/" << int(c.detail);
    }
}

} // namespace
} // namespace hall::bets
