// What the two-player tables sell and what the practice player keeps from one table to the next besides the world's
// balances (whose prop cards the tables use and sell): the rules of each prop (how many cards each use of a hand costs,
// the cool-downs), the in-table shop's gold, prop-pack and single-prop offers (all paid in gems; each names the fee id
// of a money payment for its gems), the reliefs taken and the God-of-Wealth counts by room level. The tables send the
// rules and offers as their JSON configurations, so the shop and the props bar show what this file holds and a purchase
// is checked against the same numbers.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "content/Roster.h"
#include "mahjong/protocol/Configs.h"
#include "net/wire/ByteIo.h"

namespace practice::mahjong {

// A prop of the props bar: each use of a hand costs the cards of its entry, a missing card is paid with `price` gems.
struct PropRule {
    int id = 0;
    int enabled = 1;
    int price = 1;
    std::vector<int> cards; // by use within a hand; its length is the hand's use limit
    int cooldownEvery = 0;  // "cc": a cool-down after every so many uses (0: none)
    int cooldownSeconds = 0;
    std::uint8_t effectSeconds = 0; // how long the x-ray shows or the egg covers
};

struct GoldOffer {
    int id = 0;
    int gold = 0;
    int gems = 0;
};

// Counts of the x-ray, block and swap props, in that order.
using PropCounts = std::array<int, 3>;
// The prop ids of those counts.
inline constexpr PropCounts kCountedProps{hall::mahjong::Prop::kXRay, hall::mahjong::Prop::kBlock,
                                          hall::mahjong::Prop::kSwap};
struct PackOffer {
    int id = 0;
    int gems = 0;
    PropCounts props{};
};

struct SingleOffer {
    int id = 0;
    int gems = 0;
    int propId = 0;
    int count = 0;
};

const std::vector<PropRule>& propRules();
const PropRule* propRule(int id);
const std::vector<GoldOffer>& goldOffers();
const std::vector<PackOffer>& packOffers();
const std::vector<SingleOffer>& singleOffers();

// Relief for a player left with less gold than the cheapest level lets sit down.
struct ReliefRule {
    std::int64_t below = 1000;
    std::int32_t gold = 3000;
    std::int32_t perDay = 3;
};
inline constexpr ReliefRule kRelief{};

// One God-of-Wealth tier: the prizes of gold of one room level's draw (the tables' draw pays gold only). The draw
// opens once so many won hands of that level were offered to the God of Wealth.
inline constexpr int kWealthHands = 3;
struct WealthTier {
    int level = 0;
    std::vector<std::pair<int, int>> prizes; // reward id, gold
};
const std::vector<WealthTier>& wealthTiers();
const WealthTier* wealthTier(int level);

// The gold the hand task pays at its reward level, in a room of this gold per fan.
inline std::int64_t taskReward(std::int32_t level, std::int32_t fanGold) { return std::int64_t{level} * 5 * fanGold; }

// What the player keeps between tables.
struct TableGoods {
    int reliefsTaken = 0;
    std::map<int, int> wealth; // hands offered by room level
};

// The JSON configurations, each as its message's payload (the text and its terminating zero).
hall::net::Bytes propConfigText();
// The player's x-ray and block cards, by the table's prop ids.
hall::net::Bytes ownedPropsText(const Props& props);
hall::net::Bytes goldOffersText();
hall::net::Bytes packOffersText();
hall::net::Bytes singleOffersText();
hall::net::Bytes wealthListText(const TableGoods& goods, int needed = kWealthHands);

} // namespace practice::mahjong
