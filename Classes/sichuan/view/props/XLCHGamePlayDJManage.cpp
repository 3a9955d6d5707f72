// The Sichuan props bar (its button's look and place, what it asks of the table's logic, the rising cost) and the
// see-through effect at the seats.
#include "sichuan/view/props/XLCHGamePlayDJManage.h"

#include <algorithm>

#include <eng/action/Appearance.h>
#include <eng/action/Composite.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>
#include <eng/render/Renderer.h>
#include <eng/scene/Director.h>
#include <eng/sprite/Sprite.h>
#include <eng/text/AtlasLabel.h>

#include "app/Texts.h"
#include "dialogs/shared/ComToastText.h"
#include "sichuan/logic/XLCHGameLogic.h"
#include "sichuan/view/XLCHGameLayer.h"
#include "sichuan/view/seats/XLCHGameUser.h"
#include "sichuan/view/seats/XLCHGameUserManage.h"
#include "utils/text/Printed.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::sichuan {

namespace {

// Gives the shared props bar its look and its one rectangle, answers the bar's questions from the
// table's logic and draws the rising cost; a second node draws the see-through effect at a seat.
// The logic and the layer are plain pointers set after construction, so they are checked before
// use. In the effect, playerTSStart lays eye and beams under tags made from the view, the eye's
// repeating action calls blink, and blink clears the view when the pulse counter says so.
const table::PropButtonLook kLook{
    .plate = "xlch_game_dj_di.png",
    .iconFormat = "com_icon_tsk.png",
    .iconCentred = true,
    .iconScale = 0.6f,
    .greyIconFormat = "com_icon_tsk_e.png",
    .badge = "xlch_game_dj_num_bg.png",
    .empty = "xlch_game_dj_add.png",
    .badgeAt = {44, 9},
    .badgeAnchor = {0.5f, 0.5f},
    .digits = "fonts/xlch_game_dj_num.png",
    .digitWidth = 11,
    .digitHeight = 14,
    .digitScale = 0.5f,
};

// Read once, by the constructor, so the visible size must be set by then. At 800 by 480 the
// rectangle starts at (744, 123) and ends 9 short of the right edge.
eng::Rect buttonRect() {
    const eng::Size size = eng::Director::instance().getVisibleSize();
    return {size.width - XLCHGamePlayDJManage::kFromRight, size.height * 0.5f - XLCHGamePlayDJManage::kBelowMiddle,
            XLCHGamePlayDJManage::kSide, XLCHGamePlayDJManage::kSide};
}

// The rise and fade of one part of the cost.
eng::RefPtr<eng::FiniteTimeAction> costRise() {
    using M = XLCHGamePlayDJManage;
    // Both halves end together: the moves take 0.133 + 0.333 seconds and the fade 0.466, all after
    // the 0.02 delay. The part rises 26 + 9 = 35 in that time.
    return eng::Sequence::create(
        eng::DelayTime::create(M::kCostDelay),
        eng::Spawn::create(eng::Sequence::create(eng::MoveBy::create(M::kCostRiseSeconds, {0, M::kCostRise}),
                                                 eng::MoveBy::create(M::kCostDriftSeconds, {0, M::kCostDrift})),
                           eng::FadeOut::create(M::kCostFadeSeconds)));
}

} // namespace

XLCHGamePlayDJManage::XLCHGamePlayDJManage() : PropsBar(kSlots, {buttonRect()}, kLook) {}

void XLCHGamePlayDJManage::addDJInfo(const GameDJConfig& prop) { addDJConfig(prop); }

// Not once I have won this hand.
bool XLCHGamePlayDJManage::isDJCurCanUse(int id) const {
    // Without a logic the win check is skipped and the see-through prop counts as usable; other
    // ids are refused either way.
    return id == kSeeThrough && !(logic_ && logic_->isMeTingStatus());
}

std::int64_t XLCHGamePlayDJManage::myGems() const { return logic_ ? logic_->getMyGameInfo().gems : 0; }

void XLCHGamePlayDJManage::sendUse(int id) {
    if (!logic_) return;
    // Auto-play is ended first, so its message goes out ahead of the prop's.
    if (logic_->getTrustStatus()) logic_->getGameMsg()->sendGameTrustMsg(false);
    logic_->getGameMsg()->sendGameDJMsg(id);
}

