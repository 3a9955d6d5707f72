// The betting tables' own random numbers for their looks and voices: from the hall's seed when it runs with one, so
// that a seeded run shows and says the same things every time.
#pragma once

#include <random>

namespace hall::bets {

std::mt19937& tableRandom();

// A whole number from `low` to `high`, both included.
int tableRandomBetween(int low, int high);

} // namespace hall::bets
