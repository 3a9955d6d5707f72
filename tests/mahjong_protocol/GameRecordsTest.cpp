// The game records: each read from bytes laid out by hand, and each dropped when it is short, another record, or
// holds a chair, count, tile or index its arrays cannot.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "mahjong/protocol/GameRecords.h"
#include "mahjong_protocol/RecordBytes.h"
#include "mahjong_protocol/Samples.h"

namespace hall::mahjong {
namespace {

using test::base;
using test::RecordBytes;
using test::sample;

// An empty fixture that carries the record type. Each typed test below is built once for each type
// in AllGameRecords, so a record added to that list gets the size and id checks without a new
// test.
template <class R>
class EveryGameRecord : public testing::Test {};
using Records = test::AllGameRecords;
TYPED_TEST_SUITE(EveryGameRecord, Records);

// A record is taken when it has at least kSize bytes and its own id. The 7 extra bytes are 0xEE,
// not zero, so a longer record must be read without looking at its tail.
TYPED_TEST(EveryGameRecord, ReadsWholeAndLongerButNotShortOrAnotherId) {
    const RecordBytes record = base<TypeParam>();
    EXPECT_TRUE(TypeParam::read(record.reader()));
    EXPECT_TRUE(TypeParam::read(record.grown(7).reader()));
    EXPECT_FALSE(TypeParam::read(record.cut(TypeParam::kSize - 1).reader()));
    // Four bytes end just before the id, which sits at bytes 4 to 7, so the reader has to refuse
    // before it can compare ids.
    EXPECT_FALSE(TypeParam::read(record.cut(4).reader()));
    EXPECT_FALSE(TypeParam::read(RecordBytes(0).reader()));
    RecordBytes other = record;
    // The size stays right and the id alone is off by one, so the refusal can come from nothing
    // but the id check.
    other.u32(4, TypeParam::kId + 1);
    EXPECT_FALSE(TypeParam::read(other.reader()));
    EXPECT_EQ(gameRecordId(record.span()), TypeParam::kId);
}

// The id fills bytes 4 to 7. With seven bytes three of its four are there, and the answer must be
// no id rather than a partial number.
TEST(GameRecordId, NeedsEightBytes) {
    EXPECT_EQ(gameRecordId(RecordBytes(8, 1011).span()), 1011u);
    EXPECT_EQ(gameRecordId(RecordBytes(7).span()), std::nullopt);
}

TEST(GameRecordLayout, Deal) {
    auto r = MSG_S_SendHandCard::read(sample<MSG_S_SendHandCard>().reader());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->dice[0], 3);
    EXPECT_EQ(r->dice[1], 6);
    EXPECT_EQ(r->wallCount, 44);
    EXPECT_EQ(r->hand[4], 0x17);
    EXPECT_EQ(r->hand[5], 0x21);
    // Tile 0 is an empty slot and is allowed in a dealt hand. The same byte holding 0x18 drops the
    // record, as dealTileNotOfTheSet below shows; a discard, by contrast, may not be tile 0.
    EXPECT_EQ(r->hand[13], 0);
    EXPECT_EQ(r->banker, 1);
    EXPECT_TRUE(r->swapPhase);
    EXPECT_EQ(r->swapCount, 3);
    EXPECT_EQ(r->swapSeconds, 15);
}

// Both records carry the same flower block, at different offsets: the first starts with the chair,
// while the draw has its tile and chair after the flowers. Reading both catches a block that is
// right in one place and shifted in the other.
TEST(GameRecordLayout, FlowersAndDraw) {
    auto buHua = MSG_S_UserBuHua::read(sample<MSG_S_UserBuHua>().reader());
    ASSERT_TRUE(buHua);
    EXPECT_EQ(buHua->chair, 1);
    EXPECT_EQ(buHua->flowers.flowers[7], 0x28);
    EXPECT_EQ(buHua->flowers.flowerCount, 2);
    EXPECT_EQ(buHua->flowers.count, 2);
    EXPECT_EQ(buHua->flowers.laidOut[1], 0x28);
    EXPECT_EQ(buHua->flowers.replacements[1], 0x22);

    auto r = MSG_S_SendCard::read(sample<MSG_S_SendCard>().reader());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->flowers.laidOut[0], 0x23);
    EXPECT_EQ(r->flowers.replacements[0], 0x09);
    EXPECT_EQ(r->tile, 0x15);
    EXPECT_EQ(r->chair, 1);
    // The mask is one word with a bit for each operation on offer, so two offers at once read as
    // 16 + 128 = 144.
    EXPECT_EQ(r->offer.mask, 16u | 128u);
    EXPECT_EQ(r->offer.gangs.count, 1);
    EXPECT_EQ(r->offer.gangs.tiles[0], 0x15);
    EXPECT_EQ(r->offer.tingTable.count, 1);
    EXPECT_EQ(r->offer.tingTable.discards[0], 0x15);
    EXPECT_EQ(r->offer.tingTable.entries[0].count, 2);
    EXPECT_EQ(r->offer.tingTable.entries[0].tiles[0], 0x03);
    EXPECT_EQ(r->offer.tingTable.entries[0].fans[0], 24u);
    EXPECT_EQ(r->turnSeconds, 12);
    EXPECT_EQ(r->previewFans, 6);
    EXPECT_EQ(r->previewGold, 600);
}

