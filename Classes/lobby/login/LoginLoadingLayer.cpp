// The loading scene: its caption, status poll, message boxes, lobby preload and update download view (design units,
// the visible area's origin at the bottom-left).
#include "lobby/login/LoginLoadingLayer.h"

#include "app/Texts.h"
#include "app/config/Settings.h"
#include "app/data/UserData.h"
#include "app/nav/EventController.h"
#include "app/nav/Seams.h"
#include "dialogs/base/DialogParts.h"
#include "dialogs/shared/ComDialog.h"
#include "dialogs/shared/ComToastText.h"
#include "java/CppCallJava.h"
#include "java/VelkUtils.h"
#include "lobby/login/InputAccoutLayer.h"
#include "lobby/login/LoginLogic.h"
#include "utils/audio/Audio.h"
#include "utils/text/Printed.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/AnimatePacker.h"
#include "utils/ui/MyPixoUtils.h"
#include "utils/update/UpdateUrl.h"

#include <eng/action/Actions.h>
#include <eng/platform/FileUtils.h>
#include <eng/render/TextureCache.h>
#include <eng/scene/Director.h>
#include <eng/sprite/ProgressTimer.h>
#include <eng/sprite/SpriteFrame.h>

#include <cstdio>

namespace hall {

namespace {

constexpr const char* kPollTimer = "update";
constexpr const char* kCaptionTimer = "initLoadingLabel";
constexpr const char* kUpdateTimer = "runUpdateTimer";

using anchor::kBottomLeft;
using anchor::kBottomRight;
using anchor::kMiddle;
using anchor::kMiddleBottom;
using anchor::kMiddleTop;
using anchor::kTopLeft;

constexpr const char* kAnimationFiles[] = {"action/lobIconAnim/lob_icon_anim.xml",
                                           "action/userHeadAnim/user_head_anim.xml"};
constexpr const char* kLoadingAnimation = "loading_animation";
constexpr const char* kBackground = "gx_bj.png";
constexpr const char* kSpecialBackground = "s_loading_bg.png";
constexpr const char* kSpecialPrefix = "s_";
constexpr const char* kCaption = "game_op_l_txt.png";
constexpr const char* kDot = "game_op_l_txt1.png";
constexpr float kCaptionDrop = 10, kFirstDotGap = 6, kDotGap = 4;
constexpr int kDots = 3;
constexpr float kVersionFontSize = 18;
constexpr float kToastFontSize = 22;

// The update view.
constexpr const char* kBarFrame = "gx_jdt_01.png";
constexpr const char* kBarFill = "gx_jdt_02.png";
constexpr const char* kBarTimer = "gx_jdt_04.png";
constexpr eng::Vec2 kBarInset{54, 17};
constexpr float kRowOffset = 40, kLabelGap = 8, kSizeLabelLift = 4;
constexpr float kCancelY = 70;
constexpr float kBytesPerMegabyte = 1024.0f * 1024.0f;

// Message box buttons.
constexpr const char* kBoxButton = "sz_bt_7.png";
constexpr const char* kBoxButtonPressed = "sz_bt_7_2.png";
constexpr const char* kBoxCaption = "sz_an_wz_2.png";

// The files of a resource name.
constexpr const char* kSheetFile = "%s.plist";
constexpr const char* kPictureFile = "%s.png";
constexpr const char* kAnimationFile = "%s.xml";

std::string fileOf(const char* format, const char* name) { return printed(format, name); }

UserData& user() { return *UserData::getInstance(); }
CppCallJava& java() { return *CppCallJava::getInstance(); }

// A special-mode picture ("s_" + name) when that mode is on and the frame exists, else the plain one.
std::string captionFrame(const char* name) {
    if (user().getShowSpecial() == 1) {
        std::string special = std::string(kSpecialPrefix) + name;
        if (eng::SpriteFrameCache::instance().getSpriteFrameByName(special)) return special;
    }
    return name;
}

const bool kRegistered = [] {
    seams().scene(ShellScene::Loading) = [] { return LoginLoadingLayer::createScene(); };
    return true;
}();

} // namespace

eng::RefPtr<eng::Scene> LoginLoadingLayer::createScene() {
    user().setFirstLobby(true);
    auto scene = eng::Scene::create();
    if (auto layer = create()) scene->addChild(layer);
    return scene;
}

LoginLoadingLayer::~LoginLoadingLayer() = default;

bool LoginLoadingLayer::init() {
    if (!Layer::init()) return false;
    const eng::Director& director = eng::Director::instance();
    visibleSize_ = director.getVisibleSize();
    origin_ = director.getVisibleOrigin();
    listenToKeys();
    for (const char* sheet : syncRes)
        eng::SpriteFrameCache::instance().addSpriteFramesWithFile(fileOf(kSheetFile, sheet));
    user().setShowSpecial(Settings::getInstance()->getShowSpecialView());
    for (const char* file : kAnimationFiles) AnimatePacker::getInstance()->loadAnimations(file);
    addVersionLabel();
    addBackground();
    initLoadingLabel(0);
    schedule([this](float dt) { initLoadingLabel(dt); }, kCaptionInterval, kCaptionTimer);
    beginLoginGame();
    polling_ = true;
    schedule([this](float dt) { update(dt); }, kPollInterval, kPollTimer);
    startLoginAnim();
    return true;
}

void LoginLoadingLayer::addVersionLabel() {
    if (java().getShowVersion() != 1) return;
    MyPixoUtils::addLabel(this, origin_ + eng::Vec2(visibleSize_.width, 0), "V" + java().getVersionName(),
                          kVersionFontSize, eng::Color3B(255, 255, 255), kBottomRight, int(Tag::Version), int(Z::Top));
}

void LoginLoadingLayer::addBackground() {
    const bool special = user().getShowSpecial() == 1 && eng::FileUtils::instance().isFileExist(kSpecialBackground);
    MyPixoUtils::addImage(this, special ? kSpecialBackground : kBackground,
                          origin_ + eng::Vec2(visibleSize_.width / 2, visibleSize_.height), kMiddleTop,
                          int(Z::Background), int(Tag::Background));
}

void LoginLoadingLayer::beginLoginGame() {
    LoginLogic::getInstance()->setLoginStatus(kLoginWaiting);
    EventController::getInstance()->loginConnect();
}

// --- the loading animation and its caption ---

void LoginLoadingLayer::startLoginAnim() {
    auto* sprite = dynamic_cast<eng::Sprite*>(getChildByTag(Tag::Animation));
    if (!sprite) {
        auto made = eng::Sprite::create();
        made->setPosition(origin_ + eng::Vec2(visibleSize_.width / 2, visibleSize_.height / 2));
        addChild(made, Z::Top, Tag::Animation);
        sprite = made.get();
    }
    if (auto animate = AnimatePacker::getInstance()->getAnimate(kLoadingAnimation)) {
        sprite->stopAllActions();
        sprite->runAction(eng::RepeatForever::create(animate));
    }
}

void LoginLoadingLayer::releaseLoginAnim() {
    unschedule(kCaptionTimer);
    for (int tag = int(Tag::Animation); tag <= int(Tag::FirstDot) + kDots - 1; ++tag)
        if (eng::Node* node = getChildByTag(tag)) removeChild(node);
}

void LoginLoadingLayer::initLoadingLabel(float) {
    if (!getChildByTag(Tag::Animation)) return;
    if (!getChildByTag(Tag::Caption)) return buildCaption();
    const int shown = dots_.tick();
    for (int i = 0; i < kDots; ++i)
        if (eng::Node* dot = getChildByTag(int(Tag::FirstDot) + i)) dot->setVisible(i < shown);
}

void LoginLoadingLayer::buildCaption() {
    eng::Node* animation = getChildByTag(Tag::Animation);
    // The running animation has given the sprite its first frame, and so its size.
    const eng::Rect box = animation->getBoundingBox();
    const float top = box.minY() - kCaptionDrop;
    auto caption =
        MyPixoUtils::addImageWithFrameName(this, captionFrame(kCaption), {origin_.x + visibleSize_.width / 2, top},
                                           kMiddleTop, int(Z::Caption), int(Tag::Caption));
    if (!caption) return;
    float x = caption->getBoundingBox().maxX() + kFirstDotGap;
    for (int i = 0; i < kDots; ++i) {
        auto dot = MyPixoUtils::addImageWithFrameName(this, captionFrame(kDot), {x, top}, kTopLeft, int(Z::Caption),
                                                      int(Tag::FirstDot) + i);
        if (!dot) break;
        dot->setVisible(false);
        x += dot->getContentSize().width + kDotGap;
    }
    dots_.reset();
}

// --- the status poll ---

void LoginLoadingLayer::stopPoll() {
    polling_ = false;
    unschedule(kPollTimer);
}

void LoginLoadingLayer::update(float dt) {
    if (!polling_) return;
    const PollDecision decision = poll_.poll(LoginLogic::getInstance()->getLoginStatus(), dt);
    switch (decision.action) {
    case PollAction::Wait:
        return;
    case PollAction::EnterLobby:
        stopPoll();
        return loginGameFinish();
    case PollAction::OfferUpdate:
        stopPoll();
        return showMessage(user().getNewVerDesp(), decision.buttonTag);
    case PollAction::Failed:
        stopPoll();
        return showMessage(textFor("login_load_tips2"), decision.buttonTag);
    case PollAction::WrongPassword:
        stopPoll();
        return showMessage(textFor("login_account_pwd_error"), decision.buttonTag);
    case PollAction::Prohibited:
        stopPoll();
        return showMessage(user().getLoginProhibitMsg(), decision.buttonTag);
    case PollAction::Stopped:
        stopPoll();
        return showMessage(user().getLoginStopMsg(), decision.buttonTag);
    }
}

void LoginLoadingLayer::showMessage(const std::string& text, int tag) {
    ComDialog& box = *ComDialog::getInstance();
    box.display(text, ComDialog::kText);
    box.setDialogMenu([this](eng::MenuItem* sender) { loginMenuYes(sender); }, tag, kBoxButton, kBoxButtonPressed,
                      kBoxCaption);
}

void LoginLoadingLayer::loginMenuYes(eng::Ref* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    switch (node->getTag()) {
    case kButtonFailed:
    case kButtonProhibited:
    case kButtonStopped:
        ComDialog::getInstance()->dismiss();
        return leaveApp();
    case kButtonWrongPassword: {
        ComDialog::getInstance()->dismiss();
        user().setDefaultLoginPwd(false);
        if (eng::Node* open = getChildByTag(Tag::AccountDialog)) removeChild(open);
        if (auto dialog = InputAccoutLayer::create()) {
            // Closed without a login, the dialog is offered again: the scene never stands without a way on.
            dialog->setOnClosed([this] { showMessage(textFor("login_account_pwd_error"), kButtonWrongPassword); });
            addChild(dialog, Z::Top, Tag::AccountDialog);
        }
        return;
    }
    case kButtonUpdate:
        ComDialog::getInstance()->dismiss();
        return startUpdateView();
    case kButtonCancelUpdate:
        java().cancelUpdate();
        return leaveApp();
    default:
        return;
    }
}

void LoginLoadingLayer::leaveApp() { VelkUtils::getInstance()->exitGame(); }

void LoginLoadingLayer::onKeyReleased(eng::KeyCode key) {
    if (key != eng::KeyCode::Back) return;
    releaseLoginAnim();
    stopPoll();
    leaveApp();
}

// --- the preload after a successful login ---

void LoginLoadingLayer::loginGameFinish() {
    loadCount_ = 0;
    loadTarget_ = int(asyncRes.size() + asyncActionRes.size());
    Audio::getInstance()->loadEffectStart(kLobbyEffects);
    loadGameRes();
}

void LoginLoadingLayer::loadGameRes() {
    eng::TextureCache& cache = eng::TextureCache::instance();
    auto done = [this](eng::Texture2D* texture) { loadCallBack(texture); };
    for (const char* name : asyncRes) cache.getAsync(fileOf(kPictureFile, name), this, done);
    for (const char* name : asyncActionRes) cache.getAsync(fileOf(kPictureFile, name), this, done);
}

// A picture that could not be loaded still counts (the cache reports it and calls back with null), so the lobby is
// entered after every request has answered, whatever each answer was.
void LoginLoadingLayer::loadCallBack(eng::Texture2D*) {
    if (++loadCount_ < loadTarget_) return;
    for (const char* name : asyncRes)
        eng::SpriteFrameCache::instance().addSpriteFramesWithFile(fileOf(kSheetFile, name));
    for (const char* name : asyncActionRes)
        AnimatePacker::getInstance()->loadAnimations(fileOf(kAnimationFile, name).c_str());
    loginStopAnimation();
}

void LoginLoadingLayer::loginStopAnimation() {
    stopPoll();
    releaseLoginAnim();
    eng::Node* background = getChildByTag(Tag::Background);
    if (!background) return loginStopCallBack();
    const float rise = background->getContentSize().height - visibleSize_.height;
    background->runAction(eng::Sequence::create(eng::MoveBy::create(kRaiseTime, {0, rise}),
                                                eng::CallFunc::create(this, [this] { loginStopCallBack(); })));
}

void LoginLoadingLayer::loginStopCallBack() {
    if (eng::Node* background = getChildByTag(Tag::Background)) {
        background->setAnchorPoint(kMiddleBottom);
        background->setPosition(origin_ + eng::Vec2(visibleSize_.width / 2, 0));
    }
    EventController::getInstance()->enterLobby();
}

// --- the update download ---

void LoginLoadingLayer::startUpdateView() {
    unschedule(kCaptionTimer);
    const std::string url = user().getNewVerUrl();
    // The address comes from the login server: only a web address goes to the phone's downloader and installer,
    // which fetch and verify the package themselves.
    if (!isAcceptedUpdateUrl(url)) return ComToastText::getInstance()->display(textFor("update_tips"), kToastFontSize);
    if (java().isApkFileExist(url)) return java().installGameApk(url);
    if (!java().startUpdateGame(url))
        return ComToastText::getInstance()->display(textFor("update_tips"), kToastFontSize);
    releaseLoginAnim();
    buildUpdateView();
    schedule([this](float dt) { runUpdateTimer(dt); }, kUpdateInterval, kUpdateTimer);
}

void LoginLoadingLayer::buildUpdateView() {
    const eng::Vec2 centre = origin_ + eng::Vec2(visibleSize_.width / 2, visibleSize_.height / 2);
    auto frame = MyPixoUtils::addImageWithFrameName(this, kBarFrame, centre, kMiddle, int(Z::Bar), int(Tag::BarFrame));
    if (frame) {
        MyPixoUtils::addImageWithFrameName(frame.get(), kBarFill, kBarInset, kBottomLeft, 0, int(Tag::BarFill));
        if (auto bar = eng::Sprite::createWithSpriteFrameName(kBarTimer)) {
            auto timer = eng::ProgressTimer::create(bar);
            timer->setType(eng::ProgressTimer::Type::Bar);
            timer->setMidpoint({0, 0});
            timer->setBarChangeRate({1, 0});
            timer->setPercentage(0);
            timer->setAnchorPoint(kBottomLeft);
            timer->setPosition(kBarInset);
            frame->addChild(timer, 1, int(Tag::BarTimer));
        }
    }
    addProgressRow("gx_xzz.png", "lobFont/gx_msz_font1.fnt", "00.00M%", -kRowOffset, int(Tag::SizeCaption),
                   int(Tag::SizeLabel), kSizeLabelLift);
    addProgressRow("gx_gxjd.png", "lobFont/gx_sz_font1.fnt", "00.00%", kRowOffset, int(Tag::ProgressCaption),
                   int(Tag::ProgressLabel), 0);
    auto cancel = addCaptionButton(
        this, "hy_tj_bt_03.png", "hy_tj_bt_04.png", "gx_btn_wz.png",
        origin_ + eng::Vec2(visibleSize_.width / 2, kCancelY), kMiddleBottom,
        [this](eng::MenuItem* sender) { loginMenuYes(sender); }, int(Z::Bar), int(Tag::CancelUpdate));
    if (cancel)
        if (auto pressedCaption = eng::Sprite::createWithSpriteFrameName("gx_btn_wz02.png")) {
            // The pressed look carries its own caption.
            if (eng::Node* pressed = cancel->getSelectedImage()) {
                const eng::Size size = pressed->getContentSize();
                pressedCaption->setPosition(size.width / 2, size.height / 2);
                pressed->addChild(pressedCaption);
            }
        }
}

// A caption picture and a number label 8 to its right, the pair centred on the screen, `dy` from the bar's centre.
void LoginLoadingLayer::addProgressRow(const char* caption, const char* font, const char* text, float dy,
                                       int captionTag, int labelTag, float labelLift) {
    const float y = origin_.y + visibleSize_.height / 2 + dy;
    auto picture =
        MyPixoUtils::addImageWithFrameName(this, caption, {0, y}, anchor::kMiddleLeft, int(Z::Update), captionTag);
    auto label = MyPixoUtils::addLabelBMFont(this, text, font, {0, y + labelLift}, anchor::kMiddleLeft, int(Z::Update),
                                             labelTag);
    const float captionWidth = picture ? picture->getContentSize().width : 0;
    const float labelWidth = label ? label->getContentSize().width : 0;
    const float left = origin_.x + (visibleSize_.width - captionWidth - kLabelGap - labelWidth) / 2;
    if (picture) picture->setPositionX(left);
    if (label) label->setPositionX(left + captionWidth + kLabelGap);
}

void LoginLoadingLayer::runUpdateTimer(float) {
    const std::string url = user().getNewVerUrl();
    if (java().isReadyForInstall()) {
        unschedule(kUpdateTimer);
        java().installGameApk(url);
        return;
    }
    const int total = java().getFileAllLen();
    auto* frame = getChildByTag(Tag::BarFrame);
    auto* timer = frame ? frame->getChildByTag<eng::ProgressTimer>(int(Tag::BarTimer)) : nullptr;
    if (total == 0 || !timer) return;
    if (auto* size = getChildByTag<eng::BitmapLabel>(int(Tag::SizeLabel)))
        size->setText(printed("%02.02fM", total / kBytesPerMegabyte));
    const float percent = float(java().getFileDownLen()) / float(total) * 100;
    if (auto* progress = getChildByTag<eng::BitmapLabel>(int(Tag::ProgressLabel)))
        progress->setText(printed("%02.02f%%", double(percent)));
    timer->setPercentage(percent);
}

} // namespace hall
