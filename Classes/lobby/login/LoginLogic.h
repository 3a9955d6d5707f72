// The binary login on the login connection: one 397-byte login request (message 1001), built in one of four ways by
// how the player logs in, and the server's replies 1100 to 1114, decoded into the player's data, the room catalogue,
// the preferences and the stored login information. Its one piece of state, the login status, is what the loading
// scene polls to choose the next screen. Main thread only: the builders run from the navigator's event queue, the
// reply handler from the message hub's dispatcher.
#pragma once

#include "net/wire/ByteIo.h"

#include <eng/scene/Node.h>

#include <cstdint>
#include <functional>
#include <string>

namespace hall {

class CCProtocol;
class CppCallJava;
class GameData;
class MsgControl;
class MyGameConfig;
class Settings;
class UserData;
class VelkUtils;

// Outcomes of a login as the loading scene reads them. 3 is never used.
enum LoginStatus : int {
    kLoginWaiting = -1,
    kLoginDone = 0,
    kLoginMustUpdate = 1,
    kLoginFailed = 2,
    kLoginWrongPassword = 4,
    kLoginProhibited = 5,
    kLoginStopped = 6,
};

// Message numbers of the login exchange.
enum LoginMsg : std::uint32_t {
    kMsgLoginRequest = 1001,
    kMsgLoginStopped = 1100,     // service stopped: 128-byte text
    kMsgLoginVersion = 1101,     // update offer: 531-byte version record
    kMsgLoginUser = 1102,        // the player's profile: 87-byte user record
    kMsgLoginFailure = 1103,     // int32 failure code (2: wrong account or password)
    kMsgLoginRooms = 1104,       // n whole 304-byte room records
    kMsgLoginSession = 1105,     // the login itself: 111-byte login record, always last
    kMsgLoginProhibited = 1106,  // account prohibited: 128-byte text
    kMsgLoginSkipGames = 1108,   // 8 bytes, then a JSON array of game ids whose rooms are skipped
    kMsgLoginKept = 1109,        // 44 bytes kept as they are
    kMsgLoginAccount = 1110,     // a new account for this device: 78-byte account record
    kMsgLoginRoomButtons = 1111, // JSON array of the room grid's buttons
    kMsgLoginHiddenGames = 1112, // 8 bytes, then a JSON array of game ids the room grid does not show
    kMsgLoginRestricted = 1113,  // switches on the restricted display mode
    kMsgLoginPrivateRoom = 1114, // int32: the player's open private room
};

// The 397-byte login request and the layouts of the fixed-size replies.
struct LoginWire {
    static constexpr std::size_t kRequestSize = 397;
    static constexpr std::size_t kAccountField = 32;
    static constexpr std::size_t kPasswordField = 33;
    static constexpr std::size_t kTextReplySize = 128; // 1100, 1106
    static constexpr std::size_t kVersionSize = 531;   // 1101
    static constexpr std::size_t kUserSize = 87;       // 1102
    static constexpr std::size_t kFailureSize = 4;     // 1103
    static constexpr std::size_t kSessionSize = 111;   // 1105
    static constexpr std::size_t kKeptSize = 44;       // 1109
    static constexpr std::size_t kAccountSize = 78;    // 1110
    static constexpr std::size_t kJsonAfter = 8;       // 1108, 1112: the array starts here
    static constexpr std::size_t kPrivateRoomSize = 4; // 1114
    static constexpr int kWrongPasswordCode = 2;
};

// What one request carries; the builders fill it from their sources.
struct LoginRequestFields {
    std::uint8_t loginType = 0;
    std::int32_t platformId = 0;
    std::int32_t projectId = 0;
    std::uint32_t userId = 0;
    std::string versionName;
    std::string account;
    std::string password;
    std::string sdkTimestamp; // login type 3 only
    std::string sdkSign;      // login type 3 only
    std::string deviceId;
    std::uint8_t simKind = 0;
    std::uint8_t netKind = 0;

    // The request's bytes: texts zero-padded to their fields (a text as long as its field has no terminator, a
    // longer one is cut).
    net::Bytes write() const;
};

class LoginLogic : public eng::Node {
public:
    // Login types of the request.
    static constexpr std::uint8_t kTypeStoredMissing = 1, kTypeAccount = 2, kTypePartner = 3;
    static constexpr std::uint8_t kTypeVisitorNew = 4, kTypeVisitorStored = 5;

    // Sends one message on the login connection (w0, w1, bytes).
    using Sender = std::function<void(std::uint32_t w0, std::uint32_t w1, const net::Bytes& message)>;

    struct Services {
        UserData* user = nullptr;
        GameData* games = nullptr;
        Settings* settings = nullptr;
        VelkUtils* utils = nullptr;
        CppCallJava* java = nullptr;
        MyGameConfig* config = nullptr;
        MsgControl* hub = nullptr;
        Sender send;
    };

    // The process's instance, on the process's singletons and the connection owner; created on first use with the
    // status waiting, it lives for the whole process.
    static LoginLogic* getInstance();
    // On collaborators of the caller's (tests).
    explicit LoginLogic(Services services);
    ~LoginLogic() override;

    virtual int getLoginStatus() const { return loginStatus_; }
    virtual void setLoginStatus(int status) { loginStatus_ = status; }

    // Registers the reply handler under 1100-1106 and 1108-1114; a second call while registered adds nothing.
    void regMsgCallBack();
    void unRegMsgCallBack();

    // One login request each: an account typed in the account dialog, the partner SDK's login, a visitor, the
    // stored account.
    void beginAccountLogin();
    void autoAccountLogin();
    void beginYKLogin();
    void beginLogin();

    // The hub callback: `node` is the received envelope.
    void loginReviceCallBack(CCProtocol* node);

private:
    // The collaborators: those given, else the process's singletons.
    UserData& user();
    GameData& games();
    Settings& settings();
    VelkUtils& utils();
    CppCallJava& java();
    MyGameConfig& config();
    MsgControl& hub();

    LoginRequestFields commonFields(std::uint8_t loginType);
    // Typed-account and partner builders: a text too long for its field fails the login, nothing is sent.
    bool fitsFields(const LoginRequestFields& fields);
    void send(const LoginRequestFields& fields);

    // Keeps the first `size` bytes of a fixed-size reply and reads the kept copy.
    net::ByteReader kept(std::uint32_t number, net::ByteSpan message, std::size_t size);
    void onStopped(net::ByteSpan message);
    void onVersion(net::ByteSpan message);
    void onUser(net::ByteSpan message);
    void onFailure(net::ByteSpan message);
    void onRooms(net::ByteSpan message);
    void onSession(net::ByteSpan message);
    void onProhibited(net::ByteSpan message);
    void onGameIdList(net::ByteSpan message, bool skip);
    void onKept(net::ByteSpan message);
    void onAccount(net::ByteSpan message);
    void onRoomButtons(net::ByteSpan message);
    void onPrivateRoom(net::ByteSpan message);
    // The account and the user id to the player's data, the preferences and the stored login information.
    void keepAccount(std::uint32_t userId, const std::string& account, const std::string& password);
    void onConnectionLost(CCProtocol* node);

    Services services_;
    int loginStatus_ = kLoginWaiting;
};

} // namespace hall