TEST(GameRecordLayout, FirstTurnClaimDiscardAndTing) {
    auto start = MSG_S_GameStart::read(sample<MSG_S_GameStart>().reader());
    ASSERT_TRUE(start);
    EXPECT_EQ(start->chair, 1);
    EXPECT_EQ(start->offer.mask, 32u);
    EXPECT_EQ(start->turnSeconds, 15);
    // The preview is signed: -2 has to come back as -2, not as a large positive count.
    EXPECT_EQ(start->previewFans, -2);
    EXPECT_EQ(start->previewGold, 250);

    auto op = MSG_S_OperateResult::read(sample<MSG_S_OperateResult>().reader());
    ASSERT_TRUE(op);
    EXPECT_EQ(op->chair, 1);
    EXPECT_EQ(op->provider, 0);
    EXPECT_TRUE(op->isPublic);
    EXPECT_EQ(op->claimedTile(), 0x05); // middle chi: the second tile
    EXPECT_EQ(op->offer.mask, 32u);
    EXPECT_EQ(op->turnSeconds, 9);
    EXPECT_TRUE(op->mustDiscard);

    auto out = MSG_S_OutCardResult::read(sample<MSG_S_OutCardResult>().reader());
    ASSERT_TRUE(out);
    EXPECT_EQ(out->tile, 0x13);
    EXPECT_EQ(out->actingChair, 1);
    // With a mask that is not zero the acting chair above is checked as well. When the mask is
    // zero that chair is ignored, as LookOnlyAtTheCountedEntries shows.
    EXPECT_EQ(out->mask, 8u | 64u);
    EXPECT_EQ(out->turnSeconds, 8);
    EXPECT_EQ(out->previewGold, 300);

    auto t = MSG_S_TingCardResult::read(sample<MSG_S_TingCardResult>().reader());
    ASSERT_TRUE(t);
    EXPECT_EQ(t->tile, 0x09);
    EXPECT_EQ(t->winningTiles.tiles[0], 0x06);
    EXPECT_EQ(t->mask, 64u);
    EXPECT_EQ(t->otherCount, 2);
    EXPECT_EQ(t->otherHand[1], 0x11);
    EXPECT_EQ(t->previewFans, 4);
    EXPECT_EQ(t->previewGold, 400);
    EXPECT_EQ(t->turnSeconds, 10);
}

// Both values fail if the field is read too narrowly: 256 has a low byte of 0, and 70000 cut to 16
// bits would be 4464.
TEST(GameRecordLayout, DoubleKeepsTheWholeMultiplier) {
    auto r = MSG_S_Double::read(sample<MSG_S_Double>().reader());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->multiplier[0], 256);
    EXPECT_EQ(r->multiplier[1], 70000);
    EXPECT_EQ(r->mask, 128u);
    EXPECT_EQ(r->turnSeconds, 7);
    EXPECT_TRUE(r->mustDiscard);
}

