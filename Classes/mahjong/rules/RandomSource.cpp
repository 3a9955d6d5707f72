// Where a table's random source starts.
#include "mahjong/rules/RandomSource.h"

#include <random>

namespace hall::mahjong {

RandomSource RandomSource::fromSeed(std::optional<std::uint64_t> seed) {
    if (seed) return RandomSource(static_cast<std::uint32_t>(*seed ^ (*seed >> 32)));
    return RandomSource(std::random_device{}());
}

} // namespace hall::mahjong
