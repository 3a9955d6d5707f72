// A journey script: one step a line, parsed whole before anything runs so a typo never fails half-way through a run.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace desktop {

// Game time to let pass, stepped frame by frame.
struct WaitStep {
    double seconds = 0;
};
// A touch at a point in design units (origin bottom-left).
struct TapStep {
    float x = 0, y = 0;
};
// A tap on the centre of the topmost visible node that shows this picture or text.
struct PressStep {
    std::string name;
};
struct DragStep {
    float fromX = 0, fromY = 0, toX = 0, toY = 0;
};
// A finger put down at a point in design units and kept there, still, for this much game time before it lifts: a long
// press.
struct HoldStep {
    float x = 0, y = 0;
    double seconds = 0;
};
// Text typed into the edit box that has the keyboard.
struct TypeStep {
    std::string text;
};
struct BackStep {};
// Every connected TCP socket of the process shut down at once, as a lost signal does.
struct CutStep {};
// Waits until a node that shows this picture or text is visible.
struct ExpectStep {
    std::string name;
};
// A picture of the next drawn frame, as PNG.
struct ShotStep {
    std::string file;
};

// Opens a block played round after round until a node showing `until` is visible, at most `rounds` times. The
// picture is looked for before every step of the block, so a table whose pace the script cannot know (a server that
// answers late, a claim that may or may not be offered) is played until it gets there, however long each round takes.
struct RepeatStep {
    int rounds = 0;
    std::string until;
    std::size_t end = 0; // index of the block's EndStep
};
struct EndStep {
    std::size_t begin = 0; // index of the block's RepeatStep
};

using StepAction = std::variant<WaitStep, TapStep, PressStep, DragStep, HoldStep, TypeStep, BackStep, CutStep,
                                ExpectStep, ShotStep, RepeatStep, EndStep>;

struct ScriptStep {
    int line = 0; // from 1, for messages
    StepAction action;
};

struct Script {
    std::string source; // the file name used in messages
    std::vector<ScriptStep> steps;
};

// "FILE:LINE: reason" (or "FILE: reason" when no one line is at fault).
struct ScriptError {
    std::string message;
};

using ParsedScript = std::variant<Script, ScriptError>;

// Blank lines and lines starting with '#' are skipped. Names and texts are the rest of the line, trimmed. A
// `repeat` block is closed by `end`; blocks do not nest.
ParsedScript parseScript(const std::string& text, const std::string& source);
ParsedScript readScriptFile(const std::string& path);

// The step's own line, as a script would write it: "tap 10 20", for messages.
std::string describeStep(const StepAction& action);

} // namespace desktop
