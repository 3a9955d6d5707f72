// What a roll of three dice shows, worked out without a screen: the sum, small, big or a triple, the two winning
// areas, where the dice land on the cloth, which of the three shows plays, and when each step of the reveal comes.
// A roll with a die that is not a face of a die shows nothing.
#pragma once

#include <eng/base/Geometry.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hall::dice {

enum class RevealShow : int { Normal, Triple, Golden };
// The result type, which is also the area it wins: 0 small, 1 triple, 2 big.
enum class RollKind : int { Small = 0, Triple = 1, Big = 2 };

struct DiceOutcome {
    std::array<int, 3> dice{};
    int sum = 0;
    RollKind kind = RollKind::Small;
    int resultArea = 0;
    int totalArea = -1; // the area of the total: sum - 1 for 4 to 17, none for 3 and 18
    RevealShow show = RevealShow::Normal;
};

// The outcome of three values, when every one is 1 to 6.
std::optional<DiceOutcome> outcomeOf(const std::array<std::int32_t, 3>& dice);
// Where the dice come to rest: the total's area, or the triple area for any triple; `a` is half the visible height.
eng::Vec2 diceMovePos(const DiceOutcome& outcome, float a);
// The voice that reads the roll.
std::string diceVoice(const DiceOutcome& outcome);

// The steps of a reveal, in seconds from its start.
enum class RevealStepKind : int {
    OpenCup,     // the light, the dish and the lid come forward
    DiceOut,     // the lid flies off and the show's dice appear (the normal show's light bar with them)
    GoldenDice,  // the golden dice jump out (golden show)
    Points,      // the sum, the word and the kind
    TripleFlash, // the triple's flash (triple show)
    Voice,       // the roll read aloud
    Blink,       // the winning areas handed to the cloth
    Clear,       // the layer emptied
};
struct RevealStep {
    float at = 0;
    RevealStepKind kind = RevealStepKind::OpenCup;
};
std::vector<RevealStep> revealSteps(RevealShow show);

} // namespace hall::dice
