// The two seats of the tournament table.
#include "tournament/view/seats/MatchUserManage.h"

#include "net/http/HttpDownLoad.h"
#include "net/hub/Protocol.h"
#include "tournament/logic/MatchGameLogic.h"

namespace hall::tournament {

bool MatchUserManage::init() {
    if (!eng::Node::init()) return false;
    for (int view = 0; view < kViews; ++view) {
        eng::RefPtr<MatchUser> seat = MatchUser::create(view);
        if (!seat) return false;
        seat->setParentManage(this);
        seats_.put(view, seat.get());
        addChild(seat, kSeatZ, kSeat + view);
    }
    headRequest_ = [](int userId) { HttpDownLoad::getInstance()->httpUserImageReq(userId, true); };
    HttpDownLoad::getInstance()->regImageCallback(this, &MatchUserManage::downUserHeadRsp);
    return true;
}

MatchUserManage::~MatchUserManage() {
    HttpDownLoad::getInstance()->clearImageCallback(this, &MatchUserManage::downUserHeadRsp);
}

void MatchUserManage::playerEntry(const MatchPlayerInfo& player, bool sit) {
    MatchUser* seat = getUserByViewID(player.view);
    if (!seat) return;
    seat->userEntry(player);
    if (sit) seat->sitDown();
    if (touchAreaMove_) touchAreaMove_(player.view, seat->getInfoMiddlePos());
    if (headRequest_) headRequest_(player.userId);
    // A player who came before me was seen from a chair of mine not yet known: once I sit, the opponent's seat is
    // filled again from the logic's record, seen from my chair.
    if (player.view != 0 || !logic_) return;
    const MatchPlayerInfo* opponent = logic_->getUserInfoByViewId(1);
    MatchUser* other = getUserByViewID(1);
    if (opponent && other->getUserId() != opponent->userId) {
        other->userEntry(*opponent);
        if (sit) other->sitDown();
        if (touchAreaMove_) touchAreaMove_(1, other->getInfoMiddlePos());
    }
}

void MatchUserManage::sitDown() {
    for (MatchUser* seat : seats_.all()) seat->sitDown();
}

void MatchUserManage::gamePlayingScene() {
    if (!logic_) return;
    for (int chair = 0; chair < kViews; ++chair)
        if (const MatchPlayerInfo* player = logic_->getUserInfoByChairId(chair)) playerEntry(*player, true);
}

void MatchUserManage::setBankerChairId(int chair) {
    for (MatchUser* seat : seats_.all()) seat->setBankerStatus(seat->getChairId() == chair);
}

void MatchUserManage::playerChangeStatus(int chair, USER_STATUS status) {
    if (MatchUser* seat = getUserByChairID(chair)) seat->setDeskStatus(status);
}

void MatchUserManage::refreashGold() {
    if (!logic_) return;
    for (int view = 0; view < kViews; ++view)
        if (const MatchPlayerInfo* player = logic_->getUserInfoByViewId(view))
            getUserByViewID(view)->setUserGold(player->gold);
}

void MatchUserManage::clearGameStatus() {
    for (MatchUser* seat : seats_.all()) seat->clearGameStatus();
}

// The panel of candidates' heads that would slide through an empty seat (child 20) is never started at this table;
// the clearing still takes it away, as it does the seats, unless the table is changing by itself.
void MatchUserManage::clear() {
    for (MatchUser* seat : seats_.all()) seat->clear();
    if (!(logic_ && logic_->getChangeDeskHide())) removeChildByTag(kCandidates);
}

void MatchUserManage::downUserHeadRsp(CCProtocol* notice) {
    if (notice) seats_.redrawHeads(static_cast<std::int32_t>(notice->w1()));
}

} // namespace hall::tournament
