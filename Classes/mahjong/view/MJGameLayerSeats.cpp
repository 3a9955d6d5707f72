// The two-player table layer's share of the table's display around the seats: the seats and their head pictures,
// the seats' touch areas and the profile they open, the ready and change-table panel, and the partner search.
#include "mahjong/view/MJGameLayer.h"

#include "app/Texts.h"
#include "app/data/GameData.h"
#include "lobby/root/LobbyDialogHooks.h"
#include "mahjong/logic/MJGameLogic.h"
#include "mahjong/view/seats/MJGameUserInfoMenu.h"
#include "mahjong/view/seats/MJGameUserManage.h"
#include "mahjong/view/seats/MJGameWait.h"
#include "net/hub/MsgControl.h"
#include "table/TableDialogHooks.h"

namespace hall::mahjong {

namespace {
// Creates the seat holder, the touch areas over it and the ready panel, ties them together with
// callbacks, and forwards the logic's seat and ready-panel calls. The touch areas, at 8, lie just
// above the seats, at 7, and the ready panel, at 14, covers both. Gold is also kept in a map by
// user id next to the seat views, so it can be read even when a seat has no view. Calls to a view
// that does not exist are dropped.
enum SeatsZ : int { kZWait = 14, kZUserManage = 7, kZUserInfoMenu = 8 };
// What the shop is opened with when I am short of gold to play (it shows its gold page, not the text).
constexpr const char* kGoldShortText = "game_gold_not_enough";
} // namespace

MJGameUserManage* MJGameLayer::getMJGameUserManage() const { return child<MJGameUserManage>(TableTag::UserManage); }
MJGameUserInfoMenu* MJGameLayer::getMJGameUserInfoMenu() const {
    return child<MJGameUserInfoMenu>(TableTag::UserInfoMenu);
}
MJGameWait* MJGameLayer::getMJGameWait() const { return child<MJGameWait>(TableTag::GameWait); }

void MJGameLayer::initSeatViews() {
    loadAreaSheet("game_seats.plist");
    if (MJGameWait* wait = addTableChild(MJGameWait::create(), TableTag::GameWait, kZWait)) {
        wait->setParentLayer(this);
        wait->setGameLogic(logic_);
        // The panel reaches the rest of the game only through these links. Two of them capture
        // this layer, so they must not be called after it is gone.
        wait->setLinks({.goldShort = [this] { displayGoldNotEnoughDialog(textFor(kGoldShortText)); },
                        .showLoading = [this] { displayLoading(); },
                        .reportOffline =
                            [] {
                                // The hub is asked for when the report is sent, not when the panel
                                // is built, and without a hub nothing is sent.
                                if (MsgControl* hub = MsgControl::getInstance()) hub->sendOfflineGame();
                            }});
    }
    if (MJGameUserManage* seats = addTableChild(MJGameUserManage::create(), TableTag::UserManage, kZUserManage)) {
        seats->setParentLayer(this);
        seats->setGameLogic(logic_);
        // The touch areas are created after the seats, so they are looked up at the time of the
        // call. A move reported before they exist is ignored.
        seats->setTouchAreaMove([this](int view, eng::Vec2 at) {
            if (MJGameUserInfoMenu* areas = getMJGameUserInfoMenu()) areas->changeMenuPos(view, at);
        });
    }
    if (MJGameUserInfoMenu* areas =
            addTableChild(MJGameUserInfoMenu::create(), TableTag::UserInfoMenu, kZUserInfoMenu)) {
        areas->setParentLayer(this);
        areas->setGameLogic(logic_);
        // A touch on an area comes back as a user id, not a view, and the layer opens that
        // player's profile.
        areas->setOpenProfile([this](std::int32_t userId) { displayPlayerInfo(userId); });
    }
}

// The reset of a hand takes the banker and owner marks off; the seats stay.
void MJGameLayer::clearSeatViews() {
    if (MJGameUserManage* seats = getMJGameUserManage()) seats->clearGameStatus();
}

// The wider of the two resets: it calls the holder's full clear, where clearSeatViews clears only
// the game status.
void MJGameLayer::clearSeatDesk() {
    if (MJGameUserManage* seats = getMJGameUserManage()) seats->clear();
}

// --- seats ---

void MJGameLayer::seatPlayerEntry(const MSG_GC_UserBaseInfo& player) {
    // Adds a zero only for a user not yet in the map. A player who enters again with 5000 already
    // recorded keeps the 5000 until seatShowGold brings a new amount.
    seatGold_.try_emplace(player.userId, 0);
    if (MJGameUserManage* seats = getMJGameUserManage()) seats->playerEntry(player);
}

void MJGameLayer::seatShowGold(std::int32_t userId, std::int64_t gold, std::int32_t gems, std::int32_t winStreak) {
    // The amount is recorded before the seat is looked up, so getSeatGold is right even when the
    // early return below skips the display.
    seatGold_[userId] = gold;
    MJGameUserManage* seats = getMJGameUserManage();
    MJGameUser* seat = seats ? seats->getUserByUserID(userId) : nullptr;
    if (!seat) return;
    seat->setUserGold(gold);
    seat->setUserGem(gems);
    // seatWinStreak reads the streak back from the seat, so unlike the gold it is lost when there
    // is no seat to hold it.
    seat->setLianHuCount(winStreak);
}

// The view is turned into a user id through the logic, then looked up with find, so asking about
// an unknown player gives 0 and adds no entry.
std::int64_t MJGameLayer::getSeatGold(int view) const {
    if (!logic_) return 0;
    auto found = seatGold_.find(logic_->getUserIdByViewId(view));
    return found == seatGold_.end() ? 0 : found->second;
}

// Takes a chair number, as seatSetBanker does, while getSeatGold takes a view number; the two must
// not be mixed.
void MJGameLayer::seatChangeStatus(int chair, USER_STATUS status) {
    if (MJGameUserManage* seats = getMJGameUserManage()) seats->playerChangeStatus(chair, status);
}

void MJGameLayer::seatSetBanker(int chair) {
    if (MJGameUserManage* seats = getMJGameUserManage()) seats->setBankerChairId(chair);
}

void MJGameLayer::seatsGameStart() {
    if (MJGameUserManage* seats = getMJGameUserManage()) seats->gameStart();
}

void MJGameLayer::seatsGameEnd() {
    if (MJGameUserManage* seats = getMJGameUserManage()) seats->gameEnd();
}

void MJGameLayer::provideUserDataStart() {
    if (MJGameUserManage* seats = getMJGameUserManage()) seats->provideUserDataStart();
}

void MJGameLayer::provideUserDataItem(const UserProvideInfo& player) {
    // The holder gets a pointer to the caller's record, which is sure to be valid only during this
    // call.
    if (MJGameUserManage* seats = getMJGameUserManage()) seats->provideUserDataItem(&player);
}

void MJGameLayer::provideUserDataEnd() {
    if (MJGameUserManage* seats = getMJGameUserManage()) seats->provideUserDataEnd();
}

// --- the ready and change-table panel ---

void MJGameLayer::waitInitStatus(int state, bool ready) {
    // As with the other calls to this panel below, the request is lost if the panel is not there;
    // nothing is saved to be replayed once it is created.
    if (MJGameWait* wait = getMJGameWait()) wait->initStatus(state, ready);
}

void MJGameLayer::waitInitMenu() {
    if (MJGameWait* wait = getMJGameWait()) wait->initMenu();
}

void MJGameLayer::waitRefreshChangeTime() {
    if (MJGameWait* wait = getMJGameWait()) wait->refreashHuanZhuoTime();
}

void MJGameLayer::waitStartChangeCountdown() {
    if (MJGameWait* wait = getMJGameWait()) wait->startTimeToHuanZhuo();
}

void MJGameLayer::waitShowReadyHint() {
    if (MJGameWait* wait = getMJGameWait()) wait->initPlayerZhunBeiTip();
}

void MJGameLayer::waitClearReadyHint() {
    if (MJGameWait* wait = getMJGameWait()) wait->clearPlayerZhunBeiTip();
}

void MJGameLayer::waitClear() {
    if (MJGameWait* wait = getMJGameWait()) wait->clear();
}

} // namespace hall::mahjong
