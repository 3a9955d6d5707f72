// The seeded source of the betting tables' looks and voices.
#include "table/bets/widgets/TableRandom.h"

#include "app/StartSettings.h"

namespace hall::bets {

std::mt19937& tableRandom() {
    static std::mt19937 random = [] {
        const auto& seed = startSettings().seed;
        return std::mt19937(seed ? static_cast<std::uint32_t>(*seed) : std::random_device{}());
    }();
    return random;
}

int tableRandomBetween(int low, int high) { return std::uniform_int_distribution<int>(low, high)(tableRandom()); }

} // namespace hall::bets
