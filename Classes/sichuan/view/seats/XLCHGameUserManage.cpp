// The four seats of the Sichuan table.
#include "sichuan/view/seats/XLCHGameUserManage.h"

#include "net/http/HttpDownLoad.h"
#include "net/hub/Protocol.h"
#include "table/seats/PlacesByPart.h"

namespace hall::sichuan {

bool XLCHGameUserManage::init() {
    if (!eng::Node::init()) return false;
    for (int view = 0; view < kSeats; ++view) {
        eng::RefPtr<XLCHGameUser> seat = XLCHGameUser::create(view);
        if (!seat) return false;
        seat->setParentManage(this);
        seats_.put(view, seat.get());
        addChild(seat, kSeatZ, kSeat + view);
    }
    headRequest_ = [](int userId) { HttpDownLoad::getInstance()->httpUserImageReq(userId, true); };
    HttpDownLoad::getInstance()->regImageCallback(this, &XLCHGameUserManage::downUserHeadRsp);
    return true;
}

void XLCHGameUserManage::visit(eng::Renderer& renderer, const eng::AffineTransform& parentTransform, bool parentDirty) {
    table::visitPlacesByPart(
        *this, [](const eng::Node& child) { return dynamic_cast<const XLCHGameUser*>(&child) != nullptr; }, renderer,
        parentTransform, parentDirty);
}

XLCHGameUserManage::~XLCHGameUserManage() {
    HttpDownLoad::getInstance()->clearImageCallback(this, &XLCHGameUserManage::downUserHeadRsp);
}

XLCHGameUser* XLCHGameUserManage::getUserByViewID(int view) const { return seats_.byView(view); }
XLCHGameUser* XLCHGameUserManage::getUserByChairID(int chair) const { return seats_.byChair(chair); }
XLCHGameUser* XLCHGameUserManage::getUserByUserID(std::int32_t userId) const { return seats_.byUser(userId); }

void XLCHGameUserManage::playerEntry(int view, const MSG_GC_XLCHUserBaseInfo& player) {
    XLCHGameUser* seat = getUserByViewID(view);
    if (!seat) return;
    seat->userEntry(player);
    if (headRequest_) headRequest_(player.userId);
}

void XLCHGameUserManage::playerChangeStatus(int chair, USER_STATUS status) {
    if (XLCHGameUser* seat = getUserByChairID(chair)) seat->setDeskStatus(status);
}

void XLCHGameUserManage::showGold(std::int32_t userId, std::int64_t gold, std::int32_t gems, std::int32_t winStreak) {
    if (userId == 0) return;
    XLCHGameUser* seat = getUserByUserID(userId);
    if (!seat) return;
    seat->setUserGold(gold);
    seat->setUserGem(gems);
    seat->setLianHuCount(winStreak);
}

void XLCHGameUserManage::startPlayerTime(int view, std::int32_t seconds) {
    if (!getUserByViewID(view)) return;
    for (XLCHGameUser* seat : seats_.all()) {
        if (seat->getViewId() == view)
            seat->start(seconds);
        else
            seat->hide();
    }
}

void XLCHGameUserManage::clearGameStatus() {
    for (XLCHGameUser* seat : seats_.all()) seat->hide();
}

void XLCHGameUserManage::clear() {
    for (XLCHGameUser* seat : seats_.all()) seat->clear();
}

void XLCHGameUserManage::clearOtherPlayer() {
    for (int view = 1; view < kSeats; ++view) seats_.byView(view)->clear();
}

void XLCHGameUserManage::clearMyPlayer() { seats_.byView(0)->clear(); }

void XLCHGameUserManage::downUserHeadRsp(CCProtocol* notice) {
    if (!notice) return;
    const auto userId = static_cast<std::int32_t>(notice->w1());
    if (userId != 0) seats_.redrawHeads(userId);
}

} // namespace hall::sichuan
