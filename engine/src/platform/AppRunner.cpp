// The desktop main loop: window or offscreen view, event translation, background and foreground, frame pacing.
#include <eng/platform/AppRunner.h>

#include <eng/audio/AudioEngine.h>
#include <eng/base/Log.h>
#include <eng/input/EventDispatcher.h>
#include <eng/input/IME.h>
#include <eng/platform/Application.h>
#include <eng/platform/SdlView.h>
#include <eng/render/Renderer.h>
#include <eng/scene/Director.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace eng {

namespace {

// A stall (a debugger, a dragged window) must not move the game by seconds in one frame.
constexpr double kLongestFrameSeconds = 0.25;
constexpr int kMaxPeekedEvents = 64;

bool displayAvailable() {
    // A driver named outright (offscreen, dummy, kmsdrm...) needs no display variable.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    return false;
}

double secondsNow() { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

} // namespace

struct AppRunner::Impl {
    AppRunnerOptions options;
    std::unique_ptr<Application> application;
    std::unique_ptr<SdlView> view;
    FrameHook frameHook;
    KeyHook keyHook;
    unsigned frames = 0;
    bool minimised = false;
    bool hidden = false;
    bool focusLost = false;
    bool inBackground = false;

    void noteWindowChanges();
    void handle(const std::vector<ViewEvent>& events);
    static void typeInto(const ViewEvent& event);
    void updateBackground();
    float nextDelta(double& frameStart) const;
    void closeView();
};

// SdlView reports minimise and restore. A window that is unmapped (hidden by a window manager's minimise, or with
// none) is out of sight as well, and losing the focus counts when the options say so. These are read here without
// taking them off SDL's queue.
void AppRunner::Impl::noteWindowChanges() {
    if (options.headless) return;
    SDL_PumpEvents();
    SDL_Event events[kMaxPeekedEvents];
    const int count = SDL_PeepEvents(events, kMaxPeekedEvents, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
    for (int i = 0; i < count; ++i) {
        const auto change = events[i].window.event;
        if (change == SDL_WINDOWEVENT_HIDDEN) hidden = true;
        if (change == SDL_WINDOWEVENT_SHOWN) hidden = false;
        if (!options.pauseOnFocusLoss) continue;
        if (change == SDL_WINDOWEVENT_FOCUS_LOST) focusLost = true;
        if (change == SDL_WINDOWEVENT_FOCUS_GAINED) focusLost = false;
    }
}

void AppRunner::Impl::handle(const std::vector<ViewEvent>& events) {
    for (const ViewEvent& event : events) {
        if (event.kind == ViewEvent::Kind::Background) minimised = true;
        if (event.kind == ViewEvent::Kind::Foreground) minimised = false;
        if (event.kind == ViewEvent::Kind::Quit) Director::instance().end();
        if (event.kind == ViewEvent::Kind::KeyDown && keyHook && !IME::instance().focused()) keyHook(event.key);
        typeInto(event);
    }
    updateBackground();
    view->dispatch(events, Director::instance().getEventDispatcher());
}

// Typed text and the editing keys go to the text field that has the keyboard; with none, the IME drops them.
void AppRunner::Impl::typeInto(const ViewEvent& event) {
    IME& ime = IME::instance();
    if (!ime.focused()) return;
    if (event.kind == ViewEvent::Kind::Text) ime.dispatchText(event.text);
    if (event.kind == ViewEvent::Kind::Composition) ime.dispatchComposition(event.text);
    if (event.kind != ViewEvent::Kind::KeyDown) return;
    if (event.key == "Backspace") ime.dispatchBackspace();
    if (event.key == "Return" || event.key == "Keypad Enter") ime.dispatchReturn();
}

// The delegate hears each change once, whether it came from minimising, hiding or losing the focus.
void AppRunner::Impl::updateBackground() {
    const bool background = minimised || hidden || focusLost;
    if (background == inBackground) return;
    inBackground = background;
    if (background) {
        application->applicationDidEnterBackground();
    } else {
        application->applicationWillEnterForeground();
    }
}

float AppRunner::Impl::nextDelta(double& frameStart) const {
    const double interval = Director::instance().getAnimationInterval();
    if (options.headless) return float(interval);
    const double now = secondsNow();
    const double delta = std::clamp(now - frameStart, 0.0, kLongestFrameSeconds);
    frameStart = now;
    return float(delta);
}

void AppRunner::Impl::closeView() {
    if (!view) return;
    Director& director = Director::instance();
    // Nodes and the renderer hold GL objects: they go while the context is still there. Sounds go before SDL does.
    director.reset();
    AudioEngine::instance().shutdown();
    director.setRenderer(nullptr);
    director.setOpenGLView(nullptr);
    view.reset();
}

AppRunner::AppRunner(AppRunnerOptions options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
}

AppRunner::~AppRunner() {
    // The delegate may hold nodes, so it goes first, then the scene graph, then the window.
    impl_->application.reset();
    impl_->closeView();
}

void AppRunner::adopt(std::unique_ptr<Application> application) { impl_->application = std::move(application); }

Application* AppRunner::application() const { return impl_->application.get(); }

std::optional<std::string> AppRunner::open() {
    const AppRunnerOptions& options = impl_->options;
    if (!options.headless && !displayAvailable())
        return "no display found (DISPLAY and WAYLAND_DISPLAY are not set); run with --headless to play without a "
               "window";
    // Headless runs open no sound device; a window opens one at the first sound, or runs silent without.
    AudioEngine::instance().setSilent(options.headless);
    SdlViewOptions viewOptions;
    viewOptions.title = options.title;
    viewOptions.width = options.width;
    viewOptions.height = options.height;
    viewOptions.hidden = options.headless;
    viewOptions.offscreen = options.headless;
    viewOptions.resizable = !options.headless;
    std::string error;
    impl_->view = SdlView::create(viewOptions, error);
    if (!impl_->view) return options.headless ? error : error + "; run with --headless to play without a window";
    Director& director = Director::instance();
    director.setOpenGLView(impl_->view.get());
    if (!director.getRenderer()) director.setRenderer(std::make_unique<Renderer>());
    return std::nullopt;
}

SdlView* AppRunner::view() const { return impl_->view.get(); }

void AppRunner::setFrameHook(FrameHook hook) { impl_->frameHook = std::move(hook); }

void AppRunner::setKeyHook(KeyHook hook) { impl_->keyHook = std::move(hook); }

unsigned AppRunner::framesRun() const { return impl_->frames; }

int AppRunner::run() {
    Impl& impl = *impl_;
    if (!impl.view || !impl.application) {
        logError(impl.view ? "no application to run" : "the view is not open");
        return 1;
    }
    if (!impl.application->applicationDidFinishLaunching()) {
        logError("the application did not launch");
        return 1;
    }
    Director& director = Director::instance();
    double frameStart = secondsNow();
    while (!director.isEndRequested()) {
        impl.noteWindowChanges();
        impl.handle(impl.view->pollEvents());
        if (director.isEndRequested()) break;
        const float dt = impl.nextDelta(frameStart);
        if (impl.frameHook && !impl.frameHook(dt)) break;
        director.mainLoop(dt);
        ++impl.frames;
        if (!impl.options.headless) {
            const double wait = director.getAnimationInterval() - (secondsNow() - frameStart);
            if (wait > 0) SDL_Delay(Uint32(wait * 1000));
        }
    }
    return 0;
}

std::optional<std::string> saveFrameAsPng(const std::string& path) {
    Director& director = Director::instance();
    Renderer* renderer = director.getRenderer();
    GLView* view = director.getOpenGLView();
    if (!renderer || !view) return "nothing is drawn (no view)";
    const Size frame = view->getFrameSize();
    const int width = int(frame.width), height = int(frame.height);
    if (width <= 0 || height <= 0) return "the frame is empty";
    const std::vector<std::uint8_t> pixels = renderer->readPixels(0, 0, width, height);
    if (pixels.size() != std::size_t(width) * std::size_t(height) * 4) return "the frame could not be read back";
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) return std::string("no memory for the picture: ") + SDL_GetError();
    // GL rows run bottom up; PNG rows top down.
    const std::size_t rowBytes = std::size_t(width) * 4;
    for (int row = 0; row < height; ++row) {
        auto* target = static_cast<std::uint8_t*>(surface->pixels) + std::size_t(row) * std::size_t(surface->pitch);
        std::copy_n(pixels.data() + std::size_t(height - 1 - row) * rowBytes, rowBytes, target);
    }
    const int saved = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (saved != 0) return "cannot write " + path + ": " + IMG_GetError();
    return std::nullopt;
}

} // namespace eng
