// The weave-forming effect: the copy of a new weave, its flash and light, and the row's reveal at the end.
#include "sichuan/view/effects/XLCHMyOpAnima.h"

#include <eng/action/Actions.h>
#include <eng/particle/ParticleSystem.h>
#include <eng/scene/Director.h>
#include <eng/sprite/Sprite.h>

#include "sichuan/rules/Operations.h"
#include "sichuan/view/XLCHGameLayer.h"
#include "sichuan/view/card/XLCHCardStand.h"
#include "sichuan/view/desk/XLCHPlayerCardLayer.h"
#include "sichuan/view/hand/XLCHMyCardLayer.h"
#include "sichuan/view/hand/XLCHMyCardStand.h"
#include "utils/audio/Audio.h"
#include "utils/ui/Anchors.h"

namespace hall::sichuan {

namespace {
using eng::DelayTime;
using eng::FadeTo;
using eng::ScaleTo;
using eng::Sequence;
using eng::Spawn;

// How each seat lays its weaves, and so how the effect draws over one: the anchor the row gives a weave (the left
// seat's run from their right edges), how far the flash sits in from the weave's middle towards the seat (the side
// seats' weaves lean, their faces lie off their boxes' middle), and how the light's emitter is sized.
enum class Light { File, Scaled, Opposite };
struct SeatLook {
    eng::Vec2 anchor;
    float inset; // towards the anchor, in the weave's own scale
    Light light;
    bool side;
};
constexpr SeatLook kSeatLooks[] = {
    {{0, 0}, 0, Light::File, false},
    {{0, 0}, 9, Light::Scaled, true},
    {{0, 0}, 0, Light::Opposite, false},
    {{1, 0}, 9, Light::Scaled, true},
};
const SeatLook& lookOf(int view) { return kSeatLooks[view >= 0 && view < kSeats ? view : 0]; }

// The flash grows from two thirds of its size to its full size.
constexpr float kFlashFrom = 0.67f, kFlashGrows = 0.717f, kFlashEase = 3, kFlashFadesAfter = 0.267f,
                kFlashFades = 0.45f;
// An added kong is flashed at a side seat's second-weave scale, wherever the peng lies.
constexpr float kSideJiaGangScale = 0.9f;

void sizeLight(eng::ParticleSystem& light, Light kind, float k) {
    switch (kind) {
    case Light::Scaled:
        light.setPosVar({6 * k, 20 * k});
        light.setStartSize(24 * k);
        light.setStartSizeVar(32 * k);
        light.setEndSize(118 * k);
        light.setEndSizeVar(20 * k);
        break;
    case Light::Opposite:
        light.setPosVar({10, 6});
        light.setStartSize(15);
        light.setStartSizeVar(20);
        light.setEndSize(73.75f);
        light.setEndSizeVar(12.5f);
        break;
    case Light::File:
        break;
    }
}
} // namespace

bool XLCHMyOpAnima::init() {
    if (!eng::Node::init()) return false;
    visible_ = eng::Director::instance().getVisibleSize();
    return true;
}

// --- the rows of weaves by view ---

mjtable::MeldRow* XLCHMyOpAnima::rowOf(int view) const {
    if (!parent_) return nullptr;
    if (view == 0) {
        XLCHMyCardLayer* mine = parent_->getMyCardLayer();
        return mine ? mine->getMyStandCard() : nullptr;
    }
    XLCHOpponentCardLayer* hand = parent_->getOpponentCardLayer(view);
    return hand ? hand->getStandCard() : nullptr;
}

XLCHCardStand* XLCHMyOpAnima::jiaGangOf(int view, std::uint8_t tile) const {
    mjtable::MeldRow* row = rowOf(view);
    if (auto* mine = dynamic_cast<XLCHMyCardStand*>(row)) return mine->getStandJiaGang(tile);
    if (auto* other = dynamic_cast<XLCHOpponentCardStand*>(row)) return other->getStandJiaGang(tile);
    return nullptr;
}

// The new weave as the seat's row drew it: mine in the perspective of its place in my row, the opposite seat's by its
// place in its row, the side seats' in their own.
eng::RefPtr<XLCHCardStand> XLCHMyOpAnima::copyOf(int view, int count) const {
    const int slot = count - 1;
    if (view == 0) return XLCHCardStand::createFromOpType(action_, tile_, slot, true);
    auto* row = dynamic_cast<XLCHOpponentCardStand*>(rowOf(view));
    return row ? row->makeStand(XLCHCardStand::standTypeOfOperation(action_), tile_, slot) : nullptr;
}

void XLCHMyOpAnima::displayAllStand(int view) const {
    mjtable::MeldRow* row = rowOf(view);
    if (auto* mine = dynamic_cast<XLCHMyCardStand*>(row)) mine->displayAllStand();
    if (auto* other = dynamic_cast<XLCHOpponentCardStand*>(row)) other->displayAllStand();
}

eng::Vec2 XLCHMyOpAnima::fromRow(const mjtable::MeldRow& row, eng::Vec2 point) const {
    return convertToNodeSpace(row.convertToWorldSpace(point));
}

// --- the effect ---

void XLCHMyOpAnima::stopEffect() {
    stopAllActions();
    removeAllChildren();
    pendingView_ = -1;
}

void XLCHMyOpAnima::clear() {
    stopEffect();
    for (int view = 0; view < kSeats; ++view) displayAllStand(view);
}

void XLCHMyOpAnima::start(const XLCH_MSG_SC_OperateResult& record, int view) {
    // The effect cut short still owes its seat's row the weave it hid.
    if (pendingView_ >= 0) displayAllStand(pendingView_);
    stopEffect();
    if (view < 0 || view >= kSeats) return;
    view_ = view;
    action_ = record.operation;
    tile_ = record.tile;
    if (action_ == Op::kAddedKong) return opEffectJiaGang();
    if (Op::isMeld(action_)) opEffectStart();
}

void XLCHMyOpAnima::opEffectStart() {
    mjtable::MeldRow* row = rowOf(view_);
    const int n = row ? row->getCurStandNum() : 0;
    eng::RefPtr<XLCHCardStand> copy = n > 0 ? copyOf(view_, n) : nullptr;
    // Without a copy to flash, the row shows its weave at once rather than keep it hidden.
    if (!copy) return displayAllStand(view_);
    const SeatLook& look = lookOf(view_);
    const float k = look.side ? 1 - static_cast<float>(n - 1) * kSideShrink : 1;
    const eng::Vec2 at = fromRow(*row, row->getLastStandPos());
    copy->setAnchorPoint(look.anchor);
    copy->setPosition(at);
    copy->setScale(k);
    copy->setVisible(false);
    addChild(copy, kCopyZ, kCopyTag);
    copy->runAction(Sequence::create(DelayTime::create(kShowAfter), eng::Show::create()));
    burst(*copy, at, k);
}

void XLCHMyOpAnima::opEffectJiaGang() {
    XLCHCardStand* weave = jiaGangOf(view_, tile_);
    mjtable::MeldRow* row = rowOf(view_);
    // No peng of the tile in the row: nothing to flash, and nothing to reveal.
    if (!weave || !row) return;
    burst(*weave, fromRow(*row, weave->getPosition()), lookOf(view_).side ? kSideJiaGangScale : 1);
}

void XLCHMyOpAnima::burst(const eng::Node& weave, eng::Vec2 at, float k) {
    const SeatLook& look = lookOf(view_);
    const eng::Size size = weave.getContentSize();
    const float towards = look.anchor.x > 0 ? -1.f : 1.f; // from the anchored edge into the weave
    const eng::Vec2 centre{at.x + towards * (size.width / 2 - look.inset * k), at.y + size.height / 2};

    if (eng::RefPtr<eng::Sprite> flash = eng::Sprite::createWithSpriteFrameName(kFlashPicture)) {
        flash->setAnchorPoint(anchor::kMiddle);
        flash->setPosition(centre);
        flash->setScale(kFlashFrom * k);
        flash->setVisible(false);
        addChild(flash, kFlashZ);
        flash->runAction(Sequence::create(
            DelayTime::create(kShowAfter), eng::Show::create(),
            Spawn::create(eng::EaseOut::create(ScaleTo::create(kFlashGrows, k), kFlashEase),
                          Sequence::create(DelayTime::create(kFlashFadesAfter), FadeTo::create(kFlashFades, 0)))));
    }
    if (eng::RefPtr<eng::ParticleSystem> light = eng::ParticleSystem::create(kParticleFile)) {
        light->setPosition(centre);
        light->setAutoRemoveOnFinish(true);
        sizeLight(*light, look.light, k);
        addChild(light, kParticleZ);
    }
    Audio::getInstance()->playEffect(kSound);
    pendingView_ = view_;
    runAction(Sequence::create(DelayTime::create(kLasts), eng::CallFunc::create(this, [this] { opEffectEnd(); })));
}

void XLCHMyOpAnima::opEffectEnd() {
    const int view = pendingView_ >= 0 ? pendingView_ : view_;
    stopEffect();
    displayAllStand(view);
}

} // namespace hall::sichuan
