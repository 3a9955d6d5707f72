// The login exchange: the four request builders and the reply handlers.
#include "lobby/login/LoginLogic.h"

#include "app/config/MyGameConfig.h"
#include "app/config/Settings.h"
#include "app/data/GameData.h"
#include "app/data/UserData.h"
#include "app/nav/Seams.h"
#include "java/CppCallJava.h"
#include "java/VelkUtils.h"
#include "net/hub/MsgControl.h"
#include "net/hub/SocketWrapper.h"
#include "net/records/Json.h"

#include <algorithm>
#include <array>

namespace hall {
namespace {

constexpr std::array kReplyNumbers = {
    kMsgLoginStopped,     kMsgLoginVersion,     kMsgLoginUser,       kMsgLoginFailure,     kMsgLoginRooms,
    kMsgLoginSession,     kMsgLoginProhibited,  kMsgLoginSkipGames,  kMsgLoginKept,        kMsgLoginAccount,
    kMsgLoginRoomButtons, kMsgLoginHiddenGames, kMsgLoginRestricted, kMsgLoginPrivateRoom,
};

// Update flags of the version record: 1 offers the update, 2 and above force it.
constexpr std::uint8_t kUpdateOffered = 1, kUpdateForced = 2;
constexpr std::int32_t kSpecialResources = 1;

// A field filled from the text's first bytes, the rest zero; a text as long as the field has no terminator.
void field(net::ByteWriter& out, std::string_view text, std::size_t size) {
    const std::size_t used = std::min(text.size(), size);
    out.bytes(net::asBytes(text.substr(0, used)));
    out.zeros(size - used);
}

// The message bytes of an envelope (empty when it has none).
net::ByteSpan messageOf(const CCProtocol& node) {
    if (!node.data()) return {};
    return {reinterpret_cast<const std::uint8_t*>(node.data()), node.dataLen()};
}

// The JSON text of a reply: from `offset` to the first zero byte.
std::string_view jsonText(net::ByteSpan message, std::size_t offset) {
    std::string_view text = net::asText(message.subspan(offset));
    return text.substr(0, text.find('\0'));
}

eng::RefPtr<LoginLogic>& slot() {
    static eng::RefPtr<LoginLogic> instance;
    return instance;
}

// The navigator starts the login through its seam once the login connection is up.
[[maybe_unused]] const bool kLinked = [] {
    LoginStarts& login = seams().login;
    login.regMsgCallBack = [] { LoginLogic::getInstance()->regMsgCallBack(); };
    login.beginYKLogin = [] { LoginLogic::getInstance()->beginYKLogin(); };
    login.autoAccountLogin = [] { LoginLogic::getInstance()->autoAccountLogin(); };
    login.beginAccountLogin = [] { LoginLogic::getInstance()->beginAccountLogin(); };
    login.beginLogin = [] { LoginLogic::getInstance()->beginLogin(); };
    return true;
}();

} // namespace

net::Bytes LoginRequestFields::write() const {
    net::ByteWriter out;
    out.i32(0);
    out.i32(1);
    out.zeros(SocketWrapper::kGameRequestHead); // the game request head; no session before the login
    out.u8(loginType);
    out.i32(platformId);
    out.i32(projectId);
    out.u32(userId);
    field(out, versionName, 16);
    field(out, account, LoginWire::kAccountField);
    field(out, password, LoginWire::kPasswordField);
    out.zeros(32);
    field(out, sdkTimestamp, 16);
    field(out, sdkSign, 64);
    field(out, deviceId, 128);
    out.u8(simKind);
    out.u8(netKind);
    out.i32(0);
    out.i32(0);
    return out.take();
}

LoginLogic* LoginLogic::getInstance() {
    // The hub exists before the slot, so that at process end it outlives the instance's registrations.
    MsgControl::getInstance();
    if (!slot()) {
        Services services;
        services.send = [](std::uint32_t w0, std::uint32_t w1, const net::Bytes& message) {
            SocketWrapper::getInstance()->logSendMessage(w0, w1, reinterpret_cast<const char*>(message.data()),
                                                         static_cast<unsigned>(message.size()));
        };
        slot() = eng::RefPtr<LoginLogic>(new LoginLogic(std::move(services)), eng::adopt);
    }
    return slot().get();
}

LoginLogic::LoginLogic(Services services) : services_(std::move(services)) {
    // Listened to for the whole life: a login connection that fails before the outcome fails the login.
    hub().regMsgCallback(kNoticeLoginLost, this, &LoginLogic::onConnectionLost);
}

// Registrations name this target weakly; the hub skips them once it is gone.
LoginLogic::~LoginLogic() = default;

UserData& LoginLogic::user() { return services_.user ? *services_.user : *UserData::getInstance(); }
GameData& LoginLogic::games() { return services_.games ? *services_.games : *GameData::getInstance(); }
Settings& LoginLogic::settings() { return services_.settings ? *services_.settings : *Settings::getInstance(); }
VelkUtils& LoginLogic::utils() { return services_.utils ? *services_.utils : *VelkUtils::getInstance(); }
CppCallJava& LoginLogic::java() { return services_.java ? *services_.java : *CppCallJava::getInstance(); }
MyGameConfig& LoginLogic::config() { return services_.config ? *services_.config : *MyGameConfig::getInstance(); }
MsgControl& LoginLogic::hub() { return services_.hub ? *services_.hub : *MsgControl::getInstance(); }

void LoginLogic::regMsgCallBack() {
    for (std::uint32_t number : kReplyNumbers) hub().regMsgCallback(number, this, &LoginLogic::loginReviceCallBack);
}

void LoginLogic::unRegMsgCallBack() {
    for (std::uint32_t number : kReplyNumbers) hub().unregMsgCallback(number, this, &LoginLogic::loginReviceCallBack);
}

// --- requests ---

LoginRequestFields LoginLogic::commonFields(std::uint8_t loginType) {
    LoginRequestFields fields;
    fields.loginType = loginType;
    fields.platformId = config().getPlatformId();
    fields.projectId = config().getProjectId();
    fields.versionName = config().getVersionName();
    fields.deviceId = utils().getDeviceUUID();
    fields.simKind = static_cast<std::uint8_t>(java().getSimTypeId());
    fields.netKind = static_cast<std::uint8_t>(java().getUseNetType());
    return fields;
}

bool LoginLogic::fitsFields(const LoginRequestFields& fields) {
    if (fields.account.size() > LoginWire::kAccountField || fields.password.size() > LoginWire::kPasswordField) {
        setLoginStatus(kLoginFailed);
        return false;
    }
    return true;
}

void LoginLogic::send(const LoginRequestFields& fields) {
    if (services_.send) services_.send(0, kMsgLoginRequest, fields.write());
}

void LoginLogic::beginAccountLogin() {
    setLoginStatus(kLoginWaiting);
    LoginRequestFields fields = commonFields(kTypeAccount);
    fields.account = user().getTempAccount();
    fields.password = user().getTempPassWord();
    if (fitsFields(fields)) send(fields);
}

void LoginLogic::autoAccountLogin() {
    setLoginStatus(kLoginWaiting);
    LoginRequestFields fields = commonFields(kTypeVisitorStored);
    fields.account = user().getSdkCBData();
    if (fitsFields(fields)) send(fields);
}

void LoginLogic::beginYKLogin() {
    setLoginStatus(kLoginWaiting);
    // The lookup loads the stored visitor credentials into the preferences (or clears them) first.
    LoginRequestFields fields = commonFields(static_cast<std::uint8_t>(utils().getYKInfoFromFile()));
    fields.userId = static_cast<std::uint32_t>(settings().getUserId());
    fields.account = settings().getUserAccout();
    fields.password = settings().getUserPwd();
    send(fields);
}

void LoginLogic::beginLogin() {
    setLoginStatus(kLoginWaiting);
    LoginRequestFields fields = commonFields(static_cast<std::uint8_t>(utils().getUserInfoFromFile()));
    fields.userId = static_cast<std::uint32_t>(settings().getUserId());
    fields.account = settings().getUserAccout();
    fields.password = settings().getUserPwd();
    if (fields.loginType == kTypePartner) {
        fields.sdkTimestamp = user().getSdkTimestamp();
        fields.sdkSign = user().getSdkSign();
    }
    send(fields);
}

// --- replies ---

void LoginLogic::loginReviceCallBack(CCProtocol* node) {
    if (!node) return;
    const net::ByteSpan message = messageOf(*node);
    switch (node->w1()) {
    case kMsgLoginStopped:
        return onStopped(message);
    case kMsgLoginVersion:
        return onVersion(message);
    case kMsgLoginUser:
        return onUser(message);
    case kMsgLoginFailure:
        return onFailure(message);
    case kMsgLoginRooms:
        return onRooms(message);
    case kMsgLoginSession:
        return onSession(message);
    case kMsgLoginProhibited:
        return onProhibited(message);
    case kMsgLoginSkipGames:
        return onGameIdList(message, true);
    case kMsgLoginKept:
        return onKept(message);
    case kMsgLoginAccount:
        return onAccount(message);
    case kMsgLoginRoomButtons:
        return onRoomButtons(message);
    case kMsgLoginHiddenGames:
        return onGameIdList(message, false);
    case kMsgLoginRestricted:
        return user().setisCheck(true);
    case kMsgLoginPrivateRoom:
        return onPrivateRoom(message);
    default:
        return;
    }
}

// Each fixed-size reply is kept whole in the room catalogue and read back from the kept copy; a shorter one is
// dropped, so no field is ever filled from beyond the message.
net::ByteReader LoginLogic::kept(std::uint32_t number, net::ByteSpan message, std::size_t size) {
    games().keepReply(static_cast<int>(number), message.first(size));
    return net::ByteReader(games().getReply(static_cast<int>(number)).first(size));
}

void LoginLogic::onStopped(net::ByteSpan message) {
    if (message.size() < LoginWire::kTextReplySize) return;
    net::ByteReader in = kept(kMsgLoginStopped, message, LoginWire::kTextReplySize);
    user().setLoginStopMsg(in.text(LoginWire::kTextReplySize));
    setLoginStatus(kLoginStopped);
}

void LoginLogic::onVersion(net::ByteSpan message) {
    if (message.size() < LoginWire::kVersionSize) return;
    net::ByteReader in = kept(kMsgLoginVersion, message, LoginWire::kVersionSize);
    const std::uint8_t flag = in.u8();
    user().setNewVersion(in.text(16));
    user().setNewVerDesp(in.text(255));
    user().setNewVerUrl(in.text(259));
    if (flag == kUpdateOffered) {
        user().setGameUpdateFlag(kUpdateOffered);
    } else if (flag >= kUpdateForced) {
        user().setGameUpdateFlag(kUpdateForced);
        setLoginStatus(kLoginMustUpdate);
    }
}

void LoginLogic::onUser(net::ByteSpan message) {
    if (message.size() < LoginWire::kUserSize) return;
    net::ByteReader in = kept(kMsgLoginUser, message, LoginWire::kUserSize);
    UserData& player = user();
    player.setId(in.u32());
    player.setNickname(in.text(32));
    player.setGender(in.u8());
    player.setSysFaceID(in.i32());
    in.skip(8);
    player.setGem(in.i32());
    player.setGold(in.i64());
    player.setTicket(in.i32());
    player.setGameCount(in.i32());
    in.skip(8);
    player.setNewHandTeachOver(in.u8() != 0);
    player.setbyRegisterUser(in.u8());
    player.setGameXLCHCount(in.i32());
    games().setSiRenRoomId(0);
}

void LoginLogic::onFailure(net::ByteSpan message) {
    if (message.size() < LoginWire::kFailureSize) return;
    net::ByteReader in = kept(kMsgLoginFailure, message, LoginWire::kFailureSize);
    setLoginStatus(in.i32() == LoginWire::kWrongPasswordCode ? kLoginWrongPassword : kLoginFailed);
}

void LoginLogic::onRooms(net::ByteSpan message) {
    // Whole records only; a partial one at the end is ignored.
    const std::size_t count = message.size() / GameRoomInfo::kSize;
    for (std::size_t i = 0; i < count; ++i)
        if (std::optional<GameRoomInfo> room =
                GameRoomInfo::read(message.subspan(i * GameRoomInfo::kSize, GameRoomInfo::kSize)))
            games().addRoomInfo(*room);
}

void LoginLogic::onSession(net::ByteSpan message) {
    // A short login record is no login: the outcome stays open.
    if (message.size() < LoginWire::kSessionSize) return;
    net::ByteReader in = kept(kMsgLoginSession, message, LoginWire::kSessionSize);
    const std::uint32_t userId = in.u32();
    const std::string session = in.text(SocketWrapper::kSessionField);
    const std::string account = in.text(LoginWire::kAccountField);
    const std::string password = in.text(LoginWire::kPasswordField);
    const std::uint8_t popHint = in.u8();
    const std::int32_t special = in.i32();
    UserData& player = user();
    player.setSession(session);
    player.setId(userId);
    player.setAccount(account);
    player.setPassWord(password);
    player.setIsPopHinit(popHint);
    player.setIsDownSpecalRes(special == kSpecialResources ? 1 : 0);
    keepAccount(player.getId(), player.getAccount(), player.getPassWord());
    setLoginStatus(kLoginDone);
    unRegMsgCallBack();
}

void LoginLogic::onProhibited(net::ByteSpan message) {
    if (message.size() < LoginWire::kTextReplySize) return;
    net::ByteReader in = kept(kMsgLoginProhibited, message, LoginWire::kTextReplySize);
    user().setLoginProhibitMsg(in.text(LoginWire::kTextReplySize));
    setLoginStatus(kLoginProhibited);
}

void LoginLogic::onGameIdList(net::ByteSpan message, bool skip) {
    if (message.size() <= LoginWire::kJsonAfter) return;
    json::Owned list = json::parse(jsonText(message, LoginWire::kJsonAfter));
    if (!list || !cJSON_IsArray(list.get())) return;
    const cJSON* item = nullptr;
    cJSON_ArrayForEach(item, list.get()) {
        if (!cJSON_IsNumber(item)) continue;
        if (skip)
            games().addSkipGameID(item->valueint);
        else
            games().addNoshowGameID(item->valueint);
    }
}

void LoginLogic::onKept(net::ByteSpan message) {
    if (message.size() < LoginWire::kKeptSize) return;
    kept(kMsgLoginKept, message, LoginWire::kKeptSize);
}

void LoginLogic::onAccount(net::ByteSpan message) {
    if (message.size() < LoginWire::kAccountSize) return;
    net::ByteReader in = kept(kMsgLoginAccount, message, LoginWire::kAccountSize);
    in.skip(8);
    const std::uint32_t userId = in.u32();
    const std::string account = in.text(LoginWire::kAccountField);
    const std::string password = in.text(LoginWire::kPasswordField);
    UserData& player = user();
    player.setId(userId);
    player.setAccount(account);
    player.setPassWord(password);
    keepAccount(player.getId(), player.getAccount(), player.getPassWord());
}

void LoginLogic::keepAccount(std::uint32_t userId, const std::string& account, const std::string& password) {
    settings().setUserId(static_cast<int>(userId));
    settings().setUserAccout(account);
    settings().setUserPwd(password);
    utils().saveUserInfoToFile(static_cast<int>(userId), account, password);
}

void LoginLogic::onRoomButtons(net::ByteSpan message) {
    if (message.empty()) return;
    json::Owned list = json::parse(jsonText(message, 0));
    if (!list || !cJSON_IsArray(list.get())) return; // the old list stays
    games().cleanIconList();
    const cJSON* item = nullptr;
    cJSON_ArrayForEach(item, list.get()) {
        if (!cJSON_IsObject(item)) continue;
        auto icon = std::make_unique<GameRoomIcon>();
        icon->setRoomSort(DecodeJson::jsonGetInt(item, "sort"));
        icon->setRoomId(DecodeJson::jsonGetInt(item, "id"));
        icon->setRoomIsOpen(DecodeJson::jsonGetBool(item, "open"));
        icon->setRoomIsAdd(DecodeJson::jsonGetBool(item, "add"));
        icon->setRoomIsHot(DecodeJson::jsonGetBool(item, "hot"));
        icon->setRoomIsRec(DecodeJson::jsonGetBool(item, "rec"));
        games().pushIconItem(std::move(icon));
    }
}

void LoginLogic::onPrivateRoom(net::ByteSpan message) {
    if (message.size() < LoginWire::kPrivateRoomSize) return;
    net::ByteReader in(message.first(LoginWire::kPrivateRoomSize));
    games().setSiRenRoomId(in.i32());
}

void LoginLogic::onConnectionLost(CCProtocol*) {
    // Only a login still waiting fails: an outcome already reached (a wrong password, a forced update, the login
    // itself) stays what it is when the server then closes.
    if (getLoginStatus() == kLoginWaiting) setLoginStatus(kLoginFailed);
}

} // namespace hall
