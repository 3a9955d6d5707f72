// The activity answers whose reading depends on what they carry.
#include "net/records/rewards/Activity.h"

namespace hall {

const Fields<GetActivityDetailRsp>& GetActivityDetailRsp::fields() {
    using R = GetActivityDetailRsp;
    static const Fields<R> table{
        inObject<R>("extInfo",
                    {
                        field("progress", &R::progress),
                        field("totle", &R::totle),
                        field("value", &R::value),
                        items("list", &R::actBoxItems),
                    }),
        inObject<R>("info",
                    {
                        field("actionId", &R::actionId),
                        field("actionParam", &R::actionParam),
                        field("details", &R::details),
                        field("info", &R::info),
                        field("title", &R::title),
                        field("type", &R::actType),
                        field("id", &R::actId),
                        field("pic", &R::actIcon),
                        reader<R>("startTime",
                                  [](R& r, const cJSON* info) {
                                      std::string start = DecodeJson::jsonGetString(info, "startTime");
                                      std::string end = DecodeJson::jsonGetString(info, "endTime");
                                      if (!start.empty() && !end.empty()) r.activityTime = start + "--" + end;
                                  }),
                    }),
        field("state", &R::state),
    };
    return table;
}

const Fields<ActivityAwardRsp>& ActivityAwardRsp::fields() {
    using R = ActivityAwardRsp;
    static const Fields<R> table{
        field("gem", &R::gem),
        field("ticket", &R::tikt),
        goldText("gold", &R::goldString, &R::gold),
        propCounts("daoju", &R::props, true),
    };
    return table;
}

namespace {

// The message of a single reward of the given type; false for a type that has none of its own.
bool singleRewardMessage(int type, int amount, std::string& key, int& shown) {
    struct Message {
        int type;
        const char* key;
        int divisor; // the phone credit comes in hundredths
    };
    static constexpr Message kMessages[] = {
        {1, "", 1},
        {2, "act_reward_gem_tip", 1},
        {3, "act_reward_hf_tip", 100},
        {41, "act_reward_dj_ts_tip", 1},
        {44, "act_reward_dj_zd_tip", 1},
        {45, "act_reward_dj_hp_tip", 1},
    };
    for (const Message& message : kMessages) {
        if (message.type != type) continue;
        key = message.key;
        shown = *message.key ? amount / message.divisor : 0;
        return true;
    }
    return false;
}

} // namespace

void ActivityAwardRsp::decodeMore(const cJSON* json) {
    const cJSON* awards = json::array(json, "awardList");
    if (!awards) return;
    int count = cJSON_GetArraySize(awards);
    msgKey.clear();
    msgAmount = 0;
    if (count >= 2) {
        rewardType = kSeveralRewards;
        msgKey = "act_reward_package_tip";
    } else if (count == 1) {
        const cJSON* award = cJSON_GetArrayItem(awards, 0);
        rewardType = DecodeJson::jsonGetInt(award, "type");
        addNum = DecodeJson::jsonGetInt(award, "num");
        if (!singleRewardMessage(rewardType, addNum, msgKey, msgAmount)) rewardType = kNoReward;
    } else {
        rewardType = kNoReward;
    }
}

} // namespace hall
