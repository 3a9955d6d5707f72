// The practice server's computer players at the Sichuan table: each takes what a plain, greedy player would take
// (every win, every kong, every peng outside the missing suit) and otherwise follows the rules' suggestions.
#pragma once

#include "content/sichuan/SichuanHand.h"

namespace practice::sichuan {

// Plays `chair`'s answer when the hand waits for one; false when it owes none.
bool computerMove(SichuanHand& hand, int chair);

} // namespace practice::sichuan
