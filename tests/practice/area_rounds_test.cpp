// Seeded rounds of the practice wheel and dice rooms without a screen: the regulars and, as the table, a bettor that
// bets by chip and repeats its bets after the table's own checks, applies to be banker now and then, buys gold and
// leaves and comes back in the middle of rounds. Every round must run wait, betting and reveal for their seconds and
// no longer, with a reveal the table can show; after every reveal every purse, what the room holds and the house's bank
// less what the house gave must add up to what they were, and nobody's gold may be below zero.
//
// A few dozen rounds by default; HALL_WHEEL_ROUNDS=1000 or HALL_DICE_ROUNDS=1000 (and HALL_WHEEL_SEED=N,
// HALL_DICE_SEED=N) for the long run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <set>

#include "AreaTableClient.h"
#include "content/bets/AreaRoomImpl.h"

namespace practice {
namespace {

using testing::AreaTableClient;
using testing::DiceSide;
using testing::kAreaSession;
using testing::WheelSide;

int fromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    const int value = text ? std::atoi(text) : 0;
    return value > 0 ? value : fallback;
}

struct Figures {
    int betsSent = 0;
    int betsTaken = 0;
    int betsRefused = 0;
    int repeats = 0;
    int roundsAsBanker = 0;
    int purchases = 0;
    int returns = 0;
};

template <class Side>
struct RoomOf;
template <>
struct RoomOf<WheelSide> {
    using Room = wheel::WheelRoom;
    static constexpr const char* kRounds = "HALL_WHEEL_ROUNDS";
    static constexpr const char* kSeed = "HALL_WHEEL_SEED";
    static constexpr const char* kName = "wheel";
    static auto rules() { return wheel::wheelRules(); }
};
template <>
struct RoomOf<DiceSide> {
    using Room = dice::DiceRoom;
    static constexpr const char* kRounds = "HALL_DICE_ROUNDS";
    static constexpr const char* kSeed = "HALL_DICE_SEED";
    static constexpr const char* kName = "dice";
    static auto rules() { return dice::diceRules(); }
};

// The table's side of the run: what a player at the table would try, on the room's clock.
template <class Side>
class Bettor {
public:
    using Room = typename RoomOf<Side>::Room;
    using Req = typename Side::Requests;

    Bettor(Room& room, hall::mahjong::ManualScheduler& clock, AreaTableClient<Side>& table, std::uint32_t seed)
        : room_(room), clock_(clock), table_(table), random_(seed) {}

    bool inRoom() const { return inRoom_; }

    void enter() {
        inRoom_ = true;
        room_.enter([this](std::uint32_t id, const hall::net::Bytes& payload) {
            table_.take(id, payload);
            react(id);
        });
    }

    Figures figures;

private:
    void ask(const hall::bets::GameRequest& request) { room_.request(request.id, request.body); }

    void react(std::uint32_t id) {
        if (id == Side::Table::kRecords.betting) {
            if (table_.isMeBanker()) ++figures.roundsAsBanker;
            planBets();
        }
    }

    void planBets() {
        const int bets = static_cast<int>(random_.below(6));
        const int seconds = room_.rules().times.betting;
        for (int i = 0; i < bets; ++i)
            clock_.after(0.3 + random_.below(static_cast<std::uint32_t>(seconds * 10 - 5)) / 10.0,
                         [this] { betOnce(); });
        if (random_.below(4) == 0) clock_.after(1 + random_.below(5), [this] { repeatOnce(); });
        if (random_.below(15) == 0 && !table_.isMeBanker()) ask(Req::applyBanker(kAreaSession, true));
        if (table_.gold < 20'000 && table_.gems >= 6) {
            ask(Req::quickBuy(kAreaSession, 0));
            ++figures.purchases;
        }
        if (random_.below(25) == 0) {
            clock_.after(3, [this] {
                inRoom_ = false;
                room_.leave();
            });
            clock_.after(3 + 5 + random_.below(30), [this] {
                ++figures.returns;
                enter();
            });
        }
    }

    void betOnce() {
        const std::size_t chip = random_.below(5);
        if (!table_.wouldBet(chip)) return;
        const auto area = static_cast<std::uint8_t>(random_.below(Side::kAreas));
        const std::size_t before = table_.count(Side::Table::kRecords.betResult);
        const auto seenTotals = table_.totals;
        ask(Req::bet(kAreaSession, static_cast<std::uint8_t>(chip), area));
        ++figures.betsSent;
        if (table_.count(Side::Table::kRecords.betResult) > before) {
            ++figures.betsTaken;
            return;
        }
        // The table cannot know the room's worst result, and its totals lag behind the bets of the players without a
        // seat, pushed twice a second: only those may refuse a bet the table allowed.
        bets::AreaAmounts<Side::kAreas> with = room_.areaTotals();
        with[area] += table_.chips[chip];
        std::int64_t worst = 0;
        for (const auto& result : room_.game().outcomes())
            worst = std::max(
                worst, bets::bankerLoss<Side::kAreas>(with, room_.game().pays(result, room_.rules().multipliers)));
        EXPECT_TRUE(seenTotals != room_.areaTotals() || worst > room_.desk().bankerGold())
            << "a bet the table allowed was refused";
        ++figures.betsRefused;
    }

