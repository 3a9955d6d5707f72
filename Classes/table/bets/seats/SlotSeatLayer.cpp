// The ten places of a betting table: seats, banker and my own corner.
#include "table/bets/seats/SlotSeatLayer.h"

#include <eng/action/Actions.h>
#include <eng/action/Ease.h>
#include <eng/scene/Director.h>
#include <eng/sprite/Sprite.h>
#include <eng/ui/Menu.h>

#include <algorithm>

#include "app/Texts.h"
#include "app/data/UserData.h"
#include "net/http/HttpDownLoad.h"
#include "net/hub/Protocol.h"
#include "table/bets/seats/BankerSeat.h"
#include "table/bets/seats/EntryLights.h"
#include "table/seats/PlacesByPart.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::bets {

namespace {

// Keeps the views of a table's places in slots_, with their positions in places_, and changes them
// as player lists, bankers and gold arrive. The children own the views and slots_ only points at
// them, so views come and go through setSlot and removeSlot. Newly seated players and bankers are
// queued in heads_, and a finished download redraws their heads and starts the next. A new banker
// first flies in as a figure outside slots_, whose timed sequence then calls createZJ to put the
// real banker in place.
const std::string kHeadLookKey = "slotSeatHeadLook";
constexpr float kLift = 20;          // the figure drops this far onto the banker's place
constexpr float kDecorShare = 0.85f; // the decorations stand at the middle of 0.85 of the figure
constexpr std::uint8_t kWingAlpha = 120;

// How my own entry and another player's differ.
struct FigureTimes {
    float glowScale;
    std::uint8_t glowOpacity;
    float glowWait, glowOut;
    float entrySound, sitDown, gone; // each after the one before
};
// The last three times add up: my entry sounds at 0.6 s, the banker is seated at 1.3 s and the
// figure goes at 1.8 s; for another player these are 0, 0.7 and 1.2 s. Seating coincides with the
// start of the figure's final drop, so these times and the waits in the two effect methods must
// change together.
constexpr FigureTimes kMine{0.85f, 0, 1.0f, 0.3f, 0.6f, 0.7f, 0.5f};
constexpr FigureTimes kOthers{0.5f, 60, 0.5f, 0.25f, 0, 0.7f, 0.5f};

} // namespace

// The downloader and the event dispatcher outlive this layer, so both registrations are undone
// here. The checks cover an init that stopped early or was told not to listen.
SlotSeatLayer::~SlotSeatLayer() {
    if (listening_) HttpDownLoad::getInstance()->clearImageCallback(this, &SlotSeatLayer::downUserHeadRsp);
    if (touch_) eng::Director::instance().getEventDispatcher().removeListener(touch_.get());
}

bool SlotSeatLayer::init(const SlotSeatLayout& layout, SlotSeatHooks hooks, SeatServices services) {
    if (!eng::Node::init()) return false;
    layout_ = layout;
    hooks_ = std::move(hooks);
    services_ = std::move(services);
    const eng::Size visible = services_.visible;
    // Positions are worked out once from the visible size given at init; a later change of size
    // does not move the places.
    for (int i = 0; i < SlotSeatLayout::kSeats; ++i)
        places_[static_cast<std::size_t>(i)] = layout.seats[static_cast<std::size_t>(i)].on(visible);
    places_[kBankerSlot] = layout.banker.on(visible);
    places_[kOwnSlot] = layout.own.on(visible);

    // The two head callbacks are moved out of services_, so from here on only heads_ holds them.
    // An empty one is replaced by the hall's downloader.
    HeadQueue::Request request = std::move(services_.headRequest);
    if (!request) request = [](std::int32_t id) { HttpDownLoad::getInstance()->httpUserImageReq(id, false); };
    HeadQueue::Idle idle = std::move(services_.headIdle);
    if (!idle) idle = [] { return HttpDownLoad::getInstance()->isDownUserHeadCompleted(); };
    heads_.setRequest(std::move(request));
    heads_.setIdleProbe(std::move(idle));
    schedule([this](float dt) { updatePlayerHead(dt); }, kHeadLook, kHeadLookKey);
    if (services_.listenForHeads) {
        HttpDownLoad::getInstance()->regImageCallback(this, &SlotSeatLayer::downUserHeadRsp);
        listening_ = true;
    }
    addTouch();
    return true;
}

