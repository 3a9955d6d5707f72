// The choice of the missing suit, shown.
#include "sichuan/view/effects/XLCHDingQue.h"

#include <eng/action/Appearance.h>
#include <eng/action/Composite.h>
#include <eng/action/Ease.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>
#include <eng/sprite/Scale9Sprite.h>
#include <eng/sprite/Sprite.h>
#include <eng/ui/Menu.h>

#include <string>

#include "sichuan/logic/XLCHGameLogic.h"
#include "sichuan/view/XLCHGameLayer.h"
#include "sichuan/view/effects/XLCHSeatMarks.h"
#include "utils/audio/Audio.h"
#include "utils/text/Printed.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::sichuan {

namespace {
constexpr float kTipWidth = 285, kTipHeight = 58;
const eng::Rect kTipCaps(64, 19, 1, 1);
constexpr float kPop = 0.1f, kFly = 0.25f, kFlyRate = 2, kBadgeScale = 0.25f;
constexpr float kOtherStartScale = 0.5f, kOtherWait = 0.75f, kOtherSound = 0.95f, kOtherLand = 0.35f;
constexpr float kGlowFade = 0.6f, kGlowRest = 0.3f, kGlowBack = 0.1f;
const char* const kEffectSound = "xlch/xlch_dingque_action";

std::string picture(const char* kind, int suit) {
    return printed("xlch_game_%s_%s.png", kind, XLCHDingQue::suitName(suit));
}
} // namespace

const char* XLCHDingQue::suitName(int suit) {
    return suit == Suit::kCharacters ? "wan" : suit == Suit::kDots ? "tong" : "tiao";
}

eng::Vec2 XLCHDingQue::headCentre(int view, eng::Size visible) {
    switch (view) {
    case 1:
        return {visible.width - 30, visible.height / 2 + 80};
    case 2:
        return {207, visible.height - 30};
    case 3:
        return {30, visible.height / 2 + 80};
    default:
        return {38, 118};
    }
}

eng::Vec2 XLCHDingQue::badgePoint(int view, eng::Size visible) {
    const eng::Vec2 head = headCentre(view, visible);
    return view == 3 ? head + eng::Vec2(kBadgeBeside, 0) : head - eng::Vec2(kBadgeBeside, 0);
}

eng::Vec2 XLCHDingQue::buttonPoint(int suit) const {
    const eng::Size size = parent_->visibleSize();
    return {size.width / 2 - kButtonGap + kButtonGap * static_cast<float>(suit - 1), size.height / 2 - kButtonsBelow};
}

void XLCHDingQue::clean() {
    myShown_ = false;
    suits_ = {};
    removeAllChildren();
}

void XLCHDingQue::showDQStart() {
    clean();
    if (!parent_) return;
    eng::RefPtr<eng::Menu> menu = eng::Menu::create();
    menu->setPosition(0, 0);
    for (int suit = Suit::kCharacters; suit <= Suit::kDots; ++suit)
        if (eng::RefPtr<eng::MenuItem> button =
                MyPixoUtils::addMenuItemSprite(picture("color", suit), {0.5f, 0.5f}, buttonPoint(suit),
                                               [this, suit](eng::MenuItem*) { chooseSuit(suit); }))
            menu->addChild(button);
    addChild(menu, 1, static_cast<int>(Tag::Buttons));
    const eng::Size size = parent_->visibleSize();
    if (eng::RefPtr<eng::Scale9Sprite> tip =
            eng::Scale9Sprite::createWithSpriteFrameName("xlch_game_com_di.png", kTipCaps)) {
        tip->setContentSize({kTipWidth, kTipHeight});
        tip->setPosition(XLCHSeatMarks::seatPoint(0, size));
        if (eng::RefPtr<eng::Sprite> text = eng::Sprite::createWithSpriteFrameName("xlch_game_tis_text.png")) {
            text->setPosition(kTipWidth / 2, kTipHeight / 2);
            tip->addChild(text);
        }
        addChild(tip, 3, static_cast<int>(Tag::TipOrMine));
    }
    const XLCHGameLogic* logic = parent_->getGameLogic();
    const int suggested = logic ? logic->getGameLogicData().suggestedSuit : 0;
    if (isSuit(suggested)) displayBestOne(suggested - 1);
    for (int view = 1; view < kSeats; ++view)
        if (eng::RefPtr<eng::Sprite> mark = XLCHSeatMarks::choosing("xlch_game_dis_status_dqz.png", view, size))
            addChild(mark, 3, static_cast<int>(Tag::FirstOther) + view - 1);
}

void XLCHDingQue::displayBestOne(int index) {
    removeChildByTag(static_cast<int>(Tag::BestOne));
    eng::RefPtr<eng::Sprite> glow = eng::Sprite::createWithSpriteFrameName("xlch_game_color_effect_2.png");
    if (!glow) return;
    glow->setPosition(buttonPoint(index + 1));
    glow->setBlendFunc({0x0001, 0x0304}); // one, destination alpha
    glow->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::FadeOut::create(kGlowFade), eng::DelayTime::create(kGlowRest), eng::FadeIn::create(kGlowBack))));
    addChild(glow, 2, static_cast<int>(Tag::BestOne));
}

