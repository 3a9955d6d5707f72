// The Sichuan in-game records: each read from bytes laid out by hand and written back to the same bytes, each dropped
// when it is short or another record, and each dropped when a chair, count, tile, suit, die or kind lies outside what
// the record allows.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "sichuan_protocol/Samples.h"

namespace hall::sichuan {
namespace {

using test::RecordBytes;
using test::sample;

// Checks the binary reader and writer of the in-game records against samples whose bytes are
// placed by offset. The typed tests run once for each type in AllGameRecords, so a new record
// needs both a sample and a place in that list to be covered. The layout tests then read single
// fields, often the last slot of an array, where a wrong start or stride shows up. The fault cases
// spoil one value of a good sample and expect no record, and the closing test shows where that
// checking stops: at the count that goes with a list.
template <class R>
class EverySichuanRecord : public testing::Test {};
TYPED_TEST_SUITE(EverySichuanRecord, test::AllGameRecords);

// The size is a minimum: nine bytes more still read, one byte less does not, and an empty buffer
// is refused as well.
TYPED_TEST(EverySichuanRecord, ReadsWholeAndLongerButNotShortOrAnotherKind) {
    const RecordBytes record = sample<TypeParam>();
    ASSERT_EQ(record.size(), TypeParam::kSize);
    EXPECT_TRUE(TypeParam::read(record.reader()));
    EXPECT_TRUE(TypeParam::read(record.grown(9).reader()));
    EXPECT_FALSE(TypeParam::read(record.cut(TypeParam::kSize - 1).reader()));
    EXPECT_FALSE(TypeParam::read(RecordBytes(0).reader()));
    RecordBytes other = record;
    // Only the id word at 4 changes, so the drop comes from the id and not from the size or a
    // field.
    other.u32(4, TypeParam::kId + 1);
    EXPECT_FALSE(TypeParam::read(other.reader()));
}

// The whole buffer is compared, which works only because the samples leave 0 in the bytes a record
// does not read. A stray value there would be lost on the way through and fail the test.
TYPED_TEST(EverySichuanRecord, WritesBackTheBytesItRead) {
    const RecordBytes record = sample<TypeParam>();
    auto read = TypeParam::read(record.reader());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->write(), record.bytes());
}

TEST(SichuanRecordLayout, DealAndSwap) {
    auto deal = XLCH_MSG_SC_CardInfo::read(sample<XLCH_MSG_SC_CardInfo>().reader());
    ASSERT_TRUE(deal);
    EXPECT_EQ(deal->banker, 2);
    EXPECT_EQ(deal->dice, (std::array<std::int32_t, 2>{3, 5}));
    // The sample holds 13, 13, 14 and 0x10D at 40 to 52. By low bytes that is 13 + 13 + 14 + 13 =
    // 53; whole words would give 309.
    EXPECT_EQ(deal->wallCount(), 53) << "the low bytes of the four counts";
    // The sample fills slot i with 0x01 + i % 9, so slot 12 holds 0x01 + 3. Slot 13 stays 0, which
    // stands for no tile and must not drop the deal.
    EXPECT_EQ(deal->hand[12], 0x04);
    EXPECT_EQ(deal->hand[13], 0);
    EXPECT_EQ(deal->extra[31], 0xAB);

    auto swap = XLCH_MSG_SC_UserCallCard::read(sample<XLCH_MSG_SC_UserCallCard>().reader());
    ASSERT_TRUE(swap);
    EXPECT_EQ(swap->direction, XLCH_MSG_SC_UserCallCard::kAnticlockwise);
    EXPECT_EQ(swap->given[2], 0x03);
    EXPECT_EQ(swap->received[0], 0x27);
    EXPECT_EQ(swap->missingSeconds, 10);
    EXPECT_EQ(swap->suggestedSuit, Suit::kDots);
}

TEST(SichuanRecordLayout, TurnsCarryKongsAndTingTables) {
    auto start = XLCH_MSG_SC_GameStart::read(sample<XLCH_MSG_SC_GameStart>().reader());
    ASSERT_TRUE(start);
    EXPECT_EQ(start->mask, Op::kConcealedKong | Op::kSelfDrawn);
    EXPECT_EQ(start->turnSeconds, 12);
    // The kong block starts at 28 with its count at +4, four kinds from +5 and four tiles from +9.
    // Kind and tile share an index, so kinds[1] goes with tiles[1].
    EXPECT_EQ(start->kongs.count, 2);
    EXPECT_EQ(start->kongs.kinds[1], Op::kAddedKong);
    EXPECT_EQ(start->kongs.tiles[0], 0x15);
    // The ting table starts at 58: a count, 14 discards, then 14 entries from +15. An entry is 28
    // bytes, a count and three runs of nine, so the table takes 15 + 14 x 28 = 407 bytes and ends
    // at 465, the record's size.
    EXPECT_EQ(start->tingTable.discards[0], 0x29);
    EXPECT_EQ(start->tingTable.entries[0].tiles[1], 0x06);
    EXPECT_EQ(start->tingTable.entries[0].unseen[0], 3);

    auto op = XLCH_MSG_SC_OperateResult::read(sample<XLCH_MSG_SC_OperateResult>().reader());
    ASSERT_TRUE(op);
    EXPECT_EQ(op->acting, (PerChair<std::uint8_t>{0, 1, 0, 1})) << "two chairs win on one discard";
    EXPECT_EQ(op->provider, 2);
    EXPECT_EQ(op->operation, Op::kWinOnDiscard);
    EXPECT_EQ(op->tingTables[3].entries[0].tiles[0], 0x03) << "chair 3's table starts at 20 + 3 x 407";
    EXPECT_EQ(op->tile, 0x24);
    EXPECT_TRUE(op->mayDiscard);
    // These gold kinds are a mask and may hold several bits, unlike the kind in
    // XLCH_MSG_SC_ChangeGold, where two bits at once drop the record.
    EXPECT_EQ(op->goldKinds, 8u | GoldKind::kSeveralWin);
}

TEST(SichuanRecordLayout, Snapshot) {
    auto play = XLCH_MSG_GS_PLAY::read(sample<XLCH_MSG_GS_PLAY>().reader());
    ASSERT_TRUE(play);
    EXPECT_EQ(play->phase, 5);
    // The sample's word is 0x0108. The field keeps more than the low byte, so a caller has to mask
    // it as done here to get 8.
    EXPECT_EQ(play->phaseSeconds & 0xFF, 8);
    EXPECT_EQ(play->wallCount, 55);
    EXPECT_EQ(play->missingSuit[3], 3);
    EXPECT_EQ(play->gaveUp, (PerChair<std::uint8_t>{0, 0, 1, 0}));
    EXPECT_EQ(play->handCount, (PerChair<std::uint8_t>{10, 13, 13, 11}));
    EXPECT_EQ(play->discardCount[1], 30);
    // Discards start at 553 with 30 slots a chair, so chair 1 runs from 583 to 612 and chair 3
    // starts at 643. A full row at chair 1 shows that its last slot still belongs to it.
    EXPECT_EQ(play->discards[1][29], 0x25);
    EXPECT_EQ(play->discards[3][0], 0x07);
    EXPECT_EQ(play->wonCount[3], 20);
    EXPECT_EQ(play->wonTiles[3][19], 0x14);
    // A weave takes three bytes and a chair has four of them, so chair 3 starts at 753 + 3 x 12 =
    // 789.
    EXPECT_EQ(play->weaves[3][0].operation, Op::kConcealedKong);
    EXPECT_EQ(play->weaves[3][0].tile, 0x18);
    EXPECT_EQ(play->currentChair, 2);
    EXPECT_TRUE(play->mayDiscard);
    // The hundredth flow starts at 814 + 53 x 99 = 6061 and its amount sits at +49, ending right
    // before the current tile at 6114.
    EXPECT_EQ(play->flows[99].amount, -1200);
    // A slot of zeros reads as an empty flow and does not drop the snapshot.
    EXPECT_TRUE(play->flows[1].empty());
    EXPECT_EQ(play->currentTile, 0x25);
    EXPECT_EQ(play->kongs.tiles[1], 0x21);
    EXPECT_EQ(play->swapTiles[2], 0x23);
}

TEST(SichuanRecordLayout, EndAndSeeThrough) {
    auto end = XLCH_MSG_SC_GameEnd::read(sample<XLCH_MSG_SC_GameEnd>().reader());
    ASSERT_TRUE(end);
    EXPECT_EQ(end->net[0], 900);
    // Hands start at 41 with 14 slots a chair, so this is byte 96, the last one before the
    // flower-pig words at 97.
    EXPECT_EQ(end->hands[3][13], 0x29);
    EXPECT_EQ(end->flowerPig[1], 1);
    EXPECT_EQ(end->ready, (PerChair<std::int32_t>{1, 0, 0, 1}));
    // Chair 3 counts 14 tiles while the sample sets only its last one. A 0 inside the count is
    // therefore accepted in a hand.
    EXPECT_EQ(end->counts, (PerChair<std::uint8_t>{2, 0, 0, 14}));

    auto look = XLCH_MSG_SC_LookCard::read(sample<XLCH_MSG_SC_LookCard>().reader());
    ASSERT_TRUE(look);
    EXPECT_EQ(look->seconds, 5);
    EXPECT_EQ(look->counts[1], 14);
    EXPECT_EQ(look->hands[0][1], 0x29);
    EXPECT_EQ(look->hands[1][13], 0x11);
}

// A count held in an int32 of which only the low byte counts is read by that byte.
TEST(SichuanRecordLayout, CountsTakeTheirLowByte) {
    RecordBytes play = sample<XLCH_MSG_GS_PLAY>();
    // The whole word is 266, far past the 14 tiles a hand may hold, so a reader that checked it
    // before taking the low byte would drop the record.
    play.i32(475, 0x0100 + 10);
    auto read = XLCH_MSG_GS_PLAY::read(play.reader());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->handCount[0], 10);
}

