// The choice of the missing suit, shown.
#include "sichuan/view/effects/XLCHDingQue.h"

#include <eng/action/Appearance.h>
#include <eng/action/Composite.h>
#include <eng/action/Ease.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>
#include <eng/render/Renderer.h>
#include <eng/sprite/Scale9Sprite.h>
#include <eng/sprite/SpriteFrame.h>
#include <eng/ui/Menu.h>

#include <string>

#include "sichuan/logic/XLCHGameLogic.h"
#include "sichuan/view/XLCHGameLayer.h"
#include "sichuan/view/effects/XLCHSeatMarks.h"
#include "sichuan/view/seats/XLCHGameUserManage.h"
#include "utils/audio/Audio.h"
#include "utils/text/Printed.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::sichuan {

namespace {
using eng::DelayTime;
using eng::FadeIn;
using eng::FadeOut;
using eng::ScaleTo;
using eng::Sequence;
using eng::Spawn;

// The tip's text is centred by halving these, at 142.5 by 29 in the tip's own coordinates, so the
// box and its text move together when the size changes.
constexpr float kTipWidth = 285, kTipHeight = 58;
const eng::Rect kTipCaps(64, 19, 1, 1);
// My suit's flight is built from these: two pops of 0.1 s, 0.25 s of travel and two more pops,
// 0.65 s in all. The wait before the others' flights in showDQResult is chosen against that sum.
constexpr float kPop = 0.1f, kFly = 0.25f, kFlyRate = 2, kBadgeScale = 0.25f;
constexpr float kOtherStartScale = 0.5f, kOtherWait = 0.75f;
constexpr float kSecondRingAfter = 1.0f, kLandingFlash = 1.0f, kOtherFlash = 0.6f;
constexpr const char* kGlow = "xlch_game_color_effect_2.png";
constexpr const char* kRing = "xlch_game_color_effect_1.png";
constexpr const char* kLandFlash = "xlch_game_color_effect_3.png";

// Kind picks the picture set: "color" for the buttons and my flying suit, "text" for the others'
// flying suits, "user" for the badges. picture("color", 1) gives xlch_game_color_wan.png. A bad
// suit still yields a valid bamboo name, so callers test isSuit first where the suit comes from
// outside.
std::string picture(const char* kind, int suit) {
    return printed("xlch_game_%s_%s.png", kind, XLCHDingQue::suitName(suit));
}

// A light laid over the table: its colours add where the table is drawn.
eng::RefPtr<eng::Sprite> light(const char* frame) {
    // The result is null when no sprite could be made, and each caller tests for that and goes on
    // without the light.
    eng::RefPtr<eng::Sprite> sprite = eng::Sprite::createWithSpriteFrameName(frame);
    if (sprite) sprite->setBlendFunc(eng::blend::kAddOverOpaque);
    return sprite;
}

// The suggestion's glow breathes: out in 0.6 s, a rest, back in 0.1 s.
eng::RefPtr<eng::Action> breathing() {
    return eng::RepeatForever::create(
        Sequence::create(FadeOut::create(0.6f), DelayTime::create(0.3f), FadeIn::create(0.1f)));
}

// The suggestion's ring swells to twice its size as it fades, rests, and comes back.
eng::RefPtr<eng::Action> pulsing() {
    // One round takes 1.2 + 0.6 + 0.1 + 0.1 = 2 s. The ring shrinks back to size 1 while it is
    // still fully faded, so the shrinking is not seen.
    return eng::RepeatForever::create(Sequence::create(Spawn::create(ScaleTo::create(1.2f, 2), FadeOut::create(1.2f)),
                                                       DelayTime::create(0.6f), ScaleTo::create(0.1f, 1),
                                                       FadeIn::create(0.1f)));
}
} // namespace

const char* XLCHDingQue::suitName(int suit) {
    return suit == Suit::kCharacters ? "wan" : suit == Suit::kDots ? "tong" : "tiao";
}

std::string XLCHDingQue::getUserResultImgByFlag(int suit) { return picture("user", suit); }

// Empty when the layer, its seat manager or the seat itself is not there; callers then put up no
// badge. With a head at x = 100 the badge stands at x = 126 for view 3 and at x = 74 for the other
// views.
std::optional<eng::Vec2> XLCHDingQue::badgePoint(int view) const {
    const XLCHGameUserManage* seats = parent_ ? parent_->getXLCHGameUserManage() : nullptr;
    const XLCHGameUser* seat = seats ? seats->getUserByViewID(view) : nullptr;
    if (!seat) return std::nullopt;
    const eng::Vec2 beside(view == 3 ? kBadgeBeside : -kBadgeBeside, 0);
    return seat->getHeadMiddlePos() + beside;
}

