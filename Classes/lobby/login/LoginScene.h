// The first screen of the hall: two start pictures in turn (the studio's emblem, then the copyright notice), then,
// by what the edition asks for, the partner SDK's start-up wait, the login view with its buttons (visitor, account,
// QQ, WeChat, exit) or straight on to the login loading scene. Coming back from the settings panel skips the start
// pictures and the automatic partner login.
#pragma once

#include <eng/input/EventDispatcher.h>
#include <eng/scene/Scene.h>

namespace hall {

class LoginScene : public eng::Layer {
public:
    enum class Tag : int {
        StartGround = 100, // the white layers behind the start pictures
        StartPicture = 101,
        Background = 102,
        Logo = 103,
        Menu = 105,
        Exit = 106,
        Account = 107,
        Visitor = 108,
        QQ = 109,
        WeChat = 110,
    };
    enum class Z : int { Ground = 100, Front = 101 };

    // Partner-SDK login status values the Java side writes into the player's data.
    enum SdkStatus : int { kSdkIdle = 0, kSdkLoginDone = 1, kSdkLoginFailed = 2, kSdkInitialised = 4 };
    // beginLoginSdk's kinds.
    enum SdkLoginKind : int { kOwnSdkLogin = 0, kQQLogin = 1, kWeChatLogin = 2 };

    static constexpr float kFadeIn = 1, kLogoStay = 1, kCopyrightStay = 4;
    static constexpr float kPollInterval = 0.1f;
    inline static const char* const kLogoPicture = "tovrl_logo.jpg";
    inline static const char* const kCopyrightPicture = "copyright_info.jpg";

    static eng::RefPtr<eng::Scene> createScene();
    static eng::RefPtr<LoginScene> create() { return eng::make<LoginScene>(); }

    bool init() override;
    void onKeyPressed(eng::KeyCode) override {}
    void onKeyReleased(eng::KeyCode key) override;

    void startInitDetect();
    void startInit(float dt);
    void startInitTimer();
    void stopInitTimer();
    void initLayer();
    void menuCallback(eng::Ref* sender);
    void beginLoginSdk(int type);
    void startLogin(float dt);
    void startSdkLoginTimer();
    void stopSdkLoginTimer();
    void displayLogoView();
    void displayCopyrightInfo();

private:
    // One start picture over a white ground: fades in, stays, then `next`.
    void showStartPicture(const char* file, float stay, void (LoginScene::*next)());
    void addBackgrounds();
    void addButtons();
    void leaveApp();

    eng::Size visibleSize_;
    eng::Vec2 origin_;
};

} // namespace hall
