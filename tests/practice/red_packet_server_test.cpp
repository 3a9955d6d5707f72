// The practice game servers' red-packet event over a real socket, with the table's own readers: on both mahjong
// tables a rain begins during the first hand, the counts and the other players' wins follow, each of my grabs is
// answered in its fixed round, and the final list carries my totals and every winner; a test may have it end at my
// third grab. Without the scenario no rain falls.
#include <gtest/gtest.h>

#include "MahjongTableClient.h"
#include "SichuanTableClient.h"
#include "table/mahjong/protocol/RedPackets.h"

namespace practice {
namespace {

using namespace practice::testing;
using hall::mjtable::RedPacketMessage;
namespace mj = hall::mjtable;

// What the player heard of one rain.
struct Heard {
    std::optional<mj::RedPacketBegin> begin;
    std::vector<mj::RedPacketCounts> counts;
    std::vector<std::array<std::uint8_t, 40>> winners;
    std::vector<mj::RedPacketGrabResult> answers;
    std::optional<mj::RedPacketFinal> final;

    // Files a message of the side channels; false for any other.
    bool take(const hall::net::GameMessage& m) {
        const auto kind = mj::redPacketMessage(m.w0, m.w1, m.message);
        if (!kind) return false;
        const hall::net::ByteReader in(m.message);
        switch (*kind) {
        case RedPacketMessage::Begin:
            begin = mj::RedPacketBegin::read(in);
            break;
        case RedPacketMessage::Counts:
            if (auto c = mj::RedPacketCounts::read(in)) counts.push_back(*c);
            break;
        case RedPacketMessage::Grabbers:
            if (auto g = mj::RedPacketGrabbers::read(in))
                winners.insert(winners.end(), g->items.begin(), g->items.end());
            break;
        case RedPacketMessage::GrabResult:
            if (auto a = mj::RedPacketGrabResult::read(in)) answers.push_back(*a);
            break;
        case RedPacketMessage::LastResult:
            final = mj::RedPacketFinal::read(in);
            break;
        }
        return true;
    }
};

// Reads until the rain begins, grabs three times at once, then reads to its final list.
template <class Connection, class Grab>
Heard rainAndGrab(Connection& t, Grab grab) {
    Heard heard;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!heard.final && std::chrono::steady_clock::now() < deadline) {
        auto message = t.next(100);
        if (!message || !heard.take(*message)) continue;
        if (heard.begin && heard.answers.empty() && heard.counts.size() == 1)
            for (int i = 0; i < 3; ++i) t.send(grab());
    }
    return heard;
}

void expectTheRound(const Heard& heard) {
    ASSERT_TRUE(heard.begin);
    EXPECT_EQ(heard.begin->totalGold, 300000);
    EXPECT_EQ(heard.begin->sendTime, 500);
    ASSERT_EQ(heard.answers.size(), 3u);
    EXPECT_EQ((std::array{heard.answers[0].bigType, heard.answers[0].rewardType}), (std::array<std::uint8_t, 2>{1, 1}));
    EXPECT_EQ(heard.answers[0].amount, 800);
    EXPECT_EQ(heard.answers[1].rewardType, 0);
    EXPECT_EQ(heard.answers[2].rewardType, 3);
    EXPECT_EQ(heard.answers[2].amount, 5);
    ASSERT_TRUE(heard.final);
    EXPECT_EQ(heard.final->gold, 800);
    EXPECT_EQ(heard.final->phoneCredit, 5);
    ASSERT_FALSE(heard.final->rows.empty());
    // The others who were announced, then my row of gold.
    EXPECT_EQ(heard.final->rows.size(), heard.winners.size() + 1);
    EXPECT_EQ(heard.final->rows.back().amount, 800);
    EXPECT_EQ(heard.final->rows.back().rewardType, 1);
    ASSERT_FALSE(heard.counts.empty());
    EXPECT_EQ(heard.counts.front().packetsLeft, 300000);
    EXPECT_LT(heard.counts.back().packetsLeft, 300000);
    EXPECT_EQ(heard.counts.back().grabbers, static_cast<std::int32_t>(heard.winners.size()) + 2);
}

class TwoPlayerRedPackets : public MahjongGameServerTest {};

TEST_F(TwoPlayerRedPackets, ARainFallsDuringTheFirstHandAndAnswersMyGrabs) {
    choose("red_packet", "on");
    choose("game_clock", "5");
    auto t = seated();
    t->setPlaying(false);
    t->send(MJRequests::ready(kSession));
    const Heard heard = rainAndGrab(*t, [] { return MJRequests::grabRedPacket(kSession, kLevel, "雀友", 5); });
    expectTheRound(heard);
}

TEST_F(TwoPlayerRedPackets, TheFinalListCanComeRightAfterAFixedNumberOfGrabs) {
    choose("red_packet", "on");
    choose("red_packet_grabs", "3");
    auto t = seated();
    t->setPlaying(false);
    t->send(MJRequests::ready(kSession));
    const Heard heard = rainAndGrab(*t, [] { return MJRequests::grabRedPacket(kSession, kLevel, "雀友", 5); });
    expectTheRound(heard);
    // On the table's own clock the three others win within the event's first 3 s of 8; the third grab ended it
    // before they all had.
    EXPECT_LT(heard.winners.size(), 3u);
}

TEST_F(TwoPlayerRedPackets, NoRainFallsWithoutTheScenario) {
    auto t = seated();
    t->setPlaying(false);
    t->send(MJRequests::ready(kSession));
    ASSERT_TRUE(t->until(Msg::kGame, MSG_S_GameStart::kId));
    Heard heard;
    while (auto message = t->next(1500)) heard.take(*message);
    EXPECT_FALSE(heard.begin);
}

class SichuanRedPacketServer : public SichuanGameServer {};

TEST_F(SichuanRedPacketServer, ARainFallsDuringTheFirstHandAndAnswersMyGrabs) {
    choose("red_packet", "on");
    choose("game_clock", "5");
    auto t = seated();
    t->send(sc::XLCHRequests::ready(kSession));
    t->send(sc::XLCHRequests::trust(kSession, true));
    const Heard heard =
        rainAndGrab(*t, [] { return sc::XLCHRequests::grabRedPacket(kSession, kFirstLevel, "雀友", 5); });
    expectTheRound(heard);
}

} // namespace
} // namespace practice
