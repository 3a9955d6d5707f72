// The desktop's main loop: opens the SDL view, launches the application delegate, turns window and input events
// into engine calls and runs frames at the director's animation interval (or steps them, without a window).
#pragma once

#include <eng/platform/AppHost.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace eng {

class Application;
class SdlView;

struct AppRunnerOptions {
    std::string title = "Game Hall";
    int width = 800; // window size in screen points
    int height = 450;
    // No window and no sound device: an offscreen GL surface is still drawn (for screenshots) and every frame
    // advances by exactly the animation interval, without waiting.
    bool headless = false;
    // Losing the focus sends the delegate to the background, as switching apps does on a phone.
    bool pauseOnFocusLoss = true;
};

class AppRunner : public AppHost {
public:
    explicit AppRunner(AppRunnerOptions options);
    ~AppRunner() override;
    AppRunner(const AppRunner&) = delete;
    AppRunner& operator=(const AppRunner&) = delete;

    void adopt(std::unique_ptr<Application> application) override;
    Application* application() const;

    // Opens the window (or the offscreen surface) and hands it to the director. On failure: a one-line reason
    // and nothing opened. With no display and no headless mode the reason says so and points to --headless.
    std::optional<std::string> open();
    SdlView* view() const;

    // Runs before every frame with that frame's delta, after the frame's input was dispatched; returning false
    // ends the loop before the frame runs.
    using FrameHook = std::function<bool(float dt)>;
    void setFrameHook(FrameHook hook);
    // Hears the name of every key pressed while no text field has the keyboard (the engine itself turns only the
    // back and menu keys into key codes), so that a stand-in for the phone can play its sensors on the keyboard.
    using KeyHook = std::function<void(const std::string& key)>;
    void setKeyHook(KeyHook hook);

    // Launches the delegate and runs frames until the director or the window ends, or the frame hook says stop.
    // Returns 0, or 1 when nothing could be launched (not opened, no delegate, or its launch failed).
    int run();

    // The number of frames run so far.
    unsigned framesRun() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Writes what the current frame drew (the whole viewport) as a PNG picture. Call it after the frame is drawn and
// before the buffers are swapped: from a director after-draw hook. On failure: the reason.
std::optional<std::string> saveFrameAsPng(const std::string& path);

} // namespace eng
