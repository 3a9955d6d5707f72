// The practice game table's preset deals bring what their journeys come for, played as a journey plays them: chair 0
// lets every drawn tile go and passes every offer, chair 1 is the computer.
#include <gtest/gtest.h>

#include "content/mahjong/DealPresets.h"
#include "mahjong_offline/OfflineTable.h"

namespace practice::mahjong {
namespace {

using namespace hall::mahjong;
using hall::mahjong::test::OfflineTable;
using hall::mahjong::test::SeatKind;

// Every offer made to chair 0 during the hand, in order.
std::vector<std::uint32_t> offersToMe(const OfflineTable& table) {
    std::vector<std::uint32_t> offers;
    for (const auto& sent : table.records) {
        if (sent.chair != 0) continue;
        const hall::net::ByteReader in(sent.bytes);
        std::uint32_t mask = 0;
        if (sent.id == MSG_S_GameStart::kId) {
            if (auto r = MSG_S_GameStart::read(in); r && r->chair == 0) mask = r->offer.mask;
        } else if (sent.id == MSG_S_SendCard::kId) {
            if (auto r = MSG_S_SendCard::read(in); r && r->chair == 0) mask = r->offer.mask;
        } else if (sent.id == MSG_S_OutCardResult::kId) {
            if (auto r = MSG_S_OutCardResult::read(in); r && r->actingChair == 0) mask = r->mask;
        } else if (sent.id == MSG_S_TingCardResult::kId) {
            if (auto r = MSG_S_TingCardResult::read(in); r && r->actingChair == 0) mask = r->mask;
        }
        if (mask != 0) offers.push_back(mask);
    }
    return offers;
}

OfflineTable& played(OfflineTable& table, const char* name) {
    const auto preset = dealPreset(name);
    EXPECT_TRUE(preset) << name;
    if (preset) table.deal(preset->wall, preset->die1, preset->die2);
    for (int i = 0; i < 3000 && table.clock.runNext(); ++i) {}
    return table;
}

TEST(DealPresets, ClaimOffersMeAPengOnTheComputersFirstDiscard) {
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        OfflineTable table(seed, SeatKind::Passive, SeatKind::Computer);
        const auto offers = offersToMe(played(table, "claim"));
        ASSERT_FALSE(offers.empty());
        EXPECT_TRUE(offers.front() & Op::kPeng) << "seed " << seed;
    }
}

TEST(DealPresets, WinOffersTingFirstAndThenASelfDrawnWin) {
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        OfflineTable table(seed, SeatKind::Passive, SeatKind::Computer);
        const auto offers = offersToMe(played(table, "win"));
        ASSERT_GE(offers.size(), 2u);
        EXPECT_TRUE(offers.front() & Op::kTing) << "seed " << seed;
        bool selfDrawn = false;
        for (std::uint32_t mask : offers) selfDrawn = selfDrawn || (mask & Op::kZiMo);
        EXPECT_TRUE(selfDrawn) << "seed " << seed;
    }
}

TEST(DealPresets, DrawnEndsWithoutAWinner) {
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        OfflineTable table(seed, SeatKind::Passive, SeatKind::Computer);
        const auto end = played(table, "drawn").lastRecord<MSG_S_GameEnd>(0);
        ASSERT_TRUE(end);
        EXPECT_TRUE(end->drawn) << "seed " << seed;
    }
}

TEST(DealPresets, UnknownNamesDealNothing) {
    EXPECT_FALSE(dealPreset(""));
    EXPECT_FALSE(dealPreset("jackpot"));
}

} // namespace
} // namespace practice::mahjong
