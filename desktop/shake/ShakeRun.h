// The shake run's keeper. The hall is played in a child process, so that whatever ends it (a sanitizer report, a
// crash, a leak found at exit, a hang) is told with the seed and the step that replay it, and so that the hall
// can quit, as a player may make it, and be started again where the run left off: the writable folder is kept, as
// on a phone whose app is opened again.
#pragma once

#include "shake/ShakeCoverage.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

namespace desktop::shake {

// What the child and the keeper share, in memory both see.
struct Progress {
    std::atomic<std::uint64_t> step{0};   // the step being played
    std::atomic<std::uint64_t> frames{0}; // frames run so far, for the watchdog
    std::atomic<bool> finished{false};    // every step was played
    std::atomic<std::uint64_t> starts{0}; // how often the hall was started
    Coverage coverage;                    // written by the hall, read by the keeper once it has ended
};

struct RunOptions {
    std::uint64_t seed = 0;
    std::uint64_t steps = 0;
    double hangSeconds = 120; // no frame for this long (a start included) is a hang
};

// The exit code of a child that found a fault and told it itself (a missing resource, a frame that threw).
constexpr int kExitShakeFault = 3;

// The line every shake message starts with: "shake: seed N step K: ".
std::string messageHead(std::uint64_t seed, std::uint64_t step);

// Forks the hall until the run is through or a fault ends it. In the child it returns nothing, with `progress` and
// `firstStep` set for it to play from; in the keeper it returns the exit code of the whole run. Call it before any
// thread is started.
std::optional<int> keepShakeRun(const RunOptions& options, Progress*& progress, std::uint64_t& firstStep);

} // namespace desktop::shake
