// Reading the tournament's JSON texts with the lobby's lenient member access.
#include "tournament/protocol/Configs.h"

#include "net/records/Json.h"

namespace hall::tournament {

namespace {

using Get = DecodeJson;

// Turns the tournament's JSON texts into plain structs, and prize items back into text. The public
// readers parse the text, return nullopt if that fails, and build their results from the small
// helpers here, which turn a wrong or missing number into 0 instead of giving up. Prop packs are
// read in two passes, the shared offer reader first and the pack lists second.
int intOf(const cJSON* item) { return cJSON_IsNumber(item) ? item->valueint : 0; }

// Element i of an array; 0 when it is missing or not a number.
int intAt(const cJSON* array, int index) { return intOf(cJSON_GetArrayItem(array, index)); }

// A flat array of integer pairs; an odd last element is dropped.
std::vector<IntPair> pairsOf(const cJSON* array) {
    // Stopping at i + 1 < size keeps both reads inside the array: [1, 500, 2, 30, 7] gives (1,
    // 500) and (2, 30), and the 7 is left out.
    std::vector<IntPair> pairs;
    if (!cJSON_IsArray(array)) return pairs;
    const int size = cJSON_GetArraySize(array);
    for (int i = 0; i + 1 < size; i += 2) pairs.emplace_back(intAt(array, i), intAt(array, i + 1));
    return pairs;
}

template <std::size_t N>
std::optional<std::array<int, N>> intsOf(const cJSON* object, std::string_view name) {
    // An absent array gives nullopt, a short one is filled with zeros: for N = 3, [5, 8] reads as
    // {5, 8, 0}. Elements past N are ignored.
    const cJSON* array = json::array(object, name);
    if (!cJSON_IsArray(array)) return std::nullopt;
    std::array<int, N> values{};
    for (std::size_t i = 0; i < N; ++i) values[i] = intAt(array, static_cast<int>(i));
    return values;
}

GradeRecord gradeOf(const cJSON* object) {
    GradeRecord grade;
    grade.grade = Get::jsonGetInt(object, "g");
    grade.award = pairsOf(json::array(object, "Award"));
    grade.entryGold = Get::jsonGetInt(object, "eg");
    grade.startChips = Get::jsonGetInt(object, "l");
    grade.revive = intsOf<3>(object, "re");
    grade.pairingSpan = intsOf<2>(object, "pz");
    return grade;
}

// Keeps one value per element, with 0 for a non-number, so positions still match when
// readPrizeItems pairs two arrays.
std::vector<int> intsOf(const cJSON* array) {
    std::vector<int> values;
    const cJSON* element = nullptr;
    cJSON_ArrayForEach(element, array) values.push_back(intOf(element));
    return values;
}

} // namespace

std::optional<int> MatchConfig::finalAward() const {
    std::optional<int> award;
    // There is no early exit, so the last match wins: [102, 500, 102, 800] gives 800.
    for (const auto& [key, value] : pairs)
        if (key == kFinalAwardKey) award = value;
    return award;
}

std::optional<MatchConfig> readMatchConfig(std::string_view text) {
    json::Owned root = json::parse(text);
    if (!root) return std::nullopt;
    return MatchConfig{pairsOf(json::array(root.get(), "fa"))};
}

std::optional<GradeLadder> readGradeLadder(std::string_view text) {
    json::Owned root = json::parse(text);
    if (!root || !cJSON_IsArray(root.get())) return std::nullopt;
    GradeLadder ladder;
    // Counts every element, while only objects become grades: two objects and a stray number give
    // entries = 3 but two grades.
    ladder.entries = cJSON_GetArraySize(root.get());
    const cJSON* element = nullptr;
    cJSON_ArrayForEach(element, root.get()) {
        if (cJSON_IsObject(element)) ladder.grades.push_back(gradeOf(element));
    }
    return ladder;
}

std::optional<std::vector<PrizeItem>> readPrizeItems(std::string_view text) {
    json::Owned root = json::parse(text);
    if (!root) return std::nullopt;
    std::vector<PrizeItem> items;
    const cJSON* types = json::array(root.get(), "type");
    const cJSON* rewards = json::array(root.get(), "reward");
    // Valid JSON without both arrays gives an empty list; nullopt is kept for text that does not
    // parse.
    if (!cJSON_IsArray(types) || !cJSON_IsArray(rewards)) return items;
    const std::vector<int> kinds = intsOf(types);
    const std::vector<int> amounts = intsOf(rewards);
    if (kinds.size() != amounts.size()) return items;
    // Types [1, 0, 3] with rewards [10, 20, 30] give (1, 10) and (3, 30).
    for (std::size_t i = 0; i < kinds.size(); ++i)
        if (kinds[i] > 0) items.push_back({kinds[i], amounts[i]});
    return items;
}

std::string writePrizeItems(const std::vector<PrizeItem>& items) {
    json::Owned root(cJSON_CreateObject());
    // The root owns both arrays and the numbers added to them, so these pointers hold only while
    // it lives.
    cJSON* types = cJSON_AddArrayToObject(root.get(), "type");
    cJSON* rewards = cJSON_AddArrayToObject(root.get(), "reward");
    for (const PrizeItem& item : items) {
        cJSON_AddItemToArray(types, cJSON_CreateNumber(item.type));
        cJSON_AddItemToArray(rewards, cJSON_CreateNumber(item.reward));
    }
    return json::print(root.get());
}

std::optional<std::vector<QuickBuyInfo>> readPropPackOffers(std::string_view text, FeeRule fee) {
    // The offer's id, gems and fee code as every table reads them; the pack's counts from its list of pairs.
    std::optional<std::vector<QuickBuyInfo>> offers = readSinglePropOffers(text, fee);
    if (!offers || offers->empty()) return offers;
    json::Owned root = json::parse(text);
    std::size_t index = 0;
    const cJSON* element = nullptr;
    cJSON_ArrayForEach(element, root.get()) {
        if (!cJSON_IsObject(element)) continue;
        // The index moves only on objects, so readSinglePropOffers must yield one offer per object
        // in the same order; change the two together.
        QuickBuyInfo& offer = (*offers)[index++];
        // Clears the single-prop fields the shared reader may have filled, since a pack states its
        // contents through the two counts below.
        offer.DJID = 0;
        offer.DJNum = 0;
        // A djlist of [1, 2, 4, 3] sets DJ_TS to 2 and DJ_ZD to 3. Other prop ids are ignored, and
        // a repeated id keeps its last count.
        for (const auto& [prop, count] : pairsOf(json::array(element, "djlist"))) {
            if (prop == Prop::kXRay) offer.DJ_TS = count;
            if (prop == Prop::kBlock) offer.DJ_ZD = count;
        }
    }
    return offers;
}

} // namespace hall::tournament