void XLCHGamePlayDJManage::showToast(const std::string& key) {
    ComToastText::getInstance()->display(textFor(key), kToastFontSize);
}

void XLCHGamePlayDJManage::showGemDialog(int id, int price) {
    // The id picks the text, so id 1 looks up "game_dj_1_use_no_gem"; the text found is itself a
    // format that takes the price.
    if (parent_) parent_->displayGemNotEnoghDialog(printed(textFor(printed("game_dj_%d_use_no_gem", id)), price));
}

void XLCHGamePlayDJManage::disUsedDJNumAction() {
    // An earlier cost goes first, so that two never overlap under the one tag.
    removeChildByTag(kCostTag);
    const int cost = getLastUseCards(kSeeThrough);
    eng::RefPtr<eng::Node> bubble = eng::Node::create();
    if (!bubble) return;
    float width = 0;
    // The width grows with each part that was made, and the digits start where the sign ends.
    // Without the sign they start at 0. Each part gets its own costRise action.
    if (eng::RefPtr<eng::Sprite> sign = MyPixoUtils::addImageWithFrameName(
            bubble.get(), kCostSign, {0, kCostHeight / 2}, {0, 0.5f}, 0, eng::kInvalidTag)) {
        width = sign->getContentSize().width;
        sign->runAction(costRise());
    }
    if (eng::RefPtr<eng::AtlasLabel> digits =
            MyPixoUtils::addLabelAtlas(bubble.get(), std::to_string(cost), kCostDigits, kCostDigitW, kCostDigitH, U'0',
                                       {width, kCostHeight / 2}, {0, 0.5f}, 0, eng::kInvalidTag)) {
        width += digits->getContentSize().width;
        digits->runAction(costRise());
    }
    bubble->setContentSize({width, kCostHeight});
    // Beside the button, drawn back from the screen's right edge when a long cost would run past it.
    const eng::Rect rect = getDJRectByIndx(0);
    const float right = eng::Director::instance().getVisibleSize().width - kCostMargin;
    // For example, on an 800 wide screen with the button's middle at 767.5, the wish is 777.5 and
    // the limit 796. A bubble 39 wide would end at 816.5, so it is placed at 796 - 39 = 757.
    bubble->setPosition(std::min(rect.midX() + kCostBeside.x, right - width), rect.midY() + kCostBeside.y);
    addChild(bubble, kCostZ, kCostTag);
}

// --- the see-through effect ---

bool XLCHGamePlayDJTS::init() {
    if (!eng::Node::init()) return false;
    visible_ = eng::Director::instance().getVisibleSize();
    return true;
}

// When the layer, its seats or the seat itself is missing, the middle of the screen stands in for
// the head.
eng::Vec2 XLCHGamePlayDJTS::headOf(int view) const {
    XLCHGameUserManage* seats = parent_ ? parent_->getXLCHGameUserManage() : nullptr;
    XLCHGameUser* seat = seats ? seats->getUserByViewID(view) : nullptr;
    return seat ? seat->getHeadMiddlePos() : eng::Vec2{visible_.width / 2, visible_.height / 2};
}

// View 3 shares the default case. Beams given only a rotation keep Beam's reach of 1.97 and
// opacity of 153. The middle beams of views 0 and 2, which cross the table, reach further than
// those beside them.
std::array<XLCHGamePlayDJTS::Beam, 3> XLCHGamePlayDJTS::beamsOf(int view) {
    switch (view) {
    case 0:
        return {Beam{-135, {2, 3.15f}}, Beam{-90, {2, 3.5f}}, Beam{-45, {2, 3.15f}}};
    case 1:
        return {Beam{203}, Beam{148}, Beam{177}};
    case 2:
        return {Beam{145}, Beam{90, {2.58f, 4.74f}, 204}, Beam{35}};
    default:
        return {Beam{-20}, Beam{42}, Beam{3}};
    }
}

