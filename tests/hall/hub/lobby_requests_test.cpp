// The lobby request methods: what each sends, under which answer type it listens, and that its cancel twin stops it.
#include <gtest/gtest.h>

#include <eng/scene/Scheduler.h>

#include <functional>

#include "net/hub/MsgControl.h"
#include "net/records/Json.h"

namespace hall {
namespace {

class Screen : public eng::Ref {
public:
    void onAnswer(CCProtocol* envelope) { answers.push_back(envelope->type()); }
    void other(CCProtocol* envelope) { answers.push_back("other:" + envelope->type()); }
    std::vector<std::string> answers;
};

class LobbyRequestsTest : public ::testing::Test {
protected:
    LobbyRequestsTest() {
        hub.setRequestContext(RequestContext{
            .send = [this](std::string text) { sent.push_back(std::move(text)); },
            .session = [] { return std::string("SID-9"); },
            .userId = [] { return 4242; },
            .version = [] { return std::string("2.1.7"); },
            .projectId = [] { return 34233; },
            .filterWords = [](const std::string& text) { return text == "bad" ? std::string("***") : text; },
        });
    }

    // Delivers one answer of the type and returns what the screen saw of it.
    std::vector<std::string> answer(const std::string& type) {
        screen->answers.clear();
        std::string text = R"({"type":")" + type + R"(","succ":0})";
        hub.dispatchProtocol(
            new CCProtocol(kProtocolTyped, type, text.data(), static_cast<std::uint32_t>(text.size())));
        hub.controlDispatcher(0);
        return screen->answers;
    }

    json::Owned lastSent() {
        EXPECT_FALSE(sent.empty());
        return sent.empty() ? nullptr : json::parse(sent.back());
    }

