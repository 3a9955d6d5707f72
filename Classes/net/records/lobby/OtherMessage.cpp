// The day's settings push and the bookkeeping of the featured players' pictures.
#include "net/records/lobby/OtherMessage.h"

#include <algorithm>

namespace hall {

const Fields<OtherMessagePush>& OtherMessagePush::fields() {
    using R = OtherMessagePush;
    static const Fields<R> table{
        field("currentActivity", &R::CurActivity),
        field("cmmm.show3rdfeeicon", &R::Show3rdIcon),
        field("nofee", &R::NoFee),
        field("spkrPrice", &R::SpkPrice),
        field("firstFeeGiftDays", &R::FirstFeeGiftDays),
        field("firstFeeGiftGold", &R::FirstFeeGiftGold),
        field("dailyRewardGold", &R::dailyRewardGold),
        field("feeway", &R::PayMode),
        field("onlineRewardDelay", &R::onlineRewardDelay),
        field("hasGifting", &R::HasGiftingPush),
        field("lianxu.count", &R::continueLogin),
        field("freeLottery", &R::freeLottery),
        field("shield", &R::shield),
        field("nvip", &R::CurUserVip),
        field("cn", &R::Services),
        field("qq", &R::QQNumber),
        field("qg", &R::QQQunNumber),
        field("pn", &R::WeiXinNumber),
        field("festival", &R::festival),
        items("headConfig", &R::headConfigs, {ListRule::ClearAlways, SIZE_MAX, true}),
        reader<R>("pay",
                  [](R& r, const cJSON* json) {
                      r.IosPayHot = 0;
                      r.payValues.clear();
                      const cJSON* pay = json::array(json, "pay");
                      if (!pay) return;
                      if (const cJSON* first = cJSON_GetArrayItem(pay, 0); cJSON_IsNumber(first))
                          r.IosPayHot = first->valueint;
                      const cJSON* value = nullptr;
                      cJSON_ArrayForEach(value, pay) {
                          if (!cJSON_IsNull(value)) r.payValues.push_back(cJSON_IsNumber(value) ? value->valueint : 0);
                      }
                  }),
    };
    return table;
}

void OtherMessagePush::decode(const cJSON* json, std::string_view previousHeadData) {
    decodeAnswer(*this, json);
    DailyRewardFlag = false;
    headImageItems.clear();
    headDataToStore.reset();
    if (!json::array(json, "head")) return;
    items("head", &OtherMessagePush::headImageItems, {ListRule::ClearAlways, SIZE_MAX, true}).read(*this, json);
    setDeleteUserId(previousHeadData);
    headDataToStore = json::print(json);
}

void OtherMessagePush::setDeleteUserId(std::string_view previousHeadData) {
    deleteImageItems.clear();
    previousHeadImageItems.clear();
    json::Owned previous = json::parse(previousHeadData);
    if (!previous || !json::array(previous.get(), "head")) return;
    items("head", &OtherMessagePush::previousHeadImageItems, {ListRule::ClearAlways, SIZE_MAX, true})
        .read(*this, previous.get());
    if (headImageItems.empty()) return;
    for (const HeadImageItem& old : previousHeadImageItems) {
        bool stays = std::any_of(headImageItems.begin(), headImageItems.end(),
                                 [&](const HeadImageItem& now) { return now.Uid == old.Uid; });
        if (!stays) deleteImageItems.push_back(old.Uid);
    }
}

} // namespace hall
