// The random source of the two-player rules: the shuffle, the dice and the computer opponent's delays and picks
// all draw from one of these, owned by the table that plays, never from process-wide state. It is a 48-bit linear
// congruential generator whose draws are whole numbers below 2^31; --seed fixes where it starts.
#pragma once

#include <cstdint>
#include <optional>

namespace hall::mahjong {

class RandomSource {
public:
    explicit RandomSource(std::uint32_t seed) { reseed(seed); }
    // A fixed start for a given seed, otherwise one taken from the system's randomness.
    static RandomSource fromSeed(std::optional<std::uint64_t> seed);

    void reseed(std::uint32_t seed) { state_ = (std::uint64_t{seed} << 16) | kLowSeedBits; }
    // The next draw, 0 to 2^31 - 1.
    std::uint32_t next() {
        state_ = (kMultiplier * state_ + kIncrement) & kMask;
        return static_cast<std::uint32_t>(state_ >> 17);
    }
    // The remainder of one draw divided by `m` (m > 0), the way the rules pick among m choices.
    std::uint32_t below(std::uint32_t m) { return next() % m; }

private:
    static constexpr std::uint64_t kMultiplier = 0x5DEECE66DULL;
    static constexpr std::uint64_t kIncrement = 0xB;
    static constexpr std::uint64_t kMask = (std::uint64_t{1} << 48) - 1;
    static constexpr std::uint64_t kLowSeedBits = 0x330E;
    std::uint64_t state_ = 0;
};

} // namespace hall::mahjong
