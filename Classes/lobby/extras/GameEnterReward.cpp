// The game-entry reward's body (positions in the 532 x 339 body), its sparkles and glow, and the claim.
#include "lobby/extras/GameEnterReward.h"

#include "app/data/UserData.h"
#include "dialogs/base/DialogParts.h"
#include "lobby/bars/LobbyMenuLayer.h"
#include "lobby/extras/ExtrasSheet.h"
#include "lobby/root/LobbyLayer.h"
#include "utils/ui/Anchors.h"

#include <eng/action/Appearance.h>
#include <eng/action/Composite.h>
#include <eng/action/Transform.h>
#include <eng/render/Renderer.h>
#include <eng/scene/Director.h>
#include <eng/sprite/Sprite.h>
#include <eng/text/BitmapLabel.h>

#include <array>

namespace hall {

namespace {

using anchor::kMiddle;
using anchor::kMiddleLeft;
// A dark full-screen layer holds a centred body with a title, the gold amount and a claim button,
// all filled from the hidden task in the shared user data. Opening it loads the sheets, lays the
// backing, starts swallowing touches and then builds the body, marking the task as shown at the
// end. Pressing the button closes the popup first and then sends the claim through the lobby's
// menu bar. The sparkles and the glow are endless actions on children of the gold picture.
constexpr std::uint8_t kBackingAlpha = 233;
constexpr int kLocalZ = 1000;
enum Z : int { kBodyZ = 100, kPanelZ = 0, kPictureZ = 101, kButtonZ = 102 };

// The panel: the dialogs' frame and inner panel with the shared message box's stretch.
constexpr eng::Rect kFrameInsets{158, 44, 8, 8};
constexpr eng::Rect kPanelInsets{50, 50, 16, 16};
// The inner panel is 34 smaller than the frame both ways, which leaves a rim of 17 on each side.
// The overhang of 14 applies at the top and at the foot, so the frame is 339 + 28 = 367 high.
constexpr float kFrameRim = 34, kPanelOverhang = 14;

constexpr const char* kTitle = "lob_enter_reward_title.png";
constexpr const char* kTitleMiddle = "lob_enter_reward_zhong.png";
constexpr const char* kTitleEnd = "lob_enter_reward_title_2.png";
constexpr float kTitleLeftOfCentre = 160, kTitleY = 310, kTitleGap = 5;
constexpr const char* kGold = "com_icon_sc_02.png";
constexpr float kGoldY = 190;
constexpr const char* kAmountFont = "lobFont/com_lobby_font_9.fnt";
constexpr float kAmountBelowGold = 70;
constexpr const char* kClaimCaption = "lob_enter_reward_enter.png";
constexpr float kClaimY = 55, kClaimCaptionLift = 3;

// A sparkle on the gold: where it stands, how far it grows and its timeline.
constexpr const char* kStar = "lob_vip_btn_star.png";
// One loop of a star is: wait `before`, grow to `scale`, shrink to nothing, wait `after`.
struct Sparkle {
    eng::Vec2 place;
    float before; // wait before it grows
    float scale;
    float after; // wait after it has shrunk
};
constexpr float kGrowTime = 0.08f, kShrinkTime = 0.36f;
// Each star's loop lasts 2 s with the 0.44 s of growing and shrinking, for example 0.56 + 0.44 + 1
// for the second. The stars therefore keep their order, lighting up at 0, 0.36 and 0.56 s; a
// changed wait before needs an opposite change to the wait after.
constexpr std::array<Sparkle, 3> kSparkles{{
    {{10, 38}, 0, 0.74f, 0.56f + 1},
    {{55, 82}, 0.56f, 1, 1},
    {{102, 25}, 0.36f, 0.7f, 1.2f},
}};

constexpr const char* kGlow = "CrowFlash.png";
constexpr std::uint8_t kGlowLow = 20, kGlowHigh = 50;
// The glow's loop takes 0.44 + 0.56 = 1 s, so it swells twice in each round of the stars.
constexpr float kGlowScale = 2.35f, kGlowUp = 0.44f, kGlowDown = 0.56f;

eng::RefPtr<eng::FiniteTimeAction> waitFor(float seconds) { return eng::DelayTime::create(seconds); }

} // namespace

eng::RefPtr<GameEnterReward> GameEnterReward::create() { return eng::make<GameEnterReward>(); }

// The sheets come first because the body's pictures are looked up by frame name while it is built.
bool GameEnterReward::init() {
    loadExtrasSheet();
    loadDialogSheets();
    if (!Layer::init()) return false;
    const eng::Director& director = eng::Director::instance();
    winSize_ = director.getWinSize();
    visibleOrigin_ = director.getVisibleOrigin();
    setLocalZOrder(kLocalZ);
    addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, kBackingAlpha), winSize_.width, winSize_.height));
    // Swallowing: while the popup is shown no touch reaches the lobby.
    listenToTouches(true);
    initLayer();
    return true;
}

