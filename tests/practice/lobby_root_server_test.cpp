// The practice lobby's answers for the lobby root over a real socket, read with the hall's own records so that a
// wrong member name shows: the session and what follows it, the refused session, the assets and the top list, the
// exit dialog's figures and an invitation the practice friend accepts or refuses.
#include <gtest/gtest.h>

#include "PracticeFixture.h"
#include "net/records/lobby/DailyAward.h"
#include "net/records/lobby/LobbyStatus.h"
#include "net/records/lobby/OtherMessage.h"
#include "net/records/lobby/Session.h"
#include "net/records/social/Invitations.h"

#include <string>
#include <vector>

namespace practice {
namespace {

using namespace hall::net;

class LobbyRootServer : public testing::PracticeServersTest {
protected:
    LobbyRootServer() : PracticeServersTest(9) {}

    std::vector<std::string> ask(const std::vector<std::string>& requests) { return askLobby(requests); }
    template <class R>
    static R decoded(const std::string& text) {
        R record;
        EXPECT_TRUE(hall::decodeAnswerText(record, text)) << text;
        return record;
    }
    static std::string typeOf(const std::string& text) { return decoded<hall::GetUserAssetsRsp>(text).type; }
    static std::string request(const std::string& type, const std::string& more = {}) {
        return R"({"sid":"s","type":")" + type + R"(")" + more + "}";
    }
};

TEST_F(LobbyRootServer, TheSessionOpensTheOffersAndIsFollowedByTheDaysSettingsAndReward) {
    const std::vector<std::string> got = ask({request("initSessionReq", R"(,"ver":"2.1.7","uuid":80001)")});
    ASSERT_EQ(got.size(), 3u);
    const auto session = decoded<hall::InitSessionRsp>(got[0]);
    EXPECT_EQ(session.type, "initSessionRsp");
    EXPECT_EQ(session.ShowFlop, 1);
    EXPECT_EQ(session.ShowBcs, 1);
    EXPECT_EQ(session.FirstRecharge, 1);
    EXPECT_EQ(session.CQDelay, 2 * 3600 + 17 * 60);
    EXPECT_EQ(session.ybPackages.size(), 4u); // the store's four gem packages
    EXPECT_EQ(session.FCGem, 60);
    EXPECT_EQ(session.awardPackages.size(), 3u);
    const auto other = decoded<hall::OtherMessagePush>(got[1]);
    EXPECT_EQ(other.type, "OtherMessagePush");
    EXPECT_EQ(other.headConfigs.size(), 4u);
    const auto daily = decoded<hall::DailyAwardPush>(got[2]);
    EXPECT_EQ(daily.type, "DailyAwardPush");
    EXPECT_EQ(daily.IsReceived, 1);
    EXPECT_EQ(daily.dailyRewards.size(), 7u);
}

TEST_F(LobbyRootServer, ScenariosRefuseTheSessionOrAddAnInvitationAndANewReward) {
    choose("lobby=authfail");
    std::vector<std::string> got = ask({request("initSessionReq")});
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(typeOf(got[0]), "AuthFailRsp");

    choose("lobby=invited daily=new");
    got = ask({request("initSessionReq")});
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(decoded<hall::DailyAwardPush>(got[2]).IsReceived, 0);
    const auto invitation = decoded<hall::InvitationPush>(got[3]);
    EXPECT_EQ(invitation.NickName, "牌友小青");
    EXPECT_EQ(invitation.UserId, 80002);
}

TEST_F(LobbyRootServer, AssetsAndATopListOfTenWithThePlayersOwnEntry) {
    const std::vector<std::string> got =
        ask({request("getUserAssetsReq", R"(,"uid":80001)"), request("getTopListReq")});
    ASSERT_EQ(got.size(), 2u);
    const auto assets = decoded<hall::GetUserAssetsRsp>(got[0]);
    EXPECT_EQ(assets.Gold, 128000);
    EXPECT_EQ(assets.Gem, 36);
    EXPECT_EQ(assets.Ticket, 950);
    const auto top = decoded<hall::GetTopListRsp>(got[1]);
    ASSERT_EQ(top.rankList.size(), 10u);
    EXPECT_EQ(top.rankList[0].Index, 1);
    EXPECT_GT(top.rankList[0].Num, top.rankList[9].Num);
    EXPECT_FALSE(top.rankList[0].NickName.empty());
    EXPECT_EQ(top.myInfo.UserID, 80001);
}

TEST_F(LobbyRootServer, TheExitFiguresFollowTheGamesPlayedAndMayAskForARating) {
    auto figures = decoded<hall::GetQuitMsgRsp>(ask({request("desSessionReq", R"(,"uid":80001)")}).at(0));
    EXPECT_EQ(figures.type, "desSessionRsp");
    EXPECT_EQ(figures.Percent, 90); // 27 of 30 games
    EXPECT_EQ(figures.PopUp, 0);
    choose("lobby=rateme");
    figures = decoded<hall::GetQuitMsgRsp>(ask({request("desSessionReq")}).at(0));
    EXPECT_EQ(figures.PopUp, 1);
}

TEST_F(LobbyRootServer, TheFriendAcceptsAnInvitationUnlessTheScenarioRefuses) {
    std::vector<std::string> got = ask({request("sendGameInviteReq", R"(,"fid":80002,"agree":0)")});
    ASSERT_EQ(got.size(), 2u);
    const auto sent = decoded<hall::SendGameInviteRsp>(got[0]);
    EXPECT_EQ(sent.AgreeType, 0);
    EXPECT_EQ(sent.Time, 30);
    EXPECT_EQ(sent.InviteName, "牌友小青");
    const auto result = decoded<hall::InvitationResultPush>(got[1]);
    EXPECT_EQ(result.Status, 0);
    EXPECT_EQ(result.InviteID, 4411);

    choose("invite=refused");
    got = ask({request("sendGameInviteReq", R"(,"fid":80002,"agree":0)")});
    ASSERT_EQ(got.size(), 2u);
    const auto refused = decoded<hall::InvitationResultPush>(got[1]);
    EXPECT_NE(refused.Status, 0);
    EXPECT_FALSE(refused.emsg.empty());

    // A friend who sits at no table cannot be invited.
    got = ask({request("sendGameInviteReq", R"(,"fid":80003,"agree":0)")});
    ASSERT_EQ(got.size(), 1u);
    EXPECT_NE(decoded<hall::SendGameInviteRsp>(got[0]).succ, 0);

    // Accepting the friend's invitation is answered, then leads to the friend's table as an invitation would.
    got = ask({request("sendGameInviteReq", R"(,"fid":80002,"agree":1)")});
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(decoded<hall::SendGameInviteRsp>(got[0]).AgreeType, 1);
    const auto accepted = decoded<hall::InvitationResultPush>(got[1]);
    EXPECT_EQ(accepted.Status, 0);
    EXPECT_EQ(accepted.InviteID, 4412);
    std::lock_guard lock(servers.world().mutex);
    ASSERT_TRUE(servers.world().invitation);
    EXPECT_EQ(servers.world().invitation->id, 4412);
    EXPECT_EQ(servers.world().invitation->friendId, 80002);
}

} // namespace
} // namespace practice
