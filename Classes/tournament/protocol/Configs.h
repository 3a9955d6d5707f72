// The JSON texts of the tournament: its configuration (the final prize), the grade ladder, the prize draw's items,
// and its prop-pack offers, whose pack lists are pairs of (prop id, count). The prop configuration, the owned props and
// the gold and single-prop offers are read as every mahjong table reads them. Each reader takes the message's text
// and gives nullopt when the text is not JSON; an absent or mistyped integer reads as 0.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "table/mahjong/protocol/Configs.h"

namespace hall::tournament {

using mjtable::FeeRule;
using mjtable::GameDJConfig;
using mjtable::OwnedProps;
using mjtable::QuickBuyInfo;
using mjtable::readGoldOffers;       // 6013
using mjtable::readOwnedProps;       // 7011
using mjtable::readPropConfig;       // 6010
using mjtable::readSinglePropOffers; // 6015

// Prop ids of the tournament.
namespace Prop {
inline constexpr int kXRay = 1;  // the see-through card, "toushi"
inline constexpr int kBlock = 4; // the block card, the egg, "zhedang"
} // namespace Prop

// An integer pair of a flat array of pairs.
using IntPair = std::pair<int, int>;

// 6501: the key-value pairs of "fa"; key 102 is the final prize in phone credit, in hundredths.
struct MatchConfig {
    static constexpr int kFinalAwardKey = 102;
    std::vector<IntPair> pairs;
    std::optional<int> finalAward() const; // the last pair of the key, when there is one
};
std::optional<MatchConfig> readMatchConfig(std::string_view text);

// 6502: one grade of the ladder as the server sends it. "re" and "pz" are absent from some grades; a missing element
// of either reads as 0.
struct GradeRecord {
    int grade = 0;                            // "g"
    std::vector<IntPair> award;               // "Award": (award type, value) in order; an odd last element is dropped
    int entryGold = 0;                        // "eg"
    int startChips = 0;                       // "l"
    std::optional<std::array<int, 3>> revive; // "re": kind, cost, a third value
    std::optional<std::array<int, 2>> pairingSpan; // "pz": first and last grade
};
// The ladder: every object of the array, in order, and the number of the array's entries, which is the top grade
// whatever their "g". A text that is not an array changes nothing.
struct GradeLadder {
    std::vector<GradeRecord> grades;
    int entries = 0;
};
std::optional<GradeLadder> readGradeLadder(std::string_view text);

// 6522: one item of the prize draw.
struct PrizeItem {
    int type = 0;
    int reward = 0;
};
// The items of the "type" and "reward" arrays, pairwise; a type that is not positive is skipped; arrays of different
// lengths give no items.
std::optional<std::vector<PrizeItem>> readPrizeItems(std::string_view text);
// The text of the items, as the server sends them.
std::string writePrizeItems(const std::vector<PrizeItem>& items);

// 6014: the prop-pack offers; "djlist" pairs of prop 1 fill the see-through count, of prop 4 the block count.
std::optional<std::vector<QuickBuyInfo>> readPropPackOffers(std::string_view text, FeeRule fee);

} // namespace hall::tournament
