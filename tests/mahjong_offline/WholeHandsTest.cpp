// Whole offline hands from a seed, played without a screen by the computer opponent in both chairs, or against the
// passive test player: every hand ends within a bound of steps, all 72 tiles are accounted for at every step, every
// record reads back through the table's readers, and each win's gold changes sum to zero. A few hundred hands run
// in the normal test run; HALL_OFFLINE_HANDS=10000 plays that many of each kind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>

#include "mahjong_offline/OfflineTable.h"

namespace hall::mahjong::test {
namespace {

int handsToPlay(int normal) {
    const char* value = std::getenv("HALL_OFFLINE_HANDS");
    return value != nullptr && std::atoi(value) > 0 ? std::atoi(value) : normal;
}

struct Tally {
    int hands = 0, drawn = 0, onDiscard = 0, selfDrawn = 0;
    std::map<int, int> patterns;
    void add(const HandResult& r) {
        ++hands;
        if (r.drawn) ++drawn;
        if (r.winKind == Op::kChiHu) ++onDiscard;
        if (r.winKind == Op::kZiMo) ++selfDrawn;
        for (std::uint8_t p : r.patterns) ++patterns[p];
    }
    void print(const char* name) const {
        std::cout << name << ": " << hands << " hands, " << onDiscard << " won on a discard, " << selfDrawn
                  << " self-drawn, " << drawn << " drawn, " << patterns.size() << " patterns seen\n";
    }
};

void playMany(SeatKind seat0, int hands, std::uint32_t seed, Tally& tally) {
    // A fresh table every fifty hands, so that a failure names a short replay: the seed and the hand within it.
    constexpr int kHandsPerTable = 50;
    for (int done = 0; done < hands; ++seed) {
        OfflineTable table(seed, seat0, SeatKind::Computer);
        table.login();
        for (int i = 0; i < kHandsPerTable && done < hands; ++i, ++done) {
            const HandResult result = table.playHand();
            ASSERT_TRUE(result.ended) << "seed " << seed << " hand " << i << " stalled after " << result.steps
                                      << " steps";
            ASSERT_EQ(result.drawn, result.winner == -1) << "seed " << seed << " hand " << i;
            EXPECT_EQ(result.goldSum, 0) << "seed " << seed << " hand " << i;
            if (!result.drawn) {
                EXPECT_GE(result.fanTotal, table.service.getQiHuFan());
            }
            for (int chair = 0; chair < kSeats; ++chair) {
                EXPECT_GE(table.service.getUserGoldByChairId(chair), table.service.config().topUpBelow);
                EXPECT_EQ(table.shownGold[chair], table.service.getUserGoldByChairId(chair));
            }
            tally.add(result);
            if (::testing::Test::HasFailure()) return;
        }
    }
}

TEST(WholeHands, ComputerAgainstComputer) {
    Tally tally;
    playMany(SeatKind::Computer, handsToPlay(300), 1, tally);
    tally.print("computer against computer");
    EXPECT_GT(tally.onDiscard + tally.selfDrawn, 0);
}

TEST(WholeHands, PassivePlayerAgainstComputer) {
    Tally tally;
    playMany(SeatKind::Passive, handsToPlay(100), 1001, tally);
    tally.print("passive player against computer");
    EXPECT_GT(tally.selfDrawn + tally.onDiscard, 0);
    EXPECT_GT(tally.drawn, 0);
}

} // namespace
} // namespace hall::mahjong::test