// Reads parent_ without a test, so every path to it checks the parent first. On a table 800 wide,
// suits 1, 2 and 3 stand at x = 250, 400 and 550, all 35 below the middle.
eng::Vec2 XLCHDingQue::buttonPoint(int suit) const {
    const eng::Size size = parent_->visibleSize();
    return {size.width / 2 - kButtonGap + kButtonGap * static_cast<float>(suit - 1), size.height / 2 - kButtonsBelow};
}

void XLCHDingQue::clean() {
    // The timed steps of showDQResult run on this node, while flights and flashes run on the
    // children. Both must go, or a step left over from the last hand would put badges on the new
    // one.
    stopAllActions();
    myShown_ = false;
    suits_ = {};
    removeAllChildren();
}

void XLCHDingQue::playDingQueEffect() { Audio::getInstance()->playEffect(kEffectSound); }

// Starts from an empty node, which also resets myShown_ so that a press counts again. Without a
// parent the node simply stays empty, as every position below comes from the layer.
void XLCHDingQue::showDQStart() {
    clean();
    if (!parent_) return;
    eng::RefPtr<eng::Menu> menu = eng::Menu::create();
    menu->setPosition(0, 0);
    const std::pair<int, void (XLCHDingQue::*)()> buttons[] = {{Suit::kCharacters, &XLCHDingQue::btnWanBackCB},
                                                               {Suit::kBamboo, &XLCHDingQue::btnTiaoBackCB},
                                                               {Suit::kDots, &XLCHDingQue::btnTongBackCB}};
    // The init-capture is needed because a structured binding cannot be captured by its plain name
    // before C++20. A button whose picture is missing is left out and the others still work.
    for (const auto& [suit, pressed] : buttons)
        if (eng::RefPtr<eng::MenuItem> button =
                MyPixoUtils::addMenuItemSprite(picture("color", suit), {0.5f, 0.5f}, buttonPoint(suit),
                                               [this, pressed = pressed](eng::MenuItem*) { (this->*pressed)(); }))
            menu->addChild(button);
    // The menu lies lowest at 1, the suggestion's highlight above it at 2, and the tip, marks,
    // flights and badges at 3.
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
        // The tip shares its tag with my flying suit. showDQResultMe removes the tip before it
        // adds the flight, so the tag never names two children at once.
        addChild(tip, 3, static_cast<int>(Tag::TipOrMine));
    }
    const XLCHGameLogic* logic = parent_->getGameLogic();
    // Zero stands for no suggestion and fails isSuit. displayBestOne counts from 0, so suit 3 goes
    // in as index 2 and comes back to 3 when it asks for the button's point.
    const int suggested = logic ? logic->getGameLogicData().suggestedSuit : 0;
    if (isSuit(suggested)) displayBestOne(suggested - 1);
    // Views 1 to 3 take tags 3 to 5. The flying suits use the same tags later, which lets
    // showDQResultOther swap a seat's mark for its suit.
    for (int view = 1; view < kSeats; ++view)
        if (eng::RefPtr<eng::Sprite> mark = XLCHSeatMarks::choosing("xlch_game_dis_status_dqz.png", view, size))
            addChild(mark, 3, static_cast<int>(Tag::FirstOther) + view - 1);
}

// Glow and rings are children of one bare node placed on the button, so they need no positions of
// their own and removing the BestOne tag takes them all away. An earlier highlight is replaced.
void XLCHDingQue::displayBestOne(int index) {
    removeChildByTag(static_cast<int>(Tag::BestOne));
    eng::RefPtr<eng::Node> best = eng::Node::create();
    best->setPosition(buttonPoint(index + 1));
    if (eng::RefPtr<eng::Sprite> glow = light(kGlow)) {
        glow->runAction(breathing());
        best->addChild(glow);
    }
    if (eng::RefPtr<eng::Sprite> ring = light(kRing)) {
        ring->runAction(pulsing());
        best->addChild(ring);
    }
    // On the highlight itself, so that taking it away takes the second ring's call with it.
    best->runAction(Sequence::create(DelayTime::create(kSecondRingAfter),
                                     eng::CallFunc::create(this, [this] { bestOneEffect2(); })));
    addChild(best, 2, static_cast<int>(Tag::BestOne));
}

