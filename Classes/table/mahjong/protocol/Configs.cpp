// Reading the tables' JSON configurations with the lobby's lenient member access.
#include "table/mahjong/protocol/Configs.h"

#include <functional>

#include "net/records/Json.h"

namespace hall::mjtable {

namespace {

using Get = DecodeJson;

// The pack's "dj" array: x-ray (see-through), block (egg) and swap counts at positions 0, 1 and 2; later entries are
// not read.
constexpr std::size_t kPackCounts = 3;

// Every object of the top-level array, in order; a text that is not JSON gives nullopt, one that is not an array
// gives no items.
template <class Item>
std::optional<std::vector<Item>> eachObject(std::string_view text, const std::function<Item(const cJSON*)>& make) {
    // The tree lives as long as root. The items hold plain numbers and strings of their own, so
    // nothing returned points into it once it is freed.
    json::Owned root = json::parse(text);
    if (!root) return std::nullopt;
    std::vector<Item> items;
    if (!cJSON_IsArray(root.get())) return items;
    const cJSON* element = nullptr;
    cJSON_ArrayForEach(element, root.get()) {
        // Elements that are not objects are passed over, so an item's index can differ from its
        // place in the JSON: [{"id":1}, 7, {"id":2}] gives two items.
        if (cJSON_IsObject(element)) items.push_back(make(element));
    }
    return items;
}

// Takes up to `limit` integers from a member array. An element that is not a number still takes
// its place as 0, so later positions do not shift: ["x", 5] gives 0, 5.
std::vector<int> intArray(const cJSON* object, std::string_view name, std::size_t limit) {
    std::vector<int> values;
    const cJSON* array = json::array(object, name);
    // cJSON_IsArray is also false for a null pointer, so this one test covers a null result as
    // well as a member of another type.
    if (!cJSON_IsArray(array)) return values;
    const cJSON* element = nullptr;
    cJSON_ArrayForEach(element, array) {
        if (values.size() == limit) break;
        // cJSON keeps valueint within the int range whatever the number.
        values.push_back(cJSON_IsNumber(element) ? element->valueint : 0);
    }
    return values;
}

// The part the three offer readers share; each then fills in its own fields, and whatever it
// leaves alone keeps the defaults of QuickBuyInfo.
QuickBuyInfo offer(const cJSON* object, FeeRule fee) {
    QuickBuyInfo info;
    info.id = Get::jsonGetInt(object, "id");
    info.gem = Get::jsonGetInt(object, "b");
    // needStringFee matters only when needSetFee is set; otherwise feeId stays "0". A numeric code
    // is turned into text, so "j": 12 becomes "12".
    if (fee.needSetFee)
        info.feeId = fee.needStringFee ? Get::jsonGetString(object, "j") : std::to_string(Get::jsonGetInt(object, "j"));
    return info;
}

} // namespace

// `enabled` is copied and not tested here, so a prop with enabled 0 is still in the list.
std::optional<std::vector<GameDJConfig>> readPropConfig(std::string_view text) {
    return eachObject<GameDJConfig>(text, [](const cJSON* object) {
        GameDJConfig config;
        config.id = Get::jsonGetInt(object, "id");
        config.enabled = Get::jsonGetInt(object, "enabled");
        config.bc = Get::jsonGetInt(object, "bc");
        config.price = Get::jsonGetInt(object, "price");
        config.value = Get::jsonGetInt(object, "value");
        config.cc = Get::jsonGetInt(object, "cc");
        config.tt = Get::jsonGetInt(object, "tt");
        config.cards = intArray(object, "cards", GameDJConfig::kMaxCards);
        return config;
    });
}

std::optional<OwnedProps> readOwnedProps(std::string_view text) {
    json::Owned root = json::parse(text);
    if (!root) return std::nullopt;
    // The braces fill OwnedProps in its declaration order: member "1" goes to xRay, "4" to block.
    // Reordering the struct's fields would swap the counts.
    return OwnedProps{Get::jsonGetInt(root.get(), "1"), Get::jsonGetInt(root.get(), "4")};
}

std::optional<std::vector<QuickBuyInfo>> readGoldOffers(std::string_view text, FeeRule fee) {
    return eachObject<QuickBuyInfo>(text, [fee](const cJSON* object) {
        QuickBuyInfo info = offer(object, fee);
        info.gold = Get::jsonGetInt(object, "g");
        return info;
    });
}

std::optional<std::vector<QuickBuyInfo>> readPropPackOffers(std::string_view text, FeeRule fee) {
    return eachObject<QuickBuyInfo>(text, [fee](const cJSON* object) {
        QuickBuyInfo info = offer(object, fee);
        std::vector<int> counts = intArray(object, "dj", kPackCounts);
        // Pads a short or absent array so that the three indexes below exist: "dj": [2] gives 2,
        // 0, 0.
        counts.resize(kPackCounts, 0);
        info.DJ_TS = counts[0];
        info.DJ_ZD = counts[1];
        info.DJ_HP = counts[2];
        return info;
    });
}

std::optional<std::vector<QuickBuyInfo>> readSinglePropOffers(std::string_view text, FeeRule fee) {
    return eachObject<QuickBuyInfo>(text, [fee](const cJSON* object) {
        QuickBuyInfo info = offer(object, fee);
        info.DJID = Get::jsonGetInt(object, "djid");
        info.DJNum = Get::jsonGetInt(object, "num");
        return info;
    });
}

} // namespace hall::mjtable
