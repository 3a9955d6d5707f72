// The rules' win test and ting table held to the plain reference. The normal run checks every 1009th concealed
// 14-tile hand of the enumeration plus hands built to win and hands one tile away from winning; with the environment
// variable MJ_RULES_ALL_HANDS=1 it checks every one of the 57,103,816 hands.
#include "mahjong/rules/HandAnalysis.h"
#include "mahjong_rules/reference/Reference.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace hall::mahjong {
namespace {

bool wholeRunAsked() {
    const char* value = std::getenv("MJ_RULES_ALL_HANDS");
    return value && std::string(value) == "1";
}

std::string text(const CardCounts& hand) {
    static constexpr char kLetters[] = "123456789ESWNCFP";
    std::string out;
    for (int i = 0; i < kPlayableKinds; ++i) out.append(hand[i], kLetters[i]);
    return out;
}

// The win test as the table asks it: the last tile of the hand taken out and offered.
bool rulesSayWin(const CardCounts& hand) {
    int last = kPlayableKinds - 1;
    while (hand[last] == 0) --last;
    CardCounts thirteen = hand;
    --thirteen[last];
    return MJHandAnalysis::AnalyseChiHuCard(thirteen, {}, MJTiles::SwitchToCardData(std::uint8_t(last))) != 0;
}

TEST(ReferenceAgreement, WinTestOnConcealedHands) {
    const bool whole = wholeRunAsked();
    const std::uint64_t stride = whole ? 1 : 1009;
    std::uint64_t seen = 0, checked = 0, wins = 0, disagreements = 0;
    reference::forEachHand(14, [&](const CardCounts& hand) {
        if (seen++ % stride != 0) return true;
        ++checked;
        const bool expected = reference::isWinningHand(hand, 0);
        wins += expected;
        if (rulesSayWin(hand) != expected || MJHandAnalysis::IsCompleteHand(hand, 0) != expected) {
            if (++disagreements <= 10) ADD_FAILURE() << text(hand) << " reference says " << expected;
        }
        return true;
    });
    EXPECT_EQ(seen, 57103816u);
    EXPECT_EQ(disagreements, 0u);
    if (whole) {
        EXPECT_EQ(checked, seen);
    }
    std::printf("win test: %llu of %llu concealed hands checked, %llu wins\n", (unsigned long long)checked,
                (unsigned long long)seen, (unsigned long long)wins);
    RecordProperty("hands_checked", std::to_string(checked));
    RecordProperty("wins", std::to_string(wins));
}

// A random complete hand: four melds (chis in characters only) and a pair, at most four of a kind.
CardCounts randomWinningHand(std::mt19937& random) {
    for (;;) {
        CardCounts hand{};
        bool fits = true;
        for (int m = 0; m < 4 && fits; ++m) {
            if (random() % 2 == 0) {
                const int start = int(random() % 7);
                for (int k = start; k < start + 3; ++k) fits &= ++hand[k] <= 4;
            } else {
                const int kind = int(random() % kPlayableKinds);
                fits &= (hand[kind] += 3) <= 4;
            }
        }
        const int pair = int(random() % kPlayableKinds);
        fits &= (hand[pair] += 2) <= 4;
        if (fits) return hand;
    }
}

// A hand one tile away from `hand`: one tile swapped for another kind, at most four of each.
CardCounts nearHand(CardCounts hand, std::mt19937& random) {
    for (;;) {
        const int out = int(random() % kPlayableKinds), in = int(random() % kPlayableKinds);
        if (out == in || hand[out] == 0 || hand[in] == 4) continue;
        --hand[out];
        ++hand[in];
        return hand;
    }
}

TEST(ReferenceAgreement, WinTestOnBuiltAndNearlyWinningHands) {
    std::mt19937 random(20261228);
    int wins = 0;
    for (int n = 0; n < 40000; ++n) {
        const CardCounts built = randomWinningHand(random);
        ASSERT_TRUE(reference::isWinningHand(built, 0)) << text(built);
        ASSERT_TRUE(rulesSayWin(built)) << text(built);
        const CardCounts near = nearHand(built, random);
        const bool expected = reference::isWinningHand(near, 0);
        wins += expected;
        ASSERT_EQ(rulesSayWin(near), expected) << text(near);
    }
    // Some of the near hands win again, most do not: both answers are exercised.
    EXPECT_GT(wins, 100);
    EXPECT_LT(wins, 39000);
}

TEST(ReferenceAgreement, WinTestWithExposedMelds) {
    std::mt19937 random(7);
    for (int n = 0; n < 20000; ++n) {
        const std::size_t melds = 1 + random() % 4;
        CardCounts hand = randomWinningHand(random);
        // Drop `melds` melds' worth of tiles: the rest must split into 4 - melds melds and the pair.
        CardCounts smaller{};
        int tiles = 0;
        const int want = int(14 - 3 * melds);
        while (tiles < want) {
            const int kind = int(random() % kPlayableKinds);
            if (smaller[kind] < hand[kind]) ++smaller[kind], ++tiles;
        }
        ASSERT_EQ(MJHandAnalysis::IsCompleteHand(smaller, melds), reference::isWinningHand(smaller, melds))
            << text(smaller) << " with " << melds;
    }
}

// The definition the table relies on: the fast test says win exactly when seven pairs hold or some split exists.
TEST(ReferenceAgreement, WinTestMatchesTheSplits) {
    std::mt19937 random(11);
    for (int n = 0; n < 5000; ++n) {
        const CardCounts built = randomWinningHand(random);
        const CardCounts hand = n % 2 ? nearHand(built, random) : built;
        std::vector<tagAnalyseItem> items;
        const bool split = MJHandAnalysis::AnalyseCard(hand, {}, items);
        ASSERT_EQ(MJHandAnalysis::IsCompleteHand(hand, 0), split || MJHandAnalysis::AnalyseHuQiDui(hand, {}))
            << text(hand);
        for (const tagAnalyseItem& item : items) {
            // Every split uses exactly the hand's tiles.
            CardCounts used{};
            used[MJTiles::SwitchToCardIndex(item.pair)] += 2;
            for (int m = 0; m < 4; ++m)
                for (int k = 0; k < 3; ++k) ++used[MJTiles::SwitchToCardIndex(item.tiles[m][k])];
            ASSERT_EQ(used, hand) << text(hand);
        }
    }
}

TEST(ReferenceAgreement, TingTableOnASample) {
    std::mt19937 random(3);
    std::uint64_t tables = 0, ready = 0;
    for (int n = 0; n < 20000; ++n) {
        CardCounts hand = randomWinningHand(random);
        for (int swaps = int(random() % 3); swaps > 0; --swaps) hand = nearHand(hand, random);
        tagTingCard ting;
        MJHandAnalysis::AnalyseTingCard(hand, {}, ting);
        ++tables;
        ready += ting.count > 0;
        // The reference's table, built the plain way.
        std::size_t at = 0;
        for (int i = 0; i < kPlayableKinds; ++i) {
            if (hand[i] < 1 || hand[i] > 3) continue;
            CardCounts thirteen = hand;
            --thirteen[i];
            std::vector<std::uint8_t> winners;
            for (int j = 0; j < kPlayableKinds; ++j) {
                if (thirteen[j] > 3) continue;
                CardCounts fourteen = thirteen;
                ++fourteen[j];
                if (reference::isWinningHand(fourteen, 0))
                    winners.push_back(MJTiles::SwitchToCardData(std::uint8_t(j)));
            }
            if (winners.empty()) continue;
            ASSERT_LT(at, ting.count) << text(hand);
            ASSERT_EQ(ting.discards[at], MJTiles::SwitchToCardData(std::uint8_t(i))) << text(hand);
            const tagTingHuCard& entry = ting.entries[at];
            ASSERT_EQ(std::vector<std::uint8_t>(entry.tiles.begin(), entry.tiles.begin() + entry.count), winners)
                << text(hand);
            ++at;
        }
        ASSERT_EQ(at, ting.count) << text(hand);
    }
    EXPECT_GT(ready, tables / 4);
}

} // namespace
} // namespace hall::mahjong