void SlotSeatLayer::visit(eng::Renderer& renderer, const eng::AffineTransform& parentTransform, bool parentDirty) {
    // The test tells the places apart from the other children, such as the buttons and the flying
    // figure, by looking the child up in slots_.
    table::visitPlacesByPart(
        *this,
        [this](const eng::Node& child) { return std::find(slots_.begin(), slots_.end(), &child) != slots_.end(); },
        renderer, parentTransform, parentDirty);
}

void SlotSeatLayer::addTouch() {
    touch_ = eng::TouchListener::create();
    touch_->swallow = true;
    touch_->onBegan = [this](eng::Touch& touch) {
        if (!isVisible()) return false;
        touched_ = slotAt(convertToNodeSpace(touch.getLocation()));
        // Claims the touch only when it starts on a visible place, so swallowing does not block
        // what lies elsewhere under the layer.
        return touched_ >= 0;
    };
    touch_->onEnded = [this](eng::Touch& touch) {
        // The remembered place is cleared before the tap is handled. The tap counts only if the
        // release falls on the same place and a seat is still there, since a new list may have
        // emptied it meanwhile.
        const int at = touched_;
        touched_ = -1;
        if (at >= 0 && slot(at) && slotAt(convertToNodeSpace(touch.getLocation())) == at) tapSlot(at);
    };
    touch_->onCancelled = [this](eng::Touch&) { touched_ = -1; };
    eng::Director::instance().getEventDispatcher().addTouchListener(touch_, this);
}

// Null stands for both an index out of range and an empty place, so callers need one check.
SlotSeat* SlotSeatLayer::slot(int index) const {
    return index >= 0 && index < kSlots ? slots_[static_cast<std::size_t>(index)] : nullptr;
}

// A seat's index is where it is drawn, while its chair is its position in the server's latest
// list. The two can differ, hence the search.
SlotSeat* SlotSeatLayer::seatOfChair(int chair) const {
    for (int i = 0; i < SlotSeatLayout::kSeats; ++i)
        if (SlotSeat* seat = slot(i); seat && seat->getChairId() == chair) return seat;
    return nullptr;
}

// Gives the first match only. One user can hold two places, such as the banker's and my own
// corner, so the methods that change gold, gems or heads walk over slots_ themselves.
SlotSeat* SlotSeatLayer::seatOfUser(std::int32_t userId) const {
    for (SlotSeat* seat : slots_)
        if (seat && seat->getUserId() == userId) return seat;
    return nullptr;
}

int SlotSeatLayer::firstEmptySeat() const {
    for (int i = 0; i < SlotSeatLayout::kSeats; ++i)
        if (!slot(i)) return i;
    return -1;
}

// The index must be a valid slot, as it is not checked. The old view leaves first, because
// afterwards nothing would point at it to remove it.
void SlotSeatLayer::setSlot(int index, const eng::RefPtr<SlotSeat>& view, int z) {
    removeSlot(index);
    view->setPosition(place(index));
    addChild(view, z);
    slots_[static_cast<std::size_t>(index)] = view.get();
}

void SlotSeatLayer::removeSlot(int index) {
    // Taken by reference so that the entry itself is cleared together with the child; otherwise
    // slots_ would keep a pointer to a removed view.
    SlotSeat*& held = slots_[static_cast<std::size_t>(index)];
    if (!held) return;
    removeChild(held);
    held = nullptr;
}

void SlotSeatLayer::showMySelf(const BetPlayer& me) {
    eng::RefPtr<SlotSeat> view = SlotSeat::create(SeatKind::Own, me, layout_.look);
    // The old view is replaced only once the new one exists, so a failure leaves my corner as it
    // was.
    if (!view) return;
    view->setChairId(kOwnSlot);
    view->setScale(layout_.ownScale);
    setSlot(kOwnSlot, view, eng::toNumber(Z::Seat));
}

