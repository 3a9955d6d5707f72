// The practice banker room's chosen deals.
#include "content/banker/BankerDeals.h"

#include <algorithm>

namespace practice::banker {

namespace {

struct Named {
    const char* name;
    ChosenDeal deal;
};

// Dice 2 and 3 point to area 0, which is dealt first; 3 and 3 to area 1; 1 and 3 to the banker.
const Named kDeals[] = {
    // Area 0's pair of eights against the banker's nine points, which beat three points and none.
    {"win", {.dice = {2, 3}, .hands = {Hand{8, 8}, Hand{1, 2}, Hand{3, 7}, Hand{4, 5}}}},
    // The top pair over three points, a pair of twos and a pair of nines.
    {"takeall", {.dice = {3, 3}, .hands = {Hand{6, 7}, Hand{2, 2}, Hand{9, 9}, Hand{10, 10}}}},
    // The banker's no points under seven, one and nine.
    {"payall", {.dice = {1, 3}, .hands = {Hand{3, 4}, Hand{5, 6}, Hand{8, 1}, Hand{4, 6}}}},
};

} // namespace

std::optional<ChosenDeal> chosenDeal(std::string_view name) {
    for (const Named& named : kDeals)
        if (name == named.name) return named.deal;
    return std::nullopt;
}

std::vector<ChosenDeal> chosenDeals(std::string_view names) {
    std::vector<ChosenDeal> deals;
    while (!names.empty()) {
        const std::size_t plus = names.find('+');
        if (auto deal = chosenDeal(names.substr(0, plus))) deals.push_back(*deal);
        names = plus == std::string_view::npos ? std::string_view{} : names.substr(plus + 1);
    }
    return deals;
}

std::optional<Wall> wallWith(const std::vector<ChosenDeal>& deals, hall::mahjong::RandomSource& random) {
    Wall wall = shuffledWall(random);
    std::array<int, kTopTile> left = kWallCounts;
    std::array<bool, kWallTiles> placed{};
    const std::size_t rounds = std::min<std::size_t>(deals.size(), kRoundsPerWall);
    for (std::size_t r = 0; r < rounds; ++r) {
        const ChosenDeal& deal = deals[r];
        const std::uint8_t first = diceHandOf(deal.dice[0], deal.dice[1]);
        for (int hand = 0; hand < kHands; ++hand) {
            const int at = wallIndexOf(static_cast<int>(r) + 1, first, hand);
            const Hand& tiles = deal.hands[static_cast<std::size_t>(hand)];
            for (const auto& [offset, tile] : {std::pair{0, tiles.first}, std::pair{1, tiles.second}}) {
                if (tile < 1 || tile > kTopTile || left[tile - 1u] == 0) return std::nullopt;
                --left[tile - 1u];
                const std::size_t spot = static_cast<std::size_t>(at) + static_cast<std::size_t>(offset);
                wall[spot] = tile;
                placed[spot] = true;
            }
        }
    }
    // The tiles no chosen hand took, in the shuffled wall's order, fill the places left.
    std::vector<Tile> rest;
    for (const Tile tile : shuffledWall(random))
        if (left[tile - 1u] > 0) {
            --left[tile - 1u];
            rest.push_back(tile);
        }
    std::size_t next = 0;
    for (std::size_t i = 0; i < wall.size(); ++i)
        if (!placed[i]) wall[i] = rest[next++];
    return wall;
}

} // namespace practice::banker
