// The login scene's start pictures, its partner-SDK waits and the login view's layout (design units, the visible
// area's origin at the bottom-left).
#include "lobby/login/LoginScene.h"

#include "app/data/UserData.h"
#include "app/nav/EventController.h"
#include "app/nav/Seams.h"
#include "java/CppCallJava.h"
#include "java/VelkUtils.h"
#include "lobby/login/LoginGround.h"
#include "lobby/login/LoginLogic.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

#include <eng/action/Actions.h>
#include <eng/scene/Director.h>
#include <eng/sprite/SpriteFrame.h>

#include <array>

namespace hall {

namespace {

constexpr const char* kInitTimer = "startInit";
constexpr const char* kLoginTimer = "startLogin";
// The hostess's fan on the login ground is the lobby's own picture.
constexpr std::array<const char*, 3> kSheets{"login_new_texture.plist", "com_dialog_new_texture.plist",
                                             "lobby_menu.plist"};

using anchor::kMiddle;
using anchor::kMiddleBottom;
using anchor::kMiddleLeft;
constexpr eng::Color4B kWhite{255, 255, 255, 255};

constexpr float kVisitorAloneX = 295, kVisitorWithPartnersX = 195;

using Button = login_ground::Button;
constexpr std::array<Button, 5> kButtons{{
    {int(LoginScene::Tag::Exit), "tuichu_btn_1.png", "tuichu_btn_2.png", 0, true},
    {int(LoginScene::Tag::Visitor), "sdk_traveller_login_1.png", "sdk_traveller_login_2.png", kVisitorAloneX},
    {int(LoginScene::Tag::Account), "sdk_safe_login_1.png", "sdk_safe_login_2.png", 505},
    {int(LoginScene::Tag::QQ), "qq_login_1.png", "qq_login_2.png", 400},
    {int(LoginScene::Tag::WeChat), "weixin_login_1.png", "weixin_login_2.png", 605},
}};
constexpr const char* kRewardBadge = "reward_login.png";
constexpr int kSdkLoginPartner = 1; // the player's login type: through the partner SDK

UserData& user() { return *UserData::getInstance(); }
CppCallJava& java() { return *CppCallJava::getInstance(); }

// The login scene is the hall's first scene.
const bool kRegistered = [] {
    seams().scene(ShellScene::Login) = [] { return LoginScene::createScene(); };
    return true;
}();

} // namespace

eng::RefPtr<eng::Scene> LoginScene::createScene() { return login_ground::sceneWith(create()); }

bool LoginScene::init() {
    if (!Layer::init()) return false;
    for (const char* sheet : kSheets) eng::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
    listenToKeys();
    const eng::Director& director = eng::Director::instance();
    visibleSize_ = director.getVisibleSize();
    origin_ = director.getVisibleOrigin();
    if (user().getLoginSceneFlag())
        startInitDetect();
    else
        displayLogoView();
    return true;
}

void LoginScene::onKeyReleased(eng::KeyCode key) {
    if (key == eng::KeyCode::Back) leaveApp();
}

void LoginScene::leaveApp() {
    if (java().getNeedExit() == 1)
        java().thirdExitGame();
    else
        VelkUtils::getInstance()->exitGame();
}

// --- the start pictures ---

void LoginScene::showStartPicture(const char* file, float stay, void (LoginScene::*next)()) {
    auto ground = eng::LayerColor::create(kWhite, visibleSize_.width, visibleSize_.height);
    ground->setPosition(origin_);
    addChild(ground, Z::Ground, Tag::StartGround);
    auto picture =
        MyPixoUtils::addImage(this, file, origin_ + eng::Vec2(visibleSize_.width / 2, visibleSize_.height / 2), kMiddle,
                              int(Z::Front), int(Tag::StartPicture));
    eng::RefPtr<eng::CallFunc> then = eng::CallFunc::create(this, [this, next] { (this->*next)(); });
    if (!picture) return void(runAction(then)); // a missing picture is reported; the road goes on
    picture->setOpacity(0);
    picture->runAction(eng::Sequence::create(eng::FadeIn::create(kFadeIn), eng::DelayTime::create(stay), then));
}

void LoginScene::displayLogoView() { showStartPicture(kLogoPicture, kLogoStay, &LoginScene::displayCopyrightInfo); }

void LoginScene::displayCopyrightInfo() {
    showStartPicture(kCopyrightPicture, kCopyrightStay, &LoginScene::startInitDetect);
}

// --- the partner SDK's start-up ---

void LoginScene::startInitDetect() {
    if (java().getNeedSdkInit() == 1) {
        VelkUtils::getInstance()->loginSdkInit();
        startInitTimer();
    } else if (java().getNeedSdkLogin() == 1) {
        initLayer();
    } else {
        EventController::getInstance()->enterLoadingScene();
    }
}

void LoginScene::startInitTimer() {
    schedule([this](float dt) { startInit(dt); }, kPollInterval, kInitTimer);
}

void LoginScene::stopInitTimer() { unschedule(kInitTimer); }

void LoginScene::startInit(float) {
    if (user().getSdkLoginStatus() != kSdkInitialised) return;
    stopInitTimer();
    initLayer();
}

// --- the login view ---

void LoginScene::initLayer() {
    while (eng::Node* ground = getChildByTag(Tag::StartGround)) removeChild(ground);
    while (eng::Node* picture = getChildByTag(Tag::StartPicture)) removeChild(picture);
    addBackgrounds();
    addButtons();
    if (!user().getLoginSceneFlag())
        beginLoginSdk(kOwnSdkLogin);
    else
        user().setSdkLoginStatus(kSdkIdle);
}

void LoginScene::addBackgrounds() {
    const eng::Vec2 bottom = origin_ + eng::Vec2(visibleSize_.width / 2, 0);
    MyPixoUtils::addImage(this, "gx_bj.png", bottom, kMiddleBottom, int(Z::Ground), int(Tag::Background));
    login_ground::addGround(*this, int(Z::Ground), int(Tag::Background));
    const eng::Vec2 logo = origin_ + eng::Vec2(login_ground::kLogoX, visibleSize_.height / 2);
    for (const char* frame : {"dl_logo.png", "dl_logo2.png"})
        MyPixoUtils::addImageWithFrameName(this, frame, logo, kMiddleLeft, int(Z::Front), int(Tag::Logo));
}

void LoginScene::addButtons() {
    auto menu = login_ground::addButtons(*this, kButtons, int(Z::Front), int(Tag::Menu),
                                         [this](eng::MenuItem* sender) { menuCallback(sender); });
    eng::Node* account = menu->getChildByTag(Tag::Account);
    eng::Node* visitor = menu->getChildByTag(Tag::Visitor);
    eng::Node* badge = nullptr;
    if (account && visitor)
        badge = MyPixoUtils::addImageWithFrameName(
                    menu.get(), kRewardBadge,
                    {account->getPosition().x, visitor->getPosition().y + visitor->getContentSize().height / 2},
                    kMiddleBottom, 1, eng::kInvalidTag)
                    .get();
    const bool partners = java().getHaveQQWXLogin() == 1;
    for (Tag tag : {Tag::QQ, Tag::WeChat})
        if (eng::Node* item = menu->getChildByTag(tag)) item->setVisible(partners);
    if (account) account->setVisible(!partners);
    if (badge) badge->setVisible(!partners);
    if (visitor && partners) visitor->setPosition(origin_ + eng::Vec2(kVisitorWithPartnersX, login_ground::kButtonY));
}

void LoginScene::menuCallback(eng::Ref* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    switch (static_cast<Tag>(node->getTag())) {
    case Tag::Exit:
        return leaveApp();
    case Tag::Account:
        return beginLoginSdk(kOwnSdkLogin);
    case Tag::Visitor:
        return EventController::getInstance()->travellerEnterMainScene();
    case Tag::QQ:
        return beginLoginSdk(kQQLogin);
    case Tag::WeChat:
        return beginLoginSdk(kWeChatLogin);
    default:
        return;
    }
}

// --- the partner SDK's login ---

void LoginScene::beginLoginSdk(int type) {
    user().setSdkLoginAccount(true);
    LoginLogic::getInstance()->setLoginStatus(kLoginWaiting);
    // A visitor account, or none at all (a first start), logs in as a visitor; only a real account goes through the
    // partner SDK.
    if (VelkUtils::getInstance()->getDefaultLoginType() != VelkUtils::kRealAccount) {
        user().setSdkLoginType(VelkUtils::kSdkLoginVisitor);
        EventController::getInstance()->enterLoadingScene();
        return;
    }
    user().setSdkLoginType(kSdkLoginPartner);
    if (java().getHaveQQWXLogin() == 1) {
        if (type == kQQLogin || type == kWeChatLogin) java().tencentLogin(type);
    } else {
        VelkUtils::getInstance()->loginSdkView();
    }
    startSdkLoginTimer();
}

void LoginScene::startSdkLoginTimer() {
    schedule([this](float dt) { startLogin(dt); }, kPollInterval, kLoginTimer);
}

void LoginScene::stopSdkLoginTimer() { unschedule(kLoginTimer); }

void LoginScene::startLogin(float) {
    const int status = user().getSdkLoginStatus();
    if (status == kSdkLoginDone) {
        user().setSdkLoginStatus(kSdkIdle);
        stopSdkLoginTimer();
        EventController::getInstance()->enterLoadingScene();
    } else if (status == kSdkLoginFailed) {
        user().setSdkLoginStatus(kSdkIdle);
        stopSdkLoginTimer();
        LoginLogic::getInstance()->setLoginStatus(kLoginFailed);
    }
}

} // namespace hall
