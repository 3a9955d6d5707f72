// Deals the practice game table can lay out for its first hand, named by the scenario key `deal`, so that a journey
// meets a claim, a ting, a win or a drawn hand without waiting for the shuffle to bring one:
// - claim: the computer deals (chair 1) and holds four pungs with a red and a green dragon beside; I hold a pair of
//   each, so its first discard (which comes with its ting) offers me a peng.
// - ting / win: I deal, holding 1-9, three east winds, a south and a north: ting is offered on my first turn (let
//   the north go); my next draw is the second south, a self-drawn win.
// - drawn: a shuffle after which neither chair wins when I let every drawn tile go and pass every offer.
// - match-win: the computer deals and lets its red dragon go first, which I peng (holding a pair of it beside 1-9,
//   an east and a south wind: the third dragon is no win yet, so the claim panel offers the peng); I then declare
//   ting letting the south wind go, the computer lets a white dragon go, and my next draw is the second east wind:
//   a self-drawn win whose top pattern is the pure straight, a big fan.
// - match-lose: the computer deals holding four pungs in a row, declares ting letting its red dragon go and draws
//   its white dragon after my first discard: it wins self-drawn, whatever I let go.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "mahjong/rules/Wall.h"

namespace practice::mahjong {

struct DealPreset {
    std::array<std::uint8_t, hall::mahjong::kWallSize> wall{};
    std::uint8_t die1 = 1;
    std::uint8_t die2 = 1;
};

// The preset of a name; nullopt for an empty or unknown name.
std::optional<DealPreset> dealPreset(std::string_view name);

} // namespace practice::mahjong
