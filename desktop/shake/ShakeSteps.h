// The shake test's random steps: from a seed and a step's number, what a restless player does next. Each step is
// drawn from its own number alone, so a run restarted at step K goes on exactly as an unbroken one would.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace desktop::shake {

// A small, fast, well-mixed generator; the same seed gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    // A whole number in [0, bound); 0 when bound is 0.
    std::uint64_t below(std::uint64_t bound);
    // A fraction in [0, 1).
    double fraction();
    // true with the given chance.
    bool chance(double probability) { return fraction() < probability; }

private:
    std::uint64_t state_;
};

// The generator of step `step` of the run with `seed`.
Random stepRandom(std::uint64_t seed, std::uint64_t step);

// A touch on what shows. `pick` chooses among the touchable nodes showing when the step is played (a fraction of
// their summed weights); `spread` (each from -0.5 to 0.5) moves the finger off their middle, within the node.
struct TapNode {
    double pick = 0;
    float spreadX = 0, spreadY = 0;
};
// A touch anywhere on the screen, in design units.
struct TapPoint {
    float x = 0, y = 0;
};
// A finger put down, moved over `moves` frames and lifted; from a node (as TapNode) or from a point.
struct Drag {
    bool fromNode = false;
    TapNode node;
    TapPoint from;
    float dx = 0, dy = 0;
    int moves = 1;
};
// Typing into the field that has the keyboard, after touching one when none has it.
struct Type {
    enum class Key { Text, Backspace, Return };
    Key key = Key::Text;
    std::string text; // for Key::Text: any bytes, broken UTF-8 included
    double pickField = 0;
};
struct Back {};
// Frames left to run with no input.
struct Wait {
    int frames = 1;
};
// The app sent to the background for `frames` frames, then brought back.
struct Background {
    int frames = 1;
};
// The network drops every open connection of the process.
struct CutConnections {};

using Step = std::variant<TapNode, TapPoint, Drag, Type, Back, Wait, Background, CutConnections>;

// The screen the random points fall on, in design units.
struct Screen {
    float width = 800, height = 450;
};

Step makeStep(std::uint64_t seed, std::uint64_t step, Screen screen = {});

// The step's kind and figures on one line, for progress and failure messages.
std::string describe(const Step& step);

// The texts a player might type, each a trap for text handling: plain, Chinese, emoji, broken UTF-8, printf
// directives, SQL and path tricks, and one very long line.
const std::vector<std::string>& sampleTexts();

} // namespace desktop::shake
