// Seeded rounds of the practice banker room without a screen: the regulars and, as the table, a bettor that bets by
// chip and repeats its bets after the table's own checks, applies to be banker now and then, buys gold, takes relief
// and leaves and comes back in the middle of rounds. After every round no phase may have stalled or run long, and
// every purse, what the room holds and the house's bank less what the house gave must add up to what they were.
//
// A few dozen rounds by default; HALL_BANKER_ROUNDS=1000 (and HALL_BANKER_SEED=N) for the long run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <set>

#include "BankerTableClient.h"
#include "content/banker/BankerRoom.h"

namespace practice::banker {
namespace {

using practice::testing::BankerTableClient;
using practice::testing::kBankerSession;
using Req = hall::banker::TTZRequests;
namespace Msg = hall::banker::Msg;
namespace bk = hall::banker;

int fromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    const int value = text ? std::atoi(text) : 0;
    return value > 0 ? value : fallback;
}

struct Figures {
    int betsSent = 0;
    int betsTaken = 0;
    int betsRefusedOnStaleTotals = 0;
    int repeats = 0;
    int roundsAsBanker = 0;
    int reliefs = 0;
    int purchases = 0;
    int returns = 0;
};

// The table's side of the run: what a player at the table would try, on the room's clock.
class Bettor {
public:
    Bettor(BankerRoom& room, hall::mahjong::ManualScheduler& clock, BankerTableClient& table, std::uint32_t seed)
        : room_(room), clock_(clock), table_(table), random_(seed) {}

    void enter() {
        room_.enter([this](std::uint32_t id, const hall::net::Bytes& payload) {
            table_.take(id, payload);
            react(id);
        });
    }

    Figures figures;

private:
    void ask(const hall::bets::GameRequest& request) { room_.request(request.id, request.body); }

    void react(std::uint32_t id) {
        if (id == Msg::kStartXZ && table_.data.isStatusStart()) planBets();
        if (id == Msg::kBankrupt) {
            ask(Req::takeRelief(kBankerSession));
            ++figures.reliefs;
        }
        if (id == Msg::kFaPai && table_.data.isMeZJ()) ++figures.roundsAsBanker;
    }

    // A few bets at random moments of the betting phase, now and then the last round's bets again; sometimes an
    // application to bank, a purchase when the gold runs low, or a trip out of the room and back.
    void planBets() {
        const int bets = static_cast<int>(random_.below(5));
        for (int i = 0; i < bets; ++i) clock_.after(0.5 + random_.below(130) / 10.0, [this] { betOnce(); });
        if (random_.below(4) == 0) clock_.after(1 + random_.below(10), [this] { repeatOnce(); });
        if (random_.below(12) == 0 && !table_.data.isMeZJ()) ask(Req::applyBanker(kBankerSession, true));
        if (table_.data.getMyGold() < 20'000 && table_.gems >= 6) {
            ask(Req::quickBuy(kBankerSession, 0));
            ++figures.purchases;
        }
        if (random_.below(25) == 0) {
            clock_.after(3, [this] { room_.leave(); });
            clock_.after(3 + 5 + random_.below(30), [this] {
                ++figures.returns;
                enter();
            });
        }
    }

    void betOnce() {
        const auto chip = static_cast<std::uint8_t>(random_.below(5));
        if (!table_.wouldBet(chip)) return;
        const std::size_t before = table_.count(Msg::kXZResult);
        const auto seenTotals = table_.data.getAreaXZGold();
        ask(Req::bet(kBankerSession, chip, static_cast<std::uint8_t>(random_.below(3))));
        ++figures.betsSent;
        if (table_.count(Msg::kXZResult) > before) {
            ++figures.betsTaken;
            return;
        }
        // The table's totals lag behind the bets of the players without a seat, pushed twice a second: only the
        // banker's room it reckoned from them may have been too large.
        EXPECT_NE(seenTotals, room_.areaTotals()) << "a bet the table allowed was refused";
        ++figures.betsRefusedOnStaleTotals;
    }

