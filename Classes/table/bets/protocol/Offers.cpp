// The betting tables' JSON texts: quick-buy offers, chip sets and lists of integers.
#include "table/bets/protocol/Offers.h"

#include <cmath>
#include <limits>

#include "net/records/Json.h"

namespace hall::bets {

namespace {

// The most chip sets a room answer may name; more is a broken answer, not a room.
constexpr std::int64_t kMaxChipSets = 64;
// Two bounds, the five chip positions and the selected one: 2 + kChipSetChips + 1. parseChipSets
// takes values by these places, so a change to the chip count must change this number and its
// indexes too.
constexpr std::size_t kChipSetFields = 8;
// Doubles hold whole numbers exactly up to 2^53.
constexpr double kExactWhole = 9007199254740992.0;

// A whole number from a JSON number, or from a text of decimal digits (amounts sometimes travel as text).
std::optional<std::int64_t> wholeNumber(const cJSON* item) {
    // A JSON number may be negative; the range is checked before the cast because converting a
    // double outside the int64 range is undefined. 1.5, NaN and infinity give nothing.
    if (cJSON_IsNumber(item)) {
        double value = item->valuedouble;
        if (!std::isfinite(value) || std::fabs(value) > kExactWhole || value != std::trunc(value)) return std::nullopt;
        return static_cast<std::int64_t>(value);
    }
    if (cJSON_IsString(item) && item->valuestring != nullptr) {
        std::string_view text = item->valuestring;
        // Eighteen digits reach at most 999999999999999999, below the int64 maximum, so the sum
        // below cannot overflow. A sign is not a digit: the text "-5" gives nothing, though the
        // number -5 is taken.
        if (text.empty() || text.size() > 18) return std::nullopt;
        std::int64_t value = 0;
        for (char c : text) {
            if (c < '0' || c > '9') return std::nullopt;
            value = value * 10 + (c - '0');
        }
        return value;
    }
    return std::nullopt;
}

// Refuses what does not fit instead of wrapping it: 2147483648 gives nothing.
std::optional<std::int32_t> smallNumber(const cJSON* item) {
    auto value = wholeNumber(item);
    if (!value || *value < std::numeric_limits<std::int32_t>::min() ||
        *value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

// The offer of a group: the gem price and the gold, neither negative.
std::optional<QuickBuyOffer> offerAt(const cJSON* list, int first, std::int32_t id) {
    // An index past the end yields null, which is neither a number nor a text, so a missing item
    // refuses the offer just as a wrong one does.
    auto gem = smallNumber(cJSON_GetArrayItem(list, first));
    auto gold = wholeNumber(cJSON_GetArrayItem(list, first + 1));
    if (!gem || !gold || *gem < 0 || *gold < 0) return std::nullopt;
    return QuickBuyOffer{.id = id, .gold = *gold, .gem = *gem};
}

// A text is kept as it stands, digits or not; the number 12 becomes "12". A missing item, an empty
// text or a fraction falls back to "0", so a bad fee id never drops its offer.
std::string feeText(const cJSON* item) {
    if (cJSON_IsString(item) && item->valuestring != nullptr && *item->valuestring != '\0') return item->valuestring;
    if (auto number = wholeNumber(item)) return std::to_string(*number);
    return "0";
}

} // namespace

std::vector<QuickBuyOffer> parseQuickBuyOffers(std::string_view text, bool withFeeIds) {
    std::vector<QuickBuyOffer> offers;
    json::Owned root = json::parse(text);
    if (!root) return offers;
    const cJSON* fees = cJSON_IsObject(root.get()) ? json::member(root.get(), "j") : nullptr;
    const cJSON* list = cJSON_IsArray(root.get()) ? root.get() : json::member(root.get(), "list");
    if (!cJSON_IsArray(list)) return offers;
    // A "j" that is not an array counts as absent, and then `withFeeIds` alone decides the form.
    const bool named = cJSON_IsArray(fees);
    // With "j" the groups still hold three numbers; the third is stepped over, not read.
    const int group = named || withFeeIds ? 3 : 2;
    // The division drops an incomplete group at the end: 7 values in groups of 3 make 2 groups.
    const int groups = cJSON_GetArraySize(list) / group;
    for (int i = 0; i < groups; ++i) {
        // The id is the group's place in the answer, not in the result. If the middle one of three
        // groups is bad, the offers returned have ids 0 and 2, and their fee ids are still looked
        // up by those places.
        auto offer = offerAt(list, group * i, i);
        if (!offer) continue;
        if (named)
            offer->feeId = feeText(cJSON_GetArrayItem(fees, i));
        else if (withFeeIds)
            offer->feeId = feeText(cJSON_GetArrayItem(list, group * i + 2));
        offers.push_back(std::move(*offer));
    }
    return offers;
}

// Ids are not written, since a reader numbers the groups by position. The text must be parsed with
// the same `withFeeIds`, or the groups are cut at the wrong width.
std::string writeQuickBuyOffers(const std::vector<QuickBuyOffer>& offers, bool withFeeIds) {
    json::Owned list(cJSON_CreateArray());
    for (const QuickBuyOffer& offer : offers) {
        cJSON_AddItemToArray(list.get(), cJSON_CreateNumber(offer.gem));
        cJSON_AddItemToArray(list.get(), json::wholeNumber(offer.gold));
        if (withFeeIds) cJSON_AddItemToArray(list.get(), json::wholeNumber(DecodeJson::toNumber(offer.feeId)));
    }
    return json::print(list.get());
}

std::vector<ChipSet> parseChipSets(std::string_view text) {
    std::vector<ChipSet> sets;
    json::Owned root = json::parse(text);
    // Also covers a text that failed to parse, as null is not an object.
    if (!cJSON_IsObject(root.get())) return sets;
    auto count = wholeNumber(json::member(root.get(), "num"));
    // The count comes from the text and drives the loop, so it is bounded before any key is looked
    // up.
    if (!count || *count < 0 || *count > kMaxChipSets) return sets;
    for (std::int64_t n = 1; n <= *count; ++n) {
        const cJSON* fields = json::member(root.get(), std::to_string(n));
        if (!cJSON_IsArray(fields) || cJSON_GetArraySize(fields) != static_cast<int>(kChipSetFields)) continue;
        std::array<std::int64_t, kChipSetFields> values{};
        bool whole = true;
        for (std::size_t i = 0; i < kChipSetFields && whole; ++i) {
            auto value = wholeNumber(cJSON_GetArrayItem(fields, static_cast<int>(i)));
            // The first two values are 64-bit gold bounds and may be any whole number; the other
            // six are narrowed to int32 below, so they must fit and not be negative.
            whole = value.has_value() && (i < 2 || (*value >= 0 && *value <= std::numeric_limits<std::int32_t>::max()));
            if (whole) values[i] = *value;
        }
        // A dropped set closes the gap: without a valid "2", the set "3" lands at index 1.
        if (!whole) continue;
        ChipSet set{.lower = values[0], .upper = values[1]};
        // Values 2 to 6 are the chips, which leaves 7 for the selected position.
        for (std::size_t c = 0; c < kChipSetChips; ++c) set.chips[c] = static_cast<std::int32_t>(values[2 + c]);
        set.selected = static_cast<std::int32_t>(values[7]);
        sets.push_back(set);
    }
    return sets;
}

std::string writeChipSets(const std::vector<ChipSet>& sets) {
    json::Owned root(cJSON_CreateObject());
    cJSON_AddNumberToObject(root.get(), "num", static_cast<double>(sets.size()));
    for (std::size_t n = 0; n < sets.size(); ++n) {
        const ChipSet& set = sets[n];
        cJSON* fields = cJSON_CreateArray();
        cJSON_AddItemToArray(fields, json::wholeNumber(set.lower));
        cJSON_AddItemToArray(fields, json::wholeNumber(set.upper));
        for (std::int32_t chip : set.chips) cJSON_AddItemToArray(fields, cJSON_CreateNumber(chip));
        cJSON_AddItemToArray(fields, cJSON_CreateNumber(set.selected));
        // Keys start at "1", as parseChipSets expects. The root owns the array from here, and
        // cJSON copies the key, so the temporary string is enough.
        cJSON_AddItemToObject(root.get(), std::to_string(n + 1).c_str(), fields);
    }
    return json::print(root.get());
}

// With sets (0, 1000] and (1000, no bound), gold 1000 gives index 0 and 1001 gives index 1; gold 0
// gives nothing. Where sets overlap, the earlier one wins.
std::optional<std::size_t> chipSetFor(const std::vector<ChipSet>& sets, std::int64_t gold) {
    for (std::size_t i = 0; i < sets.size(); ++i) {
        if (sets[i].holds(gold)) return i;
    }
    return std::nullopt;
}

// One bad item refuses the whole list, while "[]" is a valid empty list and not a failure.
std::optional<std::vector<std::int64_t>> parseIntegerList(std::string_view text) {
    json::Owned root = json::parse(text);
    if (!cJSON_IsArray(root.get())) return std::nullopt;
    std::vector<std::int64_t> values;
    const cJSON* item = nullptr;
    cJSON_ArrayForEach(item, root.get()) {
        // Needed because wholeNumber would also accept digits in a text; here ["100"] is refused.
        if (!cJSON_IsNumber(item)) return std::nullopt;
        auto value = wholeNumber(item);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

std::string writeIntegerList(const std::vector<std::int64_t>& values) {
    json::Owned list(cJSON_CreateArray());
    for (std::int64_t value : values) cJSON_AddItemToArray(list.get(), json::wholeNumber(value));
    return json::print(list.get());
}

std::vector<std::int64_t> parseChipValues(std::string_view json) {
    std::vector<std::int64_t> chips;
    // value_or returns a vector by value, which the loop keeps alive; a reference into the
    // temporary optional would dangle.
    for (std::int64_t value : parseIntegerList(json).value_or(std::vector<std::int64_t>{})) {
        if (value > 0) chips.push_back(value);
    }
    return chips;
}

} // namespace hall::bets
