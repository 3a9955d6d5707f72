// The rooms' shared logic: the login hook, and the answers every room receives alike.
#include "table/bets/logic/RoomLogic.h"

#include <algorithm>

namespace hall::bets {

// Takes the callbacks and the chat store out of setup by moving them, so setup is used up
// afterwards except for the parts a derived logic still takes. A setup without a chat store gets
// one from RoomChat::create(), which never returns null, so chat_ is used without a check.
RoomLogic::RoomLogic(RoomView& view, RoomSetup& setup)
    : view_(&view), scheduler_(setup.scheduler), text_(std::move(setup.text)), lobbyRoomId_(std::move(setup.roomId)),
      needSetFee_(std::move(setup.needSetFee)), myGold_(std::move(setup.myGold)),
      hallBalance_(std::move(setup.hallBalance)), chat_(setup.chat ? std::move(setup.chat) : RoomChat::create()),
      loginToken_(std::make_shared<int>(0)), myUserId_(static_cast<std::int32_t>(setup.myUserId)) {
    if (setup.loginSlot) {
        // The hook outlives this logic in the slot until a successor replaces it; once this logic is gone it does
        // nothing, and it never touches the successor's.
        *setup.loginSlot = [alive = std::weak_ptr<int>(loginToken_), this] {
            if (alive.lock()) loginGame();
        };
    }
}

RoomLogic::~RoomLogic() = default;

// The failure decides both the words and the way out. The exit picks the dialog, and the code goes
// into the message. Without a view nothing is shown.
void RoomLogic::showFailure(const FailureText& failure, std::int32_t code) {
    if (!view_) return;
    const std::string words = failureMessage(failure, text(std::string(failure.key)), code);
    switch (failure.exit) {
    case FailExit::Lobby:
        view_->displayGameBackDialog(words);
        break;
    case FailExit::Relogin:
        view_->displayReEntryLobbyDialog(words);
        break;
    case FailExit::QuitApp:
        view_->displayExitAllDialog(words);
        break;
    }
}

void RoomLogic::showQueueAnswer(const QueueAnswer& answer, const QueueResult& record, std::int64_t bankerMinGold) {
    if (!view_) return;
    const std::string key(answer.key);
    // An accepted application that shows anything is worded with the number of players ahead,
    // whatever format the answer names.
    const QueueFormat format =
        record.kind == static_cast<std::uint8_t>(QueueAnswerKind::Applied) && answer.show != QueueShow::Nothing
            ? QueueFormat::PlayersAhead
            : answer.format;
    std::string words;
    switch (format) {
    case QueueFormat::PlayersAhead:
        // The detail counts me too, so one is taken off: 3 gives 2 players ahead and 1 gives 0. A
        // detail of 0 also gives 0 instead of -1.
        words = formatted(key, std::max(0, record.detail - 1));
        break;
    case QueueFormat::BankerMinGold:
        words = formatted(key, static_cast<long long>(bankerMinGold));
        break;
    case QueueFormat::None:
        words = text(key);
        break;
    }
    switch (answer.show) {
    case QueueShow::Dialog:
        view_->displayDialog(words);
        break;
    case QueueShow::GoldShortDialog:
        view_->displayGoldNotEnoughDialog(words);
        break;
    case QueueShow::Toast:
        view_->toast(words, answer.toastFontSize);
        break;
    case QueueShow::Nothing:
        break;
    }
}

void RoomLogic::receiveHeart() {
    // A logic may have no heartbeat, so heartbeat() is checked here and wherever it is stopped.
    if (table::Heartbeat* heart = heartbeat()) heart->receiveHeart();
}

void RoomLogic::connectError(const ConnectError& record) {
    if (node().getLeftGame()) return; // closing the connection on the way out is no failure
    // Stopped before the view is checked, so that heartbeats end even when there is nothing to
    // show the failure on.
    if (table::Heartbeat* heart = heartbeat()) heart->stop();
    if (!view_) return;
    view_->loadingDismiss();
    showFailure(connectErrorText(record.value), record.value);
}

void RoomLogic::connectionLost() {
    if (table::Heartbeat* heart = heartbeat()) heart->stop();
    if (!view_ || node().getLeftGame()) return;
    view_->displayGameBackDialog(text("game_network_fail_tip"));
}

void RoomLogic::loginFaild(const LoginRefused& record) {
    if (!view_) return;
    view_->loadingDismiss();
    showFailure(loginRefusalText(record.value), record.value);
}

void RoomLogic::loginOtherPlace(const LoginOtherPlace& record) {
    // A notice about another user's id is ignored. The words shown are the server's own, not a
    // text looked up by key.
    if (!view_ || !loggedInElsewhereIsMine(record.userId)) return;
    view_->displayExitAllDialog(record.text);
}

void RoomLogic::userInOtherGame(const UserInOtherGame& record) {
    // Kept even without a view, so the record is there for later use.
    otherGame_ = record;
    if (view_) view_->displayInOtherGameDialog(unfinishedGameMessage(record.name));
}

void RoomLogic::gameQuickBuyConfig(std::string_view json) {
    // An empty needSetFee_ counts as no fee; calling an empty std::function would throw. The new
    // offers replace the old ones as a whole.
    offers_ = makeQuickBuyInfos(parseQuickBuyOffers(json, needSetFee_ && needSetFee_()));
}

void RoomLogic::quickBuyGoldSuc(const QuickBuyDone& record) {
    if (!view_) return;
    // Gold and gems are the balance held at this moment, not figures from the record. The cast
    // gives the formatter one fixed type, as int64_t is a different type on different platforms.
    view_->displayDialog(formatted("shop_buy_succ_1", record.value, static_cast<long long>(myGold()), myGems()));
}

void RoomLogic::quickBuyGoldFail(const QuickBuyFailed& record) {
    // Only the value 2 has words of its own; the other values share the general failure text.
    if (view_) view_->displayDialog(text(record.value == 2 ? "shop_buy_fail_tip_pay" : "shop_buy_fail"));
}

void RoomLogic::userFHBFail(const RedPacketRefused& record) {
    if (view_) view_->toast(std::string(redPacketRefusalText(record.value)), kRedPacketRefusalFontSize);
}

void RoomLogic::userGoldPresent(std::int32_t gold) {
    if (!view_) return;
    // A gift of 0 or less means none was given, so the failure toast appears instead of falling
    // gold.
    if (gold > 0)
        view_->displayGoldFall(gold);
    else
        view_->toast(text("game_bankrupt_fail"), kToastLarge);
}

// The rain starts for everyone, the sender included, and the notice is filed in the chat even
// without a view. Only the toast is kept from the sender.
void RoomLogic::redPacketHandedOut(std::int32_t senderId, std::int32_t gold, const std::string& notice,
                                   const std::string& senderName) {
    if (view_) view_->goldRainStart();
    chat_->setHongBaoMsg(notice);
    if (view_ && !isMyUserID(senderId))
        view_->toast(printed(kRedPacketReceived, senderName.c_str(), gold), kToastSmall);
}

// The parameter hides the text() method used elsewhere in this class. A text that does not split
// into its parts is dropped whole. The sender is taken by value, so it can be completed here and
// passed on.
void RoomLogic::voiceText(std::string_view text, RoomVoiceChat sender) {
    std::optional<VoiceTextParts> parts = splitVoiceText(text);
    if (!parts) return;
    sender.clipAddress = std::move(parts->url);
    sender.recognisedText = std::move(parts->text);
    sender.clipId = std::move(parts->pathId);
    voiceMessage(sender);
}

void RoomLogic::voiceMessage(const RoomVoiceChat& message) {
    // My own voice messages come back from the server as well and are not filed again.
    if (!isMyUserID(message.userId)) chat_->setVKVoiceMsg(message);
}

} // namespace hall::bets
