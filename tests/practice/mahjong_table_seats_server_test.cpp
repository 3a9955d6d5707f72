// The practice two-player game server around the seats, over a real socket: the partner search's candidates, the
// opponents as players of the world, the scenario of a first table whose opponent sits down late or never, and a
// change of table asked for when the hand is about to be dealt.
#include "MahjongTableClient.h"
#include "content/Roster.h"
#include "mahjong/offline/MJGameOfflineService.h"
#include "net/records/lobby/UserInfo.h"

namespace practice {
namespace {

using namespace practice::testing;
using MahjongTableSeats = MahjongGameServerTest;

TEST_F(MahjongTableSeats, ThePartnerSearchGetsAFewPlayersOfTheWorld) {
    auto t = seated();
    t->send(MJRequests::askPartners(kSession));
    const auto answer = t->until(Msg::kPartners, 0, 2000);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->message.size() % UserProvideInfo::kSize, 0u);
    const std::vector<UserProvideInfo> partners = UserProvideInfo::readList(answer->message);
    ASSERT_GE(partners.size(), 3u);
    for (const UserProvideInfo& p : partners) {
        EXPECT_NE(p.userId, 80001u) << "I am not my own partner";
        EXPECT_FALSE(p.nickname.empty());
        EXPECT_GT(p.gold, 0);
    }
}

TEST_F(MahjongTableSeats, TheOpponentsArePlayersOfTheWorldAndTheLobbyAnswersTheirProfiles) {
    for (const std::int32_t id : opponentIds()) {
        EXPECT_NE(id, hall::mahjong::OfflineConfig{}.computerId);
        const Person* o = servers.world().roster.find(id);
        ASSERT_NE(o, nullptr) << id;
        const std::vector<std::string> answers =
            askLobby({R"({"type":"getUserInfoReq","friendUserID":)" + std::to_string(id) + "}"});
        ASSERT_EQ(answers.size(), 1u);
        hall::GetUserInfoRsp profile;
        ASSERT_TRUE(hall::decodeAnswerText(profile, answers[0])) << answers[0];
        EXPECT_TRUE(profile.ok());
        EXPECT_EQ(profile.userId, id);
        EXPECT_EQ(profile.nickName, o->nickname);
    }
}

TEST_F(MahjongTableSeats, WithoutAPartnerTheTableWaitsAndAChangeOfTableFindsOne) {
    choose("game_clock=20 turn_grace=600 partner=never");
    auto t = table();
    t->login({.kind = LoginTarget::Normal, .gameId = kLevel});
    int opponents = 0;
    for (auto m = t->next(); m && m->w1 != Msg::kLoginFinished; m = t->next()) {
        if (m->w1 != Msg::kUserEnterDesk) continue;
        const auto seat = MSG_GC_UserBaseInfo::read(ByteReader(m->message));
        ASSERT_TRUE(seat);
        opponents += seat->chair == 1;
    }
    EXPECT_EQ(opponents, 0);
    t->send(MJRequests::ready(kSession));
    const auto ready = t->until(Msg::kUserStatus, 0, 2000);
    ASSERT_TRUE(ready);
    EXPECT_EQ(UserStatusChange::read(ByteReader(ready->message))->status, USER_STATUS::Ready);
    EXPECT_FALSE(t->until(Msg::kGame, MSG_S_SendHandCard::kId, 1500)) << "a hand was dealt to me alone";

    t->send(MJRequests::changeDesk(kSession, 1));
    ASSERT_TRUE(t->until(Msg::kChangeDeskStarted, 0, 2000));
    std::optional<MSG_GC_UserBaseInfo> opponent;
    while (!opponent) {
        const auto seat = t->until(Msg::kUserEnterDesk, 0, 2000);
        ASSERT_TRUE(seat);
        const auto info = MSG_GC_UserBaseInfo::read(ByteReader(seat->message));
        if (info && info->chair == 1) opponent = info;
    }
    ASSERT_TRUE(t->until(Msg::kChangeDeskFinished, 0, 2000));
    t->send(MJRequests::ready(kSession));
    EXPECT_TRUE(t->until(Msg::kGame, MSG_S_SendHandCard::kId));
}

TEST_F(MahjongTableSeats, ALatePartnerSitsDownUnreadyThenGetsReadyAndTheHandStarts) {
    choose("game_clock=20 turn_grace=600 partner=late");
    auto t = seated();
    t->send(MJRequests::ready(kSession));
    const auto seat = t->until(Msg::kUserEnterDesk, 0, 5000);
    ASSERT_TRUE(seat);
    const auto partner = MSG_GC_UserBaseInfo::read(ByteReader(seat->message));
    ASSERT_TRUE(partner);
    EXPECT_EQ(partner->chair, 1);
    EXPECT_EQ(partner->status, USER_STATUS::Seated);
    std::optional<UserStatusChange> readied;
    while (!readied) {
        const auto change = t->until(Msg::kUserStatus, 0, 5000);
        ASSERT_TRUE(change);
        const auto status = UserStatusChange::read(ByteReader(change->message));
        if (status && status->chair == 1) readied = status;
    }
    EXPECT_EQ(readied->status, USER_STATUS::Ready);
    EXPECT_TRUE(t->until(Msg::kGame, MSG_S_SendHandCard::kId));
}

// The hall's change-table countdown runs on its own clock and may run out after both are ready but before the deal:
// the table is taken by then, and a change of table must not throw the deal away.
TEST_F(MahjongTableSeats, OnceBothAreReadyAChangeOfTableIsRefusedAndTheDealStillComes) {
    choose("game_clock=0.5 turn_grace=600"); // the deal comes 2 s after the ready, long after the change request
    auto t = seated();
    t->send(MJRequests::ready(kSession));
    t->send(MJRequests::changeDesk(kSession, 1));
    EXPECT_TRUE(t->until(Msg::kChangeDeskFailed, 0, 1500));
    EXPECT_TRUE(t->until(Msg::kGame, MSG_S_SendHandCard::kId, 6000));
    EXPECT_FALSE(t->saw(Msg::kChangeDeskStarted));
}

} // namespace
} // namespace practice
