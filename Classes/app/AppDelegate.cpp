// Launch: the design resolution, the frame interval, the resource folder, the text table and the first scene.
#include "app/AppDelegate.h"

#include "app/StartScene.h"
#include "app/Texts.h"

#include <eng/base/Log.h>
#include <eng/platform/FileUtils.h>
#include <eng/platform/GLView.h>
#include <eng/scene/Director.h>

namespace hall {

namespace {

// Fitted to the screen's width; screens flatter than 450/800 (0.5625) are stretched to fill instead.
constexpr eng::Size kDesignSize{800, 450};
constexpr double kFrameInterval = 1.0 / 30;
constexpr const char* kResourceFolder = "480x800";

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
    loadTexts();
    director.runWithScene(StartScene::create());
    return true;
}

void AppDelegate::applicationDidEnterBackground() { eng::Director::instance().stopAnimation(); }

void AppDelegate::applicationWillEnterForeground() { eng::Director::instance().startAnimation(); }

} // namespace hall