// The tag ranges must stay apart for views 0 to 3: beams use 6-9, 11-14 and 16-19, eyes 26-29 and
// grounds 31-34. View 2 thus clears 28, 8, 13, 18 and 33.
void XLCHGamePlayDJTS::clearPlayerEffect(int view) {
    for (int tag : {view + kEyeTag, view + kBeamTag, view + kBeamTag + kBeamTagStep, view + kBeamTag + 2 * kBeamTagStep,
                    view + kEyeGroundTag})
        removeChildByTag(tag);
}

void XLCHGamePlayDJTS::playerTSStart(int view, int seconds) {
    if (!blinks_.holds(view)) return;
    // What is left of an earlier use goes first, since the new pictures take the same tags.
    clearPlayerEffect(view);
    const eng::Vec2 head = headOf(view);
    blinks_.start(view, seconds);
    if (view != 0)
        if (eng::RefPtr<eng::Sprite> ground =
                MyPixoUtils::addImageWithFrameName(this, kEyeGround, head, {0.5f, 0.5f}, kEyeZ, view + kEyeGroundTag)) {
            ground->setOpacity(204);
            ground->setScale(1.5f);
        }
    // My eye sits at the bottom middle of the screen instead of over my head, and has no ground
    // behind it.
    const eng::Vec2 eyeAt = view == 0 ? eng::Vec2{visible_.width * 0.5f, 23.5f} : head;
    if (eng::RefPtr<eng::Sprite> eye =
            MyPixoUtils::addImageWithFrameName(this, kEye, eyeAt, {0.5f, 0.5f}, kEyeZ, view + kEyeTag)) {
        eye->setScale(1.85f);
        eye->setOpacity(127);
        eng::Sprite* raw = eye.get();
        // One round takes 0.117 + 0.883 = 1 second, so each call of blink counts a second. The
        // callback holds a raw pointer because the eye owns this action; a counted one would make
        // the eye keep itself alive.
        eye->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::FadeTo::create(0.117f, 255), eng::FadeTo::create(0.883f, 127),
                                  eng::CallFunc::create(this, [this, raw] { blink(raw); }))));
    }
    eng::Vec2 beamsAt = head;
    // My beams start 31 below the screen's bottom edge and the opposite seat's 24 above its top
    // edge, so their roots are out of sight.
    if (view == 0) beamsAt = {visible_.width * 0.5f - 17, -31};
    if (view == 2) beamsAt = {visible_.width * 0.5f - 2.5f, visible_.height + 24};
    const std::array<Beam, 3> beams = beamsOf(view);
    for (std::size_t i = 0; i < beams.size(); ++i) {
        // Must match the tags that clearPlayerEffect removes: view 2's second beam gets 2 + 6 + 5
        // = 13.
        const int tag = view + kBeamTag + static_cast<int>(i) * kBeamTagStep;
        eng::RefPtr<eng::Sprite> beam =
            MyPixoUtils::addImageWithFrameName(this, kBeam, beamsAt, {0.03f, 0.48f}, kBeamZ, tag);
        if (!beam) continue;
        beam->setScale(0.94f, 0.31f);
        beam->setBlendFunc({eng::blend::kOne, eng::blend::kDstAlpha});
        beam->setRotation(beams[i].rotation);
        // A beam stretches to its reach in 0.5 seconds, holds for 0.833 and fades out in 0.15. The
        // faded sprite stays in the node until its view is cleared.
        beam->runAction(
            eng::Spawn::create(eng::ScaleTo::create(0.5f, beams[i].reach.x, beams[i].reach.y),
                               eng::Sequence::create(eng::FadeTo::create(0.5f, beams[i].opacity),
                                                     eng::DelayTime::create(0.833f), eng::FadeTo::create(0.15f, 0))));
    }
}

void XLCHGamePlayDJTS::blink(eng::Node* eye) {
    // The view is read back from the tag, 29 giving view 3, so an eye's tag must not be changed.
    const int view = eye->getTag() - kEyeTag;
    if (!blinks_.holds(view) || !blinks_.pulse(view)) return;
    eye->stopAllActions();
    // This removes the eye whose action is calling, so the eye must not be used after it.
    clearPlayerEffect(view);
}

void XLCHGamePlayDJTS::clear() {
    // The counts go together with the pictures, because the eyes that drive them are removed here.
    blinks_.reset();
    removeAllChildren();
}

} // namespace hall::sichuan
