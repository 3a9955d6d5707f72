// The record bases and the field tables: exact request texts, the status rule, defaults for absent and mistyped
// members, amounts as text.
#include <gtest/gtest.h>

#include "net/records/rewards/Activity.h"
#include "net/records/shop/FeePush.h"

namespace hall {
namespace {

TEST(Requests, WriteSidPagesTypeThenTheirOwnMembersInOrder) {
    struct Case {
        std::string text, expected;
    } cases[] = {
        {GetActivityInfoReq().encode("s1"), R"({"sid":"s1","pageSize":20,"pageNo":1,"type":"getActivityInfoReq"})"},
        {[] {
             GetActivityDetailReq request;
             request.activityId = 42;
             return request.encode("s1");
         }(),
         R"({"sid":"s1","type":"getActivityDetailReq","activityId":42})"},
        {[] {
             ReceiveActivityAwardReq request;
             request.activityId = 7;
             request.callNumber = "13800000000";
             request.consignee = "张三";
             return request.encode("s2");
         }(),
         R"({"sid":"s2","type":"receiveActivityAwardReq","activityId":7,"chargeNumber":"","chargeNumberRepeat":"",)"
         R"("callNumber":"13800000000","consignee":"张三","address":""})"},
        {[] {
             ExchangeActivityCodeReq request;
             request.code = R"(a"b\c)";
             return request.encode("s\"3");
         }(),
         R"({"sid":"s\"3","type":"exchangeActivityCodeReq","code":"a\"b\\c"})"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST(StatusRule, SuccAndEmsg) {
    struct Case {
        const char* json;
        int succ;
        std::string emsg;
    } cases[] = {
        {R"({"type":"FeeSyncPush"})", 0, ""},
        {R"({"type":"FeeSyncPush","succ":3})", 3, ""},
        {R"({"type":"FeeSyncPush","succ":1,"emsg":"余额不足","gem":50})", 1, "余额不足"},
        {R"({"type":"FeeSyncPush","succ":0,"emsg":"ignored"})", 0, ""},
        {R"({"type":"FeeSyncPush","succ":"2"})", 0, ""}, // a mistyped code reads as 0
    };
    for (const Case& c : cases) {
        FeePush push;
        ASSERT_TRUE(decodeAnswerText(push, c.json));
        EXPECT_EQ(push.succ, c.succ) << c.json;
        EXPECT_EQ(push.emsg, c.emsg) << c.json;
        EXPECT_EQ(push.type, "FeeSyncPush");
        if (c.succ != 0) {
            EXPECT_EQ(push.gem, 0) << "a refused answer fills only its status";
        }
    }
}

TEST(FeePushRecord, ReadsItsMembersAndLargeGold) {
    FeePush push;
    ASSERT_TRUE(decodeAnswerText(
        push, R"({"type":"FeeSyncPush","GEM":12,"gold":"123456789012345","nvip":3,"vcr":9,"fct":1,"status":5})"));
    EXPECT_EQ(push.gem, 12); // letter case ignored
    EXPECT_EQ(push.goldString, "123456789012345");
    EXPECT_EQ(push.gold, 123456789012345LL);
    EXPECT_EQ(push.curVip, 3);
    EXPECT_EQ(push.curVcr, 9);
    EXPECT_EQ(push.fengCard, 1);
    EXPECT_EQ(push.status, 0); // not read

    FeePush mistyped;
    ASSERT_TRUE(decodeAnswerText(mistyped, R"({"type":"FeeSyncPush","gem":"12","gold":[1],"nvip":null})"));
    EXPECT_EQ(mistyped.gem, 0);
    EXPECT_EQ(mistyped.goldString, "");
    EXPECT_EQ(mistyped.gold, 0);
    EXPECT_FALSE(decodeAnswerText(mistyped, R"({"type":)"));
}

TEST(DecodeJsonTest, NumbersTextsAndTimes) {
    json::Owned root = json::parse(R"({"big":8589934593,"frac":2.75,"neg":-3.9,"text":"x","nested":{"a":{"b":5}}})");
    EXPECT_EQ(DecodeJson::jsonGetLong(root.get(), "big"), 1); // only 32 bits survive
    EXPECT_EQ(DecodeJson::jsonGetLong(root.get(), "neg"), -3);
    EXPECT_EQ(DecodeJson::jsonGetInt64(root.get(), "big"), 8589934593LL);
    EXPECT_DOUBLE_EQ(DecodeJson::jsonGetDouble(root.get(), "frac"), 2.75);
    EXPECT_EQ(DecodeJson::jsonGetString(root.get(), "frac"), "");
    EXPECT_EQ(DecodeJson::jsonGetInt(root.get(), "text"), 0);
    EXPECT_EQ(DecodeJson::jsonGetInt(root.get(), "nested.a.b"), 5);
    EXPECT_EQ(DecodeJson::jsonGetInt(root.get(), "nested.x.b"), 0);
    EXPECT_EQ(DecodeJson::jsonGetInt(nullptr, "any"), 0);

    EXPECT_EQ(DecodeJson::toNumber("12ab"), 12);
    EXPECT_EQ(DecodeJson::toNumber("ab12"), 0);
    EXPECT_EQ(DecodeJson::toNumber(""), 0);
    EXPECT_EQ(DecodeJson::toNumber("-45"), -45);
    EXPECT_EQ(DecodeJson::timeToStr(0).size(), 10u);
    EXPECT_EQ(DecodeJson::timetodate().size(), 19u);
    EXPECT_EQ(DecodeJson::nowClock().size(), 8u);
}

} // namespace
} // namespace hall