// Claiming every touch while doing nothing on move or end means that a tap beside the button does
// not close the popup.
bool GameEnterReward::onTouchBegan(eng::Touch&) { return true; }
void GameEnterReward::onTouchMoved(eng::Touch&) {}
void GameEnterReward::onTouchEnded(eng::Touch&) {}

void GameEnterReward::initLayer() {
    // A sprite without a picture serves as the container; its explicit size gives the children
    // their 532 x 339 coordinates.
    auto body = eng::Sprite::create();
    body->setContentSize(kBodySize);
    body->setAnchorPoint(kMiddle);
    body->setPosition(winSize_.width / 2, winSize_.height / 2);
    addChild(body, kBodyZ, kBody);
    addPanel(*body);
    // Taken by reference, so that the flag set at the end lands in the shared user data and not in
    // a copy.
    HiddenTaskPush& task = UserData::getInstance()->hiddenTaskPush;

    addTitle(*body);
    const eng::Vec2 goldAt(kBodySize.width / 2, kGoldY);
    auto gold = MyPixoUtils::addImageWithFrameName(body.get(), kGold, goldAt, kMiddle, kPictureZ, eng::kInvalidTag);
    MyPixoUtils::addLabelBMFont(body.get(), std::to_string(task.goldNum), kAmountFont,
                                eng::Vec2(goldAt.x, goldAt.y - kAmountBelowGold), kMiddle, kPictureZ, kAmount);
    addCaptionButton(
        body.get(), kRightButton, kRightButtonPressed, kClaimCaption, eng::Vec2(kBodySize.width / 2, kClaimY), kMiddle,
        [this](eng::MenuItem* sender) { menuCallback(sender); }, kButtonZ, kClaim, kClaimCaptionLift);
    // Without the gold picture only the sparkles and glow are lost; the amount and the claim
    // button are already in place.
    if (gold) addSparkles(*gold);
    // Shown once: the next press of a room button enters the room, until a new offer arrives.
    task.hiddenTaskPop = true;
}

// The body's own panel, the dialogs' frame round their inner panel, so that the popup stands apart from the page
// under it: its title from the page's ribbon, its gold from the room cards. The frame reaches a little beyond the
// body's top and foot, so that the title near the body's top stays inside its rim.
void GameEnterReward::addPanel(eng::Node& body) {
    const eng::Size size(kBodySize.width, kBodySize.height + 2 * kPanelOverhang);
    auto frame = MyPixoUtils::add9ImageWithFrameName(&body, kDialogFrame, {kBodySize.width / 2, kBodySize.height / 2},
                                                     size, kFrameInsets, kMiddle, kPanelZ, eng::kInvalidTag);
    if (!frame) return;
    // The panel is a child of the frame, so its centre is measured in the frame's taller size and
    // not in the body's.
    MyPixoUtils::add9ImageWithFrameName(frame.get(), kDialogPanel, {size.width / 2, size.height / 2},
                                        {size.width - kFrameRim, size.height - kFrameRim}, kPanelInsets, kMiddle, 0,
                                        eng::kInvalidTag);
}

