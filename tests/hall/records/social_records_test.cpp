// The social records: friends, gifts, private messages, binding, invitations and the loudspeaker; and the records of
// features no screen offers.
#include "RecordTesting.h"

#include "net/records/lobby/OtherFeatures.h"
#include "net/records/social/Friends.h"
#include "net/records/social/Invitations.h"
#include "net/records/social/Speaker.h"

namespace hall {
namespace {

using testing::decoded;
using testing::decodeInto;

// Works for request types with a friendUserId field. The field has one name in C++ but goes out
// under different keys: "friendUserId", "targetId" or "friendId", as the cases below show.
template <class R>
std::string about(int player) {
    R request;
    request.friendUserId = player;
    return request.encode("s");
}

// The "type" texts don't follow from the class names, for example "getGiftingListReq" for
// GetGiftGivingListReq, so each is spelled out in full.
TEST(SocialRequests, ExactTexts) {
    struct Case {
        std::string text, expected;
    } cases[] = {
        {GetFriendListReq().encode("s"), R"({"sid":"s","pageSize":20,"pageNo":1,"type":"getFriendListReq"})"},
        {GetGiftGivingListReq().encode("s"), R"({"sid":"s","pageSize":20,"pageNo":1,"type":"getGiftingListReq"})"},
        {about<AddFriendReq>(3), R"({"sid":"s","type":"addFriendReq","friendUserId":3})"},
        {about<RemoveFriendReq>(3), R"({"sid":"s","type":"removeFriendReq","friendUserId":3})"},
        {about<ReportUserReq>(3), R"({"sid":"s","type":"reportUserReq","targetId":3})"},
        {about<SendOrAcceptReq>(3), R"({"sid":"s","type":"sendOrAcceptReq","friendId":3})"},
        {[] {
             SendUserMessageReq request;
             request.friendUserId = 4;
             request.content = "在吗？😀";
             return request.encode("s");
         }(),
         R"({"sid":"s","type":"sendUserMessageReq","friendUserId":4,"content":"在吗？😀"})"},
        {SmsShareInitReq().encode("s"), R"({"sid":"s","type":"smsShareInitReq"})"},
        {[] {
             GetBindingVantuAccountReq request;
             request.pfID = 2;
             request.account = "acc";
             return request.encode("s");
         }(),
         R"({"sid":"s","type":"bindingAccountReq","pfID":2,"account":"acc"})"},
        {[] {
             CheckBindPopupReq request;
             request.pfID = 2;
             request.userID = 9;
             return request.encode("s");
         }(),
         R"({"sid":"s","type":"checkBindPopupReq","pfID":2,"userID":9})"},
        {SendGameInviteReq(7, SendGameInviteReq::kAccept).encode("s"),
         R"({"sid":"s","type":"sendGameInviteReq","fid":7,"agree":1})"},
        {[] {
             SendSpeakerReq request;
             // Here the quotes and the line break are real characters. The expected text is a raw
             // string, so its \" and \n are a backslash and a letter or quote: the encoder has to
             // escape them.
             request.content = "he said \"hi\"\nbye";
             return request.encode("s");
         }(),
         R"({"sid":"s","type":"sendSpeakerMessageReq","paid":0,"content":"he said \"hi\"\nbye"})"},
        {SendSpeakerReq().encode("s"), R"({"sid":"s","type":"sendSpeakerMessageReq","paid":0,"content":""})"},
        {[] {
             HasOnlineRewardReq request;
             request.what = 2;
             return request.encode("s");
         }(),
         R"({"sid":"s","pageSize":20,"pageNo":1,"type":"hasOnlineRewardReq","what":2})"},
        {[] {
             // This request is close to SendUserMessageReq above but not the same: its type starts
             // with a capital S, its key is "friendUserID", and it sends "data" even when that is
             // empty.
             SendUserMsgReq request;
             request.friendUserID = 1;
             request.content = "c";
             return request.encode("s");
         }(),
         R"({"sid":"s","type":"SendUserMessageReq","friendUserID":1,"content":"c","data":""})"},
        {[] {
             ReturnToTheLobbyReq request;
             request.uid = 6;
             return request.encode("s");
         }(),
         R"({"sid":"s","type":"returnToTheLobbyReq","uid":6})"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST(FriendList, SystemEntryFirstAndWhereabouts) {
    GetFriendListRsp list;
    // An empty list still yields one entry, the system one, which the record adds itself with user
    // id 0.
    decodeInto(list, R"({"list":[]})");
    ASSERT_EQ(list.friendInfoItems.size(), 1u);
    EXPECT_EQ(list.friendInfoItems[0].userId, 0);
    EXPECT_EQ(list.friendInfoItems[0].nicknameKey, "system_nickname");
    EXPECT_EQ(list.friendInfoItems[0].gender, 1);

    // The second answer rebuilds the list: one system entry and two friends make 3. Adding to the
    // old list would make 4.
    decodeInto(list, R"({"list":[{"userId":5,"nickname":"老王","gold":"99999999999","inv":1},
        {"userId":6,"whereis":{"roomname":"初级场","roomid":3,"gameid":41,"chiarid":2}}]})");
    ASSERT_EQ(list.friendInfoItems.size(), 3u);
    const FriendInfoItem& offline = list.friendInfoItems[1];
    // Being online isn't sent as a flag. It follows from "whereis", which the first friend lacks
    // and the second has.
    EXPECT_FALSE(offline.isOnline);
    EXPECT_EQ(offline.tipsNote, "");
    // One sum stands for six checks: a single field left set would make it differ from 0.
    EXPECT_EQ(offline.chiarid + offline.deskid + offline.roomid + offline.serverid + offline.threadid + offline.gameid,
              0);
    EXPECT_EQ(offline.gold, 99999999999LL);
    // Only the system entry is named through a text key; a friend from the answer has the key
    // empty.
    EXPECT_TRUE(offline.nicknameKey.empty());
    const FriendInfoItem& online = list.friendInfoItems[2];
    EXPECT_TRUE(online.isOnline);
    // The note shown for an online friend is the room's name.
    EXPECT_EQ(online.tipsNote, "初级场");
    EXPECT_EQ(online.gameid, 41);
    EXPECT_EQ(online.chiarid, 2);

    // If this refusal's empty list were read, only the system entry would be left. The size of 3
    // shows that nothing was touched.
    decodeInto(list, R"({"succ":1,"list":[]})");
    EXPECT_EQ(list.friendInfoItems.size(), 3u);
}

TEST(Gifts, ListGoldIs32BitAndGiftAnswerKeepsItsMessage) {
    auto gifts = decoded<GetGiftGivingListRsp>(R"({"list":[{"userId":2,"gold":300,"giftingStatus":1}]})");
    ASSERT_EQ(gifts.giftGivingInfoItems.size(), 1u);
    // Gold in the gift list is a bare number, while the answer to a sent gift has it as text and
    // beyond 32 bits.
    EXPECT_EQ(gifts.giftGivingInfoItems[0].gold, 300);
    auto sent = decoded<SendOrAcceptRsp>(R"({"succ":0,"emsg":"已赠送","gold":"12000000000"})");
    // The message is kept although "succ" is 0, so emsg is not a sign of failure here.
    EXPECT_EQ(sent.emsg, "已赠送");
    EXPECT_EQ(sent.gold, 12000000000LL);
    auto sms = decoded<SmsShareInitRsp>(R"({"smscontent":"来玩","downurl":"http://d"})");
    EXPECT_EQ(sms.downurl, "http://d");
}

TEST(Binding, PopupFlagFollowsSuccessMessageEitherWay) {
    // The text is under "msg" in this answer and under "emsg" in the account binding answer below.
    auto refused = decoded<CheckBindPopupRsp>(R"({"succ":1,"msg":"已绑定"})");
    EXPECT_FALSE(refused.popFlag);
    EXPECT_EQ(refused.bindMsg, "已绑定");
    // There is no "succ" here, and a missing one counts as success, so the popup is offered.
    auto offered = decoded<CheckBindPopupRsp>(R"({"msg":"绑定送金币"})");
    EXPECT_TRUE(offered.popFlag);
    auto bound = decoded<GetBindingVantuAccountRsp>(R"({"succ":3,"emsg":"账号不存在"})");
    EXPECT_EQ(bound.emsg, "账号不存在");
}

TEST(Invitations, ReadWhateverSuccSays) {
    // A "succ" of 1 would be a refusal in other records, yet the inviter's id and name must still
    // arrive.
    auto push = decoded<InvitationPush>(R"({"succ":1,"inviter":5001,"invName":"小龙🐉"})");
    EXPECT_EQ(push.UserId, 5001);
    EXPECT_EQ(push.NickName, "小龙🐉");
    auto result = decoded<InvitationResultPush>(R"({"succ":0,"emsg":"x","status":2,"invid":8})");
    EXPECT_EQ(result.emsg, "x");
    EXPECT_EQ(result.Status, 2);
    auto answer = decoded<SendGameInviteRsp>(R"({"succ":4,"invName":"A","agree":1,"gap":30})");
    // Time is filled from "gap", as UserId above is filled from "inviter".
    EXPECT_EQ(answer.Time, 30);
    EXPECT_EQ(answer.InviteName, "A");
}

TEST(OtherFeatures, SpecialRules) {
    auto hvip = decoded<GetHVIPAwardInfoRsp>(R"({"hvipinfo":[{"minAmount":100,"maxAmount":500}]})");
    // One is taken off the upper bound, so 100 to 500 on the wire becomes 100 to 499 in the
    // record. Using at() turns an empty list into an exception that the test reports, where []
    // would be undefined behaviour.
    EXPECT_EQ(hvip.hvipInfo.at(0).maxAmount, 499);
    auto vip = decoded<GetVIPAwardInfoRsp>(R"({"title":{"currVIP":2,"moreAmount":30},"vipInfo":[{"uvg":1}]})");
    EXPECT_EQ(vip.currVIP, 2);
    EXPECT_EQ(vip.moreAmount, 30);
    // The same record is used for both answers, since the point is what a refusal leaves behind:
    // rewardGot is cleared, but rewardType stays "gold".
    GetOnlineRewardRsp online;
    decodeInto(online, R"({"rewardGot":{"awardType":1,"number":50},"rewardType":"gold"})");
    EXPECT_EQ(online.rewardGot.AwardNum, 50);
    decodeInto(online, R"({"succ":1})");
    EXPECT_EQ(online.rewardGot.AwardNum, 0) << "emptied by a refusal too";
    EXPECT_EQ(online.rewardType, "gold");
    auto all = decoded<GetAllTopListRsp>(R"({"goldist":[{"userID":1},{"userID":2}],"feeist":[{"userID":3}]})");
    EXPECT_EQ(all.goldList.size(), 2u);
    // The "feeist" key fills huList, and "goldist" fills goldList.
    EXPECT_EQ(all.huList.at(0).UserID, 3);
}

} // namespace
} // namespace hall