// Works in two passes: seats of players no longer listed are freed, then newcomers take the free
// ones. With A and B in seats 0 and 1, the list B, C frees seat 0, keeps B in seat 1 but gives it
// chair 0, and puts C in seat 0 with chair 1. Entries past the seat count are ignored.
void SlotSeatLayer::showChairPlayer(const std::vector<BetPlayer>& list) {
    const std::size_t count = std::min<std::size_t>(list.size(), SlotSeatLayout::kSeats);
    auto seated = [&](const BetPlayer& player) { return player.userId >= layout_.firstSeatedId; };
    for (int i = 0; i < SlotSeatLayout::kSeats; ++i) {
        SlotSeat* seat = slot(i);
        if (!seat) continue;
        const bool stays = std::any_of(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(count),
                                       [&](const BetPlayer& p) { return seated(p) && p.userId == seat->getUserId(); });
        if (!stays) removeSlot(i);
    }
    for (std::size_t chair = 0; chair < count; ++chair) {
        const BetPlayer& player = list[chair];
        // An id below the table's limit gets no seat but still uses up its chair number, so the
        // chairs after it match the list.
        if (!seated(player)) continue;
        SlotSeat* seat = nullptr;
        for (int i = 0; i < SlotSeatLayout::kSeats && !seat; ++i)
            if (slot(i) && slot(i)->getUserId() == player.userId) seat = slot(i);
        if (seat) {
            // A player who stays takes the chair of this list: the seat bets of the round are by chair.
            seat->setChairId(static_cast<int>(chair));
            // Only some tables refresh the gold of a player who stays; on the others the seat
            // keeps the amount it shows.
            if (layout_.goldOnStay) seat->setGoldLabel(player.gold);
            continue;
        }
        const int empty = firstEmptySeat();
        if (empty < 0) continue;
        eng::RefPtr<SlotSeat> view = SlotSeat::create(SeatKind::Seat, player, layout_.look);
        if (!view) continue;
        view->setChairId(static_cast<int>(chair));
        setSlot(empty, view, eng::toNumber(Z::Seat));
        pushPlayerHeadId(player.userId);
    }
}

// The old banker goes first, so when there is no banker (an id below 1) the place is left empty.
void SlotSeatLayer::createZJ() {
    removeSlot(kBankerSlot);
    const BetPlayer banker = currentBanker();
    if (banker.userId < 1) return;
    eng::RefPtr<SlotSeat> view = SlotSeat::create(SeatKind::Banker, banker, layout_.look);
    if (!view) return;
    view->setChairId(kBankerSlot);
    setSlot(kBankerSlot, view, layout_.bankerZ);
    pushPlayerHeadId(banker.userId);
}

// Removes an earlier figure, so two entries in a row do not show two. The figure is not in slots_,
// so taps and gold updates do not reach it. The caller sets its position.
eng::RefPtr<SlotSeat> SlotSeatLayer::figure() {
    removeChildByTag(Tag::Figure);
    const BetPlayer banker = currentBanker();
    if (banker.userId < 1) return nullptr;
    eng::RefPtr<SlotSeat> view = SlotSeat::create(SeatKind::Figure, banker, layout_.look);
    if (!view) return nullptr;
    addChild(view, Z::Figure, Tag::Figure);
    return view;
}

void SlotSeatLayer::decorateFigure(SlotSeat& shown, bool mine) {
    const FigureTimes& times = mine ? kMine : kOthers;
    const eng::Size size = shown.getContentSize();
    // On a seat of side 60 this is 60 * 0.85 / 2 = 25.5 both ways, a little below and left of the
    // head's middle.
    const eng::Vec2 at{size.width * kDecorShare / 2, size.height * kDecorShare / 2};
    if (eng::RefPtr<eng::Sprite> glow = lightSprite(BankerSeat::kWingLight)) {
        if (!mine) glow->setAnchorPoint(anchor::kMiddleBottom);
        glow->setPosition(at);
        glow->setScale(times.glowScale);
        glow->setOpacity(times.glowOpacity);
        // For my entry the glow waits 1.0 s, grows for 0.5 s and fades for 0.3 s, ending at 1.8 s
        // just as the figure is removed.
        glow->runAction(
            eng::Sequence::create(eng::DelayTime::create(times.glowWait),
                                  eng::Spawn::create(eng::ScaleTo::create(0.5f, 1), eng::FadeTo::create(0.5f, 255)),
                                  eng::FadeOut::create(times.glowOut)));
        shown.addChild(glow, -1);
    }
    // The plain wing is the right one, hung by its middle-right; the left one is its mirror image.
    const WingLook look{anchor::kMiddleRight, kWingAlpha};
    for (bool left : {false, true})
        if (eng::RefPtr<eng::Sprite> flap = entryWing(look, left, mine, at)) shown.addChild(flap, -1);
    // The badge lies at 8, so the flashes get 9 and 10 and are drawn over the figure's other
    // parts, while the glow and wings at -1 lie behind the head.
    addEntryFlashes(shown, at, at, eng::toNumber(SlotSeat::Z::Vip) + 1);
    // Runs beside the movement the caller started. The real banker is placed 0.5 s before the
    // figure is removed, so the place does not look empty in between.
    shown.runAction(eng::Sequence::create(
        eng::DelayTime::create(times.entrySound), eng::CallFunc::create([this] { zjEntrySound(); }),
        eng::DelayTime::create(times.sitDown), eng::CallFunc::create([this] { zjSitDownSound(); }),
        eng::DelayTime::create(times.gone), eng::RemoveSelf::create()));
}

