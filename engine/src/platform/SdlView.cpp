// The SDL window and its OpenGL ES 2 context, and the translation of SDL's events into engine terms.
#include <eng/input/EventDispatcher.h>
#include <eng/platform/SdlView.h>

#include "render/GLContext.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <cstdlib>

namespace eng {

namespace {

constexpr int kColorBits = 8;
constexpr int kDepthBits = 24;
constexpr int kStencilBits = 8; // nested clipping counts one level per bit pattern value
// One id for the mouse ties a press, its drags and its release together as a single touch.
constexpr int kMouseTouchId = 0;

// Asks SDL for a GLES 2 context before the window exists; the attributes bind the next window made.
void requestContextAttributes() {
    // Clears attributes left from earlier use, so the window gets just the ones listed here.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, kColorBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, kColorBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, kColorBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, kColorBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

// GLES through GLX is not what Mesa offers everywhere; EGL is, on X11 as on the offscreen driver.
void chooseDriver(const SdlViewOptions& options) {
    // SDL picks its driver when video starts, so the hints have to be set before that. Default
    // priority lets a value from the environment win, and offscreen is chosen only if the
    // environment names no driver.
    SDL_SetHintWithPriority(SDL_HINT_VIDEO_X11_FORCE_EGL, "1", SDL_HINT_DEFAULT);
    if (options.offscreen && !std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
}

// SDL keeps just its latest error, so call this straight after the failing call, before other SDL
// calls.
std::string sdlError(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

} // namespace

struct SdlView::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::uint32_t contextNumber = 0; // as the GL objects know it
    // Set once SDL_InitSubSystem has succeeded, so that the destructor quits only what was
    // started.
    bool videoInitialised = false;
    bool endRequested = false;
    // True from a left press to its release; pollEvents uses it to drop hovering and releases
    // without a press.
    bool pointerDown = false;
    bool hidden = false;
    // Size in drawable pixels, which can exceed the window's own units on a high-density display.
    int frameWidth = 0, frameHeight = 0;

    // SDL reports the mouse in window units. With an 800 × 450 window and a 1600 × 900 drawable
    // both factors are 2, so (100, 50) becomes (200, 100). A zero window size falls back to a
    // factor of 1.
    Vec2 toFramePixels(int x, int y) const {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        const float sx = w > 0 ? float(frameWidth) / float(w) : 1.0f;
        const float sy = h > 0 ? float(frameHeight) / float(h) : 1.0f;
        return {float(x) * sx, float(y) * sy};
    }
};

SdlView::SdlView() : impl_(std::make_unique<Impl>()) {}

// Each step needs the one before: hints, video, attributes, window, context. On failure the text
// goes into error and null is returned; the half-built view is then destroyed, and its destructor
// undoes the steps that were reached.
std::unique_ptr<SdlView> SdlView::create(const SdlViewOptions& options, std::string& error) {
    chooseDriver(options);
    std::unique_ptr<SdlView> view(new SdlView());
    Impl& impl = *view->impl_;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = sdlError("no display available (set DISPLAY, or use the offscreen driver)");
        return nullptr;
    }
    impl.videoInitialised = true;
    requestContextAttributes();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    impl.hidden = options.hidden;
    impl.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                   options.height, flags);
    if (!impl.window) {
        error = sdlError("cannot open an OpenGL ES 2 window");
        return nullptr;
    }
    impl.context = SDL_GL_CreateContext(impl.window);
    if (!impl.context || SDL_GL_MakeCurrent(impl.window, impl.context) != 0) {
        error = sdlError("cannot create an OpenGL ES 2 context");
        return nullptr;
    }
    // Called once the context is current. The number identifies this context to the GL bookkeeping
    // in makeCurrent and in the destructor.
    impl.contextNumber = gl::contextCreated();
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    SDL_StopTextInput(); // text input starts only when an edit box asks for the keyboard
    // The frame size starts at 0 × 0, for which GLView computes no scales, so it is read before
    // the view is handed out.
    view->refreshFrameSize();
    return view;
}

// Teardown runs in reverse order of creation. The GL bookkeeping is told before the context is
// deleted, and the window outlives its context.
SdlView::~SdlView() {
    if (impl_->context) {
        gl::contextDestroyed(impl_->contextNumber);
        SDL_GL_DeleteContext(impl_->context);
    }
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    if (impl_->videoInitialised) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size SdlView::getFrameSize() const { return {float(impl_->frameWidth), float(impl_->frameHeight)}; }

void SdlView::swapBuffers() {
    // Swapping an offscreen surface is no flush: without one the software renderer keeps every frame's queued
    // draws, and the vertex data each of them holds, until its queue fills, and the memory grows by hundreds of MiB.
    glFlush();
    SDL_GL_SwapWindow(impl_->window);
}

bool SdlView::isOpenGLReady() const { return impl_->context != nullptr; }

bool SdlView::makeCurrent() {
    if (!impl_->context || SDL_GL_MakeCurrent(impl_->window, impl_->context) != 0) return false;
    // Reported only after SDL has switched; on failure the bookkeeping stays as it was.
    gl::contextMadeCurrent(impl_->contextNumber);
    return true;
}

void SdlView::setIMEKeyboardState(bool open) {
    if (open) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void SdlView::end() { impl_->endRequested = true; }

bool SdlView::isEndRequested() const { return impl_->endRequested; }

Size SdlView::getWindowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(impl_->window, &w, &h);
    return {float(w), float(h)};
}

void SdlView::setWindowSize(int width, int height) {
    SDL_SetWindowSize(impl_->window, width, height);
    // Applies the new size at once. A later size event with the same numbers finds no change and
    // yields no Resized event.
    refreshFrameSize();
}

void SdlView::setTitle(const std::string& title) { SDL_SetWindowTitle(impl_->window, title.c_str()); }

bool SdlView::isHidden() const { return impl_->hidden; }

bool SdlView::isTextInputActive() const { return SDL_IsTextInputActive() == SDL_TRUE; }

std::string SdlView::videoDriver() const {
    const char* name = SDL_GetCurrentVideoDriver();
    return name ? name : "";
}

std::string SdlView::glRenderer() const {
    // Needs a current context; glGetString returns null without one, which becomes an empty
    // string.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "";
}

bool SdlView::refreshFrameSize() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(impl_->window, &w, &h);
    // An unchanged size returns false and skips the scale update, so repeated size events cost
    // little.
    if (w == impl_->frameWidth && h == impl_->frameHeight) return false;
    impl_->frameWidth = w;
    impl_->frameHeight = h;
    // Both fields must be set first, since GLView reads them back through getFrameSize to work out
    // the scales.
    frameSizeChanged();
    return true;
}

// Empties SDL's queue and returns the events in arrival order. Frame size, pointer state and the
// end request are updated on the way; touches and keys reach the game only when the caller passes
// the list to dispatch.
std::vector<ViewEvent> SdlView::pollEvents() {
    std::vector<ViewEvent> events;
    SDL_Event e;
    // The returned reference points into the vector and may dangle after the next push, so callers
    // fill in the field at once.
    const auto push = [&events](ViewEvent::Kind kind) -> ViewEvent& {
        events.push_back(ViewEvent{.kind = kind});
        return events.back();
    };
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            impl_->endRequested = true;
            push(ViewEvent::Kind::Quit);
            break;
        case SDL_WINDOWEVENT:
            // SDL sends both events for one resize by the user; refreshFrameSize returns true for
            // the first alone, so one Resized goes out.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) {
                if (refreshFrameSize()) push(ViewEvent::Kind::Resized);
            } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                push(ViewEvent::Kind::Background);
            } else if (e.window.event == SDL_WINDOWEVENT_RESTORED) {
                push(ViewEvent::Kind::Foreground);
            } else if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                // SDL also sends SDL_QUIT when the last window closes, so one click can produce
                // two Quit events.
                impl_->endRequested = true;
                push(ViewEvent::Kind::Quit);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button != SDL_BUTTON_LEFT) break;
            impl_->pointerDown = true;
            push(ViewEvent::Kind::PointerDown).pixel = impl_->toFramePixels(e.button.x, e.button.y);
            break;
        case SDL_MOUSEMOTION:
            // A hovering mouse is not a finger: only drags move a touch.
            if (impl_->pointerDown)
                push(ViewEvent::Kind::PointerMove).pixel = impl_->toFramePixels(e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONUP:
            // Another button released during a drag does not end it, and a release without a
            // recorded press is dropped, so each PointerUp follows a PointerDown.
            if (e.button.button != SDL_BUTTON_LEFT || !impl_->pointerDown) break;
            impl_->pointerDown = false;
            push(ViewEvent::Kind::PointerUp).pixel = impl_->toFramePixels(e.button.x, e.button.y);
            break;
        case SDL_KEYDOWN:
            // Repeats from a held key are dropped, giving one KeyDown per press. The name follows
            // the keyboard layout and is what AppRunner compares with "Backspace" or "Return".
            if (!e.key.repeat) push(ViewEvent::Kind::KeyDown).key = SDL_GetKeyName(e.key.keysym.sym);
            break;
        case SDL_KEYUP:
            push(ViewEvent::Kind::KeyUp).key = SDL_GetKeyName(e.key.keysym.sym);
            break;
        case SDL_TEXTINPUT:
            push(ViewEvent::Kind::Text).text = e.text.text;
            break;
        case SDL_TEXTEDITING:
            // Text an input method is still composing; once committed it arrives as SDL_TEXTINPUT.
            push(ViewEvent::Kind::Composition).text = e.edit.text;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            push(ViewEvent::Kind::Background);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            push(ViewEvent::Kind::Foreground);
            break;
        default:
            break;
        }
    }
    return events;
}

