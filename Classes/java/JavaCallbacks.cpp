// The reports of the Java side, stored in the player data or handed to the navigator and the lobby.
#include "java/JavaCallbacks.h"

#include "app/config/HallConfig.h"
#include "app/data/UserData.h"
#include "app/nav/EventController.h"
#include "java/CppCallJava.h"
#include "net/hub/MsgControl.h"

#include <eng/base/Log.h>
#include <eng/scene/Director.h>

namespace hall::java_callbacks {

namespace {

// UserData's partner-SDK login states and types.
enum SdkLoginStatus { kLoginFinished = 1, kLoginFailed = 2, kSdkInitialised = 4 };
enum SdkLoginType { kTypeSdk = 1, kTypeSwitch = 2, kTypeBinding = 3 };

UserData& user() { return *UserData::getInstance(); }

template <class F, class... Args>
void callIfSet(const F& hook, const char* what, Args&&... args) {
    if (hook)
        hook(std::forward<Args>(args)...);
    else
        eng::logInfo(std::string("java: ") + what + " has no taker yet");
}

} // namespace

LobbyLinks& lobbyLinks() {
    static LobbyLinks links;
    return links;
}

void displayReLoginView() { EventController::getInstance()->displayReLoginView(); }
void entetDelayLoginScene() { EventController::getInstance()->enterDelayMainScene(); }

void switchLogin() {
    user().setSdkLoginType(kTypeSwitch);
    EventController::getInstance()->enterDelayMainScene();
}

void reLoginGame() { EventController::getInstance()->enterDelayReloginMainScene(); }

void bangVantuLogin() {
    user().setSdkLoginType(kTypeBinding);
    MsgControl::getInstance()->getBindingVantuAccountReq(CppCallJava::getInstance()->getPlatformId(),
                                                         user().getSdkCBData());
}

void loginFinish() { user().setSdkLoginStatus(kLoginFinished); }
void initFinish() { user().setSdkLoginStatus(kSdkInitialised); }
void loginFailed() { user().setSdkLoginStatus(kLoginFailed); }

void loginCallBack(int sdkUserId, const std::string& userName, const std::string& timestamp, const std::string& sign,
                   const std::string& description, const std::string& amounts) {
    UserData& data = user();
    data.setSdkAmounts(amounts);
    data.setSdkDesc(description);
    data.setSdkUserName(userName);
    data.setSdkUserId(sdkUserId);
    data.setSdkTimestamp(timestamp);
    data.setSdkSign(sign);
}

void loginCallBackData(const std::string& callbackData, const std::string& longAccount) {
    user().setSdkCBData(callbackData);
    user().setSdkLongAccount(longAccount);
}

void uploadHeadFinish() {
    if (user().getLobbyLayer()) callIfSet(lobbyLinks().refreshLobbyHead, "the head picture refresh");
}

void exit() { eng::Director::instance().end(); }

void updateState(int state) { user().setUpdateState(state); }

void GetFBUserinfoCallBack(const std::optional<std::string>& id, const std::optional<std::string>& name,
                           const std::optional<std::string>& userName, const std::optional<std::string>& city) {
    UserData& data = user();
    if (id) data.setFBID(*id);
    if (name) data.setFBName(*name);
    if (userName) data.setFBUserName(*userName);
    if (city) data.setFBCity(*city);
}

void clearContact() { user().clearContacts(); }

void pushContact(const std::optional<std::string>& name, const std::optional<std::string>& phone) {
    if (name && phone) user().addContacts(std::make_unique<Contact>(*name, *phone));
}

void updateInviteFriendsCount() { MsgControl::getInstance()->submitTaskDoneReq(kInviteFriendsTask); }

bool getAccelerometerEnable() { return user().getAccelerometerEnable(); }
void setHasAccelerometer() { user().setHasAccelerometer(true); }

std::string getZFSDKBuoSecret() { return HallConfig::current().partnerKey; }

} // namespace hall::java_callbacks
