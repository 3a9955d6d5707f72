// The desktop drawing surface: an SDL window with an OpenGL ES 2 context, visible or hidden (tests, --headless),
// and the translation of its window events into touches, keys and text for the engine.
#pragma once

#include <eng/base/Geometry.h>
#include <eng/platform/GLView.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class EventDispatcher;

struct SdlViewOptions {
    std::string title;
    int width = 800; // window size in screen points; the frame may have more pixels on a HiDPI screen
    int height = 450;
    bool hidden = false;    // no window on screen: tests and headless runs draw into the hidden window's buffer
    bool offscreen = false; // prefer SDL's offscreen driver (no display needed) unless SDL_VIDEODRIVER says otherwise
    bool resizable = true;
    bool vsync = false;

    // A hidden, fixed-size surface on the offscreen driver: drawing tests and benchmarks.
    static SdlViewOptions offscreenSurface(std::string title, int width, int height) {
        return {.title = std::move(title),
                .width = width,
                .height = height,
                .hidden = true,
                .offscreen = true,
                .resizable = false};
    }
};

// One input or window happening, already in engine terms.
struct ViewEvent {
    enum class Kind {
        Quit,        // the window was closed
        Resized,     // the frame size changed (already applied to the view)
        PointerDown, // left mouse button or finger; `pixel` in frame pixels, origin top-left
        PointerMove,
        PointerUp,
        KeyDown, // `key` is the key's name ("Escape", "Return", "Backspace", "A", ...)
        KeyUp,
        Text,        // committed text input, UTF-8, in `text`
        Composition, // text an input method is still composing, UTF-8, in `text` (empty when it is dropped)
        Background,  // minimised or hidden
        Foreground,  // restored
    };
    Kind kind = Kind::Quit;
    Vec2 pixel;
    std::string key;
    std::string text;
};

class SdlView : public GLView {
public:
    // Opens the window and makes its context current. When no display or no GLES driver is available it returns
    // null and puts the reason into `error`; nothing is thrown.
    static std::unique_ptr<SdlView> create(const SdlViewOptions& options, std::string& error);
    ~SdlView() override;
    SdlView(const SdlView&) = delete;
    SdlView& operator=(const SdlView&) = delete;

    Size getFrameSize() const override;
    void swapBuffers() override;
    bool isOpenGLReady() const override;
    // Makes this window's GL context the current one again, after another window's was; false when it cannot.
    bool makeCurrent();
    void setIMEKeyboardState(bool open) override;
    void end() override;

    // True once end() was called or the window was closed.
    bool isEndRequested() const;
    // Window size in screen points (mouse coordinates before the HiDPI scale).
    Size getWindowSize() const;
    void setWindowSize(int width, int height);
    void setTitle(const std::string& title);
    bool isHidden() const;
    bool isTextInputActive() const;
    // The video driver SDL runs on ("x11", "wayland", "offscreen", ...) and the GL renderer string.
    std::string videoDriver() const;
    std::string glRenderer() const;

    // Re-reads the drawable size; when it changed, refits the design resolution and returns true.
    bool refreshFrameSize();
    // Drains SDL's queue. Resizes are applied before they are returned.
    std::vector<ViewEvent> pollEvents();
    // Hands pointer events to the dispatcher as touch 0 in design units and Escape / Android back as the back key.
    void dispatch(const std::vector<ViewEvent>& events, EventDispatcher& dispatcher) const;

private:
    SdlView();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace eng