namespace {

// Escape stands in for the phone's back key on the desktop.
bool isBackKey(const std::string& key) { return key == "Escape" || key == "AC Back"; }

} // namespace

void SdlView::dispatch(const std::vector<ViewEvent>& events, EventDispatcher& dispatcher) const {
    for (const ViewEvent& event : events) {
        switch (event.kind) {
        case ViewEvent::Kind::PointerDown:
            // Converts from pixels with y down to design units with y up. For 800 × 450 design
            // units on a 1280 × 720 frame the scale is 1.6, so pixel (640, 180) becomes (400,
            // 337.5).
            dispatcher.touchesBegan(kMouseTouchId, convertToDesign(event.pixel));
            break;
        case ViewEvent::Kind::PointerMove:
            dispatcher.touchesMoved(kMouseTouchId, convertToDesign(event.pixel));
            break;
        case ViewEvent::Kind::PointerUp:
            dispatcher.touchesEnded(kMouseTouchId, convertToDesign(event.pixel));
            break;
        case ViewEvent::Kind::KeyDown:
            // Only Back and Menu go to the dispatcher; AppRunner gives key presses to its key hook
            // or the focused text field.
            if (isBackKey(event.key)) dispatcher.keyPressed(KeyCode::Back);
            if (event.key == "Menu") dispatcher.keyPressed(KeyCode::Menu);
            break;
        case ViewEvent::Kind::KeyUp:
            if (isBackKey(event.key)) dispatcher.keyReleased(KeyCode::Back);
            if (event.key == "Menu") dispatcher.keyReleased(KeyCode::Menu);
            break;
        // Text, composition, quit and background changes are dealt with in AppRunner before this
        // call, and a resize already took effect in pollEvents.
        default:
            break;
        }
    }
}

} // namespace eng
