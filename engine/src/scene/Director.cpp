// The director: the scene stack with its changes applied once a frame, the order of a frame, and reset for tests.
#include <eng/scene/Director.h>

#include <eng/action/Action.h>
#include <eng/input/EventDispatcher.h>
#include <eng/platform/GLView.h>
#include <eng/render/Renderer.h>
#include <eng/scene/Scene.h>
#include <eng/scene/Scheduler.h>

#include <algorithm>

namespace eng {

namespace {
constexpr Color4F kClearColor{0, 0, 0, 1};
} // namespace

Director& Director::instance() {
    // Never destroyed: nodes held by other singletons may be released during static destruction and still reach
    // the scheduler through here.
    static Director* director = new Director;
    return *director;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()), actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()) {}

Director::~Director() = default;

void Director::setOpenGLView(GLView* view) { view_ = view; }

void Director::setRenderer(std::unique_ptr<Renderer> renderer) { renderer_ = std::move(renderer); }

bool Director::isIdle() const { return !runningScene_ && !nextScene_ && sceneStack_.empty(); }

void Director::runWithScene(RefPtr<Scene> scene) {
    if (!scene) return;
    if (!isIdle()) {
        replaceScene(std::move(scene));
        return;
    }
    sceneStack_.push_back(scene);
    runningScene_ = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(RefPtr<Scene> scene) {
    if (!scene) return;
    if (isIdle()) {
        runWithScene(std::move(scene));
        return;
    }
    // After the last scene was popped the stack is empty while that scene is still shown.
    if (sceneStack_.empty()) {
        sceneStack_.push_back(scene);
    } else {
        sceneStack_.back() = scene;
    }
    nextScene_ = std::move(scene);
}

void Director::pushScene(RefPtr<Scene> scene) {
    if (!scene) return;
    if (isIdle()) {
        runWithScene(std::move(scene));
        return;
    }
    sceneStack_.push_back(scene);
    nextScene_ = std::move(scene);
}

void Director::popScene() {
    if (sceneStack_.empty()) return;
    sceneStack_.pop_back();
    if (sceneStack_.empty()) {
        nextScene_ = nullptr; // a scene pushed or replaced in this frame does not come in either
        end();
        return;
    }
    nextScene_ = sceneStack_.back();
}

Scene* Director::getRunningScene() const { return runningScene_.get(); }

void Director::setAnimationInterval(double seconds) {
    if (seconds > 0) animationInterval_ = seconds;
}

void Director::pause() { paused_ = true; }
void Director::resume() { paused_ = false; }

void Director::setNextScene() {
    // Held until the switch is done: the old scene's exit hooks may drop the last other reference.
    RefPtr<Scene> old = runningScene_;
    RefPtr<Scene> next = std::move(nextScene_);
    if (old && old != next) {
        old->onExitTransitionDidStart();
        old->onExit();
        // A scene still on the stack (covered by a push) keeps its timers and actions for when it comes back.
        if (std::find(sceneStack_.begin(), sceneStack_.end(), old) == sceneStack_.end()) old->cleanup();
    }
    runningScene_ = next;
    if (next && next != old) {
        next->onEnter();
        next->onEnterTransitionDidFinish();
    }
}

void Director::mainLoop(float dt) {
    if (dt < 0) dt = 0;
    if (!animating_) {
        scheduler_->runMainThreadQueue();
        AutoreleasePool::drain();
        return;
    }
    ++totalFrames_;
    elapsed_ += dt;
    if (paused_) {
        scheduler_->runMainThreadQueue();
    } else {
        scheduler_->update(dt);
        actionManager_->update(dt * scheduler_->getTimeScale());
    }
    if (nextScene_) setNextScene();
    drawScene(drawsPixels_);
    AutoreleasePool::drain();
}

void Director::drawNow() { drawScene(true); }

void Director::drawScene(bool toPixels) {
    if (!renderer_ || !view_ || !view_->isOpenGLReady()) return;
    const Size frame = view_->getFrameSize();
    const Rect visible(getVisibleOrigin(), getVisibleSize());
    if (!toPixels) renderer_->setDryRun(true);
    renderer_->beginFrame(Rect(0, 0, frame.width, frame.height), visible, kClearColor);
    if (runningScene_) runningScene_->visit(*renderer_, AffineTransform::identity(), false);
    renderer_->endFrame();
    pixelsBehind_ = !toPixels;
    if (!toPixels) return renderer_->setDryRun(false);
    // Hooks read the finished frame before it is shown.
    const auto hooks = afterDraw_;
    for (const auto& hook : hooks) hook();
    view_->swapBuffers();
}

Size Director::getWinSize() const { return view_ ? view_->getDesignResolutionSize() : kDefaultDesignSize; }
Size Director::getVisibleSize() const { return view_ ? view_->getVisibleSize() : getWinSize(); }
Vec2 Director::getVisibleOrigin() const { return view_ ? view_->getVisibleOrigin() : Vec2(); }

void Director::reset() {
    nextScene_ = nullptr;
    if (RefPtr<Scene> old = std::move(runningScene_)) {
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
    }
    sceneStack_.clear();
    for (const auto& hook : resetHooks_) hook();
    eventDispatcher_->removeAllListeners();
    actionManager_->removeAllActions();
    scheduler_->unscheduleAll();
    scheduler_->setTimeScale(1);
    eventDispatcher_->setAccelerometerEnabled(false);
    afterDraw_.clear();
    animating_ = true;
    paused_ = false;
    endRequested_ = false;
    pixelsBehind_ = false;
    totalFrames_ = 0;
    elapsed_ = 0;
    AutoreleasePool::drain();
}

} // namespace eng