TEST(GameRecordLayout, TaskKeepsItsWholeRecord) {
    auto r = MSG_S_TempTask::read(sample<MSG_S_TempTask>().reader());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->kind, 1);
    EXPECT_EQ(r->number, 4);
    EXPECT_EQ(r->tile, 0x15);
    EXPECT_EQ(r->rewardLevel, 3);
    // Byte 63 of the rest is checked because a copy that stops early would still pass the four
    // named fields above.
    EXPECT_EQ(r->rest[63], 0x5A);
    auto done = MSG_S_TempTaskFinish::read(sample<MSG_S_TempTaskFinish>().reader());
    ASSERT_TRUE(done);
    EXPECT_EQ(done->chair, 1);
}

// A filled end-of-hand record, the starting point for the bad cases that need real counts. It has
// two patterns and one meld, so a bad pattern index or meld kind lands in an entry the reader
// looks at.
RecordBytes wonHand() { return sample<MSG_S_GameEnd>(); }

// Reads a won hand in full, then a drawn one. The won hand must pass here for the bad cases built
// on it to mean anything: each of them changes one byte of this same record.
TEST(GameRecordLayout, EndOfHand) {
    auto r = MSG_S_GameEnd::read(wonHand().reader());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->goldChange[0], 1200);
    EXPECT_EQ(r->goldChange[1], -1200);
    EXPECT_EQ(r->bonusShare[0], 5);
    EXPECT_EQ(r->winKind, 128);
    EXPECT_EQ(r->fanSum, 6);
    EXPECT_EQ(r->fanTotal, 24);
    EXPECT_EQ(r->streakFan, 2);
    EXPECT_EQ(r->winner, 1);
    EXPECT_EQ(r->factor1, 2);
    EXPECT_EQ(r->winningTile, 0x07);
    EXPECT_EQ(r->winnerHand.count, 2);
    EXPECT_EQ(r->winnerHand.tiles[1], 0x07);
    EXPECT_EQ(r->winnerFlowers, 1);
    EXPECT_EQ(r->continueSeconds, 20);
    EXPECT_FALSE(r->drawn);
    EXPECT_TRUE(r->paidOut);
    EXPECT_EQ(r->patternCount, 2);
    // Index 58 is taken and 59 is dropped (endPatternIndex), so this value stands right at the
    // upper limit.
    EXPECT_EQ(r->patterns[1], 58);
    EXPECT_EQ(r->winnerHand.meldCount, 1);
    EXPECT_EQ(r->winnerHand.melds[0].kind, 8);
    EXPECT_EQ(r->winnerHand.melds[0].tiles[2], 0x11);
    EXPECT_EQ(r->otherHand.count, 1);
    EXPECT_EQ(r->otherHand.tiles[0], 0x16);
    // Five thousand million does not fit in 32 bits, so this pair fails if the totals are read as
    // four bytes or without their sign.
    EXPECT_EQ(r->roomWinLoss[0], -5000000000LL);
    EXPECT_EQ(r->roomWinLoss[1], 5000000000LL);

    // A drawn hand has winner -1 at byte 104 and the drawn flag at byte 134. The reader takes -1
    // as a value of its own, while -2 and 2 are dropped.
    auto drawn = MSG_S_GameEnd::read(base<MSG_S_GameEnd>().i32(104, -1).u8(134, 1).reader());
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->winner, MSG_S_GameEnd::kNoWinner);
    EXPECT_TRUE(drawn->drawn);
}

