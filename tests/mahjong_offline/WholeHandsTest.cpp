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

// What a rejected request must leave as it was.
bool sameState(const OfflineHand& a, const OfflineHand& b) {
    for (int chair = 0; chair < kSeats; ++chair) {
        const OfflineSeat &x = a.seats[chair], &y = b.seats[chair];
        if (x.hand != y.hand || x.mask != y.mask || x.meldCount != y.meldCount || x.discardCount != y.discardCount ||
            x.doubles != y.doubles || x.ting != y.ting || x.flowerCount != y.flowerCount)
            return false;
    }
    return a.status == b.status && a.current == b.current && a.resume == b.resume && a.wallLeft == b.wallLeft &&
           a.currentTile == b.currentTile && a.winner == b.winner;
}

// Between the passive players' own requests, either chair sends random ones: claims of any code on any tile,
// discards and tings of any tile, doubles. Each is either taken, and answered, or refused with nothing changed; the
// hand still ends and keeps its 72 tiles.
TEST(WholeHands, RandomRequestsAreTakenOrChangeNothing) {
    constexpr std::uint8_t kCodes[] = {0, 1, 2, 4, 8, 16, 32, 64, 128, 3, 24, 192};
    const TileList kTiles = tiles("123456789 ESWNCFP") + TileList{0, 0x0A, 0x18, 0x21, 0xFF};
    RandomSource noise(7);
    int taken = 0, refused = 0;
    for (std::uint32_t seed = 1; seed <= static_cast<std::uint32_t>(handsToPlay(200)) / 20; ++seed) {
        OfflineTable table(seed, SeatKind::Passive, SeatKind::Passive);
        table.login();
        for (int hand = 0; hand < 20; ++hand) {
            const HandResult result = table.playHand(3000, [&] {
                if (noise.below(3) != 0 || table.service.hand().status != OfflineHand::Playing) return;
                const int chair = static_cast<int>(noise.below(2));
                const std::uint8_t t = kTiles[noise.below(static_cast<std::uint32_t>(kTiles.size()))];
                GameRequest request;
                switch (noise.below(4)) {
                case 0:
                    request = MJRequests::operate("", kCodes[noise.below(std::size(kCodes))], t);
                    break;
                case 1:
                    request = MJRequests::outCard("", t);
                    break;
                case 2:
                    request = MJRequests::ting("", t);
                    break;
                default:
                    request = MJRequests::doubleUp("");
                }
                const OfflineHand before = table.service.hand();
                const std::size_t sent = table.records.size();
                table.now(chair, request);
                if (table.records.size() == sent) {
                    ++refused;
                    EXPECT_TRUE(sameState(before, table.service.hand())) << "seed " << seed << " hand " << hand;
                } else {
                    ++taken;
                }
                EXPECT_EQ(table.service.tileCensus(), 72);
            });
            ASSERT_TRUE(result.ended) << "seed " << seed << " hand " << hand;
            EXPECT_EQ(result.goldSum, 0);
            if (::testing::Test::HasFailure()) return;
        }
    }
    std::cout << "random requests: " << taken << " taken, " << refused << " refused\n";
    EXPECT_GT(taken, 0);
    EXPECT_GT(refused, 0);
}

} // namespace
} // namespace hall::mahjong::test
