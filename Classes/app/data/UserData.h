// The one in-memory record of the logged-in player and the login session: identity, money, props, VIP state, the
// partner-SDK login state, the update offer, lobby flags and marks, the phone contacts the Java side hands over and
// the live lobby layer. The login exchange and the lobby answers fill it; nothing here is persisted (preferences and
// the stored login information keep what survives a restart). Also the amount displays used across the hall.
#pragma once

#include "net/records/lobby/DailyAward.h"
#include "net/records/lobby/LobbyStatus.h"
#include "net/records/lobby/OtherMessage.h"
#include "net/records/lobby/Session.h"
#include "net/records/lobby/SystemPost.h"
#include "net/records/lobby/UserInfo.h"
#include "net/records/rewards/Tasks.h"
#include "net/records/shop/DailyDiscount.h"
#include "net/records/shop/GemPackages.h"
#include "utils/Property.h"

#include <eng/base/Color.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace hall {

class LobbyLayer;

// One phone contact pushed by the Java side.
class Contact {
public:
    Contact(std::string name, std::string phone) : name_(std::move(name)), phone_(std::move(phone)) {}
    const std::string& getName() const { return name_; }
    void setName(std::string value) { name_ = std::move(value); }
    const std::string& getPhone() const { return phone_; }
    void setPhone(std::string value) { phone_ = std::move(value); }

private:
    std::string name_;
    std::string phone_;
};

class UserData {
public:
    static UserData* getInstance();
    // Destroys the record and everything it owns; the next getInstance builds a fresh one.
    static void desInstance();

    UserData() = default;
    virtual ~UserData() = default;
    UserData(const UserData&) = delete;
    UserData& operator=(const UserData&) = delete;

    HALL_PROPERTY(int, Gender, 1)
    HALL_PROPERTY(int, Gem, 0)
    // Gold, the betting currency; setting it also rewrites its display text.
    virtual long long getGold() { return Gold_; }
    virtual void setGold(long long value);
    HALL_PROPERTY(std::string, GoldDisplay, {})
    HALL_PROPERTY(int, Daoju_qt, 0)
    HALL_PROPERTY(int, Daoju_sp, 0)
    HALL_PROPERTY(int, Daoju_ts, 0)
    HALL_PROPERTY(int, Daoju_zd, 0)
    HALL_PROPERTY(int, Daoju_hp, 0)
    HALL_PROPERTY(int, Ticket, 0)
    HALL_PROPERTY(unsigned, Id, 0)
    HALL_PROPERTY(std::string, Account, {})
    HALL_PROPERTY(std::string, PassWord, {}) // memory only, for the next login
    HALL_PROPERTY(std::string, Session, {})
    HALL_PROPERTY(std::string, Nickname, {})
    HALL_PROPERTY(int, SysFaceID, 0) // the built-in head picture's number
    HALL_PROPERTY(int, byRegisterUser, 0)
    HALL_PROPERTY(bool, SdkLoginAccount, false)
    // 0 none, 1 login finished, 2 login failed, 3 show the re-login view, 4 SDK initialised.
    HALL_PROPERTY(int, SdkLoginStatus, 0)
    // How the next login is made: 0 plain entry, 1 partner SDK, 2 account switch, 3 partner binding, 4 visitor.
    HALL_PROPERTY(int, SdkLoginType, 0)
    HALL_PROPERTY(std::string, SdkLongAccount, {})
    HALL_PROPERTY(bool, LoginSceneFlag, false)
    HALL_PROPERTY(int, IsPopHinit, 0) // the login answer's pop-up hint flag
    HALL_PROPERTY(int, SdkUserId, 0)
    HALL_PROPERTY(std::string, SdkUserName, {})
    HALL_PROPERTY(std::string, SdkDesc, {})
    HALL_PROPERTY(std::string, SdkTimestamp, {})
    HALL_PROPERTY(std::string, SdkSign, {})
    HALL_PROPERTY(std::string, SdkAmounts, {})
    HALL_PROPERTY(std::string, SdkCBData, {})
    HALL_PROPERTY(int, Count, 0)
    HALL_PROPERTY(bool, SwitchAccount, false)
    HALL_PROPERTY(bool, DefaultLoginPwd, false)
    HALL_PROPERTY(std::string, TempAccount, {})
    HALL_PROPERTY(std::string, TempPassWord, {})
    HALL_PROPERTY(bool, LobMsgNew, false)
    HALL_PROPERTY(int, LobFriendNew, 0)
    HALL_PROPERTY(int, LobCurPage, 1)
    HALL_PROPERTY(int, SpeakerPrice, 50000)
    HALL_PROPERTY(bool, InitSession, false)
    HALL_PROPERTY(int, ShowSpecial, 0)
    HALL_PROPERTY(bool, HasSpecialFile, false)
    HALL_PROPERTY(bool, FirstLobby, true)
    HALL_PROPERTY(bool, HasNotice, false)
    HALL_PROPERTY(bool, HasPopBing, false) // the lobby showed its account-binding popup
    HALL_PROPERTY(int, IsDownSpecalRes, 0) // the login answer's special-resource word
    HALL_PROPERTY(int, LoginType, 0)
    HALL_PROPERTY(int, NewUser, 0)
    HALL_PROPERTY(std::string, FBID, {})
    HALL_PROPERTY(std::string, FBName, {})
    HALL_PROPERTY(std::string, FBUserName, {})
    HALL_PROPERTY(std::string, FBCity, {})
    HALL_PROPERTY(bool, isGetFBChange, false)
    HALL_PROPERTY(int, GameUpdateFlag, 0) // 0 none, 1 optional, 2 forced
    HALL_PROPERTY(std::string, NewVersion, {})
    HALL_PROPERTY(std::string, NewVerDesp, {})
    HALL_PROPERTY(std::string, NewVerUrl, {})
    HALL_PROPERTY(int, NewVerSize, 0)
    HALL_PROPERTY(int, UpdateState, 0)
    HALL_PROPERTY(std::string, LoginStopMsg, {})
    HALL_PROPERTY(std::string, LoginProhibitMsg, {})
    HALL_PROPERTY(LobbyLayer*, LobbyLayer, nullptr) // not owned: the lobby stores and clears it
    HALL_PROPERTY(bool, HasActReward, false)
    HALL_PROPERTY(bool, HasTaskReward, false)
    HALL_PROPERTY(bool, HasExchangableItem, false)
    HALL_PROPERTY(bool, HasGiftReward, false)
    HALL_PROPERTY(bool, FriendNewItem, false)
    HALL_PROPERTY(bool, HasVipReward, false)
    HALL_PROPERTY(bool, NewHandTeachOver, false)
    HALL_PROPERTY(int, EnterRoomType, 0)
    HALL_PROPERTY(int, EnterRoom, 0)
    HALL_PROPERTY(int, EnterChouMa, 0) // chip level of the room being entered
    HALL_PROPERTY(int, GameCount, 0)
    HALL_PROPERTY(int, GameXLCHCount, 0)
    HALL_PROPERTY(bool, AccelerometerEnable, false)
    HALL_PROPERTY(bool, HasAccelerometer, false)
    HALL_PROPERTY(int, OldUserVip, 0)
    HALL_PROPERTY(int, UserVip, 0)
    HALL_PROPERTY(int, UserVcr, 0)
    // Restricted display mode: on from construction, and nothing in the library turns it off.
    HALL_PROPERTY(bool, isCheck, true)

