// The draw lots' prize tables, found in "list" under the names the stakes have in "typeList".
#include "net/records/rewards/DrawLots.h"

namespace hall {

const Fields<GetDrawLotsListRsp>& GetDrawLotsListRsp::fields() {
    using R = GetDrawLotsListRsp;
    static const Fields<R> table{
        field("gold", &R::gold),
        field("gem", &R::gem),
        reader<R>("gap", [](R& r, const cJSON* json) { r.freeDrawDelay = DecodeJson::jsonGetInt(json, "gap") / 1000; }),
    };
    return table;
}

void GetDrawLotsListRsp::decodeMore(const cJSON* json) {
    stakeNames.clear();
    for (auto& list : prizes) list.clear();
    const cJSON* stake = nullptr;
    cJSON_ArrayForEach(stake, json::array(json, "typeList")) stakeNames.push_back(json::print(stake));
    const cJSON* lists = json::object(json, "list");
    for (std::size_t j = 0; j < kStakes && j < stakeNames.size(); ++j) {
        // The name is looked up whole: a stake's name may hold a dot.
        const cJSON* array = lists ? cJSON_GetObjectItem(lists, stakeNames[j].c_str()) : nullptr;
        const cJSON* element = nullptr;
        if (!cJSON_IsArray(array)) continue;
        cJSON_ArrayForEach(element, array) {
            DrawLotsItem item;
            item.decode(element);
            prizes[j].push_back(std::move(item));
        }
    }
}

} // namespace hall
