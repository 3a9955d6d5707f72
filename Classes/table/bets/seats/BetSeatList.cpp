// The seats and the banker's seat of a betting table.
#include "table/bets/seats/BetSeatList.h"

#include <algorithm>

#include "net/http/HttpDownLoad.h"
#include "net/hub/Protocol.h"
#include "table/bets/logic/RoomLogic.h"
#include "table/seats/PlacesByPart.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::bets {

namespace {
// Keeps the seats and the banker's seat in step with the game's logic, which it reads through
// virtual hooks. A refresh compares the user id a seat holds with the one the logic gives, then
// updates, replaces or empties the seat. Newcomers' ids go into the head queue, and a finished
// download comes back to redraw the head and release the queue. initSeats has to succeed before
// the rest is used, since the banker pointer is followed without a test.
const std::string kHeadLookKey = "betSeatHeadLook";
} // namespace

BetSeatList::~BetSeatList() {
    // Undone only if it was registered; left in place, the callback would point at a destroyed
    // list.
    if (listening_) HttpDownLoad::getInstance()->clearImageCallback(this, &BetSeatList::downUserHeadRsp);
}

bool BetSeatList::initSeats(const BetSeatLayout& layout, SeatServices services) {
    if (!eng::Node::init()) return false;
    const eng::Size visible = services.visible;
    auto sound = services.sound;
    for (int view = 0; view < layout.views(); ++view) {
        eng::RefPtr<BetSeat> seat = eng::make<BetSeat>(view, layout.seatPoint(view, visible), sound);
        if (!seat) return false;
        seat->setHopTargets(layout.areaXs, layout.hopY);
        // The vector holds plain pointers; adding the seat as a child is what keeps it alive.
        seats_.push_back(seat.get());
        addChild(seat, eng::toNumber(Z::Seat), eng::toNumber(Tag::Seat) + view);
    }
    eng::RefPtr<BankerSeat> banker = eng::make<BankerSeat>(layout.bankerPoint(visible), services.random, sound);
    if (!banker) return false;
    banker_ = banker.get();
    addChild(banker, Z::Banker, Tag::Banker);
    addTouchAreas(layout, visible);

    // The downloader is only the default: a request or idle probe given in the services takes
    // precedence.
    if (!services.headRequest)
        services.headRequest = [](std::int32_t id) { HttpDownLoad::getInstance()->httpUserImageReq(id, true); };
    if (!services.headIdle) services.headIdle = [] { return HttpDownLoad::getInstance()->isDownUserHeadCompleted(); };
    heads_.setRequest(std::move(services.headRequest));
    heads_.setIdleProbe(std::move(services.headIdle));
    schedule([this](float) { heads_.tick(); }, kHeadLook, kHeadLookKey);
    if (services.listenForHeads) {
        HttpDownLoad::getInstance()->regImageCallback(this, &BetSeatList::downUserHeadRsp);
        listening_ = true;
    }
    return true;
}

void BetSeatList::addTouchAreas(const BetSeatLayout& layout, eng::Size visible) {
    eng::RefPtr<eng::Menu> menu = eng::Menu::create();
    // With the menu at the origin, the touch rectangles share the coordinates of the seat points.
    // A seat at (104, 58) with a 68 by 86 touch size covers x 70 to 138 and y 58 to 144.
    menu->setPosition(0, 0);
    for (int view = 0; view < layout.views(); ++view) {
        const eng::Vec2 point = layout.seatPoint(view, visible);
        const eng::Rect area{point.x - layout.touchSize.width / 2, point.y, layout.touchSize.width,
                             layout.touchSize.height};
        // The item captures the view and not a player, so a tap concerns whoever sits there at
        // that moment.
        eng::RefPtr<eng::MenuItem> item =
            MyPixoUtils::addMenuItemRect(area, [this, view](eng::MenuItem*) { requestPlayerInfo(view); });
        item->setTag(eng::toNumber(Tag::TouchArea) + view);
        menu->addChild(item);
    }
    addChild(menu, Z::Touch, Tag::Touch);
}

