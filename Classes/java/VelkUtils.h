// The facade through which screens and games reach the phone's side without knowing the bridge: the stored login
// information (written enciphered through Java, read back with fall-backs), payments with the visitor check, the
// partner SDK's login view, voice recording through the voice kit, device, version and edition values, the word
// filter, the clipboard and the camera; and the start-up and exit of the whole hall.
#pragma once

#include "java/CppCallJava.h"
#include "java/StoredLogin.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class Node;
}

namespace hall {

class Settings;
class UserData;

// The store's pay-method choice layer as the facade builds it (the store fills the factory).
class PaySelectLayer {
public:
    virtual ~PaySelectLayer() = default;
    virtual eng::Node* node() = 0;
    virtual void setPayInfo(const std::string& text, int first, int second, int third) = 0;
    virtual void setPayItem(const std::vector<int>& items, int last) = 0;
};
using PaySelectFactory = std::function<PaySelectLayer*()>;
void setPaySelectFactory(PaySelectFactory factory);

class VelkUtils {
public:
    // Login types the loaders answer with (the login request carries them).
    static constexpr int kAccountFound = 2, kAccountMissing = 1;
    static constexpr int kVisitorFound = 5, kVisitorMissing = 4;
    // getDefaultLoginType: no account, a visitor's, a real one.
    static constexpr int kNoAccount = 0, kVisitorAccount = 1, kRealAccount = 2;
    // The partner SDK login type of a visitor (UserData).
    static constexpr int kSdkLoginVisitor = 4;
    static constexpr int kPaySelectTag = 2036;

    // On the process's singletons and the configured lobby key.
    static VelkUtils* getInstance();
    static void desInstance();
    // On collaborators of the caller's (tests).
    VelkUtils(CppCallJava& java, Settings& settings, UserData& user, std::string lobbyKey);

    // Start-up of the shared services, and the one way out of the hall.
    void myGameInit();
    void exitGame();

    // Stores the login information through Java; nothing (and the earlier record kept) when it cannot be built.
    void saveUserInfoToFile(int userId, const std::string& account, const std::string& password);
    int getUserInfoFromFile();
    int getYKInfoFromFile();
    int getDefaultLoginType();

    void velkPay(int kind, int goods, int first, int second, const std::string& fee);
    void velkCommonPay(int kind, int goods, int first, int second, const std::string& fee);
    void loginSdkInit() { java().thirdInit(); }
    void loginSdkView() { java().thirdLogin(""); }

    bool startRecoder();
    bool stopRecoder();
    void saveAudioData(const std::string& text) { java().saveAudioData(text); }
    void playRecoderData(const std::string& text) { java().playRecoderData(text); }
    static std::string getAudioTimeStamp(const std::string& text) { return CppCallJava::getAudioTimeStamp(text); }
    static std::string getAudioInfo(const std::string& text) { return CppCallJava::getAudioInfo(text); }

    std::string getFilterWords(const std::string& text) { return java().getFilterWords(text); }
    std::string getDeviceUUID() { return java().getDeviceUUID(); }
    int getReleaseMode() { return java().getRealseMode(); }
    int getPlatformId() { return java().getPlatformId(); }
    int getProjectId() { return java().getProjectId(); }
    std::string getVersionName() { return java().getVersionName(); }
    void copyRoomNum(int roomNum) { java().copyRoomNum(roomNum); }
    std::string getCopyRoomNum() { return java().getCopyRoomNum(); }
    // The new picture comes back through the Java upload path, so the target and its function are not kept.
    template <class T>
    void openNativeCamera(T* /*target*/, void (T::* /*done*/)()) {
        openNativeCamera();
    }
    void openNativeCamera();
    std::int64_t getFilelastModifiedTime(const std::string& path) { return java().getFilelastModifiedTime(path); }
    void setKorsaNickName();
    void displayIosPaySelect(const std::string& text, int first, int second, int third, const std::vector<int>& items,
                             int last);

private:
    VelkUtils() = default;
    CppCallJava& java() { return java_ ? *java_ : *CppCallJava::getInstance(); }
    Settings& settings();
    UserData& user();
    const std::string& lobbyKey();
    // What Java keeps, enciphered or (older editions) plain.
    std::optional<LoginInfo> readStoredLogin();
    // The shared steps of the two credential loaders.
    bool loadCredentials();

    CppCallJava* java_ = nullptr;
    Settings* settings_ = nullptr;
    UserData* user_ = nullptr;
    std::string lobbyKey_;
    bool ownKey_ = false;
};

} // namespace hall