void SlotSeatLayer::showMySelfSZEffect() {
    eng::RefPtr<SlotSeat> shown = figure();
    if (!shown) return;
    const eng::Vec2 above = place(kBankerSlot) + eng::Vec2{0, kLift};
    shown->setPosition(place(kOwnSlot));
    // Waits 0.6 s, flies from my corner in 0.35 s to a point 20 above the banker's place, hangs
    // for 0.35 s and drops, landing at 1.45 s exactly on the place.
    shown->runAction(eng::Sequence::create(eng::DelayTime::create(0.6f),
                                           eng::EaseOut::create(eng::MoveTo::create(0.35f, above), 2),
                                           eng::DelayTime::create(0.35f), eng::MoveBy::create(0.15f, {0, -kLift})));
    decorateFigure(*shown, true);
}

void SlotSeatLayer::showOthersSZEffect() {
    eng::RefPtr<SlotSeat> shown = figure();
    if (!shown) return;
    shown->setPosition(place(kBankerSlot) + eng::Vec2{0, kLift});
    // Another player's figure starts above the banker's place instead of flying there, and lands
    // at 0.85 s.
    shown->runAction(eng::Sequence::create(eng::DelayTime::create(0.7f), eng::MoveBy::create(0.15f, {0, -kLift})));
    decorateFigure(*shown, false);
}

void SlotSeatLayer::zjEntrySound() {
    // Without a random source the first voice is played. The remainder keeps any number within the
    // list.
    const unsigned pick = services_.random ? services_.random() : 0;
    play(BankerSeat::kVoices[pick % BankerSeat::kVoices.size()]);
}

void SlotSeatLayer::zjSitDownSound() {
    createZJ();
    play(BankerSeat::kSitDownSound);
}

// Covers only the picked players' seats, not the banker or my corner. Hidden seats also stop
// taking taps, because slotAt skips them.
void SlotSeatLayer::setChairPlayerVisible(bool visible) {
    for (int i = 0; i < SlotSeatLayout::kSeats; ++i)
        if (SlotSeat* seat = slot(i)) seat->setVisible(visible);
}

void SlotSeatLayer::showSZItem(bool applyEnabled) {
    if (!apply_) {
        eng::RefPtr<eng::Menu> menu = eng::Menu::create();
        menu->setPosition(0, 0);
        const eng::Vec2 at = layout_.buttons.on(services_.visible);
        auto open = [this](eng::MenuItem*) { szItemCallback(); };
        eng::RefPtr<eng::MenuItem> apply = MyPixoUtils::addMenuItemSprite(
            layout_.applyButton, layout_.applyButtonOff, layout_.applyButtonOff, anchor::kMiddle, at, open);
        eng::RefPtr<eng::MenuItem> mine = MyPixoUtils::addMenuItemSprite(
            layout_.bankerButton, layout_.bankerButton, layout_.bankerButton, anchor::kMiddle, at, open);
        // Nothing is stored unless both buttons could be made, so a later call tries again. Once
        // they exist, a call only switches the apply button on or off.
        if (!apply || !mine) return;
        apply->setTag(eng::toNumber(Tag::ApplyButton));
        mine->setTag(eng::toNumber(Tag::BankerButton));
        mine->setVisible(false);
        menu->addChild(apply);
        menu->addChild(mine);
        addChild(menu, Z::Buttons, Tag::Buttons);
        // The menu owns the items; these pointers are for switching them later.
        apply_ = apply.get();
        bankerItem_ = mine.get();
    }
    apply_->setEnabled(applyEnabled);
}

