// The scene between the start screen and the lobby: a background, a loading animation and a caption whose dots
// cycle, the binary login started at once and its status polled every 2 s. Success preloads the lobby's sheets and
// animations and enters the lobby; a forced update shows the new version's text and then the download view; a
// failure shows its message and leaves the hall, a wrong password reopens the account dialog. A login that stays
// unanswered (a silent server, a refused connection) ends in the failure message after a limit.
#pragma once

#include "lobby/login/LoginRoad.h"

#include <eng/input/EventDispatcher.h>
#include <eng/render/Texture2D.h>
#include <eng/scene/Scene.h>

#include <array>

namespace hall {

class LoginLoadingLayer : public eng::Layer {
public:
    enum class Tag : int {
        Version = 0,
        Background = 100,
        Animation = 103,
        Caption = 104,
        FirstDot = 105, // 105, 106, 107
        BarFrame = 117,
        BarFill = 118,
        BarTimer = 119,
        SizeCaption = 121,
        SizeLabel = 122,
        ProgressCaption = 123,
        ProgressLabel = 124,
        CancelUpdate = 125,
        AccountDialog = 127,
    };
    enum class Z : int { Background = 100, Update = 101, Bar = 102, Caption = 103, Top = 1000 };

    static constexpr float kPollInterval = 2.0f;
    static constexpr float kCaptionInterval = 0.4f;
    static constexpr float kUpdateInterval = 0.1f;
    static constexpr float kRaiseTime = 0.4f;

    // The lobby's sprite sheets and animation descriptions, preloaded after a successful login.
    static constexpr std::array<const char*, 15> asyncRes{"weixin",
                                                          "shopAndVip",
                                                          "setting_new_texture",
                                                          "exchange_new_texture",
                                                          "friend_new_texture",
                                                          "reward_new_texture",
                                                          "profile_new_texture",
                                                          "com_dialog_new_texture",
                                                          "com_res",
                                                          "com_icon",
                                                          "lobby_menu",
                                                          "lobby_room",
                                                          "chatEmojiRes",
                                                          "login_reward",
                                                          "discount_texture"};
    static constexpr std::array<const char*, 3> asyncActionRes{"action/DrawLotsAction/draw_lots_anim",
                                                               "action/xrdbAction/lobby_xrdb_menu",
                                                               "action/game_loading/game_loading"};
    // The sheets the scene itself draws from, loaded at once.
    static constexpr std::array<const char*, 5> syncRes{"setting_new_texture", "login_new_texture",
                                                        "friend_new_texture", "com_new_res_texture",
                                                        "com_dialog_new_texture"};

    // Marks the next lobby entry as the first and makes a scene holding a new layer.
    static eng::RefPtr<eng::Scene> createScene();
    static eng::RefPtr<LoginLoadingLayer> create() { return eng::make<LoginLoadingLayer>(); }
    ~LoginLoadingLayer() override;

    bool init() override;
    // The status poll.
    void update(float dt) override;
    void onKeyPressed(eng::KeyCode) override {}
    void onKeyReleased(eng::KeyCode key) override;

    void beginLoginGame();
    void loginGameFinish();
    void loadGameRes();
    void loadCallBack(eng::Texture2D* texture);
    void loginStopAnimation();
    void loginStopCallBack();
    void startUpdateView();
    void runUpdateTimer(float dt);
    void loginMenuYes(eng::Ref* sender);
    void initLoadingLabel(float dt);
    void startLoginAnim();
    void releaseLoginAnim();

    int loadedCount() const { return loadCount_; }
    // Seconds the poll has seen the login still waiting.
    float waitedSeconds() const { return poll_.waited(); }
    // The wall clock of the poll's give-up (a test's own clock in tests that step time).
    void setPollClock(LoginPoll::Clock clock) { poll_ = LoginPoll(std::move(clock)); }

private:
    void addVersionLabel();
    void addBackground();
    void buildCaption();
    void showMessage(const std::string& text, int tag);
    void stopPoll();
    void buildUpdateView();
    void addProgressRow(const char* caption, const char* font, const char* text, float dy, int captionTag, int labelTag,
                        float labelLift);
    void leaveApp();

    eng::Size visibleSize_;
    eng::Vec2 origin_;
    int loadCount_ = 0;
    int loadTarget_ = 0;
    CaptionDots dots_;
    LoginPoll poll_;
    bool polling_ = false;
};

} // namespace hall
