// The tournament logic's handlers that do not drive the hand: the ladder, the desk, the match result, the revive, the
// prize draw, the re-entry, the in-table shop's offers and purchases, the props bar's configuration and results, and
// the chat hand-off.
#include "tournament/logic/MatchGameLogic.h"

#include "table/shop/PurchaseTexts.h"

#include "utils/text/MYStringUtils.h"
#include "utils/text/Printed.h"

namespace hall::tournament {

namespace {

constexpr int kToastSize = 20;
constexpr int kPresentToastSize = 22;

} // namespace

// --- the ladder and the hall ---

void MatchGameLogic::matchConfig(std::string_view json) {
    std::optional<MatchConfig> config = readMatchConfig(json);
    if (!config) return;
    for (const auto& [key, value] : config->pairs) {
        if (key != MatchConfig::kFinalAwardKey) continue;
        ladder_.setFinalAwardHuaFeiValue(value);
        if (finalAward_) finalAward_(value);
    }
}

void MatchGameLogic::matchRoomConfig(std::string_view json) {
    std::optional<GradeLadder> ladder = readGradeLadder(json);
    if (!ladder) return;
    for (const GradeRecord& grade : ladder->grades)
        if (isGradeNumber(grade.grade)) ladder_.addRoomInfo(grade.grade, MatchGradeInfo::from(grade));
    ladder_.setMaxGrade(ladder->entries);
}

void MatchGameLogic::matchRoomInfo(const CurrentGrade& record) {
    // A grade the ladder does not hold would leave every screen that reads my grade without its record.
    if (!ladder_.hasGrade(record.grade)) {
        matchRoomInfoFail();
        return;
    }
    ladder_.setNextGrade(record.grade);
    if (scene_->getSceneMode() == MatchSceneMode::Hall) {
        scene_->hallDisplayRoomNum();
        if (loginFinish_) scene_->loadingDismiss();
        entryGradeBefore_ = 0;
    }
    ladder_.setInfoFinish(true);
}

void MatchGameLogic::matchRoomInfoFail() {
    scene_->loadingDismiss();
    scene_->displayGameBackDialog(text("match_info_fail_tip"));
}

// --- the desk ---

void MatchGameLogic::userEnterDesk(const MatchUserEnter& record) {
    MatchPlayerInfo player;
    player.userId = record.userId;
    player.nickname = record.nickname;
    player.female = record.female;
    player.faceId = record.faceId;
    player.vipLevel = record.vipLevel;
    player.extra = record.extra;
    player.chair = record.chair;
    player.secondCardSeconds = record.secondCardSeconds;
    player.weekCardSeconds = record.weekCardSeconds;
    player.status = record.status;
    player.userTag = record.frameTag;
    if (isMe(record.userId)) {
        data_.setMyChairID(record.chair);
        // Whoever sits at the other chair is seen from my chair from now on.
        for (auto& [chair, other] : players_) other.view = (chair - record.chair) & 1;
    } else {
        // At a table of two, whoever is not I is my opponent, wherever he sits and whoever came first.
        player.view = 1;
    }
    const MatchPlayerInfo& seated = players_[record.chair] = std::move(player);
    MatchTableView* t = table();
    if (!t) return;
    t->seatPlayerEntry(seated);
    if (seated.view == 1) t->pairingFoundOpponent();
}

void MatchGameLogic::userStatusChange(const MatchUserStatus& record) {
    auto found = players_.find(record.chair);
    // Only the player at the record's chair: a record for someone else, or an empty chair, changes nothing.
    if (found == players_.end() || found->second.userId != record.userId) return;
    found->second.status = record.status;
    if (record.status == USER_STATUS::Left) {
        const bool mine = isMe(record.userId);
        players_.erase(found);
        const bool timedOut =
            record.reason == LeaveReason::kNotReadyInTime || record.reason == LeaveReason::kPairingTimeOut;
        if (mine && timedOut) {
            msg_->setLeftGame(true);
            scene_->displayGameBackDialog(
                text(record.reason == LeaveReason::kNotReadyInTime ? "match_time_out_tip" : "match_pz_time_out_tip"));
        }
    }
    if (MatchTableView* t = table()) t->seatChangeStatus(record.chair, record.status);
}

void MatchGameLogic::userGoldChange(const MatchUserGold& record) {
    auto found = players_.find(record.chair);
    if (found == players_.end() || found->second.userId != record.userId) return;
    MatchPlayerInfo& player = found->second;
    player.grade = record.grade;
    player.gems = record.gems;
    player.gold = record.gold;
    if (MatchTableView* t = table()) {
        const std::int64_t shown = record.gold + (startChipMode_ ? getMatchStartGold(player.view) : 0);
        t->seatShowGold(player.view, shown, record.gems);
    }
    if (isMe(record.userId)) takeMyBalance(record.gold, record.gems);
}

void MatchGameLogic::userGoldPresent(const GoldPresent& record) {
    if (record.value > 0)
        scene_->displayGoldFall(record.value);
    else
        scene_->toast(text("game_bankrupt_fail"), kPresentToastSize);
}

void MatchGameLogic::changeDeskSucess() {
    if (MatchTableView* t = table()) t->clearGameDesk();
    clearGameData();
}

void MatchGameLogic::changeDeskFinish() {
    changeDeskHide_ = false;
    scene_->loadingDismiss();
}

void MatchGameLogic::changeDeskFaild(const JoinFailed& record) {
    const char* key = record.value == 1   ? "match_join_no_gold_tip"
                      : record.value == 2 ? "match_join_no_room_tip"
                                          : "match_info_fail_tip";
    scene_->loadingDismiss();
    scene_->displayGameBackDialog(text(key));
}

// --- match result, revive, prize draw, re-entry ---

void MatchGameLogic::matchStartGold(const StartChips& record) {
    startChips_ = {record.mine, record.opponent};
    startChipMode_ = true;
}

void MatchGameLogic::matchResultMsg(const MatchResult& record) {
    result_ = record;
    clearMatchStartGold();
    if (table() && progress_) progress_->gameMatchResult();
}

void MatchGameLogic::matchCSDisplayMsg(std::string_view json) {
    prizeItems_.clear();
    if (std::optional<std::vector<PrizeItem>> items = readPrizeItems(json)) prizeItems_ = std::move(*items);
}

void MatchGameLogic::matchCSResultMsg(const PrizeDrawDone& record) {
    if (MatchTableView* t = table()) t->baiCSResult(true, record.kind, record.amount);
}

void MatchGameLogic::matchCSFailMsg() {
    if (MatchTableView* t = table()) t->baiCSResult(false, 0, 0);
}

void MatchGameLogic::matchFuHuoFail(const ReviveFailed& record) {
    switch (record.value) {
    case 1:
    case 2:
        scene_->displayDialog(text("match_fuhuo_fail_tip_" + std::to_string(record.value)));
        break;
    case 3:
        scene_->displayGoldNotEnoughDialog(text("match_fuhuo_fail_tip_3"));
        break;
    case 4:
        scene_->displayGemNotEnoghDialog(text("match_fuhuo_fail_tip_4"));
        break;
    default: // a refusal of a reason not known here still tells the player the revive did not happen
        scene_->displayDialog(text("match_fuhuo_fail_tip"));
        break;
    }
}

void MatchGameLogic::matchResetFail() { scene_->displayDialog(text("match_reset_fail_tip")); }

void MatchGameLogic::gameSceneFailMsg(const GamePlayingFailed& record) {
    if (!table()) return;
    scene_->displayGameBackDialog(text(record.value == 1 ? "match_game_playing_back_fail_1" : "match_info_fail_tip"));
}

void MatchGameLogic::gameSceneFinishMsg() {
    scene_->loadingDismiss();
    entryGamePlaying_ = false;
}

// --- offers and purchases ---

void MatchGameLogic::gameQuickBuyGoldConfig(std::string_view json) {
    goldOffers_ = readGoldOffers(json, feeRule()).value_or(std::vector<MatchQuickBuyInfo>{});
}
void MatchGameLogic::gameQuickBuyDJConfig(std::string_view json) {
    packOffers_ = tournament::readPropPackOffers(json, feeRule()).value_or(std::vector<MatchQuickBuyInfo>{});
}
void MatchGameLogic::gameQuickBuySingleDJCongig(std::string_view json) {
    singleOffers_ = readSinglePropOffers(json, feeRule()).value_or(std::vector<MatchQuickBuyInfo>{});
}

void MatchGameLogic::awaitPurchase() {
    if (!scheduler_) return;
    if (!purchaseWait_)
        purchaseWait_ = std::make_unique<table::PurchaseWait>(
            *scheduler_, [this] { scene_->toast(text(table::PurchaseWait::kNoAnswerText), kToastSize); });
    purchaseWait_->start();
}

void MatchGameLogic::purchaseAnswered() {
    if (purchaseWait_) purchaseWait_->answered();
}

void MatchGameLogic::quickBuyGoldSuc(const BuyGoldDone& record) {
    purchaseAnswered();
    scene_->displayDialog(table::PurchaseTexts::goldBought(textOf(), record.value, myInfo_.gold, myInfo_.gems));
}

void MatchGameLogic::quickBuyGoldFail(const BuyFailed& record) {
    purchaseAnswered();
    scene_->displayDialog(table::PurchaseTexts::goldRefused(textOf(), record.value));
}

void MatchGameLogic::quickBuyDJSuc(const MatchPropPackBought& record) {
    purchaseAnswered();
    constexpr int kSwapCard = 5; // the pack's third count, as the two-player table's shop text names it
    scene_->displayDialog(table::PurchaseTexts::packBought(textOf(), record.countOf(Prop::kXRay),
                                                           record.countOf(Prop::kBlock), record.countOf(kSwapCard)));
}

void MatchGameLogic::quickBuyDJFail(const BuyFailed& record) {
    purchaseAnswered();
    scene_->displayDialog(table::PurchaseTexts::packRefused(textOf(), record.value));
}

void MatchGameLogic::quickBuyDJSingleSuc(const SinglePropBought& record) {
    purchaseAnswered();
    const char* key = record.first == Prop::kXRay    ? "game_buy_dj_tsk_succ"
                      : record.first == Prop::kBlock ? "game_buy_dj_ddk_succ"
                                                     : nullptr;
    if (key) scene_->toast(formatted(key, record.second), kToastSize);
}

void MatchGameLogic::quickBuyDJSingleFail(const SinglePropFailed& record) {
    purchaseAnswered();
    // A refusal of any other reason is still told, as a failure.
    const char* key = record.value == 1   ? "game_shop_buy_dj_error_pay"
                      : record.value == 2 ? "game_shop_buy_dj_fail2"
                                          : "game_shop_buy_dj_fail";
    scene_->toast(text(key), kToastSize);
}

// --- props ---

void MatchGameLogic::gameDJConfigData(std::string_view json) {
    std::optional<std::vector<GameDJConfig>> props = readPropConfig(json);
    if (!props) return;
    for (const GameDJConfig& prop : *props) {
        if (prop.id != Prop::kXRay && prop.id != Prop::kBlock) continue;
        MatchDJInfo info{.config = prop};
        // Only positive card values are kept; the others read as 0.
        for (int& card : info.config.cards) card = card > 0 ? card : 0;
        props_[prop.id] = info;
    }
}

void MatchGameLogic::gameDJListData(std::string_view json) {
    if (std::optional<OwnedProps> owned = readOwnedProps(json))
        for (auto [id, count] : {std::pair{Prop::kXRay, owned->xRay}, std::pair{Prop::kBlock, owned->block}})
            if (auto found = props_.find(id); found != props_.end()) found->second.owned = count;
    driver_.setView(table());
    driver_.gameDJListData(json);
}

void MatchGameLogic::gameDJFail(const PropFailed& record) {
    driver_.setView(table());
    driver_.gameDJFail(record);
}

// Only my own use counts on my bar, and only my own user id is mine for auto-play: a user the desk does not hold is
// nobody's seat.
void MatchGameLogic::gameDJResult(const PropUsed& record) {
    driver_.setView(table());
    driver_.gameDJResult(record);
}

void MatchGameLogic::gameTrustMsg(const TrustResult& record) {
    driver_.setView(table());
    driver_.gameTrustMsg(record);
}

// --- chat ---

void MatchGameLogic::gameVKMsg(const VoiceMessage& record) {
    if (!table()) return;
    if (auto voice =
            mjtable::voiceChatOf(record, getChairIdByUserId(record.userId), mjtable::VoiceSplit::DropEmptyParts))
        chat_->setVKVoiceMsg(*voice);
}

} // namespace hall::tournament
