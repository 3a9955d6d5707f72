// The practice two-player game server over a real socket, with a scripted table: the table login and its records,
// whole hands played to the end record by the hall's own computer opponent in the player's chair (gold conserved and
// the world's gold moved by the settlement), the heartbeat, auto-play of a silent player, the re-entry snapshot, the
// private room and the login failures.
#include <gtest/gtest.h>

#include "MahjongTableClient.h"
#include "content/mahjong/TableGoods.h"
#include "mahjong/rules/MJCard.h"

namespace practice {
namespace {

using namespace hall::mahjong;
using namespace hall::net;
using namespace practice::testing;
using MahjongGameServer = testing::MahjongGameServerTest;

TEST_F(MahjongGameServer, TheLoginAnswersMyInfoTheRoomTheFanTableTheSeatsAndAFreeTable) {
    auto t = table();
    t->login({.kind = LoginTarget::Normal, .gameId = kLevel});
    std::vector<GameMessage> got;
    while (auto message = t->next(1000)) {
        got.push_back(*message);
        if (message->w1 == Msg::kLoginFinished) break;
    }
    std::vector<std::uint32_t> ids;
    ids.reserve(got.size());
    for (const GameMessage& m : got) ids.push_back(m.w1);
    const std::vector<std::uint32_t> expected{
        Msg::kLoginSuccess, Msg::kRoomConfig,    Msg::kPatternValues,  Msg::kPropConfig,
        Msg::kOwnedProps,   Msg::kGoldOffers,    Msg::kPropPackOffers, Msg::kSinglePropOffers,
        Msg::kWealthList,   Msg::kUserEnterDesk, Msg::kUserEnterDesk,  Msg::kUserGold,
        Msg::kUserGold,     Msg::kDeskInfo,      Msg::kGame,           Msg::kLoginFinished};
    ASSERT_EQ(ids, expected);
    const auto at = [&](std::uint32_t id) {
        return *std::find_if(got.begin(), got.end(), [id](const GameMessage& m) { return m.w1 == id; });
    };

    const auto me = LoginSuccess::read(ByteReader(got[0].message));
    ASSERT_TRUE(me);
    EXPECT_EQ(me->userId, 80001);
    EXPECT_EQ(me->gold, gold());
    const auto room = RoomConfig::read(ByteReader(got[1].message));
    ASSERT_TRUE(room);
    EXPECT_EQ(room->minReadyGold, 1000u);
    const auto fans = PatternValues::read(ByteReader(got[2].message));
    ASSERT_TRUE(fans);
    for (std::size_t i = 0; i < fans->values.size(); ++i)
        EXPECT_EQ(fans->values[i], MJCard::getFanTypeBeiShu(static_cast<int>(i))) << "pattern " << i;
    EXPECT_TRUE(room->inWealthDraw);
    const auto mine = MSG_GC_UserBaseInfo::read(ByteReader(got[9].message));
    const auto other = MSG_GC_UserBaseInfo::read(ByteReader(got[10].message));
    ASSERT_TRUE(mine && other);
    EXPECT_EQ(mine->chair, 0);
    EXPECT_EQ(other->chair, 1);
    EXPECT_NE(other->userId, mine->userId);
    EXPECT_EQ(at(Msg::kDeskInfo).message.at(kDeskRunningAt), 0);
    const auto free = MSG_GS_FREE::read(ByteReader(at(Msg::kGame).message));
    ASSERT_TRUE(free);
    EXPECT_EQ(free->fanGold, 100);
    EXPECT_EQ(LoginFinished::read(ByteReader(at(Msg::kLoginFinished).message))->value, kLevel);
}

TEST_F(MahjongGameServer, TheHeartbeatIsAnsweredAndASilentServerAnswersOnlyTheLogin) {
    auto t = seated();
    t->send(MJRequests::heart(kSession));
    EXPECT_TRUE(t->until(Msg::kHeart, 0, 2000));
    t.reset();

    choose("game=silent game_clock=20");
    auto quiet = seated();
    quiet->send(MJRequests::heart(kSession));
    quiet->send(MJRequests::ready(kSession));
    EXPECT_FALSE(quiet->next(1500)) << "the silent server answered after the login";
}

// Whole hands to the end record, played by the hall's computer opponent in the player's chair over the socket: the
// gold the end record moves is conserved and reaches the world, with the hand task's reward when I completed it.
TEST_F(MahjongGameServer, WholeHandsEndWithConservedGoldThatTheWorldKeeps) {
    auto t = seated();
    for (int hand = 0; hand < 2; ++hand) {
        const std::int64_t before = gold();
        t->send(MJRequests::ready(kSession));
        ASSERT_TRUE(t->until(Msg::kGame, MSG_S_SendHandCard::kId)) << "no deal in hand " << hand;
        const std::optional<MSG_S_GameEnd> end = t->playToTheEnd();
        ASSERT_TRUE(end) << "hand " << hand << " did not end";
        EXPECT_EQ(end->goldChange[0] + end->goldChange[1], 0);
        ASSERT_TRUE(t->task()) << "no hand task with the deal";
        if (t->taskDoneBy() >= 0) {
            EXPECT_EQ(t->taskDoneBy(), end->winner) << "the task was marked done by a chair that did not win";
        }
        const std::int64_t reward = t->taskDoneBy() == 0 ? mahjong::taskReward(t->task()->rewardLevel, 100) : 0;
        EXPECT_EQ(gold(), before + end->goldChange[0] + reward);
        if (!end->drawn) {
            EXPECT_NE(end->goldChange[0], 0);
        }
        EXPECT_FALSE(t->saw(Msg::kTrust)) << "auto-play took over from a player that answered at once";
        // The hand is over: the table is free for the next ready.
        t->send(MJRequests::heart(kSession));
        ASSERT_TRUE(t->until(Msg::kHeart, 0, 2000));
    }
}

TEST_F(MahjongGameServer, ASilentPlayerIsPlayedForAfterTheTurnTimeAndTheHandStillEnds) {
    choose("game_clock=60");
    auto t = seated();
    const std::int64_t before = gold();
    t->setPlaying(false);
    t->send(MJRequests::ready(kSession));
    const std::optional<GameMessage> trust = t->until(Msg::kTrust);
    ASSERT_TRUE(trust);
    const auto record = TrustResult::read(ByteReader(trust->message));
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->on);
    EXPECT_EQ(record->userId, 80001);
    const std::optional<MSG_S_GameEnd> end = t->playToTheEnd();
    ASSERT_TRUE(end);
    const std::int64_t reward = t->taskDoneBy() == 0 ? mahjong::taskReward(t->task()->rewardLevel, 100) : 0;
    EXPECT_EQ(gold(), before + end->goldChange[0] + reward);
}

TEST_F(MahjongGameServer, AutoPlayAskedForPlaysAtOnceAndIsSwitchedOffAgain) {
    auto t = seated();
    t->setPlaying(false);
    t->send(MJRequests::trust(kSession, true));
    const auto on = t->until(Msg::kTrust, 0, 2000);
    ASSERT_TRUE(on);
    EXPECT_TRUE(TrustResult::read(ByteReader(on->message))->on);
    t->send(MJRequests::ready(kSession));
    // My moves on the fast clock come well before the turn time would run out even once.
    int mine = 0;
    while (mine < 2) {
        const auto discard = t->until(Msg::kGame, MSG_S_OutCardResult::kId, 4000);
        if (!discard) break;
        if (MSG_S_OutCardResult::read(ByteReader(discard->message))->chair == 0) ++mine;
    }
    EXPECT_GE(mine, 1);
    t->send(MJRequests::trust(kSession, false));
    const auto off = t->until(Msg::kTrust, 0, 2000);
    ASSERT_TRUE(off);
    EXPECT_FALSE(TrustResult::read(ByteReader(off->message))->on);
}

// Tiles of one chair in a snapshot, the current tile put back when it has just drawn it.
std::vector<std::uint8_t> snapshotHand(const MSG_GS_PLAY& snap, int chair) {
    std::vector<std::uint8_t> tiles(snap.seats[chair].hand.begin(),
                                    snap.seats[chair].hand.begin() + snap.seats[chair].handCount);
    if (snap.justDrew && snap.currentChair == chair) tiles.push_back(snap.currentTile);
    std::sort(tiles.begin(), tiles.end());
    return tiles;
}

int tilesIn(const MSG_GS_PLAY& snap) {
    int total = snap.wallCount + (snap.justDrew ? 1 : 0);
    for (const SeatSnapshot& s : snap.seats) {
        total += s.handCount + s.flowerCount;
        for (std::size_t i = 0; i < s.discardCount; ++i) total += s.discards[i].taken ? 0 : 1;
        for (std::size_t i = 0; i < s.meldCount; ++i) {
            std::array<std::uint8_t, 4> meld{};
            total += MJCard::GetWeaveCard(s.melds[i].kind, s.melds[i].centre, meld);
        }
    }
    return total;
}

// A player who drops out on its own turn and logs in again gets the running hand whole, and plays it on to the end.
TEST_F(MahjongGameServer, ReEntryOnMyTurnGivesTheSnapshotOfTheRunningHand) {
    auto first = seated();
    first->setPlaying(false);
    first->send(MJRequests::ready(kSession));
    // Up to my first turn: the banker's start, or my first draw.
    for (;;) {
        const auto record = first->until(Msg::kGame);
        ASSERT_TRUE(record);
        const auto id = gameRecordId(record->message);
        if (id == MSG_S_GameStart::kId && MSG_S_GameStart::read(ByteReader(record->message))->chair == 0) break;
        if (id == MSG_S_SendCard::kId && MSG_S_SendCard::read(ByteReader(record->message))->chair == 0) break;
        first->moveNow();
    }
    const std::vector<std::uint8_t> held = first->hand();
    first.reset(); // the connection drops
    auto second = table();
    second->login({.kind = LoginTarget::Normal, .gameId = kLevel});
    const auto desk = second->until(Msg::kDeskInfo, 0, 3000);
    ASSERT_TRUE(desk);
    EXPECT_NE(desk->message.at(kDeskRunningAt), 0);
    const auto snapshot = second->until(Msg::kGame, MSG_GS_PLAY::kId, 3000);
    ASSERT_TRUE(snapshot);
    const auto snap = MSG_GS_PLAY::read(ByteReader(snapshot->message));
    ASSERT_TRUE(snap);
    EXPECT_EQ(snap->currentChair, 0);
    EXPECT_TRUE(snap->mustDiscard);
    EXPECT_EQ(snapshotHand(*snap, 0), held);
    EXPECT_TRUE(std::all_of(snap->seats[1].hand.begin(), snap->seats[1].hand.end(), [](auto t) { return t == 0; }))
        << "the opponent's hidden tiles were shown";
    EXPECT_EQ(tilesIn(*snap), 72);
    // The hand task comes again with the snapshot.
    EXPECT_TRUE(second->until(Msg::kGame, MSG_S_TempTask::kId, 2000));
    EXPECT_TRUE(second->until(Msg::kLoginFinished, 0, 2000));
    EXPECT_FALSE(second->saw(Msg::kTrust));

    // Another room while the hand runs: the unfinished game is named instead.
    auto elsewhere = table();
    elsewhere->login({.kind = LoginTarget::Normal, .gameId = 41});
    const auto busy = elsewhere->until(Msg::kUserInOtherGame, 0, 2000);
    ASSERT_TRUE(busy);
    const auto other = UserInOtherGame::read(ByteReader(busy->message));
    ASSERT_TRUE(other);
    EXPECT_EQ(other->kind, 0);
    EXPECT_EQ(other->gameId, kLevel);
}

TEST_F(MahjongGameServer, TheShortScenarioCutsMyInfoSoThatTheTableDropsIt) {
    choose("game=short game_clock=20");
    auto t = table();
    t->login({.kind = LoginTarget::Normal, .gameId = kLevel});
    const auto me = t->until(Msg::kLoginSuccess, 0, 2000);
    ASSERT_TRUE(me);
    EXPECT_FALSE(LoginSuccess::read(ByteReader(me->message)));
    EXPECT_TRUE(t->until(Msg::kLoginFinished, 0, 2000));
}

TEST_F(MahjongGameServer, LoginFailuresNameTheirReason) {
    const auto reasonOf = [&](const LoginTarget& target) {
        auto t = table();
        t->login(target);
        const auto failed = t->until(Msg::kLoginFailed, 0, 2000);
        return failed ? LoginFailed::read(ByteReader(failed->message))->value : -1;
    };
    EXPECT_EQ(reasonOf({.kind = LoginTarget::Normal, .gameId = 999}), 111);
    {
        auto stranger = table();
        stranger->send(MJRequests::login("PS12345-1", {.kind = LoginTarget::Normal, .gameId = kLevel}));
        const auto failed = stranger->until(Msg::kLoginFailed, 0, 2000);
        ASSERT_TRUE(failed);
        EXPECT_EQ(LoginFailed::read(ByteReader(failed->message))->value, 100);
        EXPECT_FALSE(stranger->saw(Msg::kLoginSuccess));
    }
    EXPECT_EQ(reasonOf({.kind = LoginTarget::PrivateRoom, .gameId = 123456, .privateGameId = 801}), 114);
    setGold(500);
    EXPECT_EQ(reasonOf({.kind = LoginTarget::Normal, .gameId = kLevel}), 106);
}

// The lobby's creation request, on the message number of the table login; the new room's number.
std::int32_t makeRoom(Table& maker, std::int32_t stake, std::int32_t multiple) {
    ByteWriter create;
    create.i32(8);
    create.i32(801);
    create.text(kSession, 45);
    create.i32(0);
    create.i32(stake);
    create.i32(multiple);
    create.zeros(8);
    maker.send({Channel::kLogin, Msg::kLogin, create.take(), 0});
    const auto made = maker.until(3017, 0, 2000);
    return made ? WordPair::read(ByteReader(made->message))->second : 0;
}

TEST_F(MahjongGameServer, APrivateRoomIsEnteredByItsNumberAndItsOwnerDissolvesIt) {
    const std::int32_t number = makeRoom(*table(), 50000, 4);
    ASSERT_NE(number, 0);
    auto t = table();
    t->login({.kind = LoginTarget::PrivateRoom, .gameId = number, .privateGameId = 801});
    const auto data = t->until(Msg::kPrivateRoom, 0, 2000);
    ASSERT_TRUE(data);
    const auto room = PrivateRoomData::read(ByteReader(data->message));
    ASSERT_TRUE(room);
    EXPECT_EQ(room->roomId, number);
    EXPECT_EQ(room->ownerId, 80001);
    EXPECT_EQ(room->winLossCap, 50000);
    EXPECT_EQ(room->multiplier, 4);
    const auto free = t->until(Msg::kGame, MSG_GS_FREE::kId, 2000);
    ASSERT_TRUE(free);
    EXPECT_EQ(MSG_GS_FREE::read(ByteReader(free->message))->fanGold, 4);
    ASSERT_TRUE(t->until(Msg::kLoginFinished, 0, 2000));

    // A hand in the room: the end record carries the running win/loss.
    t->send(MJRequests::ready(kSession));
    const std::optional<MSG_S_GameEnd> end = t->playToTheEnd();
    ASSERT_TRUE(end);
    EXPECT_EQ(end->roomWinLoss[0], end->goldChange[0]);
    EXPECT_EQ(end->roomWinLoss[1], end->goldChange[1]);
    EXPECT_FALSE(t->task()) << "a private room was given a hand task";

    t->send(MJRequests::dissolveRoom(kSession));
    const auto dissolved = t->until(Msg::kRoomDissolved, 0, 2000);
    ASSERT_TRUE(dissolved);
    EXPECT_EQ(RoomDissolved::read(ByteReader(dissolved->message))->value, 2);
    {
        std::lock_guard lock(servers.world().mutex);
        EXPECT_EQ(servers.world().player.privateRoomId, 0);
    }
    auto again = table();
    again->login({.kind = LoginTarget::PrivateRoom, .gameId = number, .privateGameId = 801});
    const auto failed = again->until(Msg::kLoginFailed, 0, 2000);
    ASSERT_TRUE(failed);
    EXPECT_EQ(LoginFailed::read(ByteReader(failed->message))->value, 114);
}

TEST_F(MahjongGameServer, APrivateRoomEndsWhenItsWinOrLossReachesTheCap) {
    const std::int32_t number = makeRoom(*table(), 1, 2);
    ASSERT_NE(number, 0);
    auto t = table();
    t->login({.kind = LoginTarget::PrivateRoom, .gameId = number, .privateGameId = 801});
    ASSERT_TRUE(t->until(Msg::kLoginFinished, 0, 2000));
    // A drawn hand moves no gold; the first hand that moves any reaches a cap of 1.
    for (int hand = 0; hand < 4; ++hand) {
        t->send(MJRequests::ready(kSession));
        const std::optional<MSG_S_GameEnd> end = t->playToTheEnd();
        ASSERT_TRUE(end);
        if (end->drawn) continue;
        const auto dissolved = t->until(Msg::kRoomDissolved, 0, 2000);
        ASSERT_TRUE(dissolved);
        EXPECT_EQ(RoomDissolved::read(ByteReader(dissolved->message))->value, 3);
        return;
    }
    GTEST_SKIP() << "every hand was drawn";
}

} // namespace
} // namespace practice