// Shows one of the two buttons, depending on whether the current banker is me. Before showSZItem
// has built them it does nothing.
void SlotSeatLayer::showSZIngItem() {
    if (!apply_ || !bankerItem_) return;
    const bool mine = isMe(currentBanker().userId);
    apply_->setVisible(!mine);
    bankerItem_->setVisible(mine);
}

void SlotSeatLayer::steppedDown() const {
    if (hooks_.toast) hooks_.toast(textFor(kSteppedDownText), kToastSize);
}

void SlotSeatLayer::szItemCallback() {
    if (hooks_.openBankerQueue) hooks_.openBankerQueue();
}

// Shows the amount in full, with nothing held back, and also stores it as my gold when the user is
// me.
void SlotSeatLayer::showOwnXZSYGold(std::int32_t userId, std::int64_t gold) {
    showCountedGold(userId, gold);
    if (isMe(userId)) UserData::getInstance()->setGold(gold);
}

void SlotSeatLayer::changePlayerGoldLabel(std::int32_t userId, std::int64_t gold) {
    const bool mine = isMe(userId);
    if (mine) UserData::getInstance()->setGold(gold);
    // My seat shows the gold less what is held back, while the stored gold stays whole: 5,000 with
    // 800 held back shows 4,200. For other players nothing is taken off.
    const std::int64_t held = mine && hooks_.ownHeldBack ? hooks_.ownHeldBack() : 0;
    for (SlotSeat* seat : slots_)
        if (seat && seat->getUserId() == userId) seat->setGoldLabel(gold - held);
}

void SlotSeatLayer::showCountedGold(std::int32_t userId, std::int64_t gold) {
    for (SlotSeat* seat : slots_)
        if (seat && seat->getUserId() == userId) seat->setGoldLabel(gold);
}

void SlotSeatLayer::changePlayerGemLabel(std::int32_t userId, std::int64_t gems) {
    if (isMe(userId)) UserData::getInstance()->setGem(static_cast<int>(gems));
    for (SlotSeat* seat : slots_)
        if (seat && seat->getUserId() == userId) seat->setGemLabel(gems);
}

// This is the amount my corner shows, so it may already be less a held-back part and is at least
// 0. Without my view it is 0.
std::int64_t SlotSeatLayer::getOwnGold() const { return getOwn() ? getOwn()->getGold() : 0; }

void SlotSeatLayer::requestPlayerInfo(std::int32_t userId) {
    const SlotSeat* seat = seatOfUser(userId);
    // A gold of -1 tells the profile that the user has no place here, which differs from a seated
    // player with 0.
    if (hooks_.openProfile) hooks_.openProfile(userId, seat ? seat->getGold() : -1);
}

void SlotSeatLayer::tapSlot(int index) {
    SlotSeat* seat = slot(index);
    if (!seat) return;
    // A house id has no player profile to open, so tapping it opens the banker queue, as the
    // buttons do.
    if (isPlayerUser(seat->getUserId()))
        requestPlayerInfo(seat->getUserId());
    else
        szItemCallback();
}

// The point must be in this layer's coordinates, like the seats' boxes. Where two places overlap,
// the lower index wins.
int SlotSeatLayer::slotAt(eng::Vec2 point) const {
    for (int i = 0; i < kSlots; ++i)
        if (SlotSeat* seat = slot(i); seat && seat->isVisible() && seat->getBoundingBox().contains(point)) return i;
    return -1;
}

void SlotSeatLayer::pushPlayerHeadId(std::int32_t userId) { heads_.enqueue(userId); }

void SlotSeatLayer::updatePlayerHead(float) { heads_.tick(); }

void SlotSeatLayer::downUserHeadRsp(CCProtocol* notice) {
    if (notice) headDownloaded(static_cast<std::int32_t>(notice->w1()));
}

void SlotSeatLayer::headDownloaded(std::int32_t userId) {
    // Redraws each place this user holds before the queue is told, as that call may start the next
    // download at once. The queue ignores the notice if it was not waiting for this user, but the
    // heads are still refreshed.
    for (SlotSeat* seat : slots_)
        if (seat && seat->getUserId() == userId) seat->showHead();
    heads_.finished(userId);
}

} // namespace hall::bets
