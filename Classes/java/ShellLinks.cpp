// The shell's hooks for the phone's side and the voice kit, filled when the library loads: edition values, the
// valid-user report, the partner login switch and the recycle request go through the bridge; the voice kit's
// settings, start, pump and shutdown go to the kit, which learns where clips go up and come down from the
// configured picture server.
#include "app/config/MyGameConfig.h"
#include "app/nav/Seams.h"
#include "java/CppCallJava.h"

#include <voice/VoiceKit.h>

namespace hall {

namespace {

VoiceKit::VKPlatform& kit() { return *VoiceKit::VKPlatform::getSingletonPtr(); }

void linkPhone(PhoneCalls& phone) {
    phone.edition = [] {
        CppCallJava& java = *CppCallJava::getInstance();
        Edition edition;
        edition.versionName = java.getVersionName();
        edition.releaseMode = java.getRealseMode();
        edition.platformId = java.getPlatformId();
        edition.projectId = java.getProjectId();
        return edition;
    };
    phone.recordValidUser = [] { CppCallJava::getInstance()->recordValidUser(); };
    phone.getNeedSdkLogin = [] { return CppCallJava::getInstance()->getNeedSdkLogin(); };
    phone.recycle = [] { CppCallJava::getInstance()->recycle(); };
}

void linkVoice(VoiceCalls& voice) {
    voice.setConfig = [](int setting, const VoiceSetting& value) {
        std::visit([setting](const auto& v) { kit().getConfigManager()->setConfig(setting, v); }, value);
    };
    voice.init = [] {
        const MyGameConfig& config = *MyGameConfig::getInstance();
        kit().getConfigManager()->setConfig(VoiceKit::kSettingUploadUrl, config.getUpPicUrl());
        kit().getConfigManager()->setConfig(VoiceKit::kSettingDownloadUrl, config.getDownPicUrl());
        kit().init();
    };
    voice.updateSdk = [](float dt) { kit().updateSdk(dt); };
    voice.destory = [] { kit().destory(); };
}

const bool linked = [] {
    linkPhone(seams().phone);
    linkVoice(seams().voice);
    return true;
}();

} // namespace

} // namespace hall
