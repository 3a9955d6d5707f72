// The own hand's tile.
#include "table/mahjong/hand/HandTile.h"

#include <eng/action/Composite.h>
#include <eng/action/Ease.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>

#include <algorithm>

namespace hall::mjtable {

namespace {
// Gives the hand tile its looks and its sort-in motion. The looks act on the sprite's scale and
// opacity and on one grey child, which is found by tag and reused. The motion runs from the
// current position to the final one, so the final position must be set first.
constexpr float kRise = 100, kRiseSeconds = 0.15f;
constexpr float kInsertWait = 0.1f, kInsertDrop = 0.2f;
constexpr float kAcrossRate = 2, kDropRate = 3;

// The farther the tile must go, the longer it takes across.
float acrossSeconds(float distance) {
    // Limits are exclusive and tested from the largest down: 320 gives 0.25, exactly 300 gives
    // 0.2.
    if (distance > 550) return 0.35f;
    if (distance > 450) return 0.3f;
    if (distance > 300) return 0.25f;
    if (distance > 200) return 0.2f;
    return 0.15f;
}
} // namespace

void HandTile::setSelect(bool selected) {
    setScale(selected ? kSelectedScale : 1);
    // Only deselecting restores full opacity; selecting leaves a held tile's fade as it is.
    if (!selected) setOpacity(255);
}

void HandTile::setHoldOn(bool held) { setOpacity(held ? kHeldOpacity : 255); }

void HandTile::insertToFinalPosition() {
    drawn_ = false;
    const eng::Vec2 goal = getFinalPosition();
    const float distance = getPosition().distance(goal);
    // The rise is relative, but both later moves aim at the goal, so the tile ends exactly there.
    // A distance of 320 takes 0.15 + 0.25 + 0.1 + 0.2 = 0.7 seconds.
    runMotion(eng::Sequence::create(
        eng::MoveBy::create(kRiseSeconds, {0, kRise}),
        eng::Ease::create(eng::MoveTo::create(acrossSeconds(distance), goal + eng::Vec2(0, kRise)), eng::EaseCurve::Out,
                          kAcrossRate),
        eng::DelayTime::create(kInsertWait),
        eng::Ease::create(eng::MoveTo::create(kInsertDrop, goal), eng::EaseCurve::In, kDropRate)));
}

void HandTile::setCardGray(int opacity) {
    greyOpacity_ = opacity;
    auto* grey = getChildByTag<eng::Sprite>(kGreyTag);
    // Clearing a tile that has no overlay creates nothing.
    if (!grey && opacity > 0) {
        eng::RefPtr<eng::Sprite> made = eng::Sprite::createWithSpriteFrameName(greyPicture_);
        if (!made) return;
        made->setAnchorPoint({0, 0});
        const eng::Size size = made->getContentSize();
        if (greyWidth_ > 0 && size.width > 0) made->setScaleX(greyWidth_ / size.width);
        if (greyHeight_ > 0 && size.height > 0) made->setScaleY(greyHeight_ / size.height);
        addChild(made, kGreyTag, kGreyTag);
        grey = made.get();
    }
    if (grey) grey->setOpacity(static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)));
}

void HandTile::setUnTouch(bool untouchable) {
    untouchable_ = untouchable;
    // Making the tile touchable also clears a dimming set earlier through setCardGray.
    setCardGray(untouchable ? 255 : 0);
}

} // namespace hall::mjtable