void XLCHDingQue::chooseSuit(int suit) {
    if (myShown_ || !isSuit(suit) || !parent_) return;
    if (XLCHGameLogic* logic = parent_->getGameLogic()) logic->getGameMsg()->sendMissingSuitMsg(suit);
    showDQResultMe(suit);
}

void XLCHDingQue::showDQResultMe(int suit) {
    myShown_ = true;
    suits_[0] = suit;
    for (Tag tag : {Tag::Buttons, Tag::BestOne, Tag::TipOrMine}) removeChildByTag(static_cast<int>(tag));
    if (!isSuit(suit)) return;
    const eng::Vec2 badge = badgePoint(0, parent_->visibleSize());
    eng::RefPtr<eng::Sprite> flying = eng::Sprite::createWithSpriteFrameName(picture("color", suit));
    if (!flying) return putBadge(0, suit);
    flying->setPosition(buttonPoint(suit));
    flying->runAction(
        eng::Sequence::create({eng::ScaleTo::create(kPop, 1.1f), eng::ScaleTo::create(kPop, 1.0f),
                               eng::CallFunc::create(this, [] { Audio::getInstance()->playEffect(kEffectSound); }),
                               eng::Ease::create(eng::MoveTo::create(kFly, badge), eng::EaseCurve::Out, kFlyRate),
                               eng::ScaleTo::create(kPop, 1.2f), eng::ScaleTo::create(kPop, kBadgeScale),
                               eng::CallFunc::create(this, [this, suit] {
                                   removeChildByTag(static_cast<int>(Tag::TipOrMine));
                                   putBadge(0, suit);
                               })}));
    addChild(flying, 3, static_cast<int>(Tag::TipOrMine));
}

void XLCHDingQue::showDQResult() {
    const XLCHGameLogic* logic = parent_ ? parent_->getGameLogic() : nullptr;
    if (!logic) return;
    float delay = kFlyDelay;
    if (!myShown_) {
        showDQResultMe(logic->getGameLogicData().missingSuit[0]);
        delay = kFlyDelayChosenLate;
    }
    runAction(eng::Sequence::create(eng::DelayTime::create(delay),
                                    eng::CallFunc::create(this, [this] { showDQResultOther(); })));
}

void XLCHDingQue::showDQResultOther() {
    const XLCHGameLogic* logic = parent_ ? parent_->getGameLogic() : nullptr;
    if (!logic) return;
    const eng::Size size = parent_->visibleSize();
    for (int view = 1; view < kSeats; ++view) {
        const int tag = static_cast<int>(Tag::FirstOther) + view - 1;
        removeChildByTag(tag);
        const int suit = logic->getGameLogicData().missingSuit[view];
        suits_[view] = isSuit(suit) ? suit : 0;
        if (!isSuit(suit)) continue;
        eng::RefPtr<eng::Sprite> flying = eng::Sprite::createWithSpriteFrameName(picture("text", suit));
        if (!flying) continue;
        flying->setPosition(XLCHSeatMarks::seatPoint(view, size));
        flying->setScale(kOtherStartScale);
        flying->runAction(eng::Sequence::create(
            {eng::ScaleTo::create(kPop, 1.2f), eng::ScaleTo::create(kPop, 1.0f), eng::DelayTime::create(kOtherWait),
             eng::Ease::create(eng::MoveTo::create(kFly, badgePoint(view, size)), eng::EaseCurve::Out, kFlyRate),
             eng::ScaleTo::create(kPop, kBadgeScale), eng::RemoveSelf::create()}));
        addChild(flying, 3, tag);
    }
    runAction(
        eng::Sequence::create({eng::DelayTime::create(kOtherSound),
                               eng::CallFunc::create(this, [] { Audio::getInstance()->playEffect(kEffectSound); }),
                               eng::DelayTime::create(kOtherLand), eng::CallFunc::create(this, [this] {
                                   for (int view = 1; view < kSeats; ++view) putBadge(view, suits_[view]);
                               })}));
}

void XLCHDingQue::putBadge(int view, int suit) {
    const int tag = view == 0 ? static_cast<int>(Tag::MyBadge) : static_cast<int>(Tag::FirstBadge) + view - 1;
    removeChildByTag(tag);
    if (view < 0 || view >= kSeats || !isSuit(suit)) return;
    suits_[view] = suit;
    eng::RefPtr<eng::Sprite> badge = eng::Sprite::createWithSpriteFrameName(picture("user", suit));
    if (!badge) return;
    badge->setPosition(badgePoint(view, parent_->visibleSize()));
    addChild(badge, 3, tag);
}

void XLCHDingQue::showAllPlayerDQResult(const std::array<std::int32_t, kSeats>& suitsByView) {
    clean();
    myShown_ = true;
    for (int view = 0; view < kSeats; ++view) putBadge(view, suitsByView[view]);
}

} // namespace hall::sichuan
