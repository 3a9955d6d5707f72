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
// The games a run leans toward, one stretch of steps after another, so that every table is reached: the
// two-player mahjong table offline and online, the Sichuan table, the tournament, and the banker, wheel and dice
// tables. The way of a step follows from the seed and the step's number alone, as every other figure of it does.
enum class Way { MahjongOffline, MahjongOnline, Sichuan, Tournament, Banker, Wheel, Dice };
inline constexpr int kWayCount = 7;
inline constexpr std::uint64_t kStepsPerWay = 400;
// The Sichuan hand plays a swap and a missing suit before the first discard, and ordinary touches take a run away
// from the table long before a hand comes to its claims. So the Sichuan way has a second stretch in which the run
// stays: only leaning touches (into the game, then on its table) and waits.
inline constexpr std::uint64_t kSichuanHandSteps = 2400;
// The steps of a way's stretch.
constexpr std::uint64_t stepsOf(Way way) { return kStepsPerWay + (way == Way::Sichuan ? kSichuanHandSteps : 0); }
Way wayOf(std::uint64_t seed, std::uint64_t step);
// Whether the step falls in the Sichuan way's stay at the table.
bool staysAtTable(std::uint64_t seed, std::uint64_t step);
const char* nameOf(Way way);

// A touch drawn to the way of the moment: on the way into its game, on its table's own controls once there, or on
// the way out of a screen that leads elsewhere; an ordinary touch when none of those shows. `tap` aims as a TapNode
// does, among those nodes alone.
struct Lure {
    Way way = Way::MahjongOffline;
    TapNode tap;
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

using Step = std::variant<TapNode, TapPoint, Drag, Type, Back, Wait, Background, CutConnections, Lure>;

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
