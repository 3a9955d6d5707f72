// Plays the shake test's random steps on the running hall, a step over one or more frames, through the entry points
// a player's input takes: touches and the back key through the event dispatcher, text through the IME, the app's
// background and foreground hooks as the platform calls them, and its sockets cut from outside.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace desktop::shake {

class Coverage;

struct ShakerOptions {
    std::uint64_t seed = 0;
    std::uint64_t steps = 0;     // the run ends after step steps - 1
    std::uint64_t firstStep = 0; // where a restarted hall picks the run up
    // Told the number of each step as its first input goes in, and of each frame as it runs (for a watchdog).
    std::function<void(std::uint64_t step)> onStep;
    std::function<void()> onFrame;
    // Told a line now and then on how far the run is.
    std::function<void(const std::string& line)> onProgress;
    std::uint64_t progressEvery = 2000;
    // When set, told for each step the screens, dialogs and panels showing as it begins and what its touch aimed at.
    Coverage* coverage = nullptr;
};

class Shaker {
public:
    enum class State { Running, Passed, Failed };

    explicit Shaker(ShakerOptions options);
    ~Shaker();
    Shaker(const Shaker&) = delete;
    Shaker& operator=(const Shaker&) = delete;

    // Called before each frame: plays the current step's part for this frame.
    State advance(float dt);
    State state() const;
    // The step whose input went in last (the number of steps, once passed).
    std::uint64_t step() const;
    // What that step did, and what it aimed at ("tap a node (pick 0.5) on 'ok.png'").
    std::string stepDescription() const;
    // What went wrong, once failed: "step K (what it did): reason".
    std::string failure() const;

private:
    struct Impl;
    std::shared_ptr<Impl> impl_; // shared with the missing-resource hook, which holds it weakly
};

} // namespace desktop::shake
