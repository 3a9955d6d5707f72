// The start-up and exit sequences.
#include "app/Startup.h"

#include "app/Texts.h"
#include "app/config/HallConfig.h"
#include "app/config/MyGameConfig.h"
#include "app/config/Settings.h"
#include "app/data/DataStatistics.h"
#include "app/nav/EventController.h"
#include "app/nav/Seams.h"
#include "net/hub/MsgControl.h"

#include <eng/base/Log.h>
#include <eng/platform/FileUtils.h>
#include <eng/scene/Director.h>

namespace hall::startup {

namespace {

// Starts the services, configures the voice kit and ends the game, mostly through hooks in
// seams(). HallConfig must be set beforehand, since both myGameInit and configureVoiceKit read
// HallConfig::current(). The flag voiceShutDown ties the last two steps together: configuring
// clears it and exiting sets it.
constexpr const char* kTextTable = "strings.xml";
constexpr const char* kVoiceFolder = "voice";

// The voice kit's settings by number.
enum VoiceSettingId { kAppId = 0, kServers = 1, kFolder = 2, kTestMode = 3, kUploadMode = 4, kAutoPlay = 10 };

bool voiceShutDown = false;

// Calling an empty std::function throws, so a hook nobody has set is skipped here.
void call(const std::function<void()>& hook) {
    if (hook) hook();
}

} // namespace

void myGameInit() {
    loadTexts(kTextTable);
    const Seams& links = seams();
    // Without an edition hook the struct's defaults apply, and their release mode 1 selects the
    // release hosts.
    MyGameConfig::getInstance()->setMyGameConfig(links.phone.edition ? links.phone.edition() : Edition{},
                                                 HallConfig::current());
    Settings::getInstance()->init();
    call(links.connections.initialization);
    call(links.connections.startSendTimer);
    call(links.services.initDBMsgLogic);
    EventController::getInstance()->startEventTimer();
    MsgControl::getInstance()->startControlTimer();
    call(links.services.initMsgReceiver);
    DataStatistics::getInstance()->init();
}

void configureVoiceKit() {
    const VoiceCalls& voice = seams().voice;
    if (voice.setConfig) {
        voice.setConfig(kAppId, HallConfig::current().voiceAppId);
        voice.setConfig(kFolder, eng::FileUtils::instance().getWritablePath() + kVoiceFolder);
        voice.setConfig(kTestMode, false);
        voice.setConfig(kServers, std::vector<std::string>{"0x001"});
        voice.setConfig(kUploadMode, std::string("1"));
        voice.setConfig(kAutoPlay, true);
    }
    call(voice.init);
    voiceShutDown = false;
}

void exitGame() {
    if (!voiceShutDown) {
        // Set before the hook runs, so a hook that throws or leads back into exitGame is not
        // called a second time.
        voiceShutDown = true;
        call(seams().voice.destory);
    }
    call(seams().phone.recycle);
    eng::Director::instance().end();
}

} // namespace hall::startup