struct Fault {
    // Becomes the test's name suffix, so it must be unique in the list and use only letters,
    // digits and underscores, as GoogleTest requires.
    const char* name;
    // Gives true when the spoiled record still reads. As a function it puts off building the
    // sample until the test runs, not when the list is set up.
    std::function<bool()> reads;
};

// Turns a change to the bytes into a check that can run later. R has to be named by the caller
// because no argument carries it.
template <class R>
std::function<bool()> reads(const std::function<void(RecordBytes&)>& change) {
    // The change is captured by value: the parameter refers to a temporary made from the caller's
    // lambda, which is gone when the test runs. Each call starts from a new sample, so one case
    // cannot spoil another.
    return [change] {
        RecordBytes bytes = sample<R>();
        change(bytes);
        return R::read(bytes.reader()).has_value();
    };
}

class SichuanRecordFault : public testing::TestWithParam<Fault> {};

TEST_P(SichuanRecordFault, DropsTheRecord) { EXPECT_FALSE(GetParam().reads()); }

using Play = XLCH_MSG_GS_PLAY;
// Many values sit just past a limit: chair 4 of 0 to 3, die 7 and 0, hand count 15 of 14, discard
// count 31 of 30, weave count 5 of 4, won count 21 of 20. The snapshot's wall of 109 is one more
// than 3 suits x 9 ranks x 4 tiles. The bad tiles have a fourth suit, as 0x31, or a rank past 9,
// as 0x1A. A spoiled slot must lie inside its count: byte 600 is chair 1's discard 17, under its
// count of 30.
INSTANTIATE_TEST_SUITE_P(
    OutOfRange, SichuanRecordFault,
    testing::Values(Fault{"dealBanker", reads<XLCH_MSG_SC_CardInfo>([](auto& r) { r.i32(8, 4); })},
                    Fault{"dealDie", reads<XLCH_MSG_SC_CardInfo>([](auto& r) { r.i32(20, 7); })},
                    Fault{"dealNoDie", reads<XLCH_MSG_SC_CardInfo>([](auto& r) { r.i32(16, 0); })},
                    Fault{"dealWall", reads<XLCH_MSG_SC_CardInfo>([](auto& r) { r.i32(40, 90); })},
                    Fault{"dealHonour", reads<XLCH_MSG_SC_CardInfo>([](auto& r) { r.u8(60, 0x31); })},
                    Fault{"swapRank", reads<XLCH_MSG_SC_SwapCard>([](auto& r) { r.u8(9, 0x0A); })},
                    Fault{"swapGivenNone", reads<XLCH_MSG_SC_UserCallCard>([](auto& r) { r.u8(10, 0); })},
                    Fault{"swapSuit", reads<XLCH_MSG_SC_UserCallCard>([](auto& r) { r.i32(23, 4); })},
                    Fault{"missingSuit", reads<XLCH_MSG_SC_ReturnCallCard>([](auto& r) { r.i32(16, -1); })},
                    Fault{"startChair", reads<XLCH_MSG_SC_GameStart>([](auto& r) { r.i32(8, 4); })},
                    Fault{"startKongCount", reads<XLCH_MSG_SC_GameStart>([](auto& r) { r.u8(32, 5); })},
                    Fault{"startKongKind", reads<XLCH_MSG_SC_GameStart>([](auto& r) { r.u8(33, 2); })},
                    Fault{"startTingCount", reads<XLCH_MSG_SC_GameStart>([](auto& r) { r.u8(58, 15); })},
                    Fault{"startWinningCount", reads<XLCH_MSG_SC_GameStart>([](auto& r) { r.u8(73, 10); })},
                    Fault{"operationTwoCodes", reads<XLCH_MSG_SC_OperateResult>([](auto& r) { r.i32(16, 64 | 128); })},
                    Fault{"operationNone", reads<XLCH_MSG_SC_OperateResult>([](auto& r) { r.i32(16, 0); })},
                    Fault{"operationProvider", reads<XLCH_MSG_SC_OperateResult>([](auto& r) { r.i32(12, -1); })},
                    Fault{"operationTile", reads<XLCH_MSG_SC_OperateResult>([](auto& r) { r.u8(1648, 0); })},
                    Fault{"operationTing", reads<XLCH_MSG_SC_OperateResult>([](auto& r) { r.u8(20 + 407 * 2, 15); })},
                    Fault{"drawChair", reads<XLCH_MSG_SC_SendCard>([](auto& r) { r.i32(9, 4); })},
                    Fault{"drawTile", reads<XLCH_MSG_SC_SendCard>([](auto& r) { r.u8(8, 0x1A); })},
                    Fault{"discardNone", reads<XLCH_MSG_SC_OutCardResult>([](auto& r) { r.u8(8, 0); })},
                    Fault{"robChair", reads<XLCH_MSG_SCS_QiangGang>([](auto& r) { r.i32(9, 5); })},
                    Fault{"flowChair", reads<XLCH_MSG_SC_GameRecord>([](auto& r) { r.i32(16, 4); })},
                    Fault{"minGoldChair", reads<XLCH_MSG_SC_MinGold>([](auto& r) { r.i32(8, 4); })},
                    Fault{"giveUpChair", reads<XLCH_MSG_SC_GiveUp>([](auto& r) { r.i32(8, -1); })},
                    Fault{"goldTwoKinds", reads<XLCH_MSG_SC_ChangeGold>([](auto& r) { r.i32(8, 96); })},
                    Fault{"goldNoKind", reads<XLCH_MSG_SC_ChangeGold>([](auto& r) { r.i32(8, 0); })},
                    Fault{"goldPastKinds", reads<XLCH_MSG_SC_ChangeGold>([](auto& r) { r.i32(8, 8192); })},
                    Fault{"lookCount", reads<XLCH_MSG_SC_LookCard>([](auto& r) { r.i32(20, 15); })},
                    Fault{"lookChair", reads<XLCH_MSG_SC_LookCard>([](auto& r) { r.i32(8, 4); })},
                    Fault{"endCount", reads<XLCH_MSG_SC_GameEnd>([](auto& r) { r.i32(129, 15); })},
                    Fault{"endTile", reads<XLCH_MSG_SC_GameEnd>([](auto& r) { r.u8(41, 0x30); })},
                    Fault{"snapshotBanker", reads<Play>([](auto& r) { r.i32(12, 4); })},
                    Fault{"snapshotCurrent", reads<Play>([](auto& r) { r.i32(801, 4); })},
                    Fault{"snapshotWall", reads<Play>([](auto& r) { r.i32(40, 109); })},
                    Fault{"snapshotSuit", reads<Play>([](auto& r) { r.i32(48, 4); })},
                    Fault{"snapshotHandCount", reads<Play>([](auto& r) { r.i32(475, 15); })},
                    Fault{"snapshotDiscardCount", reads<Play>([](auto& r) { r.i32(495, 31); })},
                    Fault{"snapshotWeaveCount", reads<Play>([](auto& r) { r.i32(507, 5); })},
                    Fault{"snapshotWonCount", reads<Play>([](auto& r) { r.i32(535, 21); })},
                    Fault{"snapshotWeaveKind", reads<Play>([](auto& r) { r.u8(753, 64); })},
                    Fault{"snapshotDiscardTile", reads<Play>([](auto& r) { r.u8(600, 0x2A); })},
                    Fault{"snapshotFlowChair", reads<Play>([](auto& r) { r.i32(814 + 8, 9); })},
                    Fault{"snapshotKongCount", reads<Play>([](auto& r) { r.u8(6119, 5); })}),
    [](const testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

// The slots past a count are not read, so what they hold does not drop the record.
TEST(SichuanRecordLayout, SlotsPastACountAreNotChecked) {
    RecordBytes play = sample<XLCH_MSG_GS_PLAY>();
    // The same kind 64 drops the record at 753, inside the count.
    play.u8(753 + 3, 64).u8(753 + 4, 0x55); // chair 0's second weave, past its count of 1
    EXPECT_TRUE(XLCH_MSG_GS_PLAY::read(play.reader()));
    RecordBytes start = sample<XLCH_MSG_SC_GameStart>();
    // Kind 2 is refused at 33, the first choice, yet passes at 36. A caller must therefore stop at
    // the count and not trust the slots after it.
    start.u8(28 + 5 + 3, 2).u8(28 + 9 + 3, 0x55); // the fourth kong choice, past the count of 2
    EXPECT_TRUE(XLCH_MSG_SC_GameStart::read(start.reader()));
}

} // namespace
} // namespace hall::sichuan