    void repeatOnce() {
        if (!table_.wouldRepeat()) return;
        std::array<std::uint32_t, Side::kAreas> last{};
        for (std::size_t a = 0; a < Side::kAreas; ++a) last[a] = static_cast<std::uint32_t>(table_.lastBets[a]);
        ask(Req::repeatBets(kAreaSession, last));
        ++figures.repeats;
    }

    Room& room_;
    hall::mahjong::ManualScheduler& clock_;
    AreaTableClient<Side>& table_;
    hall::mahjong::RandomSource random_;
    bool inRoom_ = false;
};

template <class Side>
class AreaRounds : public ::testing::Test {};
using Sides = ::testing::Types<WheelSide, DiceSide>;
TYPED_TEST_SUITE(AreaRounds, Sides);

TYPED_TEST(AreaRounds, SeededRoundsNeverStallAndKeepEveryCoin) {
    using Side = TypeParam;
    using Of = RoomOf<Side>;
    const int rounds = fromEnvironment(Of::kRounds, 40);
    const auto seed = static_cast<std::uint32_t>(fromEnvironment(Of::kSeed, 1));
    World world;
    hall::mahjong::ManualScheduler clock;
    typename Of::Room room(world, clock, seed, typename Side::Table{}, Of::rules(),
                           bets::AreaOptions{.myGold = 3'000'000}, {}); // rich enough to bank now and then
    AreaTableClient<Side> table(clock);
    Bettor<Side> bettor(room, clock, table, seed * 7919u);
    const auto& times = room.rules().times;
    bettor.enter();
    const std::int64_t gold = room.goldInPlay();
    room.open(1);

    double phaseStart = 0;
    bets::AreaPhase phase = bets::AreaPhase::None;
    int played = 0;
    std::set<std::int32_t> bankers;
    while (played < rounds) {
        ASSERT_TRUE(clock.runNext()) << "the room's clock ran dry after round " << played;
        if (room.phase() == phase) {
            ASSERT_LE(clock.now() - phaseStart, std::max({times.wait, times.betting, times.reveal}) + 1e-9)
                << "round " << played;
            continue;
        }
        const double length = clock.now() - phaseStart;
        if (phase != bets::AreaPhase::None) {
            const int expected = phase == bets::AreaPhase::Wait      ? times.wait
                                 : phase == bets::AreaPhase::Betting ? times.betting
                                                                     : times.reveal;
            ASSERT_DOUBLE_EQ(length, expected) << "round " << played;
        }
        // The phases follow each other: wait, betting, reveal, and the table hears of each.
        const bets::AreaPhase next = phase == bets::AreaPhase::Wait      ? bets::AreaPhase::Betting
                                     : phase == bets::AreaPhase::Betting ? bets::AreaPhase::Reveal
                                                                         : bets::AreaPhase::Wait;
        ASSERT_EQ(room.phase(), next) << "round " << played;
        phase = room.phase();
        phaseStart = clock.now();
        if (bettor.inRoom()) {
            EXPECT_EQ(table.phase, phase) << "round " << played;
        }
        if (phase != bets::AreaPhase::Reveal) continue;
        played = room.roundsPlayed();
        bankers.insert(room.desk().bankerId());
        ASSERT_EQ(room.goldInPlay(), gold) << "round " << played;
        EXPECT_GE(world.player.gold, 0) << "round " << played;
        EXPECT_GE(room.desk().bank(), 0) << "round " << played;
        for (const bets::Regular& regular : room.game().regulars())
            ASSERT_GE(world.roster.find(regular.person.id)->gold, 0) << regular.person.nickname << ", round " << played;
        if (table.reveal) {
            ASSERT_TRUE(Side::revealShows(*table.reveal)) << "round " << played;
        }
        if (bettor.inRoom()) {
            ASSERT_EQ(table.gold, world.player.gold) << "the table's count of my gold, round " << played;
        }
        const auto& seats = room.desk().seats();
        std::set<std::int32_t> seated(seats.begin(), seats.end());
        seated.erase(0);
        ASSERT_FALSE(seated.contains(room.desk().bankerId())) << "the banker sits in the banker's seat";
        ASSERT_FALSE(seated.contains(room.desk().myId())) << "I have my own place";
        ASSERT_EQ(seated.size(),
                  static_cast<std::size_t>(std::count_if(seats.begin(), seats.end(), [](auto id) { return id != 0; })))
            << "one seat each";
        ASSERT_LE(room.history().size(), Side::Table::kHistoryLength);
    }
    const Figures& f = bettor.figures;
    EXPECT_GT(f.betsTaken, 0);
    EXPECT_GT(bankers.size(), 1u) << "the bankers take turns";
    std::cout << Of::kName << " rounds: " << played << " (seed " << seed << "); my bets sent " << f.betsSent
              << ", taken " << f.betsTaken << ", refused " << f.betsRefused << "; repeats " << f.repeats << "; bankers "
              << bankers.size() << ", rounds as banker " << f.roundsAsBanker << "; purchases " << f.purchases
              << "; trips out " << f.returns << "; house gave " << room.desk().houseGave() << ", bank "
              << room.desk().bank() << "; my gold " << world.player.gold << "\n";
}

} // namespace
} // namespace practice
