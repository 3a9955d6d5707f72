// The tournament table layer itself, on the mahjong tables' one: its data (tags, z-orders, sheets, packs, pictures),
// the two roads into a table (the pairing screen of a new match, the entry loading of a running hand), the set-up
// once the pictures are in, the requests that join a match, the dialogs and ways of leaving that are this table's,
// and the order in which a hand is cleared.
#include "tournament/view/MatchGameLayer.h"

#include "app/Texts.h"
#include "chat/speaker/TableSpeaker.h"
#include "table/shop/ShopPurchase.h"
#include "tournament/logic/MatchGameLogic.h"
#include "tournament/view/MatchScreens.h"
#include "tournament/view/info/MatchDeskInfo.h"
#include "tournament/view/seats/MatchUserManage.h"
#include "utils/audio/Audio.h"

namespace hall::tournament {

namespace {

int tagOf(MatchTag tag) { return static_cast<int>(tag); }
int zOf(MatchZ z) { return static_cast<int>(z); }

const char* const kStartKey = "match_table_start";

mjtable::TableLayerConfig tableConfig() {
    mjtable::TableLayerConfig config;
    config.loadEntryTag = tagOf(MatchTag::LoadEntry);
    config.loadEntryZ = zOf(MatchZ::LoadEntry);
    config.loadingTag = tagOf(MatchTag::Loading);
    config.loadingZ = zOf(MatchZ::Loading);
    config.dialogTag = tagOf(MatchTag::Dialog);
    config.dialogZ = zOf(MatchZ::Dialog);
    config.shopTag = tagOf(MatchTag::Shop);
    config.firstRechargeTag = tagOf(MatchTag::QuickBuy);
    config.monthVipTag = tagOf(MatchTag::MonthVip);
    config.wealthDrawTag = tagOf(MatchTag::PrizeDraw);
    config.firstRechargeZ = zOf(MatchZ::QuickBuy);
    config.monthVipZ = zOf(MatchZ::MonthVip);
    config.profileTag = tagOf(MatchTag::Profile);
    config.profileZ = zOf(MatchZ::Profile);
    config.background = "match_bg.png";
    // The entry loading's caption and back button; the rest come in the background.
    config.entrySheets = {"game_base.plist"};
    // The tournament's own sheets (the desk's panels and tiles, the banners, the fan names, the result screen and
    // the prize draw), and the two-player table's whose pictures this table shows too.
    config.sheets = {"match_base", "match_end", "match_end_2", "match_end_fx", "game_base",  "game_majiang",
                     "game_op",    "game_info", "game_seats",  "game_anims",   "game_props", "game_shop"};
    config.packs = {"action/gameCpgEffect/game_cpg", "action/gameCpgEffect/game_hu_dian1",
                    "action/gameCpgEffect/game_hu_dian2", "action/game_anims/game_anims"};
    config.effects = kMatchEffects;
    config.entryBack = {"game_bt_back.png", 8, 12};
    config.shakeDrop = 8;
    return config;
}

} // namespace

MatchGameLayer::MatchGameLayer() : MahjongTableLayer(tableConfig()) {
    // The table's order of clearing a hand: the desk strip and panel and the deal; the centre panel and the badges;
    // the claim banners, the last-discard tip, both hands, my claim show and the discards; the seats' banker marks;
    // the props bar and its effects; the banners; the ting marker and the win show. Emptying the desk also stops
    // the sequencer and empties the seats.
    setClears(this,
              {&MatchGameLayer::clearDeskViews, &MatchGameLayer::clearInfoViews, &MatchGameLayer::clearHandViews,
               &MatchGameLayer::clearSeatViews, &MatchGameLayer::clearHandEffects},
              {&MatchGameLayer::clearSequencer, &MatchGameLayer::clearSeatDesk});
}

bool MatchGameLayer::init(MatchGameLogic* logic) {
    logic_ = logic;
    return MahjongTableLayer::init();
}

// The open pop-ups go before the views they may read.
MatchGameLayer::~MatchGameLayer() { cleanGamePopLayer(); }

mahjong::HandGame* MatchGameLayer::getHandGame() const { return logic_; }

// --- the two roads into a table ---

// A running hand is entered again behind the entry loading, which starts the set-up itself; a new match shows the
// pairing screen at once and starts the set-up a quarter of a second later.
void MatchGameLayer::startEntry() {
    if (logic_ && logic_->getEntryGamePlaying()) return entryLoading();
    entryPZLayer(true);
    scheduleOnce([this](float) { initStart(); }, kStartDelay, kStartKey);
}

void MatchGameLayer::buildTable() {
    initGameInfo();
    if (!logic_) return;
    if (logic_->getEntryGamePlaying()) {
        initRoomInfo();
        logic_->getGameMsg()->sendGetGamePlayingMsg();
        return;
    }
    logic_->getGameMsg()->sendJoinMatchMsg();
}

void MatchGameLayer::initGameInfo() {
    initInfoViews();
    initSeatViews();
    initHandViews();
}

// The room's own widgets: the desk menu, the seat bubbles' holder, the loudspeaker ticker and the chat panel, each
// once for the table.
void MatchGameLayer::initRoomInfo() {
    initDeskMenu();
    if (!getSpeaker())
        addChild(chat::MatchSpeaker::create([this] { return logic_ && logic_->isSpeakerCanDisplay(); }),
                 zOf(MatchZ::Speaker), tagOf(MatchTag::Speaker));
    initChatViews();
}

void MatchGameLayer::entryPZLayer(bool showOnly) {
    const auto& make = matchScreenHooks().pairing;
    if (!getPairingLayer() && make)
        if (eng::RefPtr<eng::Node> pairing = make(*this))
            addChild(pairing, zOf(MatchZ::Pairing), tagOf(MatchTag::Pairing));
    if (!showOnly) requestNextMatch();
}

void MatchGameLayer::requestNextMatch() {
    if (!logic_) return;
    MatchBMData& ladder = logic_->getBMData();
    if (ladder.getFuHuoStatus()) {
        ladder.setFuHuoStatus(false);
        logic_->getGameMsg()->sendMatchFuHuoMsg();
        return;
    }
    logic_->getGameMsg()->sendJoinMatchMsg();
}

void MatchGameLayer::matchEntry() {
    initRoomInfo();
    if (MatchUserManage* seats = getUserManage()) seats->sitDown();
    screenShakeTwo();
}

// --- the logic as the table's leaving and payments reach it ---

void MatchGameLayer::sendLeaveRequest() { logic_->getGameMsg()->sendLeftMsg(); }
void MatchGameLayer::closeGameConnection() { logic_->getGameMsg()->close(); }
mjtable::UserInOtherGame MatchGameLayer::otherGameInfo() const { return logic_->getUserInOtherGameInfo(); }

// The payment of the shop's offer went through: the offer is bought by the request of its own list, the gold
// packs' or the single props'.
void MatchGameLayer::buyAfterPayment(int buyType, std::int32_t offerId) {
    if (buyType == static_cast<int>(table::BuyType::Gold))
        logic_->getGameMsg()->sendQuickBuyGoldMsg(offerId);
    else if (buyType == static_cast<int>(table::BuyType::Prop))
        logic_->getGameMsg()->sendQuickBuyDJSingleMsg(offerId);
    else
        return;
    logic_->awaitPurchase();
}

// Whatever the payment bought, my gold and gems are read again from the hall's record of me.
void MatchGameLayer::paymentFinished() {
    MahjongTableLayer::paymentFinished();
    if (logic_) logic_->refreashMyInfo();
}

std::string MatchGameLayer::quitConfirmText() const {
    const bool playing = logic_ && logic_->getGameStatus() == MatchGameStatus::kPlaying;
    return textFor(playing ? "match_game_back_tip" : "game_quit_tips");
}

void MatchGameLayer::clearForLeaving() {
    clearGameDesk();
    clearChatLayer();
    clearSpeaker(true);
}

// A record of another game that is the tournament itself has no other table to go to: the way out is the lobby's.
bool MatchGameLayer::entersOtherGame(int kind) const {
    return kind != mjtable::OtherGameKind::kTournament && MahjongTableLayer::entersOtherGame(kind);
}

// --- dialogs ---

void MatchGameLayer::displayBackToLobbyConfirm(const std::string& text) {
    displayDialog(
        text, nullptr, [this](eng::MenuItem*) { exitGame(); }, true);
}

void MatchGameLayer::displayGoldNotEnoughDialog(const std::string& text) {
    // The shell's message box, past the mahjong tables' shop on purpose.
    RoomLayer::displayGoldNotEnoughDialog(text); // NOLINT(bugprone-parent-virtual-call)
}

// With true the ticker forgets its lines and stops (the table ends), with false its bar only hides.
void MatchGameLayer::clearSpeaker(bool all) {
    auto* ticker = dynamic_cast<chat::TableSpeaker*>(getSpeaker());
    if (!ticker) return;
    if (all)
        ticker->clear();
    else
        ticker->disappear2();
}

void MatchGameLayer::playMusic(const std::string& name) { Audio::getInstance()->playMusic(name, true); }
void MatchGameLayer::stopMusic() { Audio::getInstance()->stopMusic(); }
void MatchGameLayer::playEffect(const std::string& name) { Audio::getInstance()->playEffect(name); }

// --- clearing ---

void MatchGameLayer::clearSequencer() {
    if (logic_ && logic_->getGameProgress()) logic_->getGameProgress()->clear();
}

} // namespace hall::tournament
