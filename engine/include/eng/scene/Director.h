// The director: owns the running scene, the scheduler, the action manager, the event dispatcher and the renderer,
// and runs one frame at a time. The platform calls mainLoop(dt) at the frame interval; tests call it with any dt.
#pragma once

#include <eng/base/Geometry.h>
#include <eng/base/Ref.h>

#include <functional>
#include <memory>
#include <vector>

namespace eng {

class ActionManager;
class EventDispatcher;
class GLView;
class Node;
class Renderer;
class Scene;
class Scheduler;

class Director {
public:
    static Director& instance();

    void setOpenGLView(GLView* view); // not owned
    GLView* getOpenGLView() const { return view_; }

    // The first scene enters at once; with a scene already running this is replaceScene.
    void runWithScene(RefPtr<Scene> scene);
    // The change waits for the next frame's scene-change step (after its timers and actions, before drawing): the
    // old scene exits and is cleaned up then, and the new one enters.
    void replaceScene(RefPtr<Scene> scene);
    void pushScene(RefPtr<Scene> scene);
    // The scene under the top one comes back at the next frame; popping the last scene ends the loop.
    void popScene();
    Scene* getRunningScene() const;

    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return animationInterval_; }
    // Stopping the animation stops timers, actions and drawing until startAnimation.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    // Ends the main loop after the current frame.
    void end() { endRequested_ = true; }
    bool isEndRequested() const { return endRequested_; }

    // One frame: the main-thread queue, then (unless paused) timers and actions, then a pending scene change,
    // then drawing (when a view and renderer exist) and the after-draw hooks, last the autorelease pool. With the
    // animation stopped only the main-thread queue runs. A negative dt counts as 0.
    void mainLoop(float dt);
    unsigned getTotalFrames() const { return totalFrames_; }
    double getElapsedTime() const { return elapsed_; }

    Size getWinSize() const; // design size
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    Scheduler& getScheduler() const { return *scheduler_; }
    ActionManager& getActionManager() const { return *actionManager_; }
    EventDispatcher& getEventDispatcher() const { return *eventDispatcher_; }
    // Null until a GL context exists.
    Renderer* getRenderer() const { return renderer_.get(); }
    void setRenderer(std::unique_ptr<Renderer> renderer);

    // Off, a frame still visits the scene and batches what it would draw, but reaches no pixel and runs no
    // after-draw hook: for runs that look at few of their frames (headless scripts, tests of nodes). On by default.
    void setDrawsPixels(bool draws) { drawsPixels_ = draws; }
    // Whether a frame has gone by without reaching the pixels since the running scene was last drawn to them.
    bool pixelsBehind() const { return pixelsBehind_; }
    // Draws the running scene to the pixels now, as the last frame would have (pixel checks after frames that
    // drew none).
    void drawNow();

    // Hooks run after each drawn frame (the script driver takes screenshots here).
    void addAfterDrawHook(std::function<void()> hook) { afterDraw_.push_back(std::move(hook)); }
    // Hooks run by reset(), for caches and singletons that hold nodes or textures. They stay registered.
    void addResetHook(std::function<void()> hook) { resetHooks_.push_back(std::move(hook)); }

    // Drops scenes, caches and singletons' nodes; used at shutdown and between tests. The scenes exit and are
    // cleaned up, every timer, action and listener goes, the clock and flags start again; view and renderer stay.
    void reset();
    // Number of scenes on the stack.
    std::size_t getSceneCount() const { return sceneStack_.size(); }

private:
    Director();
    ~Director();
    bool isIdle() const; // no scene shown, coming or stacked
    void setNextScene();
    void drawScene(bool toPixels);

    GLView* view_ = nullptr;
    std::vector<RefPtr<Scene>> sceneStack_;
    RefPtr<Scene> runningScene_;
    RefPtr<Scene> nextScene_;
    double animationInterval_ = 1.0 / 60;
    bool animating_ = true;
    bool paused_ = false;
    bool endRequested_ = false;
    bool drawsPixels_ = true;
    bool pixelsBehind_ = false;
    unsigned totalFrames_ = 0;
    double elapsed_ = 0;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    std::unique_ptr<Renderer> renderer_;
    std::vector<std::function<void()>> afterDraw_;
    std::vector<std::function<void()>> resetHooks_;
};

} // namespace eng
