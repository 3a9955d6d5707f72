// The lobby's kept records and small exchanges: session, key set, badges, assets, top list, the day's settings push,
// the daily award, the notice and the profile.
#include "RecordTesting.h"

#include "net/records/lobby/DailyAward.h"
#include "net/records/lobby/LobbyStatus.h"
#include "net/records/lobby/OtherMessage.h"
#include "net/records/lobby/Session.h"
#include "net/records/lobby/SystemPost.h"
#include "net/records/lobby/UserInfo.h"

namespace hall {
namespace {

using testing::decoded;
using testing::decodeInto;

template <class R>
std::string withUid(int uid) {
    R request;
    request.uid = uid;
    return request.encode("s");
}

TEST(LobbyRequests, ExactTexts) {
    struct Case {
        std::string text, expected;
    } cases[] = {
        {[] {
             InitSessionReq request;
             request.ver = "2.1.7";
             request.uuid = 1001;
             return request.encode("s");
         }(),
         R"({"sid":"s","type":"initSessionReq","ver":"2.1.7","uuid":1001})"},
        {KeySetReq().encode("s"), R"({"sid":"s","type":"KeySet"})"},
        {withUid<GetEventNotifyReq>(5), R"({"sid":"s","type":"getEventNotifyReq","uid":5})"},
        {withUid<GetUserAssetsReq>(5), R"({"sid":"s","type":"getUserAssetsReq","uid":5})"},
        {withUid<SendOfflineGameInfoReq>(5), R"({"sid":"s","type":"sendOfflineGameInfoReq","uid":5})"},
        {withUid<GetQuitMsgReq>(5), R"({"sid":"s","type":"desSessionReq","uid":5})"},
        {GetTopListReq().encode("s"), R"({"sid":"s","type":"getTopListReq"})"},
        {GetRecomUserReq().encode("s"), R"({"sid":"s","type":"getRecomUserReq"})"},
        {[] {
             GetUserInfoReq request;
             request.userId = 1001;
             return request.encode("s");
         }(),
         R"({"sid":"s","type":"getUserInfoReq","friendUserID":1001})"},
        {[] {
             ModifyProfileReq request;
             request.gender = 2;
             request.location = "成都";
             request.nickname = "小\"雨\"";
             request.sign = "line1\nline2";
             request.sysFaceID = 4;
             return request.encode("s");
         }(),
         R"({"sid":"s","type":"modifyProfileReq","gender":2,"nickname":"小\"雨\"","sign":"line1\nline2",)"
         R"("location":"成都","faceid":4})"},
        {[] {
             ModifyPasswordReq request;
             request.newPwd = "n3w";
             return request.encode("s");
         }(),
         R"({"sid":"s","type":"modifyPasswordReq","newPW":"n3w"})"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST(Session, CountdownPackagesOfferAndRefusal) {
    InitSessionRsp session;
    decodeInto(session, R"({"flopGap":9500,"showAcc":1,"nofee":1,"fct":1,
        "recharge":{"list":[{"amount":6,"arrival":60,"cp":"A"},{"amount":30,"arrival":300,"gift":30}]},
        "firstRecharge":{"amount":6,"cp":"FR","gem":60,"award":[{"type":41,"num":2},{"type":1,"num":5000}]}})");
    EXPECT_EQ(session.CQDelay, 9);
    for (int i = 0; i < 3; ++i) session.CQDelayUpdate();
    EXPECT_EQ(session.CQDelay, 6);
    EXPECT_EQ(session.ybPackages.size(), 2u);
    EXPECT_EQ(session.ybPackages[1].Gift, 30);
    EXPECT_EQ(session.Cp, "FR");
    EXPECT_EQ(session.awardPackages.size(), 2u);

    decodeInto(session, R"({"type":"initSessionRsp","succ":2,"emsg":"会话无效","flopGap":0,"showAcc":0})");
    EXPECT_EQ(session.succ, 2);
    EXPECT_EQ(session.emsg, "会话无效");
    EXPECT_EQ(session.ShowAcc, 1) << "a refusal sets only the status members";
    EXPECT_EQ(session.FengCard, 1);
    EXPECT_EQ(session.ybPackages.size(), 2u);

    decodeInto(session, R"({"succ":0,"flopGap":-2000,"recharge":{"list":[{},{},{},{"cp":"D"}]}})");
    EXPECT_EQ(session.ybPackages.size(), 4u);
    EXPECT_EQ(session.ybPackages[3].Cp, "D");
    EXPECT_EQ(session.FCAmount, 6) << "no \"firstRecharge\": the offer stays";
    EXPECT_EQ(session.Cp, "FR");
    EXPECT_EQ(session.awardPackages.size(), 2u);
    EXPECT_EQ(session.FengCard, 0);
    EXPECT_EQ(session.CQDelay, -2);
    session.CQDelayUpdate();
    EXPECT_EQ(session.CQDelay, -2);

    decodeInto(session, R"({"firstRecharge":{}})");
    EXPECT_TRUE(session.ybPackages.empty() && session.awardPackages.empty());
    EXPECT_EQ(session.Cp, "");
}

TEST(KeySet, OnlyTheKeyText) {
    auto key = decoded<KeySetRsp>(R"({"type":"KeySet","succ":1,"userkey":"k-1"})");
    EXPECT_EQ(key.UserKey, "k-1");
}

TEST(LobbyStatus, BadgesAssetsExitFigures) {
    auto badges = decoded<GetEventNotifyRsp>(R"({"task":2})");
    EXPECT_EQ(badges.HasTaskReward, 2);
    EXPECT_EQ(badges.HasActReward + badges.HasGiftReward + badges.HasExchangableItem + badges.HasVipReward, 0);
    auto assets = decoded<GetUserAssetsRsp>(R"({"gold":"5000000000","gem":3,"ticket":250})");
    EXPECT_EQ(assets.Gold, 5000000000LL);
    EXPECT_EQ(assets.Ticket, 250);
    auto exit = decoded<GetQuitMsgRsp>(R"({"dailyGold":100,"percent":80,"nextFlop":3,"pop-up":1})");
    EXPECT_EQ(exit.PopUp, 1);
    EXPECT_EQ(exit.Percent, 80);
}

TEST(TopList, AbsentListKeepsEmptyClearsOwnEntryKept) {
    GetTopListRsp top;
    decodeInto(top, R"({"topId":2,"myData":{"userID":9,"num":12,"gold":"70000000000","nickName":"我"},
        "list":[{"userID":1,"num":1.9,"ged":1},{"userID":2,"gold":"12"}]})");
    ASSERT_EQ(top.rankList.size(), 2u);
    EXPECT_EQ(top.rankList[0].Num, 1);
    EXPECT_EQ(top.myInfo.Gold, 70000000000LL);
    decodeInto(top, R"({"topId":3})");
    EXPECT_EQ(top.rankList.size(), 2u);
    EXPECT_EQ(top.myInfo.NickName, "我");
    decodeInto(top, R"({"list":[]})");
    EXPECT_TRUE(top.rankList.empty());
}

TEST(OtherMessage, SettingsDefaultsAndPayValues) {
    OtherMessagePush fresh;
    EXPECT_EQ(fresh.dailyRewardGold, -1);
    EXPECT_EQ(fresh.onlineRewardGold, -1);
    fresh.DailyRewardFlag = true;
    decodeInto(fresh, R"({"nvip":4,"cmmm":{"show3rdfeeicon":1},"lianxu":{"count":6},"qq":"12345","festival":1,
        "pay":[7,null,9],"headConfig":[{"min":0,"max":999,"level":1},null]})");
    EXPECT_EQ(fresh.CurUserVip, 4);
    EXPECT_EQ(fresh.Show3rdIcon, 1);
    EXPECT_EQ(fresh.continueLogin, 6);
    EXPECT_EQ(fresh.festival, 1);
    EXPECT_EQ(fresh.QQNumber, "12345");
    EXPECT_EQ(fresh.IosPayHot, 7);
    EXPECT_EQ(fresh.payValues, (std::vector<int>{7, 9}));
    EXPECT_EQ(fresh.headConfigs.size(), 1u);
    EXPECT_FALSE(fresh.DailyRewardFlag);
    EXPECT_EQ(fresh.onlineRewardGold, -1) << "not sent";
    EXPECT_EQ(fresh.dailyRewardGold, 0);
}

TEST(OtherMessage, PicturesOfPlayersNoLongerFeaturedAreDropped) {
    const std::string previous = R"({"type":"OtherMessagePush","head":[{"uid":1},{"uid":2},{"uid":3}]})";
    struct Case {
        const char* push;
        std::vector<int> deleted;
        bool stores;
    } cases[] = {
        {R"({"head":[{"uid":2},{"uid":3},{"uid":4,"gold":"8"}]})", {1}, true},
        {R"({"head":[]})", {}, true},
        {R"({"head":[{"uid":5}]})", {1, 2, 3}, true},
        {R"({"nvip":1})", {}, false},
    };
    for (const Case& c : cases) {
        OtherMessagePush push;
        json::Owned root = json::parse(c.push);
        push.decode(root.get(), previous);
        EXPECT_EQ(push.deleteImageItems, c.deleted) << c.push;
        EXPECT_EQ(push.headDataToStore.has_value(), c.stores) << c.push;
        if (c.stores) {
            EXPECT_EQ(*push.headDataToStore, json::print(root.get()));
        }
    }
    OtherMessagePush push;
    json::Owned root = json::parse(R"({"head":[{"uid":2}]})");
    push.decode(root.get(), "{not json");
    EXPECT_TRUE(push.deleteImageItems.empty());
    EXPECT_EQ(push.headImageItems.size(), 1u);
}

TEST(DailyAward, AmountChosenByType) {
    struct Case {
        const char* answer;
        int amount;
        PropCounts props;
    } cases[] = {
        {R"({"awardType":44,"daoju":{"zd":7},"addDaoju":{"zd":2}})", 2, {0, 0, 0, 7, 0}},
        {R"({"awardType":44,"addDaoju":{"zd":2}})", 0, {}},
        {R"({"awardType":1,"addGold":"300"})", 300, {}},
        {R"({"awardType":3,"addTicket":40})", 40, {}},
        {R"({"awardType":43,"daoju":{},"addDaoju":{"qt":1,"sp":2}})", 1, {}},
        {R"({"awardType":9,"addGold":"300"})", 0, {}},
        {R"({"succ":1,"awardType":1,"addGold":"300"})", 0, {}},
    };
    for (const Case& c : cases) {
        auto answer = decoded<ReceiveDailyAwardRsp>(c.answer);
        EXPECT_EQ(answer.AwardNum, c.amount) << c.answer;
        EXPECT_EQ(answer.props, c.props) << c.answer;
    }
    auto push = decoded<DailyAwardPush>(R"({"succ":1,"dayNum":3,"list":[{"awardType":1,"number":500},null]})");
    EXPECT_EQ(push.DayNum, 3);
    EXPECT_EQ(push.dailyRewards.size(), 1u);
}

TEST(SystemPost, ColoursAndRebuildFromStoredText) {
    SystemPostPush post;
    EXPECT_EQ(post.FontColor, (Rgb{0, 0, 0}));
    const char* text = R"({"type":"SystemPostPush","tips":"公告","info":"维护","autoShow":1,
        "color":{"r1":300,"g1":-1,"b1":0,"r2":1,"g2":2,"b2":3}})";
    decodeInto(post, text);
    EXPECT_EQ(post.FontColor, (Rgb{44, 255, 0}));
    EXPECT_EQ(post.FontColor1, (Rgb{1, 2, 3}));

    SystemPostPush rebuilt = SystemPostPush::fromStored(text);
    EXPECT_EQ(rebuilt.Tips, "公告");
    EXPECT_EQ(rebuilt.AutoShow, 1);
    EXPECT_EQ(rebuilt.FontColor, post.FontColor);

    decodeInto(post, R"({"tips":"x"})");
    EXPECT_EQ(post.FontColor, SystemPostPush::kWhite);
    EXPECT_EQ(post.FontColor1, SystemPostPush::kWhite);
    EXPECT_EQ(SystemPostPush::fromStored("{cut").FontColor, (Rgb{0, 0, 0}));
    EXPECT_EQ(SystemPostPush::fromStored("").Tips, "");
}

TEST(UserInfo, CardsKeptWithoutDaojuAndNegativeGold) {
    GetUserInfoRsp profile;
    decodeInto(profile, R"({"userId":7,"nickname":"阿明","gold":"-5","daoju":{"qt":3,"hp":1},"isFriend":1})");
    EXPECT_EQ(profile.gold, -5);
    EXPECT_EQ(profile.goldString, "-5");
    EXPECT_EQ(profile.nickName, "阿明");
    decodeInto(profile, R"({"userId":7,"gold":"10"})");
    EXPECT_EQ(profile.props, (PropCounts{0, 0, 3, 0, 1}));
    EXPECT_EQ(profile.isFriend, 0);
    decodeInto(profile, R"({"succ":1,"userId":8})");
    EXPECT_EQ(profile.userId, 7);

    EXPECT_EQ(decoded<ModifyPasswordRsp>(R"({"newPW":"abc"})").newPwd, "abc");
    EXPECT_EQ(decoded<ModifyPasswordRsp>(R"({"succ":1,"newPW":"abc"})").newPwd, "");
}

} // namespace
} // namespace hall