// Joins a second ring to the highlight one second in. Since a ring's round is 2 s, the two run
// half a round apart and one swells while the other rests or returns.
void XLCHDingQue::bestOneEffect2() {
    eng::Node* best = getChildByTag(static_cast<int>(Tag::BestOne));
    if (!best) return;
    if (eng::RefPtr<eng::Sprite> ring = light(kRing)) {
        ring->runAction(pulsing());
        best->addChild(ring);
    }
}

// Only the first valid press counts: showDQResultMe sets myShown_, and every later press stops at
// this test until clean() resets it.
void XLCHDingQue::chooseSuit(int suit) {
    if (myShown_ || !isSuit(suit) || !parent_) return;
    if (XLCHGameLogic* logic = parent_->getGameLogic()) logic->getGameMsg()->sendGameDQMsg(suit);
    showDQResultMe(suit);
}

void XLCHDingQue::showDQResultMe(int suit) {
    myShown_ = true;
    for (Tag tag : {Tag::Buttons, Tag::BestOne, Tag::TipOrMine}) removeChildByTag(static_cast<int>(tag));
    if (!isSuit(suit) || !parent_) return;
    suits_[0] = suit;
    const std::optional<eng::Vec2> badge = badgePoint(0);
    eng::RefPtr<eng::Sprite> flying = eng::Sprite::createWithSpriteFrameName(picture("color", suit));
    // With no picture to fly or no head to fly to, the landing step runs at once, so a missing
    // flight does not cost me the badge.
    if (!flying || !badge) return showDQResultMe_1(suit);
    flying->setPosition(buttonPoint(suit));
    // The sound comes at 0.2 s as the suit sets off, it reaches the head at 0.45 s, and the badge
    // replaces it at 0.65 s. The landing call is part of the sprite's own sequence, so removing
    // the sprite early also cancels the badge.
    flying->runAction(
        Sequence::create({ScaleTo::create(kPop, 1.1f), ScaleTo::create(kPop, 1.0f),
                          eng::CallFunc::create(this, [this] { playDingQueEffect(); }),
                          eng::Ease::create(eng::MoveTo::create(kFly, *badge), eng::EaseCurve::Out, kFlyRate),
                          ScaleTo::create(kPop, 1.2f), ScaleTo::create(kPop, kBadgeScale),
                          eng::CallFunc::create(this, [this, suit] { showDQResultMe_1(suit); })}));
    addChild(flying, 3, static_cast<int>(Tag::TipOrMine));
}

void XLCHDingQue::showDQResultMe_1(int suit) {
    removeChildByTag(static_cast<int>(Tag::TipOrMine));
    // A badge put up means badgePoint(0) had a value, which is what allows the dereference below.
    // No badge, no flash.
    if (!putBadge(0, suit)) return;
    eng::RefPtr<eng::Node> flash = eng::Node::create();
    flash->setPosition(*badgePoint(0));
    if (eng::RefPtr<eng::Sprite> glow = light(kGlow)) {
        glow->runAction(FadeOut::create(0.6f));
        flash->addChild(glow);
    }
    if (eng::RefPtr<eng::Sprite> ring = light(kRing)) {
        ring->setScale(kBadgeScale);
        // The ring starts at the badge's scale of 0.25 and doubles to 0.5 while it fades, so the
        // light seems to spread from the badge.
        ring->runAction(Spawn::create(ScaleTo::create(kLandingFlash, 0.5f), FadeOut::create(kLandingFlash)));
        flash->addChild(ring);
    }
    // The holder lives 1 s, long enough for the 0.6 s glow and the 1 s ring, and takes both with
    // it. It has no tag, so replacing the badge leaves it alone.
    flash->runAction(Sequence::create(DelayTime::create(kLandingFlash), eng::RemoveSelf::create()));
    addChild(flash, 3);
}

void XLCHDingQue::showDQResult() {
    const XLCHGameLogic* logic = parent_ ? parent_->getGameLogic() : nullptr;
    if (!logic) return;
    // A second result restarts the timing instead of running two sequences side by side. Only this
    // node's own actions stop; a suit already flying to my head goes on.
    stopAllActions();
    float delay = kFlyDelay;
    if (!myShown_) {
        // The time ran out before I chose: the server's choice for me flies first.
        showDQResultMe(logic->getGameLogicData().missingSuit[0]);
        delay = kFlyDelayChosenLate;
    }
    // These waits follow the others' flight in showDQResultOther: 0.95 s is its 0.1 + 0.1 + 0.75
    // before it moves, and 0.35 s its 0.25 of travel and 0.1 of shrinking. Change one side and the
    // other must follow, or the sound and badges drift from the flights.
    runAction(Sequence::create(
        {DelayTime::create(delay), eng::CallFunc::create(this, [this] { showDQResultOther(); }),
         DelayTime::create(kOthersSound), eng::CallFunc::create(this, [this] { playDingQueEffect(); }),
         DelayTime::create(kOthersLand), eng::CallFunc::create(this, [this] { showDQResultOther_1(); })}));
}