BetSeat* BetSeatList::seatByView(int view) const {
    return view >= 0 && view < views() ? seats_[static_cast<std::size_t>(view)] : nullptr;
}

BetSeat* BetSeatList::seatByUser(std::int32_t userId) const {
    // Free seats hold id 0, so without this test a search for 0 would return one of them.
    if (userId <= 0) return nullptr;
    for (BetSeat* seat : seats_)
        if (seat->getUserId() == userId) return seat;
    return nullptr;
}

int BetSeatList::getNextEmptySeat() const {
    for (BetSeat* seat : seats_)
        if (seat->getUserId() == 0) return seat->getViewId();
    return -1;
}

void BetSeatList::playerRefreash() {
    for (BetSeat* seat : seats_) {
        const std::optional<SeatPlayer> player = playerAtView(seat->getViewId());
        if (!player || player->userId <= 0) {
            if (seat->getUserId() != 0) seat->clear();
            continue;
        }
        if (seat->getUserId() == player->userId) {
            seat->refreashInfo(*player);
            continue;
        }
        // Clearing first ends the previous player's hop and resets the gold level before the
        // newcomer's data goes in.
        seat->clear();
        seat->userEntry(*player, isMe(player->userId));
        heads_.enqueue(player->userId);
    }
}

void BetSeatList::zjRefreash(bool showEffect) {
    int vipLevel = 0;
    const SeatPlayer banker = roundBanker(vipLevel);
    // The order of the cases matters. A banker already seated is only updated, so neither the
    // entry nor the toast repeats; the test for me comes before the general entry, which would
    // otherwise take my id as another player's.
    if (banker.userId == banker_->getUserId() && banker.userId > 0) {
        banker_->refreashZJInfo(banker);
    } else if (isMe(banker.userId)) {
        banker_->zjEntry(banker, vipLevel, showEffect, true);
        showToast(kMyBankerToast, kToastSize);
    } else if (banker.userId < 1) {
        // With no banker in the round, the seat keeps what it shows.
        return;
    } else {
        banker_->zjEntry(banker, vipLevel, showEffect, false);
        if (banker.userId != kNoHeadBanker) heads_.enqueue(banker.userId);
    }
}

bool BetSeatList::isNextNewZJ() const {
    int vipLevel = 0;
    return roundBanker(vipLevel).userId != banker_->getUserId();
}

void BetSeatList::downUserHeadRsp(CCProtocol* notice) {
    if (notice) headDownloaded(static_cast<std::int32_t>(notice->w1()));
}

void BetSeatList::headDownloaded(std::int32_t userId) {
    if (userId > 0 && banker_->getUserId() == userId)
        banker_->setUserHead();
    else if (BetSeat* seat = seatByUser(userId))
        seat->setUserHead();
    // Reported even when no seat matched, as when the player left during the download, so that the
    // queue can move on.
    heads_.finished(userId);
}

void BetSeatList::requestPlayerInfo(int view) {
    BetSeat* seat = seatByView(view);
    // The logic is asked as well, because the seat may still show a player who has gone since the
    // last refresh.
    if (seat && seat->getUserId() > 0 && playerAtView(view)) openProfile(seat->getUserId());
}

void BetSeatList::visit(eng::Renderer& renderer, const eng::AffineTransform& parentTransform, bool parentDirty) {
    table::visitPlacesByPart(
        *this,
        [this](const eng::Node& child) { return std::find(seats_.begin(), seats_.end(), &child) != seats_.end(); },
        renderer, parentTransform, parentDirty);
}

void BetSeatList::clear() {
    // With their ids back at 0, the next playerRefreash treats everyone as a newcomer.
    for (BetSeat* seat : seats_) seat->clear();
    banker_->clear();
}

} // namespace hall::bets
