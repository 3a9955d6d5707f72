// The room-card carousel: three cards in three slots, turned by dragging, with a resting light on the middle card.
#include "lobby/rooms/RoomScrollView.h"

#include "lobby/rooms/RoomArt.h"
#include "utils/ui/AnimatePacker.h"

#include <eng/action/Actions.h>
#include <eng/input/Touch.h>
#include <eng/sprite/Sprite.h>

#include <algorithm>
#include <cmath>

namespace hall {

namespace {
// Left, middle, right: the normal and the pressed picture of each card.
constexpr const char* kCards[3][2] = {{"lob_room_b_1.png", "lob_room_b_2.png"},
                                      {"lob_room_a_1.png", "lob_room_a_2.png"},
                                      {"lob_room_c_1.png", "lob_room_c_2.png"}};
// Indexed by slot, not by card: placeCards gives a card a new tag when it changes slots.
constexpr int kTags[3] = {RoomScrollView::kTagLeft, RoomScrollView::kTagMiddle, RoomScrollView::kTagRight};

std::string pictureOf(const char* const* card, bool pressed) { return card[pressed ? 1 : 0]; }
} // namespace

// Measures the middle card's normal picture and derives the view and the slot centres from it.
// With a card 200 wide, a side card is 130 wide, the view 200 * 0.65 * 1.5 + 200 = 395, and the
// centres lie at 65, 197.5 and 330. The side cards then touch the view's edges, and the middle
// card covers 32.5, a quarter of each one's width.
bool RoomScrollView::init() {
    if (!eng::Layer::init()) return false;
    // Must come before the probe, which looks its picture up by frame name.
    roomart::ensureLoaded();
    auto probe = eng::Sprite::createWithSpriteFrameName(pictureOf(kCards[1], false));
    if (!probe) return false;
    const eng::Size card = probe->getContentSize();
    const eng::Size view(card.width * kSideScale * 1.5f + card.width, card.height);
    slotX_[0] = card.width * kSideScale / 2;
    slotX_[1] = view.width / 2;
    slotX_[2] = slotX_[1] + card.width / 2 + card.width * kSideScale / 4;
    slotY_ = card.height / 2;
    // The light is polled rather than switched by the touch handlers, so it can follow a change by
    // up to 0.2 seconds.
    schedule([this](float dt) { choumaLight(dt); }, kLightCheck, "choumaLight");
    return initWithViewSize(view, nullptr);
}

// Expects the slot places to be set already, since initRoomSprite positions the cards by them; a
// null container is replaced by an empty node.
bool RoomScrollView::initWithViewSize(eng::Size size, eng::RefPtr<eng::Node> container) {
    setViewSize(size);
    setContainer(container ? std::move(container) : eng::Node::create());
    container_->setContentSize(size);
    listenToTouches(true);
    initRoomSprite();
    return true;
}

eng::Rect RoomScrollView::getViewRect() const {
    const eng::Vec2 origin = convertToWorldSpace({0, 0});
    return {origin.x, origin.y, getContentSize().width, getContentSize().height};
}

void RoomScrollView::setContainer(eng::RefPtr<eng::Node> container) {
    if (container_) removeChild(container_.get());
    container_ = std::move(container);
    addChild(container_);
}

void RoomScrollView::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    // Dropping the touch makes onTouchMoved and onTouchEnded ignore whatever is left of the
    // current drag.
    if (!enabled) touched_ = dragging_ = false;
}

void RoomScrollView::initRoomSprite() {
    for (int slot = 0; slot < 3; ++slot) {
        Card& card = cards_[slot];
        card.picture = kCards[slot];
        card.sprite = eng::Sprite::createWithSpriteFrameName(pictureOf(card.picture, false));
        // A card without its picture keeps its slot with a null sprite, which is why the other
        // methods test the sprite before using it.
        if (!card.sprite) continue;
        card.sprite->setPosition(slotPosition(slot));
        card.sprite->setScale(slot == 1 ? 1 : kSideScale);
        container_->addChild(card.sprite, slot == 1 ? kZMiddle : kZSide, kTags[slot]);
    }
}

RoomScrollView::Card* RoomScrollView::cardUnder(const eng::Touch& touch) {
    // The middle card lies in front, so it is asked first.
    for (int slot : {1, 0, 2}) {
        Card& card = cards_[slot];
        if (!card.sprite) continue;
        // The point is in the card's own space, so the unscaled content size is the right bound
        // for the smaller side cards too.
        const eng::Vec2 at = card.sprite->convertTouchToNodeSpace(touch);
        const eng::Size size = card.sprite->getContentSize();
        if (at.x >= 0 && at.y >= 0 && at.x <= size.width && at.y <= size.height) return &card;
    }
    return nullptr;
}

void RoomScrollView::showPressed(Card* card, bool pressed) {
    if (card && card->sprite) card->sprite->setSpriteFrame(pictureOf(card->picture, pressed));
}

