// What the Java side's reports do on the native side: partner-SDK login results and states, account switch and
// re-login, partner-account binding, head-picture upload done, APK update state, social-network profile data, phone
// contacts, the invite task, the accelerometer, the end of the app and the partner key. The exported natives are
// thin entries over these; the desktop stand-in of the phone calls them directly. Main thread.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace hall::java_callbacks {

void displayReLoginView();
void entetDelayLoginScene();
void switchLogin();
void reLoginGame();
void bangVantuLogin();
void loginFinish();
void initFinish();
void loginFailed();
void loginCallBack(int sdkUserId, const std::string& userName, const std::string& timestamp, const std::string& sign,
                   const std::string& description, const std::string& amounts);
void loginCallBackData(const std::string& callbackData, const std::string& longAccount);
void uploadHeadFinish();
void exit();
void updateState(int state);
// Each text that is present replaces the kept one; an absent one leaves it.
void GetFBUserinfoCallBack(const std::optional<std::string>& id, const std::optional<std::string>& name,
                           const std::optional<std::string>& userName, const std::optional<std::string>& city);
void clearContact();
// Adds a contact only when both texts are present.
void pushContact(const std::optional<std::string>& name, const std::optional<std::string>& phone);
void updateInviteFriendsCount();
bool getAccelerometerEnable();
void setHasAccelerometer();
// The configured partner key text (empty when none is configured).
std::string getZFSDKBuoSecret();

// The invite-friends task's number.
inline constexpr int kInviteFriendsTask = 40;

// Where the reports reach the lobby's live layer, which fills this when it is built.
struct LobbyLinks {
    // Reloads the player's head picture on the live lobby layer.
    std::function<void()> refreshLobbyHead;
};
LobbyLinks& lobbyLinks();

} // namespace hall::java_callbacks
