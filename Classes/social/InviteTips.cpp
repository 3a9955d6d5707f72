// The invitation popups: their layout, buttons, time limit and countdown.
#include "social/InviteTips.h"

#include "app/Texts.h"
#include "dialogs/base/DialogParts.h"
#include "lobby/root/LobbyLayer.h"
#include "lobby/root/LobbyTags.h"
#include "social/SocialArt.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

#include <eng/action/Composite.h>
#include <eng/action/Transform.h>
#include <eng/scene/Director.h>

namespace hall::social {

namespace {

using anchor::kBottomLeft;
using anchor::kMiddle;
// Builds the two popups of a game invitation and ends each by taking it off its parent. The
// invited player's popup keeps the inviter's id and sends it back through the lobby with the
// answer, while a one-shot timer closes the popup without sending anything. The inviter's popup
// redraws a number once a second and removes itself when the count is used up. The lobby is held
// weakly and looked up at each use, so a popup that outlives it skips the lobby calls.
constexpr const char* kTimeoutKey = "InviteMeTip.timeout";
constexpr const char* kWaitKey = "InvitePlayerTip.wait";

eng::RefPtr<eng::ActionInterval> popIn() {
    return eng::Sequence::create({eng::ScaleTo::create(0.1f, 1.1f), eng::ScaleTo::create(0.1f, 1)});
}

} // namespace

eng::RefPtr<InviteMeTip> InviteMeTip::create(const InvitationPush& push, LobbyLayer* lobby) {
    return eng::make<InviteMeTip>(push, lobby);
}

// Null once the lobby is gone, so callers test it. The pointer does not keep the lobby alive and
// is meant for use at once, not for storing.
LobbyLayer* InviteMeTip::lobby() const { return lobby_.lock().get(); }

bool InviteMeTip::init(const InvitationPush& push, LobbyLayer* lobby) {
    if (!eng::Layer::init()) return false;
    loadSocialSheets();
    nickname_ = push.NickName;
    friendId_ = push.UserId;
    lobby_ = eng::WeakRef<LobbyLayer>(lobby);
    listenToTouches(true);
    initContent();
    // The key lets acceptInvite stop this timer by name.
    scheduleOnce([this](float dt) { timeOut(dt); }, kTimeout, kTimeoutKey);
    return true;
}

void InviteMeTip::initContent() {
    std::string name;
    MyPixoUtils::getStringByLength(name, shownText(nickname_, 40), kNameChars);
    auto label = eng::Label::create(fillText(textFor("lobby_gameInvite_tip"), name), "Arial", 26);
    label->setColor(eng::Color3B(153, 76, 33));
    float width = 460;
    if (label->getContentSize().width > kWrapWidth) {
        label->setDimensions(eng::Size(kWrapWidth, 0));
        width = label->getContentSize().width + 80;
    }
    // 175 is added for the buttons and margins: a label 150 high gives a popup of 325, while
    // anything up to 130 keeps the standard 240.
    const float height = label->getContentSize().height > 130 ? label->getContentSize().height + 175 : 240;
    const eng::Size visible = eng::Director::instance().getVisibleSize();
    setContentSize(eng::Size(width, height));
    setPosition(eng::Vec2((visible.width - width) / 2, (visible.height - height) / 2));
    auto veil = eng::LayerColor::create(eng::Color4B(0, 0, 0, 120), visible.width, visible.height);
    // The veil is a child of the centred popup, so it is moved back by the popup's own offset.
    // With a visible width of 1280 and a popup of 460, the popup stands at x 410 and the veil at
    // -410.
    veil->setPosition(eng::Vec2(-getPosition().x, -getPosition().y));
    addChild(veil, 0);
    auto frame =
        MyPixoUtils::add9ImageWithFrameName(this, "ty_tyk.png", eng::Vec2(width / 2, height / 2),
                                            eng::Size(width, height), eng::Rect(100, 44, 40, 8), kMiddle, 1, -1);
    if (!frame) return;
    MyPixoUtils::add9ImageWithFrameName(frame.get(), "lobby_profile_bg1.png", eng::Vec2(width / 2, height / 2),
                                        eng::Size(width - 34, height - 34), eng::Rect(7, 7, 16, 16), kMiddle, 2, -1);
    label->setAnchorPoint(kMiddle);
    // Centres the text in the space left by 75 at the foot for the buttons and 20 at the top; a
    // height of 240 gives y 147.5.
    label->setPosition(eng::Vec2(width / 2, 75 + (height - 95) / 2));
    frame->addChild(label, 6);
    addCaptionButton(
        frame.get(), kLeftButton, kLeftButtonPressed, kCancelCaption, eng::Vec2(46, 31), kBottomLeft,
        [this](eng::MenuItem*) { refuseInvite(); }, 7, 1);
    addCaptionButton(
        frame.get(), kRightButton, kRightButtonPressed, kConfirmCaption, eng::Vec2(width - 46, 31), eng::Vec2(1, 0),
        [this](eng::MenuItem*) { acceptInvite(); }, 7, 2);
    frame->runAction(popIn());
}

void InviteMeTip::acceptInvite() {
    unschedule(kTimeoutKey);
    // The second argument is the answer: 1 accepts, and refuseInvite sends 2.
    if (LobbyLayer* l = lobby()) l->lobbySendGameInvite(friendId_, 1);
    close();
}

void InviteMeTip::refuseInvite() {
    if (LobbyLayer* l = lobby()) l->lobbySendGameInvite(friendId_, 2);
    close();
}

void InviteMeTip::timeOut(float) { close(); }

void InviteMeTip::close() {
    // Popping the stack or leaving the parent may drop the last reference, so this one keeps the
    // popup alive until the function ends.
    eng::RefPtr<InviteMeTip> keep(this);
    if (LobbyLayer* l = lobby()) l->popLayerStack(static_cast<int>(LobbyTag::InviteMe));
    removeFromParent();
}

eng::RefPtr<InvitePlayerTip> InvitePlayerTip::create(const std::string& name, int seconds) {
    return eng::make<InvitePlayerTip>(name, seconds);
}

bool InvitePlayerTip::init(const std::string& name, int seconds) {
    if (!eng::Node::init()) return false;
    loadSocialSheets();
    name_ = name;
    seconds_ = seconds;
    const eng::Size visible = eng::Director::instance().getVisibleSize();
    auto text = eng::Label::create(textFor("lobby_gameInvite_0"), "Arial", 20);
    count_ = eng::Label::create(std::to_string(seconds_), "Arial", 20);
    const eng::Color3B color(152, 231, 231);
    text->setColor(color);
    count_->setColor(color);
    // Room for the number is fixed once, from its first and longest value, and is at least 24. A
    // text 200 wide with a number 12 wide gives 200 + 24 + 6 + 28 = 258.
    const float countWidth = std::max(count_->getContentSize().width, 24.0f);
    const eng::Size size(text->getContentSize().width + countWidth + 6 + 28, text->getContentSize().height + 28);
    auto ground = MyPixoUtils::add9ImageWithFrameName(this, "com_toast_bg.png",
                                                      eng::Vec2(visible.width / 2, visible.height / 2 - 80), size,
                                                      eng::Rect(14, 14, 20, 20), kMiddle, 1, -1);
    if (!ground) return true;
    text->setAnchorPoint(kBottomLeft);
    text->setPosition(eng::Vec2(14, 14));
    ground->addChild(text);
    count_->setAnchorPoint(kBottomLeft);
    count_->setPosition(eng::Vec2(14 + text->getContentSize().width + 6, 14));
    ground->addChild(count_);
    ground->setScale(0.9f);
    ground->runAction(eng::Sequence::create({eng::ScaleTo::create(0.1f, 1.0f), eng::ScaleTo::create(0.1f, 0.9f)}));
    schedule([this](float dt) { waitTimer(dt); }, 1.0f, kWaitKey);
    return true;
}

// Started with 3, the ticks show 2, 1 and 0, and the fourth one clears the popup. A start of 0 or
// less clears it on the first tick. The tick returns right after clear(), since the removal may
// end the object.
void InvitePlayerTip::waitTimer(float) {
    if (seconds_ < 1) return clear();
    --seconds_;
    if (count_) count_->setText(std::to_string(seconds_));
}

void InvitePlayerTip::clear() {
    unschedule(kWaitKey);
    removeFromParent();
}

} // namespace hall::social
