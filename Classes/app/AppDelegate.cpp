// Launch, background, foreground and the delegate's end.
#include "app/AppDelegate.h"

#include "app/StartSettings.h"
#include "app/Startup.h"
#include "app/config/HallConfig.h"
#include "app/config/MyGameConfig.h"
#include "app/data/UserData.h"
#include "app/nav/EventController.h"
#include "net/hub/MsgControl.h"

#include <eng/audio/AudioEngine.h>
#include <eng/base/Log.h>
#include <eng/platform/GLView.h>
#include <eng/scene/Director.h>

namespace hall {

namespace {

// Fitted to the screen's width; screens flatter than 450/800 (0.5625) are stretched to fill instead.
constexpr eng::Size kDesignSize{800, 450};
constexpr double kFrameInterval = 1.0 / 30;

void post(const std::string& type, std::uint32_t value) {
    MsgControl::getInstance()->dispatchProtocol(new CCProtocol(kProtocolTyped, type, value));
}

} // namespace

AppDelegate::~AppDelegate() {
    if (pump_) pump_->stopPump();
    pump_.reset();
    try {
        startup::exitGame();
    } catch (...) {
        // Nothing may escape the delegate's end.
    }
}

bool AppDelegate::acceptConfiguration() {
    // The host always hands over the servers' settings (the desktop program those of its practice servers when it
    // is given no --config); a missing or wrong-length key stops the start with a clear line.
    HallConfig::Parsed parsed = HallConfig::parse(startSettings().config);
    if (auto* problems = std::get_if<std::vector<std::string>>(&parsed)) {
        for (const std::string& problem : *problems) eng::logError("the hall cannot start: " + problem);
        return false;
    }
    HallConfig::setCurrent(std::get<HallConfig>(std::move(parsed)));
    return true;
}

bool AppDelegate::setUpScreen() {
    eng::Director& director = eng::Director::instance();
    eng::GLView* view = director.getOpenGLView();
    if (!view) {
        eng::logError("the platform opened no view to draw on");
        return false;
    }
    view->setDesignResolutionSize(kDesignSize.width, kDesignSize.height,
                                  eng::GLView::widthOrStretch(view->getFrameSize(), kDesignSize));
    director.setAnimationInterval(kFrameInterval);
    return true;
}

void AppDelegate::startVoiceKitOnce() {
    if (pump_) return;
    startup::configureVoiceKit();
    pump_ = DispatchMsgNode::create();
    if (pump_ && !pump_->isScheduled()) pump_->startPump();
}

bool AppDelegate::applicationDidFinishLaunching() {
    if (!acceptConfiguration() || !setUpScreen()) return false;
    MyGameConfig::setDefaultResourcePath();
    MyGameConfig::setDownPicPaths();
    startup::myGameInit();
    startVoiceKitOnce();
    // The host asked for the unrestricted screens: the player record's mode goes off through its setter.
    if (!startSettings().restricted) UserData::getInstance()->setisCheck(false);
    EventController::getInstance()->enterLoginScene();
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    post(kNoticeEnterBackground, 0);
    eng::Director::instance().stopAnimation();
    eng::AudioEngine::instance().pauseMusic();
}

void AppDelegate::applicationWillEnterForeground() {
    eng::Director::instance().startAnimation();
    eng::AudioEngine::instance().resumeMusic();
    post(kNoticeEnterForeground, 1);
}

} // namespace hall