TEST(GameRecordLayout, PropsAndSnapshots) {
    auto ts = MSG_S_DJ_TouShi::read(sample<MSG_S_DJ_TouShi>().reader());
    ASSERT_TRUE(ts);
    EXPECT_EQ(ts->seconds, 10);
    EXPECT_EQ(ts->count, 3);
    EXPECT_EQ(ts->tiles[2], 0x03);
    EXPECT_EQ(ts->winningTiles.count, 1);
    EXPECT_EQ(ts->winningTiles.tiles[0], 0x09);

    auto sp = MSG_S_DJ_SuanPai::read(sample<MSG_S_DJ_SuanPai>().reader());
    ASSERT_TRUE(sp);
    EXPECT_EQ(sp->drawsToTile, 5);
    EXPECT_EQ(sp->tile, 0x14);

    auto qt = MSG_S_DJ_QieTing::read(sample<MSG_S_DJ_QieTing>().reader());
    ASSERT_TRUE(qt);
    // The ninth tile is the last that fits; a count of 10 is refused by eavesdropCount below.
    EXPECT_EQ(qt->tiles[8], 0x17);

    // The thrower is the low byte of an int32: the other three bytes are not read.
    auto zd = MSG_S_DJ_ZheDang::read(base<MSG_S_DJ_ZheDang>().i32(8, 0x7F7F7F01).u8(10, 4).u8(11, 6).reader());
    // The order of the writes matters: the i32 puts 01 7F 7F 7F at bytes 8 to 11, then the u8
    // calls put 4 and 6 over bytes 10 and 11, which are read as covered and seconds. Reading the
    // chair as a whole int32 would give 0x06047F01 and drop the record.
    ASSERT_TRUE(zd);
    EXPECT_EQ(zd->chair, 1);
    EXPECT_EQ(zd->covered, 4);
    EXPECT_EQ(zd->seconds, 6);

    auto sel = MSG_S_SelCardResult::read(sample<MSG_S_SelCardResult>().reader());
    ASSERT_TRUE(sel);
    // Index 13 is the last of the fourteen hand slots; selectIndex below sends 14 and is dropped.
    EXPECT_EQ(sel->index, 13);

    auto free = MSG_GS_FREE::read(sample<MSG_GS_FREE>().reader());
    ASSERT_TRUE(free);
    EXPECT_EQ(free->fanGold, 100);
    EXPECT_EQ(free->roomWinLoss, -77);

    auto bobing = MSG_S_UserBoBingResult::read(sample<MSG_S_UserBoBingResult>().reader());
    ASSERT_TRUE(bobing);
    EXPECT_TRUE(bobing->advanced);
}

// A filled snapshot, shared by the test below and by the snapshot bad cases, which each change one
// field of it.
RecordBytes runningHand() { return sample<MSG_GS_PLAY>(); }

// Chair 1 is filled up to its limits: 14 tiles, 30 discards and 4 melds. Reading hand[13],
// discards[29] and melds[3] therefore checks the last slot of each array, where a wrong stride
// between entries or chairs would show.
TEST(GameRecordLayout, RunningHandSnapshot) {
    auto r = MSG_GS_PLAY::read(runningHand().reader());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->fanGold, 100);
    EXPECT_EQ(r->banker, 1);
    EXPECT_EQ(r->seats[0].multiplier, 1);
    EXPECT_EQ(r->seats[1].multiplier, 4);
    EXPECT_EQ(r->turnSeconds, 15);
    EXPECT_FALSE(r->seats[0].ting);
    EXPECT_TRUE(r->seats[1].ting);
    EXPECT_EQ(r->seats[0].handCount, 13);
    EXPECT_EQ(r->seats[1].handCount, 14);
    EXPECT_EQ(r->seats[0].hand[0], 0x01);
    EXPECT_EQ(r->seats[1].hand[13], 0x17);
    EXPECT_EQ(r->wallCount, 30);
    EXPECT_EQ(r->seats[1].flowerCount, 2);
    EXPECT_EQ(r->seats[0].flowers[0], 0x21);
    EXPECT_EQ(r->seats[1].flowers[7], 0x28);
    EXPECT_EQ(r->seats[1].discardCount, 30);
    EXPECT_EQ(r->seats[0].discards[0].tile, 0x13);
    EXPECT_TRUE(r->seats[0].discards[0].taken);
    EXPECT_EQ(r->seats[1].discards[29].tile, 0x16);
    EXPECT_EQ(r->seats[1].meldCount, 4);
    EXPECT_EQ(r->seats[0].melds[0].kind, 8);
    EXPECT_EQ(r->seats[0].melds[0].tiles[0], 0x05);
    // Just the top byte is set, so all four bytes must be read, lowest first. The record is still
    // taken, which means a meld's provider in the snapshot is not held to the chair range, unlike
    // the provider of a claim.
    EXPECT_EQ(r->seats[1].melds[3].provider, 0x5B000000u);
    EXPECT_TRUE(r->seats[1].taskDone);
    EXPECT_TRUE(r->justDrew);
    EXPECT_TRUE(r->mustDiscard);
    EXPECT_EQ(r->currentTile, 0x16);
    EXPECT_EQ(r->propCounters[0], 2);
    EXPECT_EQ(r->currentChair, 1);
    EXPECT_EQ(r->mask, 16u);
    EXPECT_EQ(r->previewGold, 800);
    EXPECT_EQ(r->gangs.tiles[0], 0x16);
    EXPECT_EQ(r->tingTable.count, 1);
    EXPECT_EQ(r->winningTiles.count, 1);
    EXPECT_EQ(r->morePropCounters[0], 3);
    // Past the 32-bit range, so the total must be read as eight bytes.
    EXPECT_EQ(r->roomWinLoss, 123456789012LL);
}