bool RoomScrollView::onTouchBegan(eng::Touch& touch) {
    // While the cards slide into their slots a new touch is refused, because a drag would compete
    // with their running move actions.
    if (!touchEnabled_ || moving_ || !isVisibleOnScreen()) return false;
    const eng::Vec2 at = convertTouchToNodeSpace(touch);
    if (at.x < 0 || at.y < 0 || at.x > getContentSize().width || at.y > getContentSize().height) return false;
    touched_ = true;
    dragging_ = false;
    dragged_ = 0;
    touchStart_ = at;
    pressed_ = cardUnder(touch);
    showPressed(pressed_, true);
    return true;
}

void RoomScrollView::onTouchMoved(eng::Touch& touch) {
    if (!touched_) return;
    const float dx = convertTouchToNodeSpace(touch).x - touchStart_.x;
    dragging_ = true;
    // setRoomSpritePlace adds to the present positions, so it gets only the change since the last
    // event: total distances of 10 and then 25 move the cards by 10 and then 15.
    setRoomSpritePlace({dx - dragged_, 0});
    dragged_ = dx;
}

void RoomScrollView::onTouchEnded(eng::Touch&) {
    if (!touched_) return;
    touched_ = false;
    // The normal picture returns before any turn, because pressed_ points at an entry of cards_
    // and a rotation would put another card into that entry.
    showPressed(pressed_, false);
    pressed_ = nullptr;
    // A touch that never moved has displaced nothing, so there is nothing to put back.
    if (!dragging_) return;
    dragging_ = false;
    // The middle card's distance from its slot says which way the carousel turns.
    const float off = cards_[1].sprite ? cards_[1].sprite->getPositionX() - slotX_[1] : 0;
    // The limit itself does not turn: an offset of 20 slides back, -21 turns left and 21 turns
    // right. Without a middle sprite the offset is 0 and the cards return.
    if (std::fabs(off) <= kTurnDistance)
        placeCards(true);
    else
        relocateRoomSprite(off < 0);
}

void RoomScrollView::setRoomSpritePlace(eng::Vec2 delta) {
    for (Card& card : cards_)
        if (card.sprite) card.sprite->setPosition(card.sprite->getPosition() + delta);
}

// The array is rotated first, since placeCards takes each card's target from its index in cards_.
void RoomScrollView::relocateRoomSprite(bool toLeft) {
    if (toLeft)
        leftSetRoomSprite();
    else
        rightSetRoomSprite();
    placeCards(true);
}

// The middle card goes left, the right one comes to the middle, the left one goes round to the right.
void RoomScrollView::leftSetRoomSprite() { std::rotate(cards_.begin(), cards_.begin() + 1, cards_.end()); }
// Rotating three entries by two is one step the other way: left, middle, right becomes right,
// left, middle, so the left card takes the middle slot.
void RoomScrollView::rightSetRoomSprite() { std::rotate(cards_.begin(), cards_.begin() + 2, cards_.end()); }

void RoomScrollView::placeCards(bool animated) {
    moving_ = animated;
    for (int slot = 0; slot < 3; ++slot) {
        eng::Sprite* sprite = cards_[slot].sprite.get();
        if (!sprite) continue;
        sprite->setTag(kTags[slot]);
        // The z-order changes before the slide starts, so the new middle card is already in front
        // while it grows.
        container_->reorderChild(sprite, slot == 1 ? kZMiddle : kZSide);
        const float scale = slot == 1 ? 1 : kSideScale;
        // Ends any earlier move or scaling, which would otherwise pull the sprite towards an old
        // target.
        sprite->stopAllActions();
        if (!animated) {
            sprite->setPosition(slotPosition(slot));
            sprite->setScale(scale);
            continue;
        }
        sprite->runAction(eng::Spawn::create(eng::MoveTo::create(kRelocateSeconds, slotPosition(slot)),
                                             eng::ScaleTo::create(kRelocateSeconds, scale)));
    }
    // The timer runs on the layer and lasts as long as the slide, so moving_ is cleared even when
    // a card has no sprite.
    if (animated)
        runAction(eng::Sequence::create(eng::DelayTime::create(kRelocateSeconds),
                                        eng::CallFunc::create(this, [this] { relocateCallback(); })));
}

void RoomScrollView::relocateCallback() { moving_ = false; }

// Removes the light while a touch or a slide is under way and builds a new one at the first check
// after both have ended.
void RoomScrollView::choumaLight(float) {
    eng::Node* light = container_->getChildByTag(kTagLight);
    if (touched_ || moving_) {
        if (light) light->removeFromParent();
        return;
    }
    // A light already in place is left alone, otherwise its animation would restart at each check.
    if (light) return;
    auto sprite = eng::Sprite::create();
    sprite->setPosition(slotPosition(1));
    // Additive blending brightens the card underneath instead of covering it.
    sprite->setBlendFunc(eng::BlendFunc::additive());
    // Each round plays the animation, hides the sprite for 3.5 seconds and shows it again for the
    // next. Without the animation the empty sprite is still added, and its tag keeps later checks
    // from adding more.
    if (auto animate = AnimatePacker::getInstance()->getAnimate(roomart::kCardLightAnim))
        sprite->runAction(eng::RepeatForever::create(eng::Sequence::create(
            animate, eng::Hide::create(), eng::DelayTime::create(kLightRest), eng::Show::create())));
    // The light belongs to the container, not to a card, so it stays over the middle slot
    // whichever card is there.
    container_->addChild(sprite, kZLight, kTagLight);
}

} // namespace hall
