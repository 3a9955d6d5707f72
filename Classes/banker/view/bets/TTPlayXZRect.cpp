// One betting area of the banker table.
#include "banker/view/bets/TTPlayXZRect.h"

#include <eng/action/Actions.h>
#include <eng/sprite/Sprite.h>
#include <eng/text/BitmapLabel.h>

#include <algorithm>

#include "banker/view/cards/TTAdaa.h"
#include "utils/ui/Anchors.h"

namespace hall::banker {

namespace {
// The light's colour is added at full strength to what lies beneath, which is kept in proportion
// to the destination's alpha; where that alpha is full the light can only brighten.
constexpr eng::BlendFunc kLighten{0x0001, 0x0304}; // ONE, DST_ALPHA
constexpr float kMidX = TTPlayXZRect::kSize.width / 2;
} // namespace

bool TTPlayXZRect::init() {
    if (!eng::Node::init()) return false;
    setContentSize(kSize);
    setAnchorPoint(anchor::kMiddleBottom);
    const struct {
        Tag tag;
        const char* font;
        float y;
        int z;
    } labels[] = {{Tag::Total, kTotalFont, kTotalY, kTotalZ}, {Tag::Mine, kMineFont, kMineY, kMineZ}};
    for (const auto& spec : labels) {
        eng::RefPtr<eng::BitmapLabel> label = eng::BitmapLabel::create("0", spec.font);
        if (!label) return false;
        label->setAnchorPoint(anchor::kMiddle);
        label->setPosition(kMidX, spec.y);
        // Both labels start hidden, so the "0" they are created with is not seen before a bet
        // above zero arrives.
        label->setVisible(false);
        addChild(label, spec.z, eng::toNumber(spec.tag));
    }
    return true;
}

void TTPlayXZRect::setMyXZ(std::int64_t mine) {
    if (mine == mine_) return;
    mine_ = mine;
    if (auto* label = getChildByTag<eng::BitmapLabel>(Tag::Mine)) {
        label->setVisible(mine > 0);
        label->setText(TTAdaa::grouped(mine));
    }
}

void TTPlayXZRect::showTotal(std::int64_t total) {
    shown_ = total;
    if (auto* label = getChildByTag<eng::BitmapLabel>(Tag::Total)) label->setText(TTAdaa::grouped(total));
}

void TTPlayXZRect::setTotalXZ(std::int64_t total, bool count) {
    // Totals can only rise until clear() sets target_ back to 0; without that reset a new round's
    // smaller totals would be dropped. A total of 0 on a cleared area also stops here and leaves
    // the label hidden.
    if (total <= target_) return;
    target_ = total;
    if (eng::Node* label = getChildByTag(Tag::Total)) label->setVisible(true);
    if (!count) {
        counting_ = false;
        showTotal(total);
        return;
    }
    // The count does not start below my own bet. With mine_ 500, shown_ 0 and a total of 2000 it
    // starts at 500, the rise is 1500 and each tick adds 250.
    if (shown_ < mine_) shown_ = mine_;
    const std::int64_t rise = target_ - shown_;
    // A rise of 6 or less is shown at once. Anything larger gives a step of at least 1 in the
    // integer division below, so a count-up always moves.
    if (rise <= kCountTicks) {
        counting_ = false;
        showTotal(target_);
        return;
    }
    step_ = rise / kCountTicks;
    counting_ = true;
}

void TTPlayXZRect::setXZGold(std::int64_t mine, std::int64_t total, bool count) {
    // My bet goes first because setTotalXZ() reads mine_ as the lowest start of the count.
    setMyXZ(mine);
    setTotalXZ(total, count);
}

void TTPlayXZRect::totalGoldRun() {
    if (!counting_) return;
    // The division drops its remainder, so the last step is clipped: a rise of 20 has a step of 3,
    // six ticks add 18, and the seventh stops at 20 instead of 21.
    showTotal(std::min(shown_ + step_, target_));
    if (shown_ >= target_) counting_ = false;
}

// A light over the area that pulses between full and faint, then goes.
static void pulseLight(eng::Node& area, const char* picture, eng::Vec2 at, std::uint8_t start,
                       eng::Sequence::Steps steps) {
    // An earlier light is removed first, so an area holds one light at a time and a new call
    // starts the pulse afresh.
    area.removeChildByTag(TTPlayXZRect::Tag::Light);
    eng::RefPtr<eng::Sprite> light = eng::Sprite::createWithSpriteFrameName(picture);
    if (!light) return;
    light->setAnchorPoint(anchor::kMiddleBottom);
    light->setPosition(at);
    light->setOpacity(start);
    light->setBlendFunc(kLighten);
    // The removal is appended here, so callers list only the fades and the light still goes when
    // they end.
    steps.push_back(eng::RemoveSelf::create());
    light->runAction(eng::Sequence::create(std::move(steps)));
    area.addChild(light, TTPlayXZRect::kLightZ, eng::toNumber(TTPlayXZRect::Tag::Light));
}

void TTPlayXZRect::xzTip() {
    // The light starts invisible and waits 0.35 s before it flashes; the whole tip lasts 1.75 s.
    pulseLight(*this, kTipLight, {kMidX, 0}, 0,
               {eng::DelayTime::create(0.35f), eng::FadeTo::create(0.05f, 255), eng::FadeTo::create(0.65f, 60),
                eng::FadeTo::create(0.05f, 255), eng::FadeTo::create(0.65f, 60)});
}

void TTPlayXZRect::winLight() {
    pulseLight(*this, kWinLight, {kMidX, kWinLightY}, 255,
               {eng::FadeTo::create(0.75f, 60), eng::FadeTo::create(0.05f, 255), eng::FadeTo::create(0.75f, 60),
                eng::FadeTo::create(0.05f, 255), eng::FadeTo::create(0.75f, 60)});
}

void TTPlayXZRect::clear() {
    // target_ must return to 0 here so that the next round's first total is accepted.
    mine_ = shown_ = target_ = step_ = 0;
    counting_ = false;
    for (Tag tag : {Tag::Total, Tag::Mine})
        if (eng::Node* label = getChildByTag(tag)) label->setVisible(false);
    removeChildByTag(Tag::Light);
}

} // namespace hall::banker
