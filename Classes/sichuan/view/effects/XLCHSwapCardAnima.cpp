// The swap of three tiles, shown.
#include "sichuan/view/effects/XLCHSwapCardAnima.h"

#include <eng/action/Appearance.h>
#include <eng/action/Composite.h>
#include <eng/action/Ease.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>
#include <eng/sprite/Scale9Sprite.h>
#include <eng/sprite/Sprite.h>

#include <optional>
#include <string>

#include "sichuan/logic/XLCHGameLogic.h"
#include "sichuan/rules/HandStart.h"
#include "sichuan/view/XLCHGameLayer.h"
#include "sichuan/view/desk/XLCHPlayerCardLayer.h"
#include "sichuan/view/effects/XLCHSeatMarks.h"
#include "sichuan/view/hand/XLCHMyCardLayer.h"
#include "utils/audio/Audio.h"
#include "utils/text/Printed.h"
#include "utils/ui/AnimatePacker.h"

namespace hall::sichuan {

namespace {
constexpr float kTipWidth = 180, kTipHeight = 100, kTipAbove = 58;
const eng::Rect kTipCaps(64, 19, 1, 1);
constexpr eng::Vec2 kTipHeading{90, 76}, kTipDirection{90, 34};
// Both x are absolute and mirror each other about 400 (223 + 577 = 800): the left arrow is
// anchored by its left edge, the right one by its right edge.
constexpr float kLeftArrowX = 223, kRightArrowX = 577, kArrowBelow = 95;

// The server's direction as the show draws it: 1 clockwise, 2 anticlockwise, any other value across the table.
start::SwapDirection shownDirection(int value) {
    return start::swapDirection(value).value_or(start::SwapDirection::kAcross);
}
// The tip names the direction by its value: 0 is the server's other word for across and has a picture of its own;
// a value past 3 has none, and the tip shows its heading alone.
constexpr int kAcrossAsZero = 0;
std::optional<std::string> tipFrame(int value) {
    if (value != kAcrossAsZero) return start::swapTypeFrame(value);
    return printed("xlch_game_swap_type_%d.png", value);
}

// Where each view's three tiles travel: from its seat to its place in the middle, both as offsets from the visible
// centre (x taken as it stands when centredX is false).
struct TrioPlace {
    const char* picture;
    bool flipped;
    eng::Vec2 anchor;
    float scale;
    bool centredX;
    eng::Vec2 seat, middle;
};
// Indexed by view, so the order of the rows matters. In a visible area 480 high, view 3's trio has
// its left edge at x 96 and travels from (96, 290) to (229, 261); view 1 uses the same picture
// mirrored and is placed by its right edge.
constexpr TrioPlace kTrioPlaces[XLCHSwapCardAnima::kTrio + 1] = {
    {"swap_hand_0.png", false, {0.5f, 0}, 1, true, {0, 70}, {0, -86}},
    {"swap_hand_3.png", true, {1, 0}, 1, false, {704, 50}, {567, 21}},
    {"swap_hand_0.png", false, {0.5f, 0}, 0.74f, true, {0, 188}, {0, 130}},
    {"swap_hand_3.png", false, {0, 0}, 1, false, {96, 50}, {229, 21}},
};
} // namespace

// Forgets the state of the show without handing any tiles back: the flags are only reset. Whoever
// still owes the other hands their tiles must return them before calling this.
void XLCHSwapCardAnima::clear() {
    stopAllActions();
    removeAllChildren();
    myTilesOut_ = false;
    choosing_ = false;
    othersAway_ = false; // the hands are cleared with the show
}

// The old bubbles go first in either case, so a repeated call replaces them instead of stacking a
// second set. View 1 takes the tag FirstBubble itself, hence the view - 1.
void XLCHSwapCardAnima::changePlayerSelCardStatus(bool choosing) {
    choosing_ = choosing;
    for (int view = 1; view < kViews; ++view) removeChildByTag(static_cast<int>(Tag::FirstBubble) + view - 1);
    if (!choosing || !parent_) return;
    for (int view = 1; view < kViews; ++view)
        if (eng::RefPtr<eng::Sprite> bubble =
                XLCHSeatMarks::choosing("xlch_game_dis_status_xpz.png", view, parent_->visibleSize()))
            addChild(bubble, 1, static_cast<int>(Tag::FirstBubble) + view - 1);
}

void XLCHSwapCardAnima::myHandCardIn() {
    removeChildByTag(static_cast<int>(Tag::MyTiles));
    XLCHMyCardLayer* mine = parent_ ? parent_->getMyCardLayer() : nullptr;
    if (!mine) return;
    // Set before any picture is made, so that even with a missing picture swapAnimaStart takes my
    // tiles as given and does not remove them from my hand again.
    myTilesOut_ = true;
    const eng::Size size = parent_->visibleSize();
    const eng::Vec2 from = mine->getSwapCardPoint();
    const eng::Vec2 lift(from.x, kLiftY), middle(size.width / 2, size.height / 2 - kMiddleBelow);
    eng::RefPtr<eng::Sprite> up = eng::Sprite::createWithSpriteFrameName("swap_hand_0a.png");
    if (!up) return;
    up->setAnchorPoint({0.5f, 0});
    up->setPosition(from);
    addChild(up, 1, static_cast<int>(Tag::MyTiles));
    eng::Sprite* raw = up.get();
    up->runAction(eng::Sequence::create(
        eng::MoveTo::create(kLift, lift), eng::CallFunc::create(this, [this, raw, lift, middle] {
            // The upright picture gives way to the flat one at the height the lift reached. The
            // flat one takes over the same tag, so a removal by tag finds whichever of the two is
            // on the table.
            removeChild(raw);
            eng::RefPtr<eng::Sprite> flat = eng::Sprite::createWithSpriteFrameName("swap_hand_0.png");
            if (!flat) return;
            flat->setAnchorPoint({0.5f, 0});
            flat->setPosition(lift);
            flat->runAction(
                eng::Ease::create(eng::MoveTo::create(kToMiddle, middle), eng::EaseCurve::Out, kMiddleRate));
            addChild(flat, 1, static_cast<int>(Tag::MyTiles));
        })));
}

// Moves one seat's trio between its seat and the middle, always with a fresh sprite that replaces
// the one under the view's tag. View 0 shares its tag with the sprites of myHandCardIn, so this
// also replaces those. On the way back the trio fades out at its seat but stays a child until its
// tag is removed or the show is cleared.
void XLCHSwapCardAnima::handCardMove(int view, bool toMiddle) {
    if (view < 0 || view > kTrio || !parent_) return;
    const int tag = static_cast<int>(Tag::MyTiles) + view;
    removeChildByTag(tag);
    const TrioPlace& place = kTrioPlaces[view];
    eng::RefPtr<eng::Sprite> trio = eng::Sprite::createWithSpriteFrameName(place.picture);
    if (!trio) return;
    const eng::Size size = parent_->visibleSize();
    const auto onTable = [&](eng::Vec2 p) {
        return eng::Vec2{place.centredX ? size.width / 2 + p.x : p.x, size.height / 2 + p.y};
    };
    const eng::Vec2 seat = onTable(place.seat), middle = onTable(place.middle);
    trio->setFlippedX(place.flipped);
    trio->setAnchorPoint(place.anchor);
    trio->setScale(place.scale);
    trio->setPosition(toMiddle ? seat : middle);
    eng::RefPtr<eng::FiniteTimeAction> move =
        eng::Ease::create(eng::MoveTo::create(kTrioMove, toMiddle ? middle : seat), eng::EaseCurve::Out, kMiddleRate);
    if (toMiddle)
        trio->runAction(move);
    else
        trio->runAction(eng::Sequence::create(move, eng::FadeOut::create(kTrioFade)));
    addChild(trio, 1, tag);
}

// othersAway_ remembers whether the other hands are short of their given tiles, so that giving and
// returning strictly alternate. The caller must have checked parent_.
void XLCHSwapCardAnima::showOthersGiving(bool giving) {
    if (giving == othersAway_) return; // a show run again takes nothing twice
    othersAway_ = giving;
    for (int view = 1; view <= kTrio; ++view) {
        XLCHOpponentCardLayer* hand = parent_->getOpponentCardLayer(view);
        if (!hand) continue;
        if (giving)
            hand->changeHandCardDelSwapCard();
        else
            hand->addSwapCard(); // what a seat gives it gets back in the same number
    }
}

// Runs the show on one sequence of this node: trios to the middle with the tip, the turn, the way
// back, the end. Stopping the node's actions first drops the sequence of an earlier run, whose end
// would otherwise clear this one halfway.
void XLCHSwapCardAnima::swapAnimaStart() {
    XLCHGameLogic* logic = parent_ ? parent_->getGameLogic() : nullptr;
    if (!logic) return;
    stopAllActions();
    for (int view = 1; view <= kTrio; ++view) handCardMove(view, true);
    // When myHandCardIn has already run, my trio is in the middle or on its way there, and moving
    // it again would restart it from the seat.
    if (!myTilesOut_) {
        // The picking time ran out: the server chose for me, and my given tiles leave my seat now.
        handCardMove(0, true);
        myTilesOut_ = true; // a show cut short and run again does not take them twice
        if (XLCHMyCardLayer* mine = parent_->getMyCardLayer()) {
            mine->showDefaultSwapCard(logic->getGameLogicData().tilesGiven, kTrio);
            mine->changeHandCardDelSwapCard(logic->getGameLogicData().tilesGiven);
        }
    }
    swapTip();
    showOthersGiving(true);
    // kTurnAt, kBackAt and kEndAt count from the start of the show, while the delays of a sequence
    // add up, so each later delay is the difference to the time before. The three must stay in
    // ascending order.
    runAction(eng::Sequence::create(
        {eng::DelayTime::create(kTurnAt), eng::CallFunc::create(this, [this] { swapRotate(); }),
         eng::DelayTime::create(kBackAt - kTurnAt), eng::CallFunc::create(this, [this] { swapCardBack(); }),
         eng::DelayTime::create(kEndAt - kBackAt), eng::CallFunc::create(this, [this] { swapAnimaEnd(); })}));
}

// The arrows leave as the trios set out again. swapRotate removed the trios, so handCardMove makes
// new ones that start in the middle.
void XLCHSwapCardAnima::swapCardBack() {
    removeChildByTag(static_cast<int>(Tag::LeftArrow));
    removeChildByTag(static_cast<int>(Tag::RightArrow));
    for (int view = 0; view <= kTrio; ++view) handCardMove(view, false);
}

// Relies on swapAnimaStart having checked the parent and its logic. The tip stays through the turn
// and the way back, until the show is cleared.
void XLCHSwapCardAnima::swapTip() {
    removeChildByTag(static_cast<int>(Tag::Tip));
    const eng::Size size = parent_->visibleSize();
    eng::RefPtr<eng::Scale9Sprite> tip = eng::Scale9Sprite::createWithSpriteFrameName("xlch_game_com_di.png", kTipCaps);
    if (!tip) return;
    tip->setContentSize({kTipWidth, kTipHeight});
    tip->setPosition(size.width / 2, size.height / 2 + kTipAbove);
    if (eng::RefPtr<eng::Sprite> heading = eng::Sprite::createWithSpriteFrameName("xlch_game_swap_card_text.png")) {
        heading->setPosition(kTipHeading);
        tip->addChild(heading);
    }
    // Without a frame name for the direction, or without its picture, the panel still appears with
    // the heading.
    if (const std::optional<std::string> frame = tipFrame(parent_->getGameLogic()->getGameLogicData().swapDirection))
        if (eng::RefPtr<eng::Sprite> kind = eng::Sprite::createWithSpriteFrameName(*frame)) {
            kind->setPosition(kTipDirection);
            tip->addChild(kind);
        }
    addChild(tip, 1, static_cast<int>(Tag::Tip));
}

void XLCHSwapCardAnima::swapRotate() {
    // The arrows take the place of all four trios, mine included, whether it came from
    // myHandCardIn or from handCardMove.
    for (int view = 0; view <= kTrio; ++view) removeChildByTag(static_cast<int>(Tag::MyTiles) + view);
    const eng::Size size = parent_->visibleSize();
    const auto [left, right] =
        start::swapArts(shownDirection(parent_->getGameLogic()->getGameLogicData().swapDirection));
    if (eng::RefPtr<eng::Sprite> arrow = eng::Sprite::createWithSpriteFrameName("swap_rotate_0.png")) {
        arrow->setAnchorPoint({0, 0});
        arrow->setPosition(kLeftArrowX, size.height / 2 - kArrowBelow);
        // Without the animation the arrow stays as a still picture.
        if (eng::RefPtr<eng::Animate> turn = AnimatePacker::getInstance()->getAnimate(left)) arrow->runAction(turn);
        addChild(arrow, 1, static_cast<int>(Tag::LeftArrow));
    }
    if (eng::RefPtr<eng::Sprite> arrow = eng::Sprite::createWithSpriteFrameName("swap_rotate_7.png")) {
        arrow->setFlippedX(true);
        arrow->setAnchorPoint({1, 0});
        arrow->setPosition(kRightArrowX, size.height / 2 - kArrowBelow);
        if (eng::RefPtr<eng::Animate> turn = AnimatePacker::getInstance()->getAnimate(right)) arrow->runAction(turn);
        addChild(arrow, 1, static_cast<int>(Tag::RightArrow));
    }
    Audio::getInstance()->playEffect("xlch/xlch_swap_card");
}

// The other hands must get their tiles back before clear(), which resets othersAway_: after it,
// showOthersGiving(false) would find nothing owed and leave those hands short. My own tiles come
// last, once the sprites of the show are gone.
void XLCHSwapCardAnima::swapAnimaEnd() {
    if (parent_) showOthersGiving(false);
    clear();
    if (XLCHMyCardLayer* mine = parent_ ? parent_->getMyCardLayer() : nullptr) mine->addSwapCard();
}

} // namespace hall::sichuan