    // The phone contacts, owned.
    const std::vector<std::unique_ptr<Contact>>& getContacts() const { return contacts_; }
    void clearContacts() { contacts_.clear(); }
    void addContacts(std::unique_ptr<Contact> contact) { contacts_.push_back(std::move(contact)); }

    // The last copies of the lobby records the screens read, kept for the whole process.
    GetUserInfoRsp userInfoRsp;
    OtherMessagePush otherMessagePush; // its head configurations give the head-frame levels
    GetDailyPreRsp dailyPreRsp;
    GetGemPackageRsp gemPackageRsp;
    InitSessionRsp initSessionRsp;
    KeySetRsp keySetRsp;
    DailyAwardPush dailyAwardPush;
    SystemPostPush systemPostPush;
    HiddenTaskPush hiddenTaskPush;
    GetTopListRsp topListRsp;

    // Below 100000 in full with "," groups; then whole 万; from 10^8 whole 亿.
    static std::string getStringDisplayByWanOrYi(long long amount);
    // The short display: one decimal of 万 below 10^7, two of 亿 below 10^10, one above; the letters "w" and "y"
    // only when asked for.
    static std::string getFormatDisplayByWanOrYi(long long amount, bool withUnit);
    // The first head configuration whose range holds the gold gives the level (a negative maximum leaves the top
    // open); none gives 0.
    int getPlayerHeadLvlByGold(long long gold) const { return headLevelByGold(otherMessagePush.headConfigs, gold); }
    static int headLevelByGold(std::span<const HeadConfigItem> ranges, long long gold);
    static eng::Color3B getPlayerNameColorByGoldLvl(int level);
    static eng::Color3B getPlayerNameColorByVipLvl(int level);
    // "%d-%ld" of the user id and the time in seconds, with "-%d" of `suffix` unless it is -1.
    static std::string getOrderIDByUserID(int userId, int suffix);
    void addUserGameCount(int count) { GameCount_ += count; }

private:
    long long Gold_ = 0;
    std::vector<std::unique_ptr<Contact>> contacts_;
};

} // namespace hall
