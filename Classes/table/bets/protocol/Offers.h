// The JSON texts the betting tables receive: the quick-buy gold offers, the chip sets offered by the player's gold,
// and the plain lists of integers (chip values, area multipliers). Each has one parser; a text that does not parse,
// or a member of the wrong type, gives nothing rather than a guess.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hall::bets {

// One quick-buy offer. The id is its position in the answer, which the buy request sends back.
struct QuickBuyOffer {
    std::int32_t id = 0;
    std::int64_t gold = 0;
    std::int32_t gem = 0;    // the price in gems
    std::string feeId = "0"; // the payment's fee id, "0" when the offers carry none
    bool operator==(const QuickBuyOffer&) const = default;
};

// Parses the offers in either form: an object whose array "j" holds the fee ids (strings) and whose array "list"
// holds groups of three numbers (gem price, gold, unused) per offer; or, without "j", a flat array (the object's
// "list", or the whole text) of groups of three (gem price, gold, fee id as a number) when `withFeeIds`, of two (gem
// price, gold) otherwise. Whether fee ids come with the offers is the payment platform's, and the caller's to say.
// Only whole groups of numbers make offers; a text that does not parse gives none.
std::vector<QuickBuyOffer> parseQuickBuyOffers(std::string_view json, bool withFeeIds);
// The flat form, as the practice servers write it.
std::string writeQuickBuyOffers(const std::vector<QuickBuyOffer>& offers, bool withFeeIds);

// The chips offered to a player whose gold lies in (lower, upper]; upper 0 has no bound.
inline constexpr std::size_t kChipSetChips = 5;
struct ChipSet {
    std::int64_t lower = 0;
    std::int64_t upper = 0;
    std::array<std::int32_t, kChipSetChips> chips{}; // positions in the room's list of chip values
    std::int32_t selected = 0;                       // the position selected at first
    bool holds(std::int64_t gold) const { return gold > lower && (upper == 0 || gold <= upper); }
    bool operator==(const ChipSet&) const = default;
};

// Parses {"num": N, "1": [lower, upper, c0, c1, c2, c3, c4, selected], ..., "N": [...]}: the sets "1" to "N" in order;
// a set that is absent or not eight numbers is left out.
std::vector<ChipSet> parseChipSets(std::string_view json);
std::string writeChipSets(const std::vector<ChipSet>& sets);
// The first set that holds the gold, if any.
std::optional<std::size_t> chipSetFor(const std::vector<ChipSet>& sets, std::int64_t gold);

// A JSON array of integers ("[100, 500, 1000]"); nothing when the text is not an array of numbers.
std::optional<std::vector<std::int64_t>> parseIntegerList(std::string_view json);
std::string writeIntegerList(const std::vector<std::int64_t>& values);
// A room's chip values: the list's values above 0, in order (a bet of a chip of 0 or less would never end); none when
// the text does not parse.
std::vector<std::int64_t> parseChipValues(std::string_view json);

} // namespace hall::bets
