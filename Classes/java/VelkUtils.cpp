// Stored login information, the credential loaders, payments and the rest of the facade.
#include "java/VelkUtils.h"

#include "app/Startup.h"
#include "app/config/HallConfig.h"
#include "app/config/Settings.h"
#include "app/data/UserData.h"
#include "net/records/Json.h"

#include <eng/base/Log.h>
#include <eng/scene/Director.h>
#include <eng/scene/Scene.h>

#include <voice/VoiceKit.h>

#include <charconv>
#include <limits>

namespace hall {

namespace {

std::unique_ptr<VelkUtils>& slot() {
    static std::unique_ptr<VelkUtils> instance;
    return instance;
}

PaySelectFactory& paySelectFactory() {
    static PaySelectFactory factory;
    return factory;
}

// The fee text's leading decimal integer; 0 when it has none or it does not fit an int.
int leadingInt(const std::string& text) {
    const std::int64_t value = DecodeJson::toNumber(text);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return 0;
    return static_cast<int>(value);
}

bool hasCredentials(int id, const std::string& account, const std::string& password) {
    return id != 0 && !account.empty() && !password.empty();
}

} // namespace

void setPaySelectFactory(PaySelectFactory factory) { paySelectFactory() = std::move(factory); }

VelkUtils* VelkUtils::getInstance() {
    if (!slot()) slot().reset(new VelkUtils());
    return slot().get();
}

void VelkUtils::desInstance() { slot().reset(); }

VelkUtils::VelkUtils(CppCallJava& java, Settings& settings, UserData& user, std::string lobbyKey)
    : java_(&java), settings_(&settings), user_(&user), lobbyKey_(std::move(lobbyKey)), ownKey_(true) {}

Settings& VelkUtils::settings() { return settings_ ? *settings_ : *Settings::getInstance(); }
UserData& VelkUtils::user() { return user_ ? *user_ : *UserData::getInstance(); }
const std::string& VelkUtils::lobbyKey() { return ownKey_ ? lobbyKey_ : HallConfig::current().lobbyKey; }

void VelkUtils::myGameInit() { startup::myGameInit(); }
void VelkUtils::exitGame() { startup::exitGame(); }

// --- stored login information ---

void VelkUtils::saveUserInfoToFile(int userId, const std::string& account, const std::string& password) {
    const std::optional<std::string> stored = stored_login::encipher({userId, account, password}, lobbyKey());
    if (!stored) {
        // The earlier record stays as it is; the line names no value.
        eng::logWarning("login information not stored: it does not fit 512 bytes, or the lobby key is unusable");
        return;
    }
    java().saveLoginInfo(*stored);
}

std::optional<LoginInfo> VelkUtils::readStoredLogin() {
    if (java().hasJiami() == 1) return stored_login::decipher(java().getLoginJiamiInfo(), lobbyKey());
    const std::string plain = java().getLoginInfo();
    if (plain.empty()) return std::nullopt;
    return stored_login::parse(plain);
}

bool VelkUtils::loadCredentials() {
    Settings& prefs = settings();
    UserData& data = user();
    if (!hasCredentials(prefs.getUserId(), prefs.getUserAccout(), prefs.getUserPwd())) {
        const std::optional<LoginInfo> stored = readStoredLogin();
        if (!stored || !hasCredentials(stored->userId, stored->account, stored->password)) {
            prefs.setUserId(0);
            prefs.setUserAccout("");
            prefs.setUserPwd("");
            return false;
        }
        prefs.setUserId(stored->userId);
        prefs.setUserAccout(stored->account);
        prefs.setUserPwd(stored->password);
    }
    data.setId(static_cast<unsigned>(prefs.getUserId()));
    data.setAccount(prefs.getUserAccout());
    data.setPassWord(prefs.getUserPwd());
    return true;
}

int VelkUtils::getUserInfoFromFile() { return loadCredentials() ? kAccountFound : kAccountMissing; }

int VelkUtils::getYKInfoFromFile() { return loadCredentials() ? kVisitorFound : kVisitorMissing; }

int VelkUtils::getDefaultLoginType() {
    Settings& prefs = settings();
    UserData& data = user();
    data.setId(0);
    data.setAccount("");
    data.setPassWord("");
    if (prefs.getUserId() != 0 && !prefs.getUserAccout().empty()) {
        data.setId(static_cast<unsigned>(prefs.getUserId()));
        data.setAccount(prefs.getUserAccout());
        data.setPassWord(prefs.getUserPwd());
    }
    if (const std::optional<LoginInfo> stored = readStoredLogin();
        stored && stored->userId != 0 && !stored->account.empty()) {
        prefs.setUserId(stored->userId);
        prefs.setUserAccout(stored->account);
        prefs.setUserPwd(stored->password);
        data.setId(static_cast<unsigned>(stored->userId));
        data.setAccount(stored->account);
        data.setPassWord(stored->password);
    }
    const std::string account = data.getAccount();
    if (account.find("qf") != std::string::npos) return kVisitorAccount;
    return account.empty() ? kNoAccount : kRealAccount;
}

// --- payments ---

void VelkUtils::velkPay(int kind, int goods, int first, int second, const std::string& fee) {
    if (java().getNeedSdkLogin() == 1 && user().getSdkLoginType() == kSdkLoginVisitor) {
        java().visitorUserLogin("");
        return;
    }
    if (java().getNeedStringFee() != 0)
        java().thirdPay(kind, goods, first, second, 0, fee);
    else
        java().thirdPay(kind, goods, first, second, leadingInt(fee), "");
}

void VelkUtils::velkCommonPay(int kind, int goods, int first, int second, const std::string& fee) {
    java().thirdPay(kind, goods, first, second, leadingInt(fee), "");
}

// --- voice, camera, nickname, pay choice ---

bool VelkUtils::startRecoder() {
    VoiceKit::VKPlatform::getSingletonPtr()->getToolManager()->startRecord();
    return true;
}

bool VelkUtils::stopRecoder() { return VoiceKit::VKPlatform::getSingletonPtr()->getToolManager()->stopRecord(); }

void VelkUtils::openNativeCamera() { java().openNativeCamera(static_cast<int>(user().getId())); }

void VelkUtils::setKorsaNickName() { user().setNickname(java().getDeviceName()); }

void VelkUtils::displayIosPaySelect(const std::string& text, int first, int second, int third,
                                    const std::vector<int>& items, int last) {
    eng::Scene* scene = eng::Director::instance().getRunningScene();
    if (!scene || scene->getChildByTag(kPaySelectTag) || !paySelectFactory()) return;
    PaySelectLayer* layer = paySelectFactory()();
    if (!layer || !layer->node()) return;
    scene->addChild(layer->node(), 1000, kPaySelectTag);
    layer->setPayInfo(text, first, second, third);
    layer->setPayItem(std::vector<int>(items), last);
}

} // namespace hall