    void repeatOnce() {
        if (!table_.wouldRepeat()) return;
        const auto& last = table_.data.getLastXZGold();
        ask(Req::repeatBets(kBankerSession, {static_cast<std::uint32_t>(last[0]), static_cast<std::uint32_t>(last[1]),
                                             static_cast<std::uint32_t>(last[2])}));
        ++figures.repeats;
    }

    BankerRoom& room_;
    hall::mahjong::ManualScheduler& clock_;
    BankerTableClient& table_;
    hall::mahjong::RandomSource random_;
};

// Every purse of the room's people, none below zero.
void expectNoDebts(const World& world, const BankerRoom& room, int round) {
    EXPECT_GE(world.player.gold, 0) << "round " << round;
    EXPECT_GE(room.bank(), 0) << "round " << round;
    for (const Regular& regular : regulars())
        EXPECT_GE(world.roster.find(regular.person.id)->gold, 0) << regular.person.nickname << ", round " << round;
}

TEST(BankerRounds, SeededRoundsNeverStallAndKeepEveryCoin) {
    const int rounds = fromEnvironment("HALL_BANKER_ROUNDS", 40);
    const auto seed = static_cast<std::uint32_t>(fromEnvironment("HALL_BANKER_SEED", 1));
    World world;
    hall::mahjong::ManualScheduler clock;
    BankerRoom room(world, clock, seed);
    BankerTableClient table(clock);
    Bettor bettor(room, clock, table, seed * 7919u);
    const RoomRules& rules = room.rules();
    const std::int64_t gold = room.goldInPlay();
    bettor.enter();
    room.open(1);

    double phaseStart = 0;
    bk::Phase phase = bk::Phase::None;
    int played = 0;
    while (played < rounds) {
        ASSERT_TRUE(clock.runNext()) << "the room's clock ran dry after round " << played;
        if (room.phase() == phase) {
            // A phase runs its seconds and no longer.
            ASSERT_LE(clock.now() - phaseStart, rules.times.opening + 1e-9) << "round " << played;
            continue;
        }
        const double length = clock.now() - phaseStart;
        const int expected = phase == bk::Phase::Deal      ? rules.times.deal
                             : phase == bk::Phase::Betting ? rules.times.betting
                                                           : rules.times.opening;
        if (phase != bk::Phase::None) {
            ASSERT_DOUBLE_EQ(length, expected) << "round " << played;
        }
        phase = room.phase();
        phaseStart = clock.now();
        if (phase != bk::Phase::Opening) continue;
        played = room.roundsPlayed();
        ASSERT_EQ(room.goldInPlay(), gold) << "round " << played;
        expectNoDebts(world, room, played);
        const auto& seats = room.seats();
        std::set<std::int32_t> seated(seats.begin(), seats.end());
        seated.erase(0);
        ASSERT_FALSE(seated.contains(room.bankerId())) << "the banker sits in the banker's seat";
        ASSERT_EQ(seated.size(),
                  static_cast<std::size_t>(std::count_if(seats.begin(), seats.end(), [](auto id) { return id != 0; })))
            << "one seat each";
    }
    const Figures& f = bettor.figures;
    EXPECT_GT(f.betsTaken, 0);
    std::cout << "banker rounds: " << played << " (seed " << seed << "); my bets sent " << f.betsSent << ", taken "
              << f.betsTaken << ", refused on stale totals " << f.betsRefusedOnStaleTotals << "; repeats " << f.repeats
              << "; rounds as banker " << f.roundsAsBanker << "; reliefs " << f.reliefs << "; purchases " << f.purchases
              << "; trips out " << f.returns << "; house gave " << room.houseGave() << ", bank " << room.bank()
              << "; my gold " << world.player.gold << "\n";
}

} // namespace
} // namespace practice::banker