void GameEnterReward::addTitle(eng::Node& body) {
    auto title =
        MyPixoUtils::addImageWithFrameName(&body, kTitle, eng::Vec2(kBodySize.width / 2 - kTitleLeftOfCentre, kTitleY),
                                           kMiddleLeft, kPictureZ, eng::kInvalidTag);
    // Any other reward command has a title of one picture and stops here.
    if (!title || UserData::getInstance()->hiddenTaskPush.rewardCmd != kDoubleTitleCmd) return;
    const eng::Size titleSize = title->getContentSize();
    // Each further title picture is a child of the one before and starts 5 beyond its right edge,
    // so the row follows the pictures' real widths. The middle one is raised by 2 and the last
    // lowered by 2 again, which brings it back to the first one's centre line.
    auto middle = MyPixoUtils::addImageWithFrameName(title.get(), kTitleMiddle,
                                                     eng::Vec2(titleSize.width + kTitleGap, titleSize.height / 2 + 2),
                                                     kMiddleLeft, 0, eng::kInvalidTag);
    if (!middle) return;
    const eng::Size middleSize = middle->getContentSize();
    MyPixoUtils::addImageWithFrameName(middle.get(), kTitleEnd,
                                       eng::Vec2(middleSize.width + kTitleGap, middleSize.height / 2 - 2), kMiddleLeft,
                                       0, eng::kInvalidTag);
}

void GameEnterReward::addSparkles(eng::Node& gold) {
    for (const Sparkle& sparkle : kSparkles) {
        auto star = MyPixoUtils::addImageWithFrameName(&gold, kStar, sparkle.place, kMiddle, 1, eng::kInvalidTag);
        if (!star) continue;
        star->setBlendFunc(eng::blend::kAddAll);
        // Starting at nothing keeps a star hidden during its first wait.
        star->setScale(0);
        eng::Sequence::Steps steps;
        // The first star has no wait before it grows, so that step is left out of its sequence.
        if (sparkle.before > 0) steps.push_back(waitFor(sparkle.before));
        steps.push_back(eng::ScaleTo::create(kGrowTime, sparkle.scale));
        steps.push_back(eng::ScaleTo::create(kShrinkTime, 0));
        steps.push_back(waitFor(sparkle.after));
        star->runAction(eng::RepeatForever::create(eng::Sequence::create(std::move(steps))));
    }
    const eng::Size size = gold.getContentSize();
    // The glow lies at z-order 0 and the stars at 1, so they shine on top of it although it is
    // added after them.
    auto glow = MyPixoUtils::addImageWithFrameName(&gold, kGlow, eng::Vec2(size.width / 2, size.height / 2), kMiddle, 0,
                                                   eng::kInvalidTag);
    if (!glow) return;
    glow->setBlendFunc(eng::blend::kAddAll);
    glow->setOpacity(kGlowLow);
    glow->setScale(kGlowScale);
    glow->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::FadeTo::create(kGlowUp, kGlowHigh), eng::FadeTo::create(kGlowDown, kGlowLow))));
}

// The lobby is fetched before closing, and after dismiss() only local variables are used, because
// closing may end this object. With no lobby the popup just closes and no claim is sent.
void GameEnterReward::menuCallback(eng::Ref* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (!node || node->getTag() != kClaim) return;
    LobbyLayer* lobby = UserData::getInstance()->getLobbyLayer();
    dismiss();
    if (!lobby) return;
    if (LobbyMenuLayer* menu = lobby->menuBar()) menu->submitHiddenTask();
}

// The lobby closes the popup when there is one; otherwise the popup takes itself off its parent.
void GameEnterReward::dismiss() {
    if (LobbyLayer* lobby = UserData::getInstance()->getLobbyLayer())
        lobby->closeGameReward();
    else
        removeFromParent();
}

} // namespace hall
