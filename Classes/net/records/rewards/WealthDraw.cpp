// The God-of-Wealth configuration: one map entry per tier, each with its prizes and limits named by the tier number.
#include "net/records/rewards/WealthDraw.h"

namespace hall {

// Rebuilds the tier table from a configuration object, passed in directly or taken from an answer
// by decode_list. The "type" array sets the tiers and their order; each number, written as text,
// is then the key to that tier's prizes, limit and used amount, so tier 3 looks up "3" in all
// three objects.
void GetBCSListInfoRsp::decode(const cJSON* configuration) {
    configs.clear();
    tiers.fill(0);
    const cJSON* types = json::array(configuration, "type");
    const cJSON* prizes = json::object(configuration, "item");
    const cJSON* limits = json::object(configuration, "limit");
    const cJSON* used = json::object(configuration, "value");
    std::size_t index = 0;
    const cJSON* type = nullptr;
    cJSON_ArrayForEach(type, types) {
        if (index == kMaxTiers) break;
        int tier = cJSON_IsNumber(type) ? type->valueint : 0;
        tiers[index++] = static_cast<std::int8_t>(tier);
        // A repeated tier still takes a slot in tiers, but reading it again would append its
        // prizes twice.
        if (configs.contains(tier)) continue; // the first one listed stays
        std::string name = std::to_string(tier);
        BCSconfig& config = configs[tier];
        config.Maxlimit = DecodeJson::jsonGetInt(limits, name);
        config.Curlimit = DecodeJson::jsonGetInt(used, name);
        const cJSON* prize = nullptr;
        cJSON_ArrayForEach(prize, json::array(prizes, name)) {
            BCSInfoItem item;
            item.decode(prize);
            config.items.push_back(item);
        }
    }
}

void GetBCSListInfoRsp::decode_list(const cJSON* json) {
    StatusRspMsg::decode(json);
    // Without "bcs" the earlier configuration stays.
    if (const cJSON* configuration = json::member(json, "bcs")) decode(configuration);
}

} // namespace hall
