// The two-player tables' goods and their JSON configurations.
#include "content/mahjong/TableGoods.h"

#include "content/JsonPayload.h"
#include "content/World.h"
#include "mahjong/protocol/Configs.h"

namespace practice::mahjong {

namespace {

using hall::net::Bytes;
using json::arrayOf;
using json::Json;
using json::numbers;
using json::payloadOf;

} // namespace

// Built on the first call and constant afterwards, so references to the list, and the pointers
// `propRule` takes from it, stay valid for the rest of the program. The length of `cards` matters
// as much as its numbers: prop 1 costs 1, 1 and 2 cards for its three uses in a hand, and prop 4
// has a fourth use.
const std::vector<PropRule>& propRules() {
    static const std::vector<PropRule> rules{
        {.id = 1, .price = 1, .cards = {1, 1, 2}, .cooldownSeconds = 10, .effectSeconds = 5},
        {.id = 4, .price = 1, .cards = {1, 1, 1, 2}, .cooldownEvery = 2, .cooldownSeconds = 5, .effectSeconds = 6},
    };
    return rules;
}

// Null for an id without a rule, so the result must be checked before use.
const PropRule* propRule(int id) {
    for (const PropRule& rule : propRules())
        if (rule.id == id) return &rule;
    return nullptr;
}

// Offer ids are distinct across the three shop lists, yet each sale searches its own list alone:
// id 11 sent as a gold purchase finds nothing here and is not sold.
const std::vector<GoldOffer>& goldOffers() {
    static const std::vector<GoldOffer> offers{{.id = 1, .gold = 20000, .gems = 10},
                                               {.id = 2, .gold = 120000, .gems = 50},
                                               {.id = 3, .gold = 300000, .gems = 100}};
    return offers;
}

// The counts follow the order of `kCountedProps`: offer 11 gives 3 x-ray, 3 block and 1 swap card
// for 20 gems. Reordering one without the other would credit the wrong props.
const std::vector<PackOffer>& packOffers() {
    static const std::vector<PackOffer> offers{{.id = 11, .gems = 20, .props = {3, 3, 1}},
                                               {.id = 12, .gems = 60, .props = {10, 10, 5}}};
    return offers;
}

// `propId` ends up in `cardsOf`, which counts an id that is neither swap nor block as x-ray, so a
// new entry must name a prop that function tells apart.
const std::vector<SingleOffer>& singleOffers() {
    static const std::vector<SingleOffer> offers{{.id = 21, .gems = 3, .propId = 1, .count = 1},
                                                 {.id = 22, .gems = 3, .propId = 4, .count = 1},
                                                 {.id = 23, .gems = 12, .propId = 1, .count = 5},
                                                 {.id = 24, .gems = 12, .propId = 4, .count = 5}};
    return offers;
}

// Each prize pairs the reward id that `drawWealth` returns with the gold it pays. `level` is also
// the key of the counters in `TableGoods::wealth`.
const std::vector<WealthTier>& wealthTiers() {
    static const std::vector<WealthTier> tiers{
        {.level = 1, .prizes = {{101, 2000}, {102, 5000}, {103, 10000}}},
        {.level = 2, .prizes = {{201, 10000}, {202, 25000}, {203, 50000}}},
        {.level = 3, .prizes = {{301, 40000}, {302, 100000}, {303, 200000}}},
    };
    return tiers;
}

// Null means that the level has no draw; `offerToWealth` and `drawWealth` both refuse on it.
const WealthTier* wealthTier(int level) {
    for (const WealthTier& tier : wealthTiers())
        if (tier.level == level) return &tier;
    return nullptr;
}

Bytes propConfigText() {
    return arrayOf(propRules(), [](cJSON* object, const PropRule& rule) {
        cJSON_AddNumberToObject(object, "id", rule.id);
        cJSON_AddNumberToObject(object, "enabled", rule.enabled);
        cJSON_AddNumberToObject(object, "bc", 0);
        cJSON_AddNumberToObject(object, "price", rule.price);
        cJSON_AddNumberToObject(object, "value", 0);
        cJSON_AddNumberToObject(object, "cc", rule.cooldownEvery);
        cJSON_AddNumberToObject(object, "tt", rule.cooldownSeconds);
        // The array's length carries the use limit of a hand to the client; `effectSeconds` is not
        // part of this configuration.
        cJSON_AddItemToObject(object, "cards", numbers(rule.cards));
    });
}

// Takes no lock: a caller that passes the world's own counts must hold the world's mutex or hand
// over a copy. Swap cards are left out.
Bytes ownedPropsText(const Props& props) {
    Json json(cJSON_CreateObject());
    cJSON_AddNumberToObject(json.get(), std::to_string(hall::mahjong::Prop::kXRay).c_str(), props[kXRayCards]);
    cJSON_AddNumberToObject(json.get(), std::to_string(hall::mahjong::Prop::kBlock).c_str(), props[kBlockCards]);
    return payloadOf(json);
}

Bytes goldOffersText() {
    return arrayOf(goldOffers(), [](cJSON* object, const GoldOffer& offer) {
        cJSON_AddNumberToObject(object, "id", offer.id);
        cJSON_AddNumberToObject(object, "g", offer.gold);
        cJSON_AddNumberToObject(object, "b", offer.gems);
        // The fee id is derived from the gem count, so changing an offer's gems changes its money
        // payment too.
        cJSON_AddStringToObject(object, "j", tableGemsFee(offer.gems).c_str());
    });
}

Bytes packOffersText() {
    return arrayOf(packOffers(), [](cJSON* object, const PackOffer& offer) {
        cJSON_AddNumberToObject(object, "id", offer.id);
        cJSON_AddNumberToObject(object, "b", offer.gems);
        cJSON_AddStringToObject(object, "j", tableGemsFee(offer.gems).c_str());
        // The braces copy the fixed array into the list `numbers` takes, keeping the order of the
        // counts.
        cJSON_AddItemToObject(object, "dj", numbers({offer.props.begin(), offer.props.end()}));
    });
}

Bytes singleOffersText() {
    return arrayOf(singleOffers(), [](cJSON* object, const SingleOffer& offer) {
        cJSON_AddNumberToObject(object, "id", offer.id);
        cJSON_AddNumberToObject(object, "b", offer.gems);
        cJSON_AddStringToObject(object, "j", tableGemsFee(offer.gems).c_str());
        cJSON_AddNumberToObject(object, "djid", offer.propId);
        cJSON_AddNumberToObject(object, "num", offer.count);
    });
}

// {"type": [levels], "item": {"1": [{"id", "t", "r"}]}, "limit": {"1": needed}, "value": {"1": offered}}
Bytes wealthListText(const TableGoods& goods, int needed) {
    Json json(cJSON_CreateObject());
    // These four pointers only serve to fill the children: the root owns them once they are added
    // and frees them with itself.
    cJSON* types = cJSON_AddArrayToObject(json.get(), "type");
    cJSON* items = cJSON_AddObjectToObject(json.get(), "item");
    cJSON* limits = cJSON_AddObjectToObject(json.get(), "limit");
    cJSON* values = cJSON_AddObjectToObject(json.get(), "value");
    for (const WealthTier& tier : wealthTiers()) {
        const std::string key = std::to_string(tier.level);
        cJSON_AddItemToArray(types, cJSON_CreateNumber(tier.level));
        cJSON* prizes = cJSON_AddArrayToObject(items, key.c_str());
        for (const auto& [id, gold] : tier.prizes) {
            cJSON* prize = cJSON_CreateObject();
            cJSON_AddNumberToObject(prize, "id", id);
            cJSON_AddNumberToObject(prize, "t", 1); // gold
            cJSON_AddNumberToObject(prize, "r", gold);
            cJSON_AddItemToArray(prizes, prize);
        }
        // One threshold goes out for every level. It has to be the value of `wealthHandsNeeded`,
        // or the list shows another limit than the one the offers and draws are checked against.
        cJSON_AddNumberToObject(limits, key.c_str(), needed);
        // `goods` is const and a level enters the map only when first offered to or drawn from, so
        // a missing entry is sent as 0.
        const auto offered = goods.wealth.find(tier.level);
        cJSON_AddNumberToObject(values, key.c_str(), offered == goods.wealth.end() ? 0 : offered->second);
    }
    return payloadOf(json);
}

} // namespace practice::mahjong
