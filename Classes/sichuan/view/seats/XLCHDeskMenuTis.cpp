// My running gold total's badge and the God-of-Wealth meter.
#include "sichuan/view/seats/XLCHDeskMenuTis.h"

#include <eng/action/Actions.h>
#include <eng/scene/Director.h>
#include <eng/text/Label.h>

#include "app/data/UserData.h"
#include "sichuan/logic/XLCHGameLogic.h"
#include "sichuan/view/XLCHGameLayer.h"
#include "sichuan/view/seats/XLCHDeskMenu.h"
#include "sichuan/view/seats/XLCHGameUser.h"
#include "sichuan/view/seats/XLCHGameUserManage.h"
#include "table/seats/WonGoldBurst.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::sichuan {

namespace {
using anchor::kMiddle;
// Holds the badge of the running gold total and sets up the shared meter. The badge has no member
// pointers: its plate, text and pulse are found by tag on each call and made when absent, so
// removing them is enough to start afresh. The meter asks for its progress, its button and its
// permission through callbacks that read the parent layer when called, so the layer may be set
// after init.
const eng::Vec2 kBadgeAt{32, 18}, kPulseAt{20, 18};
constexpr float kPulseSx = 0.215f, kPulseSy = 0.316f;
} // namespace

bool XLCHDeskMenuTis::init() {
    const eng::Size size = eng::Director::instance().getVisibleSize();
    // Turns an offset from the top right corner into a position: on an 800 by 480 screen the
    // counter's (34, 100) becomes (766, 380).
    const auto fromCorner = [size](eng::Vec2 at) { return eng::Vec2{size.width - at.x, size.height - at.y}; };
    const table::WealthMeterLook look{
        .counter = fromCorner({kMeterInset, kCounterBelowTop}),
        .stars = {fromCorner(kStarsFromCorner[0]), fromCorner(kStarsFromCorner[1]), fromCorner(kStarsFromCorner[2])},
        .pieceScale = kPieceScale,
        .starFrom = kStarFrom,
        .starTo = kPieceScale,
        .firstBurst = kFirstBurst,
        .counterBurst = fromCorner({kMeterInset, kBurstBelowTop}),
        .counterBurstFile = kBurstCounter};
    if (!initMeter(look)) return false;
    setLinks({.progress = [this]() -> std::optional<int> {
                  XLCHGameLogic* logic = parent_ ? parent_->getGameLogic() : nullptr;
                  // No value means that the progress isn't known yet, which differs from a
                  // progress of 0.
                  if (!logic || !logic->getLoginFinish()) return std::nullopt;
                  return logic->getCSNumProgress();
              },
              .button = [this]() -> eng::Sprite* {
                  XLCHDeskMenu* menu = parent_ ? parent_->getXLCHDeskMenu() : nullptr;
                  return menu ? menu->getCSSprite() : nullptr;
              },
              .effectsAllowed = [] { return !UserData::getInstance()->getisCheck(); }});
    return true;
}

std::string XLCHDeskMenuTis::signedGold(std::int64_t amount) {
    if (amount > 0) return "+" + std::to_string(amount);
    if (amount == 0) return "0";
    // The magnitude as an unsigned number, so that the smallest amount keeps its digits.
    return "-" + std::to_string(0 - static_cast<std::uint64_t>(amount));
}

void XLCHDeskMenuTis::changeGameFlowGold(std::int64_t amount, bool show) {
    if (!show) {
        // The three parts go together; the next call with `show` true makes them again.
        for (int tag : {kGoldPlate, kGoldText, kGoldPulse}) removeChildByTag(tag);
        return;
    }
    if (!getChildByTag(kGoldPlate))
        MyPixoUtils::addImageWithFrameName(this, kPlate, kBadgeAt, kMiddle, kZPlate, kGoldPlate);
    auto* text = getChildByTag<eng::Label>(kGoldText);
    if (!text)
        text =
            MyPixoUtils::addLabel(this, kBadgeAt, signedGold(amount), kTextSize, kTextColor, kMiddle, kGoldText, kZText)
                .get();
    if (text) {
        text->setText(signedGold(amount));
        text->setVisible(true);
        // A change can come while the last pop still runs. Stopping it and going back to scale 1
        // keeps two pops from pulling at the same label and starts each from the same size.
        text->stopAllActions();
        text->setScale(1);
        text->runAction(eng::Sequence::create(eng::ScaleTo::create(0.117f, 1.49f), eng::ScaleTo::create(0.35f, 1)));
    }
    auto* pulse = getChildByTag<eng::Sprite>(kGoldPulse);
    // The raw pointer stays good after the returned reference is gone, because this node holds the
    // sprite as its child.
    if (!pulse) pulse = MyPixoUtils::addImageWithFrameName(this, kPulse, kPulseAt, kMiddle, kZPulse, kGoldPulse).get();
    if (!pulse) return;
    pulse->stopAllActions();
    // MoveBy is relative and a finished pulse rests 33 further right, at 53. Without this reset
    // the next one would run from 53 to 86.
    pulse->setPosition(kPulseAt);
    pulse->setScale(kPulseSx, kPulseSy);
    pulse->setVisible(false);
    // Both sequences wait 0.217 seconds, while the label grows and starts to shrink. Then the
    // pulse shows, stretches and shrinks while it moves right, and hides at 0.95 seconds.
    pulse->runAction(eng::Spawn::create(
        eng::Sequence::create(eng::DelayTime::create(0.217f), eng::ScaleTo::create(0.117f, 0.657f, 0.495f),
                              eng::ScaleTo::create(0.617f, 0.192f, 0.21f)),
        eng::Sequence::create(eng::DelayTime::create(0.217f), eng::Show::create(), eng::MoveBy::create(0.733f, {33, 0}),
                              eng::Hide::create())));
}

void XLCHDeskMenuTis::addUserGoldAction() {
    XLCHGameUserManage* seats = parent_ ? parent_->getXLCHGameUserManage() : nullptr;
    const XLCHGameUser* mine = seats ? seats->getUserByViewID(0) : nullptr;
    // With no seat of mine there is no head to fly to, and nothing plays.
    if (!mine) return;
    table::WonGoldBurst::play(*this, mine->getHeadMiddlePos(), kZBurst);
}

} // namespace hall::sichuan
