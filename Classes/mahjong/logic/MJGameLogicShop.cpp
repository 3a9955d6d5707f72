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
constexpr int kReliefToastSize = 22;

} // namespace

std::function<std::unique_ptr<MJTableChat>()>& MJTableChat::factory() {
    static std::function<std::unique_ptr<MJTableChat>()> make;
    return make;
}

std::unique_ptr<MJTableChat> MJTableChat::create() {
    std::unique_ptr<MJTableChat> chat = factory() ? factory()() : nullptr;
    return chat ? std::move(chat) : std::make_unique<MJTableChat>();
}

// The table's texts hold the conversions formats.toml lists for their key, so a key's text is its own format.
template <class... Args>
std::string MJGameLogic::formatted(const std::string& key, Args... args) const {
    return printed(text(key), args...);
}

// --- offers and purchases ---

void MJGameLogic::gameQuickBuyGoldConfig(std::string_view json) { offers_.takeGold(json, feeRule()); }
void MJGameLogic::gameQuickBuyDJConfig(std::string_view json) { offers_.takePropPacks(json, feeRule()); }
void MJGameLogic::gameQuickBuySingleDJConfig(std::string_view json) { offers_.takeSingleProps(json, feeRule()); }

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

void MJGameLogic::buyDJSuccess(const PropPackBought& record) {
    view_->displayNotice(table::PurchaseTexts::packBought(textOf(), record.countOf(Prop::kXRay),
                                                          record.countOf(Prop::kBlock), record.countOf(Prop::kSwap)));
}

void MJGameLogic::buyDJFail(const BuyFailed& record) {
    view_->displayNotice(table::PurchaseTexts::packRefused(textOf(), record.value));
}

void MJGameLogic::buySingleDJSuccess(const SinglePropBought& record) {
    const char* key = record.first == Prop::kXRay    ? "game_buy_dj_tsk_succ"
                      : record.first == Prop::kBlock ? "game_buy_dj_ddk_succ"
                                                     : nullptr;
    if (key) view_->toastSized(formatted(key, record.second), kToastSize);
}

void MJGameLogic::buySingleDJFail(const SinglePropFailed& record) {
    if (record.value == 1) view_->toastSized(text("game_shop_buy_dj_error_pay"), kToastSize);
    if (record.value == 2) view_->toastSized(text("game_shop_buy_dj_fail2"), kToastSize);
}

// --- props ---

void MJGameLogic::gameDJConfigData(std::string_view json) {
    if (auto props = readPropConfig(json))
        for (const GameDJConfig& prop : *props) view_->propsAddConfig(prop);
}

// --- God of Wealth ---

bool MJGameLogic::setWealthButtons() {
    if (disCSMenu_ == 1 || !view_->wealthButtonsShown()) return false;
    const bool takesPart = roomConfig_ && roomConfig_->inWealthDraw;
    view_->wealthBadgeSetPressed(takesPart);
    view_->wealthMenuSetEnabled(takesPart);
    return true;
}

void MJGameLogic::refreshWealthButtons() {
    if (!wealthList_.configs.empty()) setWealthButtons();
}

void MJGameLogic::userNewFlag(const NewPlayerFlag& record) {
    disCSMenu_ = record.value;
    refreshWealthButtons();
}

void MJGameLogic::BCSListMsg(std::string_view list) {
    json::Owned parsed = json::parse(list);
    if (!parsed) return;
    wealthList_.decode(parsed.get());
    if (!configOk_ || !setWealthButtons()) return;
    if (view_->wealthBadgeAdding())
        view_->wealthBadgeEndAdding();
    else
        view_->wealthBadgeRefresh();
}

void MJGameLogic::BCSSuccessMsg(const WealthDrawDone& record) {
    wealthResult_.rewardID = record.value;
    view_->wealthDrawResult(true);
}

void MJGameLogic::BCSFailMsg(const WealthDrawFailed& record) {
    wealthResult_.succ = record.value;
    view_->wealthDrawResult(false);
}

void MJGameLogic::gameAddCSDMsg(const MSG_S_UserBoBingResult& record) {
    if (record.advanced == 0 || !view_->wealthButtonsShown()) return;
    view_->wealthBadgePlayAdd();
    disCSMenu_ = 0;
    view_->wealthMenuSetEnabled(true);
}

int MJGameLogic::getCSNumProgress() const {
    if (!loginFinish_) return 0;
    NormalRoomInfo* room = GameData::getInstance()->getCurNormalRoomInfo();
    if (!room) return 0;
    auto found = wealthList_.configs.find(room->getLevel());
    if (found == wealthList_.configs.end() || found->second.Maxlimit == 0) return 0;
    return found->second.Curlimit * 100 / found->second.Maxlimit;
}

// --- chat and red packets ---

void MJGameLogic::gameVKMsg(const VoiceMessage& record) {
    std::vector<std::string> parts;
    MYStringUtils::splitStr(parts, record.text, "&");
    if (parts.size() != 3) return;
    chat_->setVKVoiceMsg(VoiceChat{.clipAddress = parts[0],
                                   .recognisedText = parts[1],
                                   .clipId = parts[2],
                                   .userId = record.userId,
                                   .chair = getChairIdByUserId(record.userId),
                                   .faceId = record.faceId,
                                   .female = record.female,
                                   .vipLevel = record.vipLevel,
                                   .nickname = record.nickname});
}

void MJGameLogic::beginQHBMsg(const RedPacketBegin& record) {
    chat_->cleanReceivedPlayers();
    chat_->cleanResultItems();
    chat_->cleanReceivedItems();
    chat_->setRedPacketEvent(record);
    view_->redPacketRainStart();
}

void MJGameLogic::broadcastQHBMsg(const RedPacketCounts& record) {
    chat_->setRedPacketCounts(record);
    view_->redPacketCountsChanged();
}

void MJGameLogic::broadQHBPlayers(const RedPacketGrabbers& record) {
    for (const RedPacketGrabbers::Item& grabber : record.items) chat_->setReceivedPlayer(grabber);
}

void MJGameLogic::userLastResultData(const RedPacketFinal& record) {
    chat_->cleanResultItems();
    chat_->setUserResult(record);
    // The record holds only the rows its payload carries, however many its count announced.
    for (const RedPacketRow& row : record.rows) chat_->setResultItem(row);
    view_->redPacketShowResult();
}

// --- gold, relief, invitations ---

void MJGameLogic::userGoldPresent(const GoldPresent& record) {
    if (record.value != 0)
        view_->displayGoldFall(record.value);
    else
        view_->toastSized(text("game_bankrupt_fail"), kReliefToastSize);
}

void MJGameLogic::inviteFriendCostMsg(const InviteCost& record) {
    if (isMyRecord(record.first)) view_->toastSized(formatted("gameInvite_cost_tip", record.second), kToastSize);
}

// --- the change of table ---

void MJGameLogic::changeDeskBySelf() {
    changeDeskHide_ = true;
    msg_->sendChangeDeskMsg(true);
}

void MJGameLogic::changeDeskByButton() {
    changeDeskHide_ = false;
    msg_->sendChangeDeskMsg(false);
}

} // namespace hall::mahjong