void XLCHDingQue::showDQResultOther() {
    const XLCHGameLogic* logic = parent_ ? parent_->getGameLogic() : nullptr;
    if (!logic) return;
    const eng::Size size = parent_->visibleSize();
    for (int view = 1; view < kSeats; ++view) {
        const int tag = static_cast<int>(Tag::FirstOther) + view - 1;
        // The choosing mark goes even when no suit follows it, so a seat without a valid suit does
        // not seem to be choosing still.
        removeChildByTag(tag);
        const int suit = logic->getGameLogicData().missingSuit[view];
        // An invalid suit is kept as 0, which later makes putBadge put up nothing for that seat.
        suits_[view] = isSuit(suit) ? suit : 0;
        const std::optional<eng::Vec2> badge = badgePoint(view);
        if (!isSuit(suit) || !badge) continue;
        eng::RefPtr<eng::Sprite> flying = eng::Sprite::createWithSpriteFrameName(picture("text", suit));
        if (!flying) continue;
        flying->setPosition(XLCHSeatMarks::seatPoint(view, size));
        flying->setScale(kOtherStartScale);
        // The flight takes 1.3 s and removes itself, at the moment showDQResultOther_1 is due to
        // put the badge in its place.
        flying->runAction(
            Sequence::create({ScaleTo::create(kPop, 1.2f), ScaleTo::create(kPop, 1.0f), DelayTime::create(kOtherWait),
                              eng::Ease::create(eng::MoveTo::create(kFly, *badge), eng::EaseCurve::Out, kFlyRate),
                              ScaleTo::create(kPop, kBadgeScale), eng::RemoveSelf::create()}));
        addChild(flying, 3, tag);
    }
}

void XLCHDingQue::showDQResultOther_1() {
    // A child with this tag comes only from putBadge, which stores my suit first, so suits_[0] is
    // a real suit here.
    if (auto* mine = getChildByTag<eng::Sprite>(static_cast<int>(Tag::MyBadge)))
        if (eng::SpriteFrame* frame =
                eng::SpriteFrameCache::instance().getSpriteFrameByName(getUserResultImgByFlag(suits_[0])))
            mine->setSpriteFrame(frame);
    for (int view = 1; view < kSeats; ++view) {
        // Null for a seat with no suit, no head position or no picture; that seat gets no flash.
        const eng::Sprite* badge = putBadge(view, suits_[view]);
        if (!badge) continue;
        if (eng::RefPtr<eng::Sprite> flash = light(kLandFlash)) {
            flash->setPosition(badge->getPosition());
            flash->runAction(Sequence::create(FadeOut::create(kOtherFlash), eng::RemoveSelf::create()));
            addChild(flash, 3);
        }
    }
}

// The old badge is removed before the suit is tested, so an invalid suit clears the seat. View 0
// uses tag 7 and views 1 to 3 use 8 to 10. The returned pointer does not own the badge: the node
// does, so use it only while the badge is a child.
eng::Sprite* XLCHDingQue::putBadge(int view, int suit) {
    if (view < 0 || view >= kSeats) return nullptr;
    const int tag = view == 0 ? static_cast<int>(Tag::MyBadge) : static_cast<int>(Tag::FirstBadge) + view - 1;
    removeChildByTag(tag);
    const std::optional<eng::Vec2> at = badgePoint(view);
    if (!isSuit(suit) || !at) return nullptr;
    // Stored before the picture is made, so getSuit still answers for the seat if the picture is
    // missing.
    suits_[view] = suit;
    eng::RefPtr<eng::Sprite> badge = eng::Sprite::createWithSpriteFrameName(getUserResultImgByFlag(suit));
    if (!badge) return nullptr;
    badge->setPosition(*at);
    addChild(badge, 3, tag);
    return badge.get();
}

void XLCHDingQue::showAllPlayerDQResult(const std::array<std::int32_t, kSeats>& suitsByView) {
    clean();
    // Must come after clean(), which sets it to false. While true it refuses presses and keeps
    // showDQResult from flying my suit a second time.
    myShown_ = true;
    for (int view = 0; view < kSeats; ++view) putBadge(view, suitsByView[view]);
}

} // namespace hall::sichuan
