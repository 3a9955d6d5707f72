// The Sichuan table layer's seats, seat badges, waiting panel, start animation and action tips: built under their
// tags, cleared with the hand, and handed the logic's calls.
#include "sichuan/view/XLCHGameLayer.h"

#include "app/Texts.h"
#include "sichuan/logic/XLCHGameLogic.h"
#include "sichuan/view/effects/XLCHGamePlayOpTipManage.h"
#include "sichuan/view/effects/XLCHGameStartAnima.h"
#include "sichuan/view/seats/XLCHDeskMenuTis.h"
#include "sichuan/view/seats/XLCHGameUserInfoMenu.h"
#include "sichuan/view/seats/XLCHGameUserManage.h"
#include "sichuan/view/seats/XLCHGameUserStatus.h"
#include "sichuan/view/seats/XLCHGameWait.h"

namespace hall::sichuan {

namespace {
// Gives the table its seat-side views and passes the logic's calls on to them. initSeatViews adds
// each view as a child under its own tag; after that nothing keeps a pointer, and every call looks
// its view up by tag again. Each forwarder tests that lookup, so a call made while its view is
// absent does nothing. Between hands clearSeatViews resets what a hand leaves on the seats, while
// the waiting panel and the start animation are reset by calls of their own.
const char* const kProfileSheet = "lobby_menu.plist";
}

XLCHGameUserManage* XLCHGameLayer::getXLCHGameUserManage() const {
    return child<XLCHGameUserManage>(TableTag::UserManage);
}
XLCHGameUserStatus* XLCHGameLayer::getGamePlayerStatus() const {
    return child<XLCHGameUserStatus>(TableTag::UserStatus);
}
XLCHGameUserInfoMenu* XLCHGameLayer::getPlayerInfoMenu() const {
    return child<XLCHGameUserInfoMenu>(TableTag::UserInfoMenu);
}
XLCHDeskMenuTis* XLCHGameLayer::getDeskMenuTis() const { return child<XLCHDeskMenuTis>(TableTag::DeskMenuTis); }
XLCHGameWait* XLCHGameLayer::getXLCHGameWait() const { return child<XLCHGameWait>(TableTag::GameWait); }
XLCHGameStartAnima* XLCHGameLayer::getGameStartAnima() const { return child<XLCHGameStartAnima>(TableTag::StartAnima); }
XLCHGamePlayOpTipManage* XLCHGameLayer::getXLCHGamePlayOpTipManage() const {
    return child<XLCHGamePlayOpTipManage>(TableTag::OpTipManage);
}

// Each view is set up only if addTableChild hands it back, so one that could not be added is left
// out and the others are still built.
void XLCHGameLayer::initSeatViews() {
    // A seated player's profile, opened from the seats, shows its gold and gems with the lobby's small icons.
    loadAreaSheet(kProfileSheet);
    if (auto* seats = addTableChild(XLCHGameUserManage::create(), TableTag::UserManage, TableZ::UserManage))
        seats->setParentLayer(this);
    if (auto* areas = addTableChild(XLCHGameUserInfoMenu::create(), TableTag::UserInfoMenu, TableZ::UserInfoMenu)) {
        areas->setParentLayer(this);
        // The callback holds a bare pointer to this layer, which rests on the panel, a child of
        // the layer, not outliving it. The same goes for the links of the waiting panel below.
        areas->setOpenProfile([this](std::int32_t userId) { displayPlayerInfo(userId); });
    }
    if (auto* badges = addTableChild(XLCHGameUserStatus::create(), TableTag::UserStatus, TableZ::UserStatus))
        badges->setParentLayer(this);
    if (auto* wait = addTableChild(XLCHGameWait::create(), TableTag::GameWait, TableZ::GameWait)) {
        wait->setParentLayer(this);
        // The panel reaches the table only through these links. swapConfirm_ is tested when the
        // link is called, not here, so it may be set later or replaced; while it is empty,
        // confirmSwap answers false. The clearHand link runs the whole table's clearGamePlayData,
        // not just the seats' part.
        wait->setLinks({.confirmSwap = [this] { return swapConfirm_ && swapConfirm_(); },
                        .dismissDialog = [this] { dialogDismiss(); },
                        .clearHand = [this] { clearGamePlayData(); },
                        .notice = [this](const std::string& text) { displayGoldNotEnoughDialog(text); },
                        .text = [](const std::string& key) { return textFor(key); }});
    }
    if (auto* badge = addTableChild(XLCHDeskMenuTis::create(), TableTag::DeskMenuTis, TableZ::DeskMenuTis))
        badge->setParentLayer(this);
    if (auto* start = addTableChild(XLCHGameStartAnima::create(), TableTag::StartAnima, TableZ::StartAnima))
        start->setParentLayer(this);
    if (auto* tips = addTableChild(XLCHGamePlayOpTipManage::create(), TableTag::OpTipManage, TableZ::OpTipManage)) {
        tips->setParentLayer(this);
        // Comes after setParentLayer, so the tips already have their table when they set
        // themselves up.
        tips->initPlayerTip();
    }
}

// Resets the seats' game status, the badges and the action tips, and hides the gold badge with an
// amount of 0. The seats' players stay: they go through seatsClearOthers and seatClearMine. The
// waiting panel and start animation are not touched either.
void XLCHGameLayer::clearSeatViews() {
    if (auto* seats = getXLCHGameUserManage()) seats->clearGameStatus();
    if (auto* badges = getGamePlayerStatus()) badges->clear();
    if (auto* tips = getXLCHGamePlayOpTipManage()) tips->clear();
    goldBadge(0, false);
}

// Only the chair number is taken from the record; the view says where on the screen the player
// sits.
void XLCHGameLayer::seatPlayerEntry(int view, const XLCH_SaveUserBaseInfo& seat) {
    if (auto* seats = getXLCHGameUserManage()) seats->playerEntry(view, seat.seat);
}

// Takes the chair, the seat's number at the table, where seatPlayerEntry and seatStartTurn take
// the view, its place on the screen. Mixing the two up compiles without a warning, as both are
// plain ints.
void XLCHGameLayer::seatChangeStatus(int chair, USER_STATUS status) {
    if (auto* seats = getXLCHGameUserManage()) seats->playerChangeStatus(chair, status);
}

// The player is picked by user id here, neither by chair nor by view.
void XLCHGameLayer::seatShowGold(std::int32_t userId, std::int64_t gold, std::int32_t gems, std::int32_t winStreak) {
    if (auto* seats = getXLCHGameUserManage()) seats->showGold(userId, gold, gems, winStreak);
}

// The turn's length is read from the logic's data at the moment the turn starts, so a changed
// turnTime applies from the next call. Without a logic no countdown starts.
void XLCHGameLayer::seatStartTurn(int view) {
    XLCHGameUserManage* seats = getXLCHGameUserManage();
    if (seats && logic_) seats->startPlayerTime(view, logic_->getGameLogicData().turnTime);
}

void XLCHGameLayer::seatsClearOthers() {
    if (auto* seats = getXLCHGameUserManage()) seats->clearOtherPlayer();
}

void XLCHGameLayer::seatClearMine() {
    if (auto* seats = getXLCHGameUserManage()) seats->clearMyPlayer();
}

void XLCHGameLayer::waitInitStatus(int state, int seconds) {
    if (auto* wait = getXLCHGameWait()) wait->initStatus(state, seconds);
}

void XLCHGameLayer::waitPlayerReady(int view) {
    if (auto* wait = getXLCHGameWait()) wait->changePlayerReadyStatus(view);
}

void XLCHGameLayer::waitClear() {
    if (auto* wait = getXLCHGameWait()) wait->clear();
}

void XLCHGameLayer::matchingStart() {
    if (auto* start = getGameStartAnima()) start->pzStart();
}

void XLCHGameLayer::startAnimaStart() {
    if (auto* start = getGameStartAnima()) start->start();
}

void XLCHGameLayer::startAnimaClear() {
    if (auto* start = getGameStartAnima()) start->clear();
}

// The array is indexed by view, not by chair, and true stands for a female player.
void XLCHGameLayer::tipsSetGenders(const std::array<bool, kSeats>& femaleByView) {
    if (auto* tips = getXLCHGamePlayOpTipManage()) tips->setPlayerGender(femaleByView);
}

void XLCHGameLayer::tipsStart(int view, std::uint32_t operation) {
    if (auto* tips = getXLCHGamePlayOpTipManage()) tips->startTip(view, operation);
}

void XLCHGameLayer::statusBadge(int view, int badge) {
    if (auto* badges = getGamePlayerStatus()) badges->disPlayerStatus(view, badge);
}

// The amount and the visibility travel together, so hiding the badge also passes an amount;
// clearSeatViews uses 0.
void XLCHGameLayer::goldBadge(std::int64_t gold, bool shown) {
    if (auto* badge = getDeskMenuTis()) badge->changeGameFlowGold(gold, shown);
}

void XLCHGameLayer::wealthBadgeRefresh() {
    if (auto* badge = getDeskMenuTis()) badge->updateBCSPress();
}

} // namespace hall::sichuan
