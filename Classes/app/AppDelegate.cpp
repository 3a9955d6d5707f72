// Launch: the design resolution, the frame interval, the resource folder, and a placeholder first scene.
#include "app/AppDelegate.h"

#include <eng/base/Log.h>
#include <eng/platform/FileUtils.h>
#include <eng/platform/GLView.h>
#include <eng/scene/Director.h>
#include <eng/scene/Scene.h>
#include <eng/text/Label.h>

namespace hall {

namespace {

// Fitted to the screen's width; screens flatter than 450/800 (0.5625) are stretched to fill instead.
constexpr eng::Size kDesignSize{800, 450};
constexpr double kFrameInterval = 1.0 / 30;
constexpr const char* kResourceFolder = "480x800";

// The placeholder first scene until the login scene exists: felt colour and the hall's name.
constexpr eng::Color4B kFeltJade{18, 88, 66, 255};
constexpr eng::Color3B kTrimGold{232, 196, 110};
constexpr const char* kTitleText = "麻将游戏大厅";
constexpr float kTitleFontSize = 48;

eng::RefPtr<eng::Scene> makeTitleScene() {
    auto scene = eng::Scene::create();
    const eng::Size size = eng::Director::instance().getVisibleSize();
    const eng::Vec2 origin = eng::Director::instance().getVisibleOrigin();
    auto felt = eng::LayerColor::create(kFeltJade, size.width, size.height);
    felt->setPosition(origin);
    scene->addChild(felt);
    auto title = eng::Label::create(kTitleText, eng::Label::kDefaultFontName, kTitleFontSize);
    title->setColor(kTrimGold);
    title->setPosition(origin.x + size.width / 2, origin.y + size.height / 2);
    scene->addChild(title);
    return scene;
}

} // namespace

AppDelegate::~AppDelegate() = default;

bool AppDelegate::applicationDidFinishLaunching() {
    eng::Director& director = eng::Director::instance();
    eng::GLView* view = director.getOpenGLView();
    if (!view) {
        eng::logError("the platform opened no view to draw on");
        return false;
    }
    view->setDesignResolutionSize(kDesignSize.width, kDesignSize.height,
                                  eng::GLView::widthOrStretch(view->getFrameSize(), kDesignSize));
    director.setAnimationInterval(kFrameInterval);
    eng::FileUtils::instance().addSearchPath(kResourceFolder);
    director.runWithScene(makeTitleScene());
    return true;
}

void AppDelegate::applicationDidEnterBackground() { eng::Director::instance().stopAnimation(); }

void AppDelegate::applicationWillEnterForeground() { eng::Director::instance().startAnimation(); }

} // namespace hall
