// The practice tournament's grades, the prize draw and their JSON texts.
#include "content/tournament/Ladder.h"

#include "content/JsonPayload.h"
#include "content/World.h"
#include "content/mahjong/TableGoods.h"

namespace practice::tournament {

using hall::net::Bytes;
using json::Json;
using json::numbers;
using json::payloadOf;

namespace {

// A flat array of pairs, as the texts carry them.
cJSON* pairs(const std::vector<std::pair<int, int>>& items) {
    std::vector<int> flat;
    for (const auto& [first, second] : items) {
        flat.push_back(first);
        flat.push_back(second);
    }
    // Each pair lands as two neighbouring numbers: grade 2's {{100, 4000}, {1, 1}} becomes [100,
    // 4000, 1, 1], so a reader steps through it two at a time.
    return numbers(flat);
}

} // namespace

// Takes the first entry of the type, which is the whole amount as long as a grade lists a type
// once, as all eight do. The 0 for a missing type lets payAwards add the result without a check.
int Grade::award(int type) const {
    for (const auto& [kind, value] : awards)
        if (kind == type) return value;
    return 0;
}

const std::vector<Grade>& ladder() {
    using namespace Award;
    // Built on the first call and kept for the rest of the program, so pointers from gradeOf stay
    // valid. A row reads number, gold to hold, start chips, gold per fan, revive kind and cost,
    // awards, pairing span, opponent: grade 5 asks for 15000 gold, gives each side 8000 chips and
    // revives for 8 gems.
    static const std::vector<Grade> grades{
        {1, 1000, 1000, 100, kReviveGold, 500, {{kGold, 2000}}, {1, 3}, 90009},
        {2, 2000, 2000, 100, kReviveGold, 1000, {{kGold, 4000}, {kXRayCards, 1}}, {1, 3}, 90008},
        {3, 5000, 3000, 200, kReviveGold, 2000, {{kGold, 8000}, {kBlockCards, 2}}, {1, 3}, 90007},
        {4, 8000, 5000, 200, kReviveGems, 5, {{kGold, 15000}, {kGems, 3}}, {4, 6}, 81006},
        {5, 15000, 8000, 300, kReviveGems, 8, {{kGold, 25000}, {kXRayCards, 2}, {kPrizeDraw, 1}}, {4, 6}, 81004},
        {6, 25000, 10000, 300, kReviveGems, 12, {{kGold, 40000}, {kPhoneCredit, 500}}, {4, 6}, 90004},
        {7, 40000, 15000, 500, kReviveGems, 20, {{kGold, 60000}, {kGems, 10}, {kPrizeDraw, 1}}, {7, 8}, 90003},
        {8, 60000, 20000, 500, kReviveGems, 30, {{kGold, 100000}, {kPhoneCredit, 2000}}, {7, 8}, 90001},
    };
    return grades;
}

const Grade* gradeOf(int number) {
    for (const Grade& grade : ladder())
        if (grade.number == number) return &grade;
    return nullptr;
}

// The count equals the highest number because the rows run from 1 to 8 without a gap.
int topGrade() { return static_cast<int>(ladder().size()); }

const std::vector<PrizeItem>& prizeItems() {
    static const std::vector<PrizeItem> items{
        {Award::kGold, 5000},  {Award::kXRayCards, 2},     {Award::kBlockCards, 2},
        {Award::kGold, 20000}, {Award::kPhoneCredit, 500}, {Award::kGold, 10000},
    };
    return items;
}

// [{"g", "Award": [type, value, ...], "eg", "l", "re": [kind, cost, 0], "pz": [first, last]}, ...]
Bytes ladderText() {
    return json::arrayOf(ladder(), [](cJSON* object, const Grade& grade) {
        cJSON_AddNumberToObject(object, "g", grade.number);
        cJSON_AddItemToObject(object, "Award", pairs(grade.awards));
        cJSON_AddNumberToObject(object, "eg", static_cast<double>(grade.entryGold));
        cJSON_AddNumberToObject(object, "l", grade.startChips);
        // Kind 0 leaves the key out altogether instead of sending zeros.
        if (grade.reviveKind != 0)
            cJSON_AddItemToObject(object, "re", numbers({grade.reviveKind, grade.reviveCost, 0}));
        cJSON_AddItemToObject(object, "pz", numbers({grade.pairingSpan.first, grade.pairingSpan.second}));
    });
}

// {"fa": [102, final prize]}
Bytes matchConfigText() {
    Json json(cJSON_CreateObject());
    cJSON_AddItemToObject(json.get(), "fa", pairs({{Award::kPhoneCredit, kFinalPrize}}));
    return payloadOf(json);
}

Bytes prizeItemsText() {
    const std::string text = hall::tournament::writePrizeItems(prizeItems());
    Bytes bytes(text.begin(), text.end());
    // The string's range ends before its terminator, so the payload's closing zero has to be added
    // by hand.
    bytes.push_back(0);
    return bytes;
}

// [{"id", "b", "j", "djlist": [1, see-through cards, 4, block cards]}, ...]
Bytes packOffersText() {
    return json::arrayOf(mahjong::packOffers(), [](cJSON* object, const mahjong::PackOffer& offer) {
        cJSON_AddNumberToObject(object, "id", offer.id);
        cJSON_AddNumberToObject(object, "b", offer.gems);
        // cJSON copies the text, so the temporary fee string may end with this statement.
        cJSON_AddStringToObject(object, "j", tableGemsFee(offer.gems).c_str());
        cJSON_AddItemToObject(object, "djlist",
                              pairs({{Award::kXRayCards, offer.props[0]}, {Award::kBlockCards, offer.props[1]}}));
    });
}

} // namespace practice::tournament
