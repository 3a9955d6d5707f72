// Every answer record against its own field table: a sample answer is read, and what the record writes back reads
// back the same; members of the wrong type read as absent ones; a refusal fills only the status of records that stop
// on it, and not even that takes anything else from the answer.
#include "RecordTesting.h"

#include "net/records/lobby/OtherFeatures.h"
#include "net/records/lobby/OtherMessage.h"
#include "net/records/lobby/Session.h"
#include "net/records/lobby/SystemPost.h"
#include "net/records/lobby/UserInfo.h"
#include "net/records/rewards/Activity.h"
#include "net/records/rewards/Cups.h"
#include "net/records/rewards/DrawLots.h"
#include "net/records/rewards/GoodsExchange.h"
#include "net/records/rewards/Tasks.h"
#include "net/records/rewards/WealthDraw.h"
#include "net/records/shop/DailyDiscount.h"
#include "net/records/shop/FeePush.h"
#include "net/records/shop/GemPackages.h"
#include "net/records/shop/GoldPackages.h"
#include "net/records/shop/PropsShop.h"
#include "net/records/shop/VipCards.h"
#include "net/records/social/Friends.h"
#include "net/records/social/Invitations.h"

namespace hall {
namespace {

using testing::decodeInto;

template <class R>
std::string reread(std::string_view text) {
    R record;
    decodeInto(record, text);
    return encodeAnswer(record);
}

// Replaces every value by one of another kind: texts, numbers and flags by an object, objects by a number, arrays by
// a text. With `deep`, objects keep their place and their members are replaced instead.
void mistype(cJSON* object, bool deep) {
    cJSON* member = object->child;
    while (member) {
        cJSON* next = member->next;
        std::string name = member->string;
        if (deep && cJSON_IsObject(member)) {
            mistype(member, deep);
        } else {
            cJSON* other = cJSON_IsObject(member)  ? cJSON_CreateNumber(5)
                           : cJSON_IsArray(member) ? cJSON_CreateString("x")
                                                   : cJSON_CreateObject();
            cJSON_ReplaceItemInObject(object, name.c_str(), other);
        }
        member = next;
    }
}

std::string mistyped(const std::string& text, bool deep) {
    json::Owned root = json::parse(text);
    mistype(root.get(), deep);
    return json::print(root.get());
}

std::string refused(std::string_view sample) {
    json::Owned root = json::parse(sample);
    cJSON_DeleteItemFromObject(root.get(), "succ");
    cJSON_DeleteItemFromObject(root.get(), "emsg");
    cJSON_AddNumberToObject(root.get(), "succ", 7);
    cJSON_AddStringToObject(root.get(), "emsg", "拒绝");
    return json::print(root.get());
}

struct Checks {
    // Some records read a present object with mistyped members unlike an absent one: a notice's colours turn black
    // instead of white, a cup title is no longer the default one.
    bool deepMistypesReadAsAbsent = true;
};

template <class R>
void check(std::string_view sample, Checks checks) {
    std::string empty = reread<R>("{}");
    std::string first = reread<R>(sample);
    EXPECT_NE(first, empty) << "the sample is read";
    EXPECT_EQ(reread<R>(first), first) << "what the record writes reads back the same";
    EXPECT_EQ(reread<R>(mistyped(first, false)), empty) << mistyped(first, false);
    if (checks.deepMistypesReadAsAbsent) {
        EXPECT_EQ(reread<R>(mistyped(first, true)), empty) << mistyped(first, true);
    }

    R answer;
    decodeInto(answer, refused(sample));
    EXPECT_EQ(answer.succ, 7);
    EXPECT_EQ(answer.emsg, "拒绝");
    if constexpr (R::kStopOnRefusal) {
        R expected;
        decodeInto(expected, "{}");
        expected.type = answer.type;
        expected.succ = 7;
        expected.emsg = answer.emsg;
        EXPECT_EQ(encodeAnswer(answer), encodeAnswer(expected)) << "a refusal fills only the status";
    } else {
        EXPECT_NE(encodeAnswer(answer), reread<R>(R"({"succ":7,"emsg":"拒绝"})")) << "read whatever succ says";
    }
}

struct Row {
    const char* record;
    void (*run)(std::string_view, Checks);
    const char* sample;
    Checks checks{};
};

const Row kRows[] = {
    {"FeePush", check<FeePush>, R"({"type":"FeeSyncPush","gem":12,"gold":"123456789012345","nvip":3,"fct":1})"},
    {"GetGoldPackageRsp", check<GetGoldPackageRsp>,
     R"({"gold":"12345678901","gem":7,"daoju":{"ts":1,"hp":5},"list":[{"id":1,"content":{"sp":5}}],
         "list2":[{"id":4,"name":"周卡"}]})"},
    {"GetCommodityRsp", check<GetCommodityRsp>,
     R"({"gold":8589934593,"daoju":{"ts":2,"isFirstRecharge":1},"list":[{"id":11,"name":"记牌器","content":{"hp":3}}]})"},
    {"BuyCommodityRsp", check<BuyCommodityRsp>, R"({"gold":"9000000000","gem":4,"daoju":{"zd":6}})"},
    {"GetGemPackageRsp", check<GetGemPackageRsp>,
     R"({"gem":40,"title":"宝石","pack":[{"Name":"60钻","ID":3,"price":"6"}],"xGem":{"costTikt":500,"ID":8},
         "todaySpecial":{"ID":2,"price":5.5,"pkgid":"P"}})"},
    {"GetVIPCardRsp", check<GetVIPCardRsp>,
     R"({"nuv":3,"lf":[{"id":1,"img":"card_a","config":{"gold":5}}],"list":[{"id":7,"config":{"first":100}}],
         "nvip":[{"vip":1,"need":10,"award":[{"type":1,"num":500}]}],"daoju":{"qt":9}})"},
    {"ReveivedVipAwardRsp", check<ReveivedVipAwardRsp>, R"({"gold":"100","daoju":{"sp":1}})"},
    {"GetDailyPreRsp", check<GetDailyPreRsp>, R"({"surplus":"5500","name":"特惠","price":6,"mode":2,"cp":"C"})"},
    {"InitSessionRsp", check<InitSessionRsp>,
     R"({"showAcc":1,"nofee":1,"fct":1,"recharge":{"list":[{"amount":6,"arrival":60,"cp":"A"}]},
         "firstRecharge":{"amount":6,"cp":"FR","award":[{"type":41,"num":2}]}})"},
    {"KeySetRsp", check<KeySetRsp>, R"({"type":"KeySet","userkey":"k-1"})"},
    {"GetEventNotifyRsp", check<GetEventNotifyRsp>, R"({"task":2,"vip":1})"},
    {"GetUserAssetsRsp", check<GetUserAssetsRsp>, R"({"gold":"5000000000","gem":3,"ticket":250})"},
    {"GetQuitMsgRsp", check<GetQuitMsgRsp>, R"({"dailyGold":100,"pop-up":1})"},
    {"GetTopListRsp", check<GetTopListRsp>,
     R"({"topId":2,"myData":{"userID":9,"gold":"70000000000"},"list":[{"userID":1,"num":1,"nickName":"甲"}]})"},
    {"OtherMessagePush", check<OtherMessagePush>,
     R"({"nvip":4,"cmmm":{"show3rdfeeicon":1},"lianxu":{"count":6},"qq":"12345","headConfig":[{"min":0,"max":9}]})"},
    {"GetRecomUserRsp", check<GetRecomUserRsp>, R"({"list":[{"uid":2,"name":"乙","gold":"8"}]})"},
    {"DailyAwardPush", check<DailyAwardPush>,
     R"({"dayNum":3,"noticText":"连续登录","list":[{"awardType":1,"number":5}]})"},
    {"ReceiveDailyAwardRsp", check<ReceiveDailyAwardRsp>, R"({"awardType":44,"gold":7,"daoju":{"zd":7},"ticket":1})"},
    {"SystemPostPush",
     check<SystemPostPush>,
     R"({"tips":"公告","info":"维护","autoShow":1,"color":{"r1":30,"g1":1,"b1":0,"r2":1,"g2":2,"b2":3}})",
     {.deepMistypesReadAsAbsent = false}},
    {"GetUserInfoRsp", check<GetUserInfoRsp>, R"({"userId":7,"nickname":"阿明","gold":"-5","daoju":{"qt":3}})"},
    {"ModifyPasswordRsp", check<ModifyPasswordRsp>, R"({"newPW":"abc"})"},
    {"GetActivityInfoRsp", check<GetActivityInfoRsp>, R"({"list":[{"id":1,"title":"春节","state":1}]})"},
    {"GetActivityDetailRsp", check<GetActivityDetailRsp>,
     R"({"state":1,"extInfo":{"progress":3,"list":[{"award":"100金币"}]},"info":{"title":"T","actionId":5}})"},
    {"ActivityAwardRsp", check<ActivityAwardRsp>, R"({"gold":"20000000000","gem":1,"daoju":{"ts":1}})"},
    {"GetBCSInfoRsp", check<GetBCSInfoRsp>, R"({"gold":"123456789012","rewardID":4})"},
    {"GetCupInfoRsp",
     check<GetCupInfoRsp>,
     R"({"goldAward":10,"cups":[{"ID":1,"Name":"雀神"}],"titleObj":{"id":3}})",
     {.deepMistypesReadAsAbsent = false}},
    {"ReceiveCupAwardRsp", check<ReceiveCupAwardRsp>, R"({"gold":"100","addGold":20})"},
    {"GetDrawLotsListRsp", check<GetDrawLotsListRsp>, R"({"gold":6000000000,"gem":2})"},
    {"GetDrawLotsRsp", check<GetDrawLotsRsp>, R"({"gold":"100","addGold":"9876543210","flopOK":1})"},
    {"GetGoodsRsp", check<GetGoodsRsp>, R"({"tikt":900,"goods":[{"id":1,"name":"话费"}],"el":[{"un":"甲"}]})"},
    {"ExchangeGoodsRsp", check<ExchangeGoodsRsp>, R"({"tikt":850,"shipped":2})"},
    {"GetTaskInfoRsp", check<GetTaskInfoRsp>, R"({"list":[{"id":3,"name":"打10局","need":10}]})"},
    {"ReceiveTaskAwardRsp", check<ReceiveTaskAwardRsp>, R"({"addGold":"250","gold":"10250"})"},
    {"GoldRsp", check<GoldRsp>, R"({"gold":"77"})"},
    {"GetGiftGivingListRsp", check<GetGiftGivingListRsp>, R"({"list":[{"userId":2,"gold":300}]})"},
    {"SendOrAcceptRsp", check<SendOrAcceptRsp>, R"({"gold":"12000000000"})"},
    {"SmsShareInitRsp", check<SmsShareInitRsp>, R"({"smscontent":"来玩","downurl":"http://d"})"},
    {"CheckBindPopupRsp", check<CheckBindPopupRsp>, R"({"msg":"绑定送金币"})"},
    {"SendGameInviteRsp", check<SendGameInviteRsp>, R"({"invName":"A","agree":1,"gap":30})"},
    {"InvitationPush", check<InvitationPush>, R"({"inviter":5001,"invName":"小龙🐉"})"},
    {"InvitationResultPush", check<InvitationResultPush>, R"({"inviter":5001,"status":2})"},
    {"BuyGoldPackageRsp", check<BuyGoldPackageRsp>, R"({"gem":1,"gold":"5"})"},
    {"GetHVIPAwardInfoRsp", check<GetHVIPAwardInfoRsp>,
     R"({"tips":"t","hvipinfo":[{"minAmount":100,"maxAmount":501}]})"},
    {"VipAwardRsp", check<VipAwardRsp>, R"({"gold":"5","addGem":2})"},
    {"GetVIPAwardInfoRsp", check<GetVIPAwardInfoRsp>, R"({"title":{"currVIP":2},"vipInfo":[{"uvg":1}]})"},
    {"NewHandTeachOverRsp", check<NewHandTeachOverRsp>, R"({"gold":3000000000})"},
    {"GetOnlineRewardRsp", check<GetOnlineRewardRsp>, R"({"rewardGot":{"awardType":1,"number":50},"rewardType":"g"})"},
    {"ReturnToTheLobbyRsp", check<ReturnToTheLobbyRsp>, R"({"pop-up":1})"},
    {"GetAllTopListRsp", check<GetAllTopListRsp>, R"({"goldist":[{"userID":1}],"feeist":[{"userID":3}]})"},
};

TEST(AllRecords, ReadWriteBackMistypesAndRefusals) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.record);
        row.run(row.sample, row.checks);
    }
}

TEST(AllRecords, LargeAmountsWriteBackWhole) {
    // A JSON number prints at most 15 digits whole: a longer amount is written as text.
    for (const char* gold :
         {"9007199254740993", "-9007199254740993", "9007199254740992", "999999999999999", "1000000000000001"}) {
        std::string written = reread<GetCommodityRsp>(std::string(R"({"gold":")") + gold + R"("})");
        GetCommodityRsp again;
        decodeInto(again, written);
        EXPECT_EQ(again.gold, DecodeJson::toNumber(gold)) << written;
    }
    EXPECT_NE(reread<GetCommodityRsp>(R"({"gold":"9007199254740993"})").find(R"("gold":"9007199254740993")"),
              std::string::npos);
    EXPECT_NE(reread<GetCommodityRsp>(R"({"gold":12345})").find(R"("gold":12345,)"), std::string::npos);
}

} // namespace
} // namespace hall
