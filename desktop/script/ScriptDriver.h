// Plays a parsed journey script against the running hall, one step a frame or over several frames, through the same
// touch, key and text entry points a player's input takes.
#pragma once

#include "script/Script.h"

#include <memory>
#include <string>

namespace desktop {

struct ScriptDriverOptions {
    std::string shotDir;       // where `shot` writes; relative file names are under it
    double findSeconds = 5;    // how long `press` waits for its node to show up
    double expectSeconds = 25; // how long `expect` waits: longer than the hall gives a silent server (20 s)
    double shotSeconds = 2;    // how long `shot` waits for a drawn frame
    int dragMoves = 8;         // moves between the start and the end of a drag, one a frame
    // Frames are drawn one in this many, and always when a shot waits for one; the others go through the scene and
    // the renderer's batching but reach no pixel (a headless run need not pay for pictures nobody sees).
    int drawEvery = 1;
    // A waiting step also waits its time by the wall clock before it gives up, since a headless run steps game time
    // far faster than servers answer. Tests of the driver itself turn it off.
    bool waitRealTime = true;
};

class ScriptDriver {
public:
    enum class State { Running, Passed, Failed };

    ScriptDriver(Script script, ScriptDriverOptions options);
    ~ScriptDriver();
    ScriptDriver(const ScriptDriver&) = delete;
    ScriptDriver& operator=(const ScriptDriver&) = delete;

    // Called once before each frame with its delta: plays the current step's part for this frame.
    State advance(float dt);
    // Called when the hall stopped running: a script not yet through has failed.
    State finish();
    State state() const;
    // "FILE:LINE: reason" once failed; empty before.
    std::string failure() const;

private:
    struct Impl;
    std::shared_ptr<Impl> impl_; // shared with the after-draw and missing-resource hooks, which hold it weakly
};

} // namespace desktop
