// The tournament table layer's share of the table's display around the seats: the two seats with their head
// pictures, and their touch areas with the profile they open.
#include "tournament/view/MatchGameLayer.h"

#include "tournament/logic/MatchGameLogic.h"
#include "tournament/view/info/MatchDeskInfo.h"
#include "tournament/view/seats/MatchUser.h"
#include "tournament/view/seats/MatchUserInfoMenu.h"
#include "tournament/view/seats/MatchUserManage.h"

namespace hall::tournament {

namespace {
int zOf(MatchZ z) { return static_cast<int>(z); }
} // namespace

MatchUserManage* MatchGameLayer::getUserManage() const { return child<MatchUserManage>(MatchTag::UserManage); }
MatchUserInfoMenu* MatchGameLayer::getPlayerInfoMenu() const {
    return child<MatchUserInfoMenu>(MatchTag::UserInfoMenu);
}

void MatchGameLayer::initSeatViews() {
    if (MatchUserInfoMenu* areas =
            addTableChild(MatchUserInfoMenu::create(), MatchTag::UserInfoMenu, zOf(MatchZ::UserInfoMenu))) {
        areas->setParentLayer(this);
        areas->setGameLogic(logic_);
        areas->setOpenProfile([this](std::int32_t userId) { displayPlayerInfo(userId); });
    }
    if (MatchUserManage* seats =
            addTableChild(MatchUserManage::create(), MatchTag::UserManage, zOf(MatchZ::UserManage))) {
        seats->setParentLayer(this);
        seats->setGameLogic(logic_);
        seats->setTouchAreaMove([this](int view, eng::Vec2 at) {
            if (MatchUserInfoMenu* areas = getPlayerInfoMenu()) areas->changeMenuPos(view, at);
        });
    }
}

// The reset of a hand takes the banker marks off; the seats stay.
void MatchGameLayer::clearSeatViews() {
    if (MatchUserManage* seats = getUserManage()) seats->clearGameStatus();
}

void MatchGameLayer::clearSeatDesk() {
    if (MatchUserManage* seats = getUserManage()) seats->clear();
}

// A player entering the desk takes a seat that stays hidden until the pairing screen hands the table over.
void MatchGameLayer::seatPlayerEntry(const MatchPlayerInfo& player) {
    if (MatchUserManage* seats = getUserManage()) seats->playerEntry(player, false);
}

void MatchGameLayer::seatChangeStatus(int chair, USER_STATUS status) {
    if (MatchUserManage* seats = getUserManage()) seats->playerChangeStatus(chair, status);
}

void MatchGameLayer::seatShowGold(int view, std::int64_t gold, std::int32_t gems) {
    MatchUserManage* seats = getUserManage();
    MatchUser* seat = seats ? seats->getUserByViewID(view) : nullptr;
    if (!seat) return;
    seat->setUserGold(gold);
    seat->setUserGem(gems);
}

void MatchGameLayer::seatSetBanker(int chair) {
    if (MatchUserManage* seats = getUserManage()) seats->setBankerChairId(chair);
}

eng::Vec2 MatchGameLayer::propHeadPoint(int view) const {
    MatchUserManage* seats = getUserManage();
    MatchUser* seat = seats ? seats->getUserByViewID(view) : nullptr;
    return seat ? seat->getHeadMiddlePos() : eng::Vec2{visible_.width / 2, visible_.height / 2};
}

std::int64_t MatchGameLayer::getSeatGold(int view) const {
    MatchUserManage* seats = getUserManage();
    MatchUser* seat = seats ? seats->getUserByViewID(view) : nullptr;
    return seat ? seat->getGold() : 0;
}

void MatchGameLayer::seatsRefreshGold() {
    if (MatchUserManage* seats = getUserManage()) seats->refreashGold();
}

void MatchGameLayer::seatsGameStart() {
    if (MatchUserManage* seats = getUserManage()) seats->gamePlayingScene();
    if (MatchDeskInfo* desk = getDeskInfo()) desk->gamePlayingScene();
    // The plate makes room for the clock of the running hand, as the deal of a hand has it do.
    infoChangePos();
}

} // namespace hall::tournament
