// The Sichuan table layer itself, on the mahjong tables' one: its data (tags, z-orders, sheets, packs, pictures), the
// set-up once the pictures are in (the areas' children in the table's order, the logic, the connection), the
// dialogs, the ways the logic's calls reach the table, and the order in which a hand is cleared.
#include "sichuan/view/XLCHGameLayer.h"

#include "app/Texts.h"
#include "app/data/GameData.h"
#include "app/data/RoomInfo.h"
#include "lobby/extras/ExtrasSheet.h"
#include "lobby/extras/GoldFallLayer.h"
#include "sichuan/logic/XLCHGameLogic.h"
#include "sichuan/view/XLCHGameLoading.h"
#include "sichuan/view/seats/XLCHDeskMenu.h"
#include "utils/audio/Audio.h"

namespace hall::sichuan {

namespace {

int tagOf(TableTag tag) { return static_cast<int>(tag); }
int zOf(TableZ z) { return static_cast<int>(z); }

mjtable::TableLayerConfig tableConfig() {
    mjtable::TableLayerConfig config;
    config.loadEntryTag = tagOf(TableTag::LoadEntry);
    config.loadEntryZ = zOf(TableZ::LoadEntry);
    config.loadingTag = tagOf(TableTag::Loading);
    config.loadingZ = zOf(TableZ::Loading);
    config.dialogTag = tagOf(TableTag::Dialog);
    config.dialogZ = zOf(TableZ::Dialog);
    config.shopTag = tagOf(TableTag::Shop);
    config.firstRechargeTag = tagOf(TableTag::QuickBuy);
    config.monthVipTag = tagOf(TableTag::MonthVip);
    config.wealthDrawTag = tagOf(TableTag::WealthDraw);
    config.wealthDrawZ = zOf(TableZ::WealthDraw);
    config.firstRechargeZ = zOf(TableZ::QuickBuy);
    config.monthVipZ = zOf(TableZ::MonthVip);
    config.profileTag = tagOf(TableTag::Profile);
    config.profileZ = zOf(TableZ::Profile);
    config.background = "four_game_bg.png";
    // The load entry's caption and back button are on these two; the rest come in the background.
    config.entrySheets = {"game_base.plist", "xlch_game.plist"};
    // The hall keeps the relief, seat and winning-tile pictures the table shares with the two-player one in
    // "game_shop", "game_seats" and "game_info"; the table chat brings its own sheet when it comes.
    config.sheets = {"game_base", "game_majiang", "game_op",   "game_info",         "game_seats",   "game_shop",
                     "four_mj",   "xlch_start",   "xlch_game", "xlch_hu_type_text", "xlch_game_dj", "xlch_gold_enough"};
    // The arrival ring's pack is asked for twice, as the table has always done: the loading waits for both answers.
    config.packs = {"action/BCSAction/gameCSAction",        "action/gameCpgEffect/game_user_enter",
                    "action/gameCpgEffect/game_hu_dian1",   "action/gameCpgEffect/game_hu_dian2",
                    "action/gameCpgEffect/game_user_enter", "action/xlchAnim/xlch_anim",
                    "action/xlchAnim/xlch_hu_anima_1",      "action/xlchAnim/xlch_hu_anima_2",
                    "action/match_play/match_pz_head"};
    config.effects = kXLCHEffects;
    config.entryBack = kLoadEntryBack;
    config.shakeDrop = 12;
    config.ownGameKind = mjtable::OtherGameKind::kSichuan;
    config.redPacketTag = tagOf(TableTag::RedPacket);
    config.redPacketZ = zOf(TableZ::RedPacket);
    return config;
}

} // namespace

XLCHGameLayer::XLCHGameLayer() : MahjongTableLayer(tableConfig()) {
    // The table's order of clearing a hand, area by area: the direction picture, the table information, the
    // discard tip, the task banner and the play tips first; then the sequencer; the deal, my hand, the missing suit
    // and the swap; the action tips, the seats' hand state, the gold badge and the seat badges; the claim and win
    // animations and the end-of-hand checks; the opponents' hands and the discards; the props; the chat button.
    setClears(this,
              {&XLCHGameLayer::clearInfoViews, &XLCHGameLayer::clearSequencer, &XLCHGameLayer::clearHandViews,
               &XLCHGameLayer::clearSeatViews, &XLCHGameLayer::clearEffectViews, &XLCHGameLayer::clearDeskViews,
               &XLCHGameLayer::propsClear, &XLCHGameLayer::enableChatAfterHand},
              {&XLCHGameLayer::clearSeatsOfDesk});
}

// The pop-ups go before the logic they may read.
XLCHGameLayer::~XLCHGameLayer() {
    cleanGamePopLayer();
    logic_.reset();
}

// --- set-up ---

// The logic is made first, so that every view finds it while it is built; it starts talking once the connection is
// up, after everything is on the table.
void XLCHGameLayer::buildTable() {
    GameData& entry = *GameData::getInstance();
    logic_ = logicMaker() ? logicMaker()(*this)
                          : XLCHGameLogic::create(*this, entry.getEnterGameID(), entry.getQuickStart());
    initDeskViews();
    initSeatViews();
    initInfoViews();
    initHandViews();
    initEffectViews();
    initEndViews();
    initPropViews();
    initChatViews();
    initSpeaker();
    logic_->getGameMsg()->connect();
}

void XLCHGameLayer::sendLeaveRequest() { logic_->getGameMsg()->sendLeftMsg(); }
void XLCHGameLayer::closeGameConnection() { logic_->getGameMsg()->close(); }
mjtable::UserInOtherGame XLCHGameLayer::otherGameInfo() const { return logic_->getUserInOtherGameInfo(); }

void XLCHGameLayer::buyAfterPayment(int buyType, std::int32_t offerId) {
    logic_->purchaseAfterPayment(buyType, offerId);
}

// Leaving in the middle of a hand hands my seat to the server's auto-play, unless I have given the hand up.
std::string XLCHGameLayer::quitConfirmText() const {
    const bool playing = logic_ && logic_->getGameStatus() == XLCHGameStatus::kPlaying;
    return textFor(playing && !myHandGivenUp_ ? "xlch_quit_ingame_tips" : "game_quit_tips");
}

// --- overlays and dialogs ---

void XLCHGameLayer::loadingDismiss() { MahjongTableLayer::loadingDismiss(); }
void XLCHGameLayer::displayGameBackDialog(const std::string& text) { MahjongTableLayer::displayGameBackDialog(text); }
void XLCHGameLayer::displayReEntryLobbyDialog(const std::string& text) {
    MahjongTableLayer::displayReEntryLobbyDialog(text);
}
void XLCHGameLayer::displayExitAllDialog(const std::string& text) { MahjongTableLayer::displayExitAllDialog(text); }
void XLCHGameLayer::displayInOtherGameDialog(const std::string& text) {
    MahjongTableLayer::displayInOtherGameDialog(text);
}

void XLCHGameLayer::displayInMatchingTimeOutDialog(bool changeDesk) {
    displayDialog(
        textFor("xlch_matching_timeout_text"), [this](eng::MenuItem*) { exitGame(); },
        [this, changeDesk](eng::MenuItem*) {
            if (changeDesk)
                startChangeDesk();
            else
                startMatchingWait();
        },
        false);
}

void XLCHGameLayer::startMatchingWait() {
    dialogDismiss();
    HlchRoomInfo* room = GameData::getInstance()->getCurXLCHRoomInfo();
    waitInitStatus(WaitState::kMatching, room ? room->getWaitTime() : 0);
    matchingStart();
    seatClearMine();
}

void XLCHGameLayer::startChangeDesk() {
    dialogDismiss();
    if (logic_) logic_->getGameMsg()->sendChangeDeskMsg();
}

void XLCHGameLayer::toast(const std::string& text, int fontSize) { MahjongTableLayer::toast(text, fontSize); }

// --- windows ---

void XLCHGameLayer::reqBCSResult(float value) {
    if (logic_) logic_->getGameMsg()->sendReqBCSInfo(static_cast<std::int32_t>(value));
}

void XLCHGameLayer::disBCSResult(bool won) { tellWealthDraw(won); }

void XLCHGameLayer::showFallingGold(std::int32_t amount) {
    loadExtrasSheet();
    GoldFallLayer::getInstance()->display(amount);
}

void XLCHGameLayer::playMusic(const std::string& name) { Audio::getInstance()->playMusic(name, true); }
void XLCHGameLayer::stopMusic() { Audio::getInstance()->stopMusic(); }

// My chat button goes dark when I give the hand up and lights again with the next hand; the leave confirmation reads
// the same mark.
void XLCHGameLayer::chatButton(bool enabled) {
    myHandGivenUp_ = !enabled;
    if (XLCHDeskMenu* menu = getXLCHDeskMenu()) menu->changeChatBtnState(enabled);
}

// --- clearing ---

void XLCHGameLayer::clearGamePlayData() {
    MahjongTableLayer::clearGamePlayData();
    reloadGameFlowLayer();
}
void XLCHGameLayer::clearGameDesk() { MahjongTableLayer::clearGameDesk(); }

void XLCHGameLayer::clearSequencer() {
    if (logic_) logic_->getGameProgress().clear();
}

void XLCHGameLayer::enableChatAfterHand() { chatButton(true); }

void XLCHGameLayer::clearSeatsOfDesk() {
    seatsClearOthers();
    seatClearMine();
}

} // namespace hall::sichuan
