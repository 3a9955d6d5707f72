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
// Text typed into the edit box that has the keyboard.
struct TypeStep {
    std::string text;
};
struct BackStep {};
// Waits until a node that shows this picture or text is visible.
struct ExpectStep {
    std::string name;
};
// A picture of the next drawn frame, as PNG.
struct ShotStep {
    std::string file;
};

using StepAction = std::variant<WaitStep, TapStep, PressStep, DragStep, TypeStep, BackStep, ExpectStep, ShotStep>;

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

// Blank lines and lines starting with '#' are skipped. Names and texts are the rest of the line, trimmed.
ParsedScript parseScript(const std::string& text, const std::string& source);
ParsedScript readScriptFile(const std::string& path);

// The step's own line, as a script would write it: "tap 10 20", for messages.
std::string describeStep(const StepAction& action);

} // namespace desktop
