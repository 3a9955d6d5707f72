// Chosen deals for the first rounds of the practice banker room's first wall, so that a journey sees a given outcome
// at once: "win" (area 0's pair beats the banker, areas 1 and 2 lose), "takeall" (the banker's top pair takes every
// area) and "payall" (the banker has no points and pays every area). The chosen hands go into the wall where their
// round deals them; the rest of the wall is shuffled around them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/banker/BankerRules.h"

namespace practice::banker {

struct ChosenDeal {
    std::array<std::uint8_t, 2> dice{1, 1};
    std::array<Hand, kHands> hands{}; // areas 0 to 2, then the banker
};

// The deal of a name, if it is one.
std::optional<ChosenDeal> chosenDeal(std::string_view name);
// Names joined by "+" ("win+takeall"), in order; unknown names are left out.
std::vector<ChosenDeal> chosenDeals(std::string_view names);

// A wall whose first rounds deal the chosen deals (at most four), the other tiles shuffled. Nothing when the chosen
// hands need more of a tile than a wall holds.
std::optional<Wall> wallWith(const std::vector<ChosenDeal>& deals, hall::mahjong::RandomSource& random);

} // namespace practice::banker
