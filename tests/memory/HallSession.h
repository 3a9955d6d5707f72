// The whole hall in this process, headless, as `hall --headless --seed N --data DIR` runs it (the practice servers on
// loopback, the phone stand-in, stepped frames), playing journey scripts one after another with a call between two
// of them: for checks and measurements that must read the running program from inside.
#pragma once

#include "script/Script.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace hall::memory {

struct SessionOptions {
    std::string dataDir;       // the writable folder; made when missing
    std::uint64_t seed = 1;    // as --seed
    std::string scenario;      // the practice servers' name=value misbehaviour, as HALL_PRACTICE
    bool restricted = false;   // as --restricted
    std::string shotDir = "."; // where `shot` steps write
    int drawEvery = 1;         // frames drawn to the pixels, one in this many (and each a shot waits for)
};

// A script to play and what to do once it has passed: on the main thread, between two frames.
struct Stage {
    desktop::Script script;
    std::function<void()> then;
};

// Parses script text that the program itself holds; a typo in it is the program's fault, reported as a failure.
desktop::Script scriptFrom(const std::string& text, const std::string& source);

// What the run is made of, once the offscreen surface is open.
struct SessionInfo {
    std::string renderer;                      // the GL renderer that draws the frames
    std::map<std::string, std::string> config; // the practice servers' hosts, ports and keys, as the hall gets them
};

// Plays every stage in order, then shuts the hall down. Empty when every stage passed, otherwise the reason.
std::string playStages(const SessionOptions& options, std::vector<Stage> stages,
                       const std::function<void(const SessionInfo&)>& onOpen = {});

} // namespace hall::memory