// A record made bad in one field, and the reader that must drop it.
struct BadCase {
    // Becomes the test's name through the function at the end of the table, so it must be unique
    // and made of letters, digits or underscores, as GoogleTest requires.
    const char* name;
    // A copy held by the case. The setters return a reference to the temporary record they were
    // called on, so the bytes have to be copied before that temporary goes.
    RecordBytes bytes;
    // Hides the record type, so that cases for different records fit in one table.
    std::function<bool(net::ByteReader)> reads;
};

// Turns R::read into a plain yes or no, because each record's read returns a different optional
// type.
template <class R>
std::function<bool(net::ByteReader)> reader() {
    return [](net::ByteReader in) { return R::read(in).has_value(); };
}

class BadGameRecord : public testing::TestWithParam<BadCase> {};

// The bytes keep their full size and their id, so a refusal points to the changed field. The tests
// above show that the unchanged records are taken.
TEST_P(BadGameRecord, IsDropped) { EXPECT_FALSE(GetParam().reads(GetParam().bytes.reader())); }

// Many values sit one step past the limit: die 0 and 7 around 1 to 6, wall 73 of 72 tiles, hand
// count 15 of 14. A ting table is a count, 14 discards and 14 entries of 55 bytes, so with its
// count at 20 the last entry starts at 20 + 15 + 13 * 55 = 750. In tingChair, 1 << 20 has a low
// byte of 0, so a reader that looked at that byte alone would wrongly take it as chair 0.
INSTANTIATE_TEST_SUITE_P(
    Table, BadGameRecord,
    testing::Values(
        BadCase{"dealDieZero", base<MSG_S_SendHandCard>().u8(8, 0), reader<MSG_S_SendHandCard>()},
        BadCase{"dealDieSeven", base<MSG_S_SendHandCard>().u8(9, 7), reader<MSG_S_SendHandCard>()},
        BadCase{"dealWallPastTheSet", base<MSG_S_SendHandCard>().u8(10, 73), reader<MSG_S_SendHandCard>()},
        BadCase{"dealTileNotOfTheSet", base<MSG_S_SendHandCard>().u8(24, 0x18), reader<MSG_S_SendHandCard>()},
        BadCase{"dealBankerChairTwo", base<MSG_S_SendHandCard>().i32(25, 2), reader<MSG_S_SendHandCard>()},
        BadCase{"dealSwapCount", base<MSG_S_SendHandCard>().u8(30, 15), reader<MSG_S_SendHandCard>()},
        BadCase{"flowersChairNegative", base<MSG_S_UserBuHua>().i32(8, -1), reader<MSG_S_UserBuHua>()},
        BadCase{"flowersCount", base<MSG_S_UserBuHua>().u8(20, 9), reader<MSG_S_UserBuHua>()},
        BadCase{"flowersLaidOutNow", base<MSG_S_UserBuHua>().u8(21, 9), reader<MSG_S_UserBuHua>()},
        BadCase{"flowersReplacementTile", base<MSG_S_UserBuHua>().u8(37, 0x30), reader<MSG_S_UserBuHua>()},
        BadCase{"startChair", base<MSG_S_GameStart>().i32(8, 2), reader<MSG_S_GameStart>()},
        BadCase{"startGangCount", base<MSG_S_GameStart>().u8(16, 4), reader<MSG_S_GameStart>()},
        BadCase{"startTingCount", base<MSG_S_GameStart>().u8(20, 15), reader<MSG_S_GameStart>()},
        BadCase{"startTingEntryCount", base<MSG_S_GameStart>().u8(20 + 15 + 13 * 55, 10), reader<MSG_S_GameStart>()},
        BadCase{"startTingEntryTile", base<MSG_S_GameStart>().u8(20 + 15 + 1, 0x0A), reader<MSG_S_GameStart>()},
        BadCase{"drawChair", base<MSG_S_SendCard>().i32(39, 5), reader<MSG_S_SendCard>()},
        BadCase{"drawTile", base<MSG_S_SendCard>().u8(38, 0xFF), reader<MSG_S_SendCard>()},
        BadCase{"drawFlowerCount", base<MSG_S_SendCard>().u8(20, 200), reader<MSG_S_SendCard>()},
        BadCase{"claimOperationThree", base<MSG_S_OperateResult>().i32(16, 3), reader<MSG_S_OperateResult>()},
        BadCase{"claimOperationTing", base<MSG_S_OperateResult>().i32(16, 32), reader<MSG_S_OperateResult>()},
        BadCase{"claimOperationPass", base<MSG_S_OperateResult>().i32(16, 0), reader<MSG_S_OperateResult>()},
        BadCase{"claimProvider", base<MSG_S_OperateResult>().i32(12, 2), reader<MSG_S_OperateResult>()},
        BadCase{"claimTile", base<MSG_S_OperateResult>().u8(24, 0x19), reader<MSG_S_OperateResult>()},
        BadCase{"discardNoTile", base<MSG_S_OutCardResult>().u8(8, 0), reader<MSG_S_OutCardResult>()},
        BadCase{"discardActingChairWithOffer", base<MSG_S_OutCardResult>().i32(13, 7).u32(17, 8),
                reader<MSG_S_OutCardResult>()},
        BadCase{"tingWinningCount", base<MSG_S_TingCardResult>().u8(13, 10), reader<MSG_S_TingCardResult>()},
        BadCase{"tingOtherCount", base<MSG_S_TingCardResult>().u8(76, 15), reader<MSG_S_TingCardResult>()},
        BadCase{"tingChair", base<MSG_S_TingCardResult>().i32(8, 1 << 20), reader<MSG_S_TingCardResult>()},
        BadCase{"doubleChair", base<MSG_S_Double>().i32(8, 2), reader<MSG_S_Double>()},
        BadCase{"taskChair", base<MSG_S_TempTaskFinish>().i32(8, 2), reader<MSG_S_TempTaskFinish>()},
        BadCase{"endWinnerTwo", base<MSG_S_GameEnd>().i32(104, 2), reader<MSG_S_GameEnd>()},
        BadCase{"endWinnerMinusTwo", base<MSG_S_GameEnd>().i32(104, -2), reader<MSG_S_GameEnd>()},
        BadCase{"endHandCount", wonHand().u8(117, 15), reader<MSG_S_GameEnd>()},
        BadCase{"endOtherHandCount", wonHand().u8(241, 15), reader<MSG_S_GameEnd>()},
        BadCase{"endFlowerCount", wonHand().u8(132, 9), reader<MSG_S_GameEnd>()},
        BadCase{"endPatternCount", wonHand().u8(136, 60), reader<MSG_S_GameEnd>()},
        BadCase{"endPatternIndex", wonHand().u8(138, 59), reader<MSG_S_GameEnd>()},
        BadCase{"endMeldCount", wonHand().u8(196, 5), reader<MSG_S_GameEnd>()},
        BadCase{"endOtherMeldCount", wonHand().u8(256, 5), reader<MSG_S_GameEnd>()},
        BadCase{"endMeldKind", wonHand().u8(197, 3), reader<MSG_S_GameEnd>()},
        BadCase{"endMeldTile", wonHand().u8(202, 0x29), reader<MSG_S_GameEnd>()},
        BadCase{"endWinningTile", wonHand().u8(116, 0x10), reader<MSG_S_GameEnd>()},
        BadCase{"selectIndex", base<MSG_S_SelCardResult>().u8(8, 14), reader<MSG_S_SelCardResult>()},
        BadCase{"xRayCount", base<MSG_S_DJ_TouShi>().u8(13, 15), reader<MSG_S_DJ_TouShi>()},
        BadCase{"xRayWinningCount", base<MSG_S_DJ_TouShi>().u8(28, 10), reader<MSG_S_DJ_TouShi>()},
        BadCase{"countingChair", base<MSG_S_DJ_SuanPai>().i32(8, -1), reader<MSG_S_DJ_SuanPai>()},
        BadCase{"eavesdropCount", base<MSG_S_DJ_QieTing>().u8(13, 10), reader<MSG_S_DJ_QieTing>()},
        BadCase{"blockChair", base<MSG_S_DJ_ZheDang>().u8(8, 2), reader<MSG_S_DJ_ZheDang>()},
        BadCase{"blockCovered", base<MSG_S_DJ_ZheDang>().u8(10, 15), reader<MSG_S_DJ_ZheDang>()},
        BadCase{"snapshotBanker", runningHand().i32(12, 2), reader<MSG_GS_PLAY>()},
        BadCase{"snapshotCurrentChair", runningHand().i32(305, -1), reader<MSG_GS_PLAY>()},
        BadCase{"snapshotLastDiscardChair", runningHand().i32(309, 9), reader<MSG_GS_PLAY>()},
        BadCase{"snapshotHandCount", runningHand().u8(28, 15), reader<MSG_GS_PLAY>()},
        BadCase{"snapshotFlowerCount", runningHand().u8(58, 9), reader<MSG_GS_PLAY>()},
        BadCase{"snapshotDiscardCount", runningHand().u8(77, 31), reader<MSG_GS_PLAY>()},
        BadCase{"snapshotDiscardTile", runningHand().u8(80, 0x1F), reader<MSG_GS_PLAY>()},
        BadCase{"snapshotMeldCount", runningHand().u8(198, 5), reader<MSG_GS_PLAY>()},
        BadCase{"snapshotMeldKind", runningHand().u8(200, 9), reader<MSG_GS_PLAY>()},
        BadCase{"snapshotWallCount", runningHand().u8(57, 80), reader<MSG_GS_PLAY>()},
        BadCase{"snapshotGangCount", runningHand().u8(325, 4), reader<MSG_GS_PLAY>()},
        BadCase{"snapshotTingCount", runningHand().u8(329, 15), reader<MSG_GS_PLAY>()},
        BadCase{"snapshotWinningCount", runningHand().u8(1114, 10), reader<MSG_GS_PLAY>()}),
    [](const testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

// The other side of the table above: slots beyond a count may hold leftovers, and a check that
// walked the whole array would drop good records. The won hand counts two patterns, at bytes 137
// and 138, so the 77 at byte 139 is outside them.
TEST(GameRecordChecks, LookOnlyAtTheCountedEntries) {
    // A pattern index past the count, and a meld slot past the meld count, are not read and do not drop the record.
    EXPECT_TRUE(MSG_S_GameEnd::read(wonHand().u8(139, 77).reader()));
    // Melds are 11 bytes each from byte 197, so this is the kind of the second slot while the
    // count is 1. The same 3 at byte 197 drops the record in endMeldKind.
    EXPECT_TRUE(MSG_S_GameEnd::read(wonHand().u8(197 + 11, 3).reader()));
    // The acting chair of a discard nobody may claim is not read.
    EXPECT_TRUE(MSG_S_OutCardResult::read(base<MSG_S_OutCardResult>().i32(13, -1).reader()));
}

} // namespace
} // namespace hall::mahjong
