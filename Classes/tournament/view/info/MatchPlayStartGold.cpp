// The starting chips' flight to the stake.
#include "tournament/view/info/MatchPlayStartGold.h"

#include <eng/action/Actions.h>
#include <eng/action/Ease.h>
#include <eng/particle/ParticleSystem.h>
#include <eng/render/Renderer.h>

#include <string>

#include "tournament/logic/MatchGameLogic.h"
#include "tournament/view/MatchGameLayer.h"
#include "tournament/view/info/MatchDeskInfo.h"
#include "tournament/view/seats/MatchUser.h"
#include "tournament/view/seats/MatchUserManage.h"
#include "utils/audio/Audio.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::tournament {

namespace {
using anchor::kMiddle;
// The two factors swap axes between the first two wobble steps: 0.9 by 1.2, then 1.2 by 0.9.
constexpr float kWobbleWide = 0.9f, kWobbleTall = 1.2f;
} // namespace

// Stopping the actions as well as removing the children cancels the pending arrival and closing
// steps, which run on this node and not on the bags.
void MatchPlayStartGold::clear() {
    stopAllActions();
    removeAllChildren();
}

// Clearing first keeps the timers of an earlier run from firing into this one. The target must be
// set before the bags are added, because each bag's flight takes it when it is built. Without a
// desk panel the bags fly to (0, 0).
void MatchPlayStartGold::start() {
    clear();
    MatchDeskInfo* desk = parent_ ? parent_->getDeskInfo() : nullptr;
    target_ = desk ? desk->getMatchInfoGoldPoint() : eng::Vec2{};
    for (int view = 0; view < 2; ++view) addBag(view);
    // kArrival has to equal a bag's whole way: 0.25 drop + 0.6 wait + 0.45 flight = 1.3 s. If one
    // of these changes alone, the bags vanish in flight or sit waiting on the stake.
    runAction(
        eng::Sequence::create(eng::DelayTime::create(kArrival), eng::CallFunc::create(this, [this] { goldArrive(); }),
                              eng::DelayTime::create(kAfterArrival), eng::CallFunc::create(this, [this] { clear(); })));
    Audio::getInstance()->playEffect(kStartSound);
}

void MatchPlayStartGold::addBag(int view) {
    MatchUserManage* seats = parent_ ? parent_->getUserManage() : nullptr;
    MatchUser* seat = seats ? seats->getUserByViewID(view) : nullptr;
    eng::RefPtr<eng::Sprite> bag = eng::Sprite::createWithSpriteFrameName(kBagPicture);
    // A view without a seat, or a missing picture, drops just this bag; the timeline in start runs
    // on regardless.
    if (!seat || !bag) return;
    const eng::Size size = bag->getContentSize();
    // The holder carries the bag and its amount along the flight, while the wobble acts on the bag
    // alone, so the figures are not stretched with it.
    eng::RefPtr<eng::Node> holder = eng::Node::create();
    holder->setContentSize(size);
    holder->setAnchorPoint(kMiddle);
    holder->setPosition(seat->getHeadMiddlePos());
    addChild(holder, kBagZ, kBag + view);
    bag->setPosition(size.width / 2, size.height / 2);
    holder->addChild(bag);
    bag->runAction(eng::Sequence::create(eng::ScaleTo::create(kWobbleStep, kWobbleWide, kWobbleTall),
                                         eng::ScaleTo::create(kWobbleStep, kWobbleTall, kWobbleWide),
                                         eng::ScaleTo::create(kWobbleStep, 1)));
    const int amount = logic_ ? logic_->getMatchStartGold(view) : 0;
    if (eng::RefPtr<eng::AtlasLabel> label =
            MyPixoUtils::addLabelAtlas(holder.get(), std::to_string(amount), kAmountFont, kAmountCellW, kAmountCellH,
                                       U'0', {size.width / 2, -kAmountDrop}, kMiddle, 1, -1)) {
        label->setScale(kAmountScale);
        // The pulse is multiplied by the resting scale: 0.6 grows to 1.3 * 0.6 = 0.78 and returns
        // to 0.6.
        label->runAction(eng::Sequence::create(eng::ScaleTo::create(kPulseStep, kPulseScale * kAmountScale),
                                               eng::ScaleTo::create(kPulseStep, kAmountScale)));
    }
    // The drop is relative to the seat's head, the flight absolute in this node's coordinates. The
    // desk's point is used without conversion, so both nodes must share an origin.
    holder->runAction(eng::Sequence::create(
        eng::MoveBy::create(kDropSeconds, {0, -kDrop}), eng::DelayTime::create(kWait),
        eng::Ease::create(eng::MoveTo::create(kFlight, target_), eng::EaseCurve::In, kFlightRate)));
}

// The stake is filled in the same step that removes the bags, so the amount seems to pass from
// them to the panel. displayWinGold shows nothing if the grade panel has not been built by then.
void MatchPlayStartGold::goldArrive() {
    if (MatchDeskInfo* desk = parent_ ? parent_->getDeskInfo() : nullptr) desk->displayWinGold();
    removeChildByTag(kBag);
    removeChildByTag(kBag + 1);
    if (eng::RefPtr<eng::ParticleSystem> stars = eng::ParticleSystem::create(kStars)) {
        stars->setAutoRemoveOnFinish(true);
        stars->setPosition(target_);
        addChild(stars);
    }
    if (eng::RefPtr<eng::Sprite> light = MyPixoUtils::addImageWithFrameName(this, kLight, target_, kMiddle, 0, -1)) {
        light->setScale(kLightScale);
        light->setBlendFunc(eng::blend::kAddOverOpaque);
        // The spawn lasts as long as its longer part, the 0.6 s fade; the drift of 80 to the right
        // ends at 0.5 s. That equals kAfterArrival, so a longer fade would be cut by the closing
        // clear.
        light->runAction(
            eng::Sequence::create(eng::Spawn::create(eng::MoveBy::create(kLightMoveSeconds, {kLightMove, 0}),
                                                     eng::FadeTo::create(kLightFade, 0)),
                                  eng::RemoveSelf::create()));
    }
    Audio::getInstance()->playEffect(kArriveSound);
}

} // namespace hall::tournament