    eng::Scheduler scheduler;
    MsgControl hub{scheduler};
    std::vector<std::string> sent;
    eng::RefPtr<Screen> screen{new Screen, eng::adopt};
};

// The expected members of a sent request, as JSON; a number member compares as a number, a text as a text.
void expectMembers(const cJSON* request, const std::string& expected, const std::string& method) {
    json::Owned want = json::parse(expected);
    ASSERT_TRUE(want) << method;
    const cJSON* member = nullptr;
    cJSON_ArrayForEach(member, want.get()) {
        const cJSON* got = cJSON_GetObjectItemCaseSensitive(request, member->string);
        ASSERT_TRUE(got) << method << " lacks " << member->string;
        if (cJSON_IsString(member))
            EXPECT_STREQ(cJSON_GetStringValue(got), member->valuestring) << method << "." << member->string;
        else
            EXPECT_EQ(cJSON_GetNumberValue(got), member->valuedouble) << method << "." << member->string;
    }
}

TEST_F(LobbyRequestsTest, EachMethodSendsItsRecordListensForItsAnswerAndItsTwinCancels) {
    Screen* s = screen.get();
    auto on = &Screen::onAnswer;
    struct Case {
        const char* method;
        std::function<void()> ask;
        const char* sentType;
        std::string members; // JSON of members the request must carry
        std::vector<std::string> answers;
        std::function<void()> cancel;
    };
    std::vector<Case> cases = {
        {"submitHiddenTask",
         [&] { hub.submitHiddenTask(3, s, on); },
         "submitHiddenTaskReq",
         R"({"id":3})",
         {"submitHiddenTaskRsp"},
         [&] { hub.cancelSubmitHiddenTask(s, on); }},
        {"buyCommodity",
         [&] { hub.buyCommodity(12, s, on); },
         "buyPropsReq",
         R"({"pid":12})",
         {"buyPropsRsp"},
         [&] { hub.cancelBuyCommodity(s, on); }},
        {"sendSpeakerMsg",
         [&] { hub.sendSpeakerMsg("bad", false, s, on); },
         "sendSpeakerMessageReq",
         R"({"content":"***","paid":0})",
         {"sendSpeakerMessageRsp"},
         [&] { hub.cancelSendSpeakerMsg(s, on); }},
        {"getUserInfo",
         [&] { hub.getUserInfo(77, s, on); },
         "getUserInfoReq",
         R"({"friendUserID":77})",
         {"getUserInfoRsp"},
         [&] { hub.cancelGetUserInfo(s, on); }},
        {"modifyUserPwd",
         [&] { hub.modifyUserPwd("pw2", s, on); },
         "modifyPasswordReq",
         R"({"newPW":"pw2"})",
         {"modifyPasswordRsp"},
         [&] { hub.cancelModifyUserPwd(s, on); }},
        {"modifyProfile",
         [&] { hub.modifyProfile(2, "bad", "hi", "bad", 5, s, on); },
         "modifyProfileReq",
         R"({"gender":2,"nickname":"***","sign":"hi","location":"***","faceid":5})",
         {"modifyProfileRsp"},
         [&] { hub.cancelModifyProfile(s, on); }},
        {"getGoldPackages",
         [&] { hub.getGoldPackages(s, on); },
         "findMallBasicReq",
         R"({"pageSize":20,"pageNo":1})",
         {"findMallBasicRsp"},
         [&] { hub.cancelGetGoldPackages(s, on); }},
        {"getCommodity",
         [&] { hub.getCommodity(s, on); },
         "findMallPacketReq",
         "{}",
         {"findMallPacketRsp"},
         [&] { hub.cancelGetCommodity(s, on); }},
        {"getVIPAwardInfo",
         [&] { hub.getVIPAwardInfo(s, on); },
         "getVIPAwardInfoReq",
         R"({"pageNo":1})",
         {"getVIPAwardInfoRsp"},
         [&] { hub.cancelGetVIPAwardInfo(s, on); }},
        {"getVIPAward",
         [&] { hub.getVIPAward(s, on); },
         "getVIPAwardReq",
         "{}",
         {"getVIPAwardRsp"},
         [&] { hub.cancelGetVIPAward(s, on); }},
        {"getHVIPAwardInfo",
         [&] { hub.getHVIPAwardInfo(s, on); },
         "getHVIPAwardInfoReq",
         R"({"pageNo":1})",
         {"getHVIPAwardInfoRsp"},
         [&] { hub.cancelGetHVIPAwardInfo(s, on); }},
        {"getHVIPAward",
         [&] { hub.getHVIPAward(s, on); },
         "getHVIPAwardReq",
         "{}",
         {"getHVIPAwardRsp"},
         [&] { hub.cancelGetHVIPAward(s, on); }},
        {"getDailyDiscount",
         [&] { hub.getDailyDiscount(s, on); },
         "getDailyPreReq",
         R"({"uuid":4242})",
         {"getDailyPreRsp"},
         [&] { hub.cancelGetDailyDiscount(s, on); }},
        {"getGoodsInfo",
         [&] { hub.getGoodsInfo(s, on); },
         "getExchangePropsReq",
         R"({"pageSize":20})",
         {"getExchangeRsp"},
         [&] { hub.cancelGetGoodsInfo(s, on); }},
        {"exchangeGoods",
         [&] { hub.exchangeGoods(8, "13800000000", s, on); },
         "exchangeGoodsReq",
         R"({"goodsId":8,"chargeNumber":"13800000000"})",
         {"exchangeGoodsRsp"},
         [&] { hub.cancelExchangeGoods(s, on); }},
        {"getTaskInfo",
         [&] { hub.getTaskInfo(s, on); },
         "getTaskInfoReq",
         R"({"pageSize":20,"pageNo":1})",
         {"getTaskInfoRsp"},
         [&] { hub.cancelGetTaskInfo(s, on); }},
        {"receiveTaskAward",
         [&] { hub.receiveTaskAward(31, s, on); },
         "submitTaskDoneReq",
         R"({"taskId":31})",
         {"submitTaskDoneRsp"},
         [&] { hub.cancelReceiveTaskAward(s, on); }},
        {"getActivityInfo",
         [&] { hub.getActivityInfo(s, on); },
         "getActivityInfoReq",
         R"({"pageNo":1})",
         {"getActivityInfoRsp"},
         [&] { hub.cancelGetActivityInfo(s, on); }},
        {"getActivityDetail",
         [&] { hub.getActivityDetail(6, s, on); },
         "getActivityDetailReq",
         R"({"activityId":6})",
         {"getActivityDetailRsp"},
         [&] { hub.cancelGetActivityDetail(s, on); }},
        {"exchangeActivityNum",
         [&] { hub.exchangeActivityNum("CODE1", s, on); },
         "exchangeActivityCodeReq",
         R"({"code":"CODE1"})",
         {"exchangeActivityCodeRsp"},
         [&] { hub.cancelExchangeActivityNum(s, on); }},
        {"receiveActivityAward1",
         [&] { hub.receiveActivityAward1(6, s, on); },
         "receiveActivityAwardReq",
         R"({"activityId":6,"chargeNumber":"","chargeNumberRepeat":"","callNumber":"","consignee":"","address":""})",
         {"receiveActivityAwardRsp"},
         [&] { hub.cancelReceiveActivityAward(s, on); }},
        {"receiveActivityAward2",
         [&] { hub.receiveActivityAward2(6, "139", "139", s, on); },
         "receiveActivityAwardReq",
         R"({"activityId":6,"chargeNumber":"139","chargeNumberRepeat":"139"})",
         {"receiveActivityAwardRsp"},
         [&] { hub.cancelReceiveActivityAward(s, on); }},
        {"receiveActivityAward3",
         [&] { hub.receiveActivityAward3(6, "137", "王五", "北京", s, on); },
         "receiveActivityAwardReq",
         R"({"activityId":6,"callNumber":"137","consignee":"王五","address":"北京"})",
         {"receiveActivityAwardRsp"},
         [&] { hub.cancelReceiveActivityAward(s, on); }},
        {"getCupInfo",
         [&] { hub.getCupInfo(s, on); },
         "getCupInfoReq",
         R"({"pageNo":1})",
         {"getCupInfoRsp"},
         [&] { hub.cancelGetCupInfo(s, on); }},
        {"receiveCupAward",
         [&] { hub.receiveCupAward(s, on); },
         "receiveCupAwardReq",
         "{}",
         {"receiveCupAwardRsp"},
         [&] { hub.cancelReceiveCupAward(s, on); }},
        {"getAllTopList",
         [&] { hub.getAllTopList(s, on); },
         "getAllTopListReq",
         "{}",
         {"getAllTopListRsp"},
         [&] { hub.cancelGetAllTopList(s, on); }},
        {"getTopList",
         [&] { hub.getTopList(s, on); },
         "getTopListReq",
         "{}",
         {"getTopListRsp"},
         [&] { hub.cancelGetTopList(s, on); }},
        {"getFriendList",
         [&] { hub.getFriendList(s, on); },
         "getFriendListReq",
         R"({"pageNo":1})",
         {"getFriendListRsp"},
         [&] { hub.cancelGetFriendList(s, on); }},
        {"getGiftGivingList",
         [&] { hub.getGiftGivingList(s, on); },
         "getGiftingListReq",
         R"({"pageNo":1})",
         {"getGiftingListRsp"},
         [&] { hub.cancelGetGiftGivingList(s, on); }},
        {"getSendOrAccept",
         [&] { hub.getSendOrAccept(15, s, on); },
         "sendOrAcceptReq",
         R"({"friendId":15})",
         {"sendOrAcceptRsp"},
         [&] { hub.cancelSendOrAccept(s, on); }},
        {"addFriend",
         [&] { hub.addFriend(16, s, on); },
         "addFriendReq",
         R"({"friendUserId":16})",
         {"addFriendRsp"},
         [&] { hub.cancelAddFriend(s, on); }},
        {"getRecomUsers",
         [&] { hub.getRecomUsers(s, on); },
         "getRecomUserReq",
         "{}",
         {"getRecomUserRsp"},
         [&] { hub.cancelGetRecomUsers(s, on); }},
        {"removeFriend",
         [&] { hub.removeFriend(17, s, on); },
         "removeFriendReq",
         R"({"friendUserId":17})",
         {"removeFriendRsp"},
         [&] { hub.cancelRemoveFriend(s, on); }},
        {"reportUserReq",
         [&] { hub.reportUserReq(18, s, on); },
         "reportUserReq",
         R"({"targetId":18})",
         {"reportUserRsp"},
         [&] { hub.cancelReportUserReq(s, on); }},
        {"sendUserMessage",
         [&] { hub.sendUserMessage(19, "你好😀", s, on); },
         "sendUserMessageReq",
         R"({"friendUserId":19,"content":"你好😀"})",
         {"sendHelpMessageRsp", "sendUserMessageRsp"},
         [&] { hub.cancelSendUserMessage(s, on); }},
        {"smsShareInitReq",
         [&] { hub.smsShareInitReq(s, on); },
         "smsShareInitReq",
         "{}",
         {"smsShareInitRsp"},
         [&] { hub.cancelSmsShareInit(s, on); }},
        {"getUserAssetsReq",
         [&] { hub.getUserAssetsReq(s, on); },
         "getUserAssetsReq",
         R"({"uid":4242})",
         {"getUserAssetsRsp"},
         [&] { hub.cancelGetUserAssets(s, on); }},
        {"returnToTheLobby",
         [&] { hub.returnToTheLobby(s, on); },
         "returnToTheLobbyReq",
         R"({"uid":4242})",
         {"returnToTheLobbyRsp"},
         [&] { hub.cancelReturnToTheLobby(s, on); }},
        {"getQuitMsg",
         [&] { hub.getQuitMsg(s, on); },
         "desSessionReq",
         R"({"uid":4242})",
         {"desSessionRsp"},
         [&] { hub.cancelGetQuitMsg(s, on); }},
        {"slotsInitReq",
         [&] { hub.slotsInitReq(s, on); },
         "SlotsInitReq",
         "{}",
         {"SlotsInitRsp"},
         [&] { hub.cancelSlotsInitReq(s, on); }},
        {"slotsStartReq",
         [&] { hub.slotsStartReq(500, s, on); },
         "SlotsStartReq",
         R"({"wager":500})",
         {"SlotsStartRsp"},
         [&] { hub.cancelSlotsStartReq(s, on); }},
        {"slotsChangeReq",
         [&] { hub.slotsChangeReq(2, s, on); },
         "SlotsChangeReq",
         R"({"index":2})",
         {"SlotsChangeRsp"},
         [&] { hub.cancelSlotsChangeReq(s, on); }},
        {"slotsEndReq",
         [&] { hub.slotsEndReq(s, on); },
         "SlotsEndReq",
         "{}",
         {"SlotsEndRsp"},
         [&] { hub.cancelSlotsEndReq(s, on); }},
        {"slotsGradeReq",
         [&] { hub.slotsGradeReq(s, on); },
         "SlotsGradeReq",
         "{}",
         {"SlotsGradeRsp"},
         [&] { hub.cancelSlotsGradeReq(s, on); }},
        {"gameInviteReq",
         [&] { hub.gameInviteReq(21, 1, s, on); },
         "sendGameInviteReq",
         R"({"fid":21,"agree":1})",
         {"sendGameInviteRsp"},
         [&] { hub.cancleGameInviteReq(s, on); }},
        {"joinOnlineGoldReq",
         [&] { hub.joinOnlineGoldReq(s, on); },
         "joinOnlineGoldReq",
         "{}",
         {"joinOnlineGoldRsp"},
         [&] { hub.cancelJoinOnlineGoldReq(s, on); }},
        {"leaveOnlineGoldReq",
         [&] { hub.leaveOnlineGoldReq(s, on); },
         "leaveOnlineGoldReq",
         "{}",
         {"leaveOnlineGoldRsp"},
         [&] { hub.cancelLeaveOnlineGoldReq(s, on); }},
        {"hasOnlineReward",
         [&] { hub.hasOnlineReward(s, on, 2); },
         "hasOnlineRewardReq",
         R"({"what":2})",
         {"hasOnlineRewardRsp"},
         [&] { hub.cancelHasOnlineReward(s, on); }},
        {"getOnlineReward",
         [&] { hub.getOnlineReward(s, on); },
         "getOnlineRewardReq",
         "{}",
         {"getOnlineRewardRsp"},
         [&] { hub.cancelGetOnlineReward(s, on); }},
        {"receiveDailyAwardReq",
         [&] { hub.receiveDailyAwardReq(s, on); },
         "receiveDailyAwardReq",
         R"({"uuid":4242})",
         {"receiveDailyAwardRsp"},
         [&] { hub.cancelReceiveDailyAward(s, on); }},
        {"getVipCardInfo",
         [&] { hub.getVipCardInfo(s, on); },
         "getVipCardReq",
         R"({"uuid":4242})",
         {"getVipCardRsp"},
         [&] { hub.cancelGetVipCardInfo(s, on); }},
        {"reveivedVipAwardReq",
         [&] { hub.reveivedVipAwardReq(s, on); },
         "reveivedVipAwardReq",
         R"({"uuid":4242})",
         {"reveivedVipAwardRsp"},
         [&] { hub.cancelReveivedVipAwardReq(s, on); }},
        {"getDrawLotsList",
         [&] { hub.getDrawLotsList(s, on); },
         "getFlopAwardListReq",
         "{}",
         {"getFlopAwardListRsp"},
         [&] { hub.cancelGetDrawLotsList(s, on); }},
        {"getDrawLots",
         [&] { hub.getDrawLots(s, on, 50); },
         "receiveFlopAwardReq",
         R"({"gem":50})",
         {"receiveFlopAwardRsp"},
         [&] { hub.cancelGetDrawLots(s, on); }},
        {"getBCSListInfo",
         [&] { hub.getBCSListInfo(s, on); },
         "getBCSInfoReq",
         R"({"pageNo":1})",
         {"getBCSInfoRsp"},
         [&] { hub.cancelGetBCSListInfo(s, on); }},
        {"reqBCSResult",
         [&] { hub.reqBCSResult(s, on, 3); },
         "submitBCSReq",
         R"({"roomId":3})",
         {"submitBCSRsp"},
         [&] { hub.cancelReqBCSResult(s, on); }},
        {"checkBindPopupReq",
         [&] { hub.checkBindPopupReq(s, on, 11, 4242); },
         "checkBindPopupReq",
         R"({"pfID":11,"userID":4242})",
         {"checkBindPopupRsp"},
         [&] { hub.cancelCheckBindPopupReq(s, on); }},
    };
    for (const Case& c : cases) {
        sent.clear();
        c.ask();
        ASSERT_EQ(sent.size(), 1u) << c.method;
        json::Owned request = json::parse(sent[0]);
        ASSERT_TRUE(request) << c.method << ": " << sent[0];
        EXPECT_STREQ(cJSON_GetStringValue(cJSON_GetObjectItemCaseSensitive(request.get(), "type")), c.sentType)
            << c.method;
        EXPECT_STREQ(cJSON_GetStringValue(cJSON_GetObjectItemCaseSensitive(request.get(), "sid")), "SID-9") << c.method;
        expectMembers(request.get(), c.members, c.method);
        for (const std::string& type : c.answers)
            EXPECT_EQ(answer(type), std::vector<std::string>{type}) << c.method << " listens for " << type;
        c.cancel();
        for (const std::string& type : c.answers) EXPECT_TRUE(answer(type).empty()) << c.method << " cancelled";
        EXPECT_EQ(sent.size(), 1u) << c.method << ": a cancel sends nothing";
    }
}

TEST_F(LobbyRequestsTest, AskingTwiceListsThePairOnceAndMovesItLast) {
    hub.getTaskInfo(screen.get(), &Screen::onAnswer);
    hub.getTaskInfo(screen.get(), &Screen::other);
    hub.getTaskInfo(screen.get(), &Screen::onAnswer);
    EXPECT_EQ(answer("getTaskInfoRsp"), (std::vector<std::string>{"other:getTaskInfoRsp", "getTaskInfoRsp"}));
    EXPECT_EQ(sent.size(), 3u);
    // The registration outlives the answer.
    EXPECT_EQ(answer("getTaskInfoRsp").size(), 2u);
}

TEST_F(LobbyRequestsTest, HiddenTaskAndPurchaseKeepAListedPairInItsPlace) {
    hub.submitHiddenTask(1, screen.get(), &Screen::onAnswer);
    hub.submitHiddenTask(1, screen.get(), &Screen::other);
    hub.submitHiddenTask(1, screen.get(), &Screen::onAnswer);
    EXPECT_EQ(answer("submitHiddenTaskRsp"),
              (std::vector<std::string>{"submitHiddenTaskRsp", "other:submitHiddenTaskRsp"}));
}

TEST_F(LobbyRequestsTest, TheEventNotifyListensAloneAndItsCommonFormAsks) {
    hub.getEventNotify(screen.get(), &Screen::onAnswer);
    EXPECT_TRUE(sent.empty());
    hub.getEventNotifyCom();
    expectMembers(lastSent().get(), R"({"type":"getEventNotifyReq","uid":4242})", "getEventNotifyCom");
    EXPECT_EQ(answer("getEventNotifyRsp").size(), 1u);
    hub.cancelGetEventNotify(screen.get(), &Screen::onAnswer);
    EXPECT_TRUE(answer("getEventNotifyRsp").empty());
}

TEST_F(LobbyRequestsTest, RequestsWithoutAnAnswerOfTheirOwnOnlySend) {
    struct Case {
        const char* method;
        std::function<void()> send;
        std::string members;
    };
    for (const Case& c : {
             Case{"getInitSession", [&] { hub.getInitSession(screen.get(), &Screen::onAnswer); },
                  R"({"type":"initSessionReq","ver":"2.1.7","uuid":4242})"},
             Case{"getKeySet", [&] { hub.getKeySet(); }, R"({"type":"KeySet"})"},
             Case{"getGemPackages", [&] { hub.getGemPackages(); }, R"({"type":"getGemPackageReq","channel":"orvi"})"},
             Case{"getBindingVantuAccountReq", [&] { hub.getBindingVantuAccountReq(7, "acc"); },
                  R"({"type":"bindingAccountReq","pfID":7,"account":"acc"})"},
             Case{"submitTaskDoneReq", [&] { hub.submitTaskDoneReq(9); }, R"({"type":"submitTaskDoneReq","taskId":9})"},
             Case{"modifyProfileDefault", [&] { hub.modifyProfileDefault(1, "bad", "bad", "x", 3); },
                  R"({"type":"modifyProfileReq","nickname":"***","sign":"***","location":"x","faceid":3})"},
             Case{"sendOfflineGame", [&] { hub.sendOfflineGame(); }, R"({"type":"sendOfflineGameInfoReq","uid":4242})"},
             Case{"noticeServerSendsLoudSpeakers", [&] { hub.noticeServerSendsLoudSpeakers(2, 5'000'000'000LL); },
                  R"({"type":"WinGoldReq","where":2,"gold":5000000000})"},
         }) {
        sent.clear();
        c.send();
        ASSERT_EQ(sent.size(), 1u) << c.method;
        expectMembers(lastSent().get(), c.members, c.method);
    }
    EXPECT_TRUE(answer("initSessionRsp").empty());
}

TEST_F(LobbyRequestsTest, OperateMessagesGoAsTheyStand) {
    hub.sendOperateMsg("customRsp", R"({"type":"customReq"})", screen.get(), &Screen::onAnswer);
    EXPECT_EQ(sent, std::vector<std::string>{R"({"type":"customReq"})"});
    EXPECT_EQ(answer("customRsp").size(), 1u);
}

} // namespace
} // namespace hall
