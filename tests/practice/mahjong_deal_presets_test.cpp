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
using hall::mahjong::test::SentRecord;
using hall::mahjong::test::tile;

// Every offer made to chair 0 during the hand, in order.
std::vector<std::uint32_t> offersToMe(const OfflineTable& table) {
    // Offers travel in four kinds of record. The hand's start and a drawn tile name the player
    // concerned in chair, while the results of a discard and of a ting name the one who may act in
    // actingChair.
    std::vector<std::uint32_t> offers;
    for (const auto& sent : table.records) {
        // The table records what it sends to either chair; reading chair 0's share alone keeps a
        // record sent to both from counting twice.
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
        // The mask is still 0 when the record is of another kind, cannot be read, concerns the
        // other chair or offers nothing. Skipping it makes the first element the first real offer.
        if (mask != 0) offers.push_back(mask);
    }
    return offers;
}

// Deals the named preset, runs the table's clock and hands the same table back so that calls can
// be chained.
OfflineTable& played(OfflineTable& table, const char* name) {
    const auto preset = dealPreset(name);
    // An ASSERT cannot be used in a function that returns a value, so an unknown name is noted as
    // a failure and the deal is skipped by the test below.
    EXPECT_TRUE(preset) << name;
    if (preset) table.deal(preset->wall, preset->die1, preset->die2);
    // The hand is over when the clock has nothing left to run; the bound of 3000 events keeps a
    // hand that goes on forever from hanging the test.
    for (int i = 0; i < 3000 && table.clock.runNext(); ++i) {}
    return table;
}

TEST(DealPresets, ClaimOffersMeAPengOnTheComputersFirstDiscard) {
    // The wall and the dice come from the preset, so what it promises must hold whatever seed the
    // table is given.
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        OfflineTable table(seed, SeatKind::Passive, SeatKind::Computer);
        const auto offers = offersToMe(played(table, "claim"));
        ASSERT_FALSE(offers.empty());
        // The mask is tested for one bit, since other operations may be offered along with the
        // peng.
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
        // Chair 0 passes every offer, so more may come between the ting and the win; the win may
        // stand anywhere in the list.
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

// The tournament's winning hand as its journey plays it: the peng on the computer's first discard (no win beside
// it, or the claim panel would offer the win alone), ting letting the south wind go, and the self-drawn win that the
// first draw after it offers.
TEST(DealPresets, MatchWinIsAPengATingAndASelfDrawnWinNamedAfterThePureStraight) {
    const std::uint8_t south = tile('S');
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        // Chair 0 is scripted: its three moves are sent by the loop below, each in answer to the
        // record that offers it.
        OfflineTable table(seed, SeatKind::Script, SeatKind::Computer);
        const auto preset = dealPreset("match-win");
        ASSERT_TRUE(preset);
        table.deal(preset->wall, preset->die1, preset->die2);
        std::vector<const char*> steps;
        // Each pass runs one event of the clock and then reads the records added since. The index
        // seen outlives the pass, so no record is answered twice. The loop also ends when the
        // clock runs dry, and then the steps come out short.
        for (std::size_t seen = 0; table.clock.runNext() && steps.size() < 3;) {
            for (; seen < table.records.size(); ++seen) {
                const SentRecord& sent = table.records[seen];
                const hall::net::ByteReader in(sent.bytes);
                if (sent.chair != 0) continue;
                if (sent.id == MSG_S_OutCardResult::kId)
                    if (auto r = MSG_S_OutCardResult::read(in); r && r->actingChair == 0 && (r->mask & Op::kPeng)) {
                        EXPECT_FALSE(r->mask & Op::kChiHu) << "the discard I peng already wins";
                        steps.push_back("peng");
                        table.send(0, MJRequests::operate("", Op::kPeng, r->tile));
                    }
                // The ting is offered in the result of my own peng, not in a drawn tile, so this
                // branch can match only after the first step has been answered.
                if (sent.id == MSG_S_OperateResult::kId)
                    if (auto r = MSG_S_OperateResult::read(in); r && r->chair == 0 && (r->offer.mask & Op::kTing)) {
                        steps.push_back("ting");
                        table.send(0, MJRequests::ting("", south));
                    }
                if (sent.id == MSG_S_SendCard::kId)
                    if (auto r = MSG_S_SendCard::read(in); r && r->chair == 0 && (r->offer.mask & Op::kZiMo)) {
                        steps.push_back("win");
                        table.send(0, MJRequests::operate("", Op::kZiMo, r->tile));
                    }
            }
        }
        // The loop stops soon after the third step, so the table is settled before its end record
        // is looked up.
        table.settle();
        EXPECT_EQ(steps, (std::vector<const char*>{"peng", "ting", "win"})) << "seed " << seed;
        const auto end = table.lastRecord<MSG_S_GameEnd>(0);
        ASSERT_TRUE(end) << "seed " << seed;
        EXPECT_EQ(end->winner, 0);
        EXPECT_EQ(end->winKind, Op::kZiMo);
        // With no patterns max_element would return the end of an empty range, which must not be
        // dereferenced.
        ASSERT_GT(end->patternCount, 0);
        // Only the first patternCount entries are filled in. The highest number among them has to
        // be 34; lower ones may stand beside it.
        EXPECT_EQ(*std::max_element(end->patterns.begin(), end->patterns.begin() + end->patternCount), 34)
            << "the win is not named after the pure straight";
    }
}

TEST(DealPresets, MatchLoseIsWonByTheComputerOnItsFirstDrawAfterMine) {
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        OfflineTable table(seed, SeatKind::Passive, SeatKind::Computer);
        const auto end = played(table, "match-lose").lastRecord<MSG_S_GameEnd>(0);
        ASSERT_TRUE(end);
        EXPECT_FALSE(end->drawn);
        EXPECT_EQ(end->winner, 1) << "seed " << seed;
        EXPECT_EQ(end->winKind, Op::kZiMo) << "seed " << seed;
        // Its ting discard, then mine, then its win.
        EXPECT_EQ(table.countOf(MSG_S_TingCardResult::kId, 0), 1u) << "seed " << seed;
        // The computer's ting discard is reported as a ting result and not as a plain discard, so
        // the one plain discard is mine. One of each leaves no room for a further round before the
        // win.
        EXPECT_EQ(table.countOf(MSG_S_OutCardResult::kId, 0), 1u) << "seed " << seed;
    }
}

TEST(DealPresets, UnknownNamesDealNothing) {
    // An unknown name gives an empty result, which callers have to test before they deal.
    EXPECT_FALSE(dealPreset(""));
    EXPECT_FALSE(dealPreset("jackpot"));
}

} // namespace
} // namespace practice::mahjong
