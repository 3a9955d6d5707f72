// The two-player game logic's handlers that do not drive the hand: the in-table shop's offers and purchase results,
// the props bar's configuration and results, the God-of-Wealth draw and its progress, the chat and red-packet
// hand-off, relief gold, invitations, and the self-started change of table.
#include <cstdio>

#include "app/data/GameData.h"
#include "mahjong/logic/MJGameLogic.h"
#include "net/records/Json.h"
#include "table/shop/PurchaseTexts.h"
#include "utils/text/MYStringUtils.h"
#include "utils/text/Printed.h"

namespace hall::mahjong {

namespace {

constexpr int kToastSize = 20;
// Only the refused relief grant in userGoldPresent uses this size; the other toasts here use
// kToastSize.
constexpr int kReliefToastSize = 22;

} // namespace

// The table's texts hold the conversions formats.toml lists for their key, so a key's text is its own format.
template <class... Args>
std::string MJGameLogic::formatted(const std::string& key, Args... args) const {
    // The looked-up text is the format itself, so a caller must pass its arguments in the order
    // and of the types that key's text expects.
    return printed(text(key), args...);
}

// --- offers and purchases ---

void MJGameLogic::gameQuickBuyGoldConfig(std::string_view json) { offers_.takeGold(json, feeRule()); }
void MJGameLogic::gameQuickBuyDJConfig(std::string_view json) { offers_.takePropPacks(json, feeRule()); }
void MJGameLogic::gameQuickBuySingleDJConfig(std::string_view json) { offers_.takeSingleProps(json, feeRule()); }

// Picks the request by buyType: 1 buys a single prop, 0 buys gold, and any other value sends
// nothing. The offerId passes through unchanged, so it has to come from the offer list that
// matches buyType.
void MJGameLogic::purchaseAfterPayment(int buyType, std::int32_t offerId) {
    if (buyType == 1)
        msg_->sendQuickBuyDJSingleMsg(offerId);
    else if (buyType == 0)
        msg_->sendQuickBuyGoldMsg(offerId);
}

void MJGameLogic::buyGoldSuccess(const BuyGoldDone& record) {
    view_->displayNotice(table::PurchaseTexts::goldBought(textOf(), record.value, myInfo_.gold, myInfo_.gems));
}

void MJGameLogic::buyGoldFail(const BuyFailed& record) {
    view_->displayNotice(table::PurchaseTexts::goldRefused(textOf(), record.value));
}

// The three counts are positional: x-ray, block, swap. Changing their order would put a count
// beside the wrong prop.
void MJGameLogic::buyDJSuccess(const PropPackBought& record) {
    view_->displayNotice(table::PurchaseTexts::packBought(textOf(), record.countOf(Prop::kXRay),
                                                          record.countOf(Prop::kBlock), record.countOf(Prop::kSwap)));
}

void MJGameLogic::buyDJFail(const BuyFailed& record) {
    view_->displayNotice(table::PurchaseTexts::packRefused(textOf(), record.value));
}

// record.first is the prop and record.second the number put into its text. Only x-ray and block
// have a text here; for any other prop key stays null and no toast appears. The null test must
// stay ahead of formatted, because a std::string cannot be built from a null pointer.
void MJGameLogic::buySingleDJSuccess(const SinglePropBought& record) {
    const char* key = record.first == Prop::kXRay    ? "game_buy_dj_tsk_succ"
                      : record.first == Prop::kBlock ? "game_buy_dj_ddk_succ"
                                                     : nullptr;
    if (key) view_->toastSized(formatted(key, record.second), kToastSize);
}

// Only the codes 1 and 2 have a text; a failure with any other code passes silently. The code
// cannot equal both, so at most one toast is shown.
void MJGameLogic::buySingleDJFail(const SinglePropFailed& record) {
    if (record.value == 1) view_->toastSized(text("game_shop_buy_dj_error_pay"), kToastSize);
    if (record.value == 2) view_->toastSized(text("game_shop_buy_dj_fail2"), kToastSize);
}

// --- props ---

void MJGameLogic::gameDJConfigData(std::string_view json) {
    // When the configuration cannot be read, no prop is added and the props bar stays as it was.
    if (auto props = readPropConfig(json))
        for (const GameDJConfig& prop : *props) view_->propsAddConfig(prop);
}

// --- God of Wealth ---

void MJGameLogic::userNewFlag(const NewPlayerFlag& record) { wealth_.newFlag(record.value, roomInWealthDraw()); }

void MJGameLogic::BCSListMsg(std::string_view list) {
    // Until configOk_ is set, the room's part in the draw counts as unknown and goes over as
    // nullopt. Passing false instead would tell wealth_ that the room is outside the draw.
    wealth_.listArrived(list, configOk_ ? std::optional<bool>(roomInWealthDraw()) : std::nullopt);
}

void MJGameLogic::BCSSuccessMsg(const WealthDrawDone& record) { wealth_.drawWon(record.value); }

void MJGameLogic::BCSFailMsg(const WealthDrawFailed& record) { wealth_.drawFailed(record.value); }

void MJGameLogic::gameAddCSDMsg(const MSG_S_UserBoBingResult& record) { wealth_.added(record.advanced); }

// The room pointer may be null, so the level is read only when there is a room; otherwise wealth_
// gets nullopt and decides the result without a level.
int MJGameLogic::getCSNumProgress() const {
    NormalRoomInfo* room = GameData::getInstance()->getCurNormalRoomInfo();
    return wealth_.progress(loginFinish_, room ? std::optional<int>(room->getLevel()) : std::nullopt);
}

// --- chat and red packets ---

void MJGameLogic::gameVKMsg(const VoiceMessage& record) {
    // The record names its sender by user id, so the chair is looked up first. When voiceChatOf
    // returns nothing, the chat is left untouched.
    if (auto voice =
            mjtable::voiceChatOf(record, getChairIdByUserId(record.userId), mjtable::VoiceSplit::DropEmptyParts))
        chat_->setVKVoiceMsg(*voice);
}

// In the red-packet handlers that also call the view, chat_ takes the record first. The view calls
// carry no data, so whatever the view reads from chat_ has to be stored before they run.
void MJGameLogic::beginQHBMsg(const RedPacketBegin& record) {
    chat_->takeRedPacketBegin(record);
    view_->redPacketRainStart();
}

void MJGameLogic::broadcastQHBMsg(const RedPacketCounts& record) {
    chat_->setRedPacketCounts(record);
    view_->redPacketCountsChanged();
}

void MJGameLogic::broadQHBPlayers(const RedPacketGrabbers& record) { chat_->takeRedPacketGrabbers(record); }

void MJGameLogic::userQHBResultMsg(const RedPacketGrabResult& record) {
    chat_->setReceivedItem(record);
    view_->redPacketAnswered();
}

void MJGameLogic::userLastResultData(const RedPacketFinal& record) {
    chat_->takeRedPacketResults(record);
    view_->redPacketShowResult();
}

// --- gold, relief, invitations ---

void MJGameLogic::userGoldPresent(const GoldPresent& record) {
    // A value of zero means no relief was granted and shows the failure text; any other value is
    // handed to the falling-gold display as it is.
    if (record.value != 0)
        view_->displayGoldFall(record.value);
    else
        view_->toastSized(text("game_bankrupt_fail"), kReliefToastSize);
}

void MJGameLogic::inviteFriendCostMsg(const InviteCost& record) {
    // The record names a user in record.first, and the cost in record.second is shown only when
    // that user is me.
    if (isMyRecord(record.first)) view_->toastSized(formatted("gameInvite_cost_tip", record.second), kToastSize);
}

// --- the change of table ---

void MJGameLogic::changeDeskBySelf() {
    // The flag is set before the request goes out, so it is already right when the answer arrives.
    // It outlives the request, which is why changeDeskByButton must set it back to false rather
    // than leave it alone.
    changeDeskHide_ = true;
    msg_->sendChangeDeskMsg(true);
}

void MJGameLogic::changeDeskByButton() {
    changeDeskHide_ = false;
    msg_->sendChangeDeskMsg(false);
}

} // namespace hall::mahjong
