// The dice table's records: laid out by hand from their field tables, read at their offsets and written back to the
// same bytes; a payload one byte short gives no record; a bad area gives none; dice that are not faces are not shown.
#include <gtest/gtest.h>

#include <functional>

#include "dice/protocol/MessageIds.h"
#include "dice/protocol/Records.h"
#include "table_bets_protocol/RecordCases.h"

namespace hall::dice {
namespace {

using namespace bets::test;

// A player at `at`: id, nickname, gender, face, tag at 41, VIP level, gems, gold.
RecordBytes& user(RecordBytes& b, std::size_t at, std::int32_t id, std::int64_t gold) {
    // Offsets count from `at`. The name has the 32 bytes up to 36, and bytes 46 to 49 stay
    // unwritten between the VIP level and the gems. Gold ends at 62, while the lists below step 70
    // bytes from player to player, so the tail of an entry is left as it was.
    return b.i32(at, id)
        .text(at + 4, "玩家" + std::to_string(id))
        .u8(at + 36, 1)
        .i32(at + 37, 3)
        .u8(at + 41, 5)
        .i32(at + 42, 6)
        .i32(at + 50, 9)
        .i64(at + 54, gold);
}

// Compares with the constants that user() writes, so change the two together. 3, 5, 6 and 9 differ
// from each other, which shows a field read at a neighbour's offset. The gender byte is written
// but not compared here.
void expectUser(const BZWUserData& u, std::int32_t id, std::int64_t gold) {
    EXPECT_EQ(u.userId, id);
    EXPECT_EQ(u.nickname, "玩家" + std::to_string(id));
    EXPECT_EQ(u.faceId, 3);
    EXPECT_EQ(u.tag, 5);
    EXPECT_EQ(u.vipLevel, 6);
    EXPECT_EQ(u.gems, 9);
    EXPECT_EQ(u.gold, gold);
}

// Lays out a 520-byte reveal: three leading integers, the banker at 12, the big winner at 82, the
// dice from 152, then the arrays for the areas. The dice are written unchecked as full 32-bit
// values, so a test can put in numbers that no die shows.
RecordBytes kaiPai(std::int32_t d0, std::int32_t d1, std::int32_t d2) {
    RecordBytes b(520);
    b.i32(0, 2).i32(4, 12).i32(8, 11);
    user(b, 12, 5001, 8'000'000'000LL);
    user(b, 82, 6001, 3'500'000'000LL);
    b.i32(152, d0).i32(156, d1).i32(160, d2);
    for (std::size_t a = 0; a < kAreas; ++a) {
        // Three arrays lie back to back, each for 17 areas: bets from 164 to 232, nets from 232 to
        // 300 and totals from 300 to 436. Area 16 gets the bet 170, the net 20 because 16 is even,
        // and the total 6,000,000,016, which needs 64 bits.
        b.u32(164 + 4 * a, 10 * (a + 1)).i32(232 + 4 * a, a % 2 ? -10 : 20).i64(300 + 8 * a, 6'000'000'000LL + a);
    }
    return b.i32(504, 99).i32(512, -700).i32(516, 1);
}

RecordBytes xzData() {
    // The 17 totals from 154 take 136 bytes and end exactly at 290, so this size depends on the
    // number of areas.
    RecordBytes b(290);
    b.i32(0, 1).i32(4, 20).i32(8, 20);
    user(b, 12, 5001, 9);
    for (std::size_t a = 0; a < kAreas; ++a) b.i64(154 + 8 * a, 3'000'000'000LL * (a + 1));
    return b;
}

// Eight seats of 17 four-byte bets make 8 * 68 = 544 bytes, by seat first and area second. Each
// value is 100 * seat + area, so 216 can come from seat 2, area 16 alone.
RecordBytes chairBets() {
    RecordBytes b(544);
    for (std::size_t s = 0; s < kSeats; ++s)
        for (std::size_t a = 0; a < kAreas; ++a) b.i32(68 * s + 4 * a, static_cast<std::int32_t>(100 * s + a));
    return b;
}

// The fields are packed without alignment: the i32 after the byte at 40 starts at 41. The order
// also differs from user(), with the VIP level last, at 58, so that helper can't fill this record.
RecordBytes gameInfo() {
    return RecordBytes(62)
        .i32(0, 7001)
        .i32(4, 44)
        .text(8, "自己")
        .u8(40, 1)
        .i32(41, 5)
        .u8(45, 2)
        .i32(46, 12)
        .i64(50, 8'000'000'000LL)
        .i32(58, 3);
}

RecordBytes waitData() {
    RecordBytes b(78);
    b.i32(0, 2).i32(4, 6);
    return user(b, 8, 42, 10);
}

INSTANTIATE_TEST_SUITE_P(
    Dice, BetFixedRecords,
    testing::Values(
        fixed<MSG_SC_YBao_UserGameInfo>("userGameInfo", gameInfo(),
                                        [](const auto& r) {
                                            EXPECT_EQ(r.userId, 7001);
                                            EXPECT_EQ(r.extra, 44);
                                            EXPECT_EQ(r.nickname, "自己");
                                            EXPECT_EQ(r.faceId, 5);
                                            EXPECT_EQ(r.tag, 2);
                                            EXPECT_EQ(r.gems, 12);
                                            EXPECT_EQ(r.gold, 8'000'000'000LL);
                                            EXPECT_EQ(r.vipLevel, 3);
                                        }),
        fixed<MSG_GC_YBao_GameRoomOtherCfg>(
            "roomConfig",
            RecordBytes(85).i32(57, 500).i32(61, 9000).u8(66, 1).u8(68, 1).u32(69, 1).u32(73, 0).u32(77, 2).i32(81,
                                                                                                                5000),
            [](const auto& r) {
                EXPECT_EQ(r.chat.redPacketGold, 500);
                EXPECT_EQ(r.chat.redPacketMinGold, 9000);
                EXPECT_EQ(r.chat.speakerMode, 1);
                EXPECT_EQ(r.chat.bubbleMode, 1);
                EXPECT_EQ(r.bankerLossVoiceChance, 1u);
                EXPECT_EQ(r.redPacketVoiceChance, 2u);
                EXPECT_EQ(r.bigWinnerVoiceMinWin, 5000);
            }),
        fixed<MSG_SC_YBao_Limits>("limits", RecordBytes(16).i32(0, 500).u32(4, 3'000'000'000u).u32(8, 10).i32(12, 4),
                                  [](const auto& r) {
                                      EXPECT_EQ(r.betCap, 3'000'000'000u);
                                      EXPECT_EQ(r.coverDivisor, 4);
                                  }),
        fixed<MSG_SC_YBao_XZData>("betting", xzData(),
                                  [](const auto& r) {
                                      EXPECT_EQ(r.stage, MSG_SC_YBao_XZData::kBettingStage);
                                      EXPECT_EQ(r.leftSeconds, 20);
                                      expectUser(r.banker, 5001, 9);
                                      EXPECT_EQ(r.areaTotals[16], 51'000'000'000LL);
                                  }),
        fixed<MSG_SC_YBao_ChairXZGold>("seatBets", chairBets(),
                                       [](const auto& r) {
                                           EXPECT_EQ(r.bets[2][16], 216);
                                           EXPECT_EQ(r.bets[7][3], 703);
                                       }),
        fixed<MSG_SC_YBao_KPData>("reveal", kaiPai(1, 6, 3),
                                  [](const auto& r) {
                                      EXPECT_EQ(r.stage, MSG_SC_YBao_KPData::kRevealStage);
                                      expectUser(r.banker, 5001, 8'000'000'000LL);
                                      expectUser(r.bigWinner, 6001, 3'500'000'000LL);
                                      EXPECT_EQ(r.roll(), (Roll{1, 6, 3}));
                                      EXPECT_EQ(r.myBets[16], 170u);
                                      EXPECT_EQ(r.myNet[1], -10);
                                      EXPECT_EQ(r.areaTotals[16], 6'000'000'016LL);
                                      EXPECT_EQ(r.myTotal, 99);
                                      EXPECT_EQ(r.bankerResult, -700);
                                      EXPECT_EQ(r.bankerTakesAll, 1);
                                  }),
        fixed<MSG_SC_YBao_WaitData>("wait", waitData(),
                                    [](const auto& r) {
                                        EXPECT_EQ(r.seconds, 6);
                                        expectUser(r.banker, 42, 10);
                                    }),
        fixed<MSG_SC_YBao_PushDataMsg>("pushData", RecordBytes(136).i64(128, -1).i64(0, 7),
                                       [](const auto& r) {
                                           EXPECT_EQ(r.totals[0], 7);
                                           EXPECT_EQ(r.totals[16], -1);
                                       }),
        fixed<MSG_SC_YBao_UserXZResult>("betResult", RecordBytes(13).u8(0, 16).i32(5, 6001).u32(9, 4'000'000'000u),
                                        [](const auto& r) {
                                            EXPECT_EQ(r.area, 16);
                                            EXPECT_EQ(r.userId, 6001);
                                            EXPECT_EQ(r.amount, 4'000'000'000u);
                                        })),
    caseName<RecordCase>);

TEST(DiceRecords, AnAreaAbove16GivesNoBet) {
    // The payload has its full 13 bytes, so the area number alone is the reason for the refusal.
    // Areas run from 0 to 16.
    EXPECT_FALSE(MSG_SC_YBao_UserXZResult::read(RecordBytes(13).u8(0, 17).span()));
}

// The reveal still reads (its totals and results settle the round) but a die outside 1 to 6 shows no roll.
TEST(DiceRecords, TheRollIsShownOnlyWhenEveryDieIsAFace) {
    struct Case {
        std::array<std::int32_t, 3> dice;
        bool shown;
    };
    // Both ends of the range pass; then one bad die stands in each position in turn. 256 + 3 has 3
    // in its low byte, so a range check made after narrowing to a byte would take the last case
    // for 1, 2, 3.
    for (Case c : {Case{{1, 1, 1}, true},
                   {{6, 6, 6}, true},
                   {{0, 3, 4}, false},
                   {{3, 7, 4}, false},
                   {{2, 5, -1}, false},
                   {{1, 2, 256 + 3}, false}}) {
        auto r = MSG_SC_YBao_KPData::read(kaiPai(c.dice[0], c.dice[1], c.dice[2]).span());
        // The record has to be there even for bad dice, where roll() alone comes back empty.
        // ASSERT is needed because r is dereferenced next.
        ASSERT_TRUE(r);
        EXPECT_EQ(r->roll().has_value(), c.shown) << c.dice[0] << c.dice[1] << c.dice[2];
    }
}

TEST(DiceHistory, KeepsTheRollsOfFacesOldestFirst) {
    RecordBytes b(90);
    b.u8(0, 1).u8(1, 2).u8(2, 3);    // a roll
    b.u8(3, 0).u8(4, 2).u8(5, 3);    // empty
    b.u8(6, 7).u8(7, 2).u8(8, 3);    // not a roll of dice
    b.u8(87, 6).u8(88, 6).u8(89, 5); // the newest
    EXPECT_EQ(MSG_SC_YBao_History::read(b.span()), (std::vector<Roll>{{1, 2, 3}, {6, 6, 5}}));
    // A full payload without rolls gives an empty list, while one of 89 bytes gives no list at
    // all, so a caller can tell the two apart.
    EXPECT_EQ(MSG_SC_YBao_History::read(RecordBytes(90).span()), std::vector<Roll>{});
    EXPECT_FALSE(MSG_SC_YBao_History::read(RecordBytes(89).span()));
    // The payload has room for 30 rolls of three bytes, so of these 31 the oldest, 1 1 1, is
    // dropped and the newer ones come back.
    std::vector<Roll> many(31, Roll{2, 2, 2});
    many.front() = {1, 1, 1};
    EXPECT_EQ(MSG_SC_YBao_History::read(MSG_SC_YBao_History::write(many)), std::vector<Roll>(30, Roll{2, 2, 2}));
}

TEST(DiceChipConfig, ReadsChipsWithinTheirFieldAndSeventeenMultipliers) {
    // Eighteen numbers for 17 areas: the closing 99 has to be dropped for the list to equal the
    // default one.
    std::string multipliers = "[2,35,2,60,30,17,12,8,7,6,6,7,8,12,17,30,60,99]";
    RecordBytes b = RecordBytes(128 + multipliers.size() + 1).text(0, "[0,100,-3,1000,50000]").text(128, multipliers);
    auto r = MSG_SC_YBao_ChipConfig::read(b.span());
    ASSERT_TRUE(r);
    // 0 and -3 are no chips: numbers that aren't positive are left out, and the others keep their
    // order.
    EXPECT_EQ(r->chips, (std::vector<std::int64_t>{100, 1000, 50000}));
    EXPECT_EQ(r->multipliers, parseMultipliers(kDefaultMultipliers));
    ASSERT_EQ(r->multipliers.size(), kAreas);
    auto again = MSG_SC_YBao_ChipConfig::read(r->write());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->chips, r->chips);
    EXPECT_EQ(again->multipliers, r->multipliers);
    // A chip text without its NUL is read only within its 128 bytes.
    RecordBytes unterminated = RecordBytes(132).fill(0, 128, '9').text(128, "[3]");
    auto cut = MSG_SC_YBao_ChipConfig::read(unterminated.span());
    ASSERT_TRUE(cut);
    // The field holds 128 nines and no NUL, and reading on would run into the multipliers' text.
    // What is inside the field is no chip list, so no chips come out, yet the record is still
    // given. A short multiplier list is accepted as it is.
    EXPECT_TRUE(cut->chips.empty());
    EXPECT_EQ(cut->multipliers, std::vector<std::int32_t>{3});
    EXPECT_FALSE(MSG_SC_YBao_ChipConfig::read(RecordBytes(127).span()));
}

TEST(DiceUserList, CutsIntoWhole70ByteEntriesWithTheTagAt41) {
    // 215 bytes are three entries of 70 and five bytes over. Those are ignored, and writing the
    // list gives 210 bytes.
    RecordBytes b(215);
    user(b, 0, 101, 1);
    user(b, 70, 102, 2);
    user(b, 140, 103, 3);
    auto users = readUserList(b.span());
    ASSERT_EQ(users.size(), 3u);
    expectUser(users[2], 103, 3);
    EXPECT_EQ(writeUserList(users), b.cut(210).bytes());
}

TEST(DiceMessageIds, AreTheWheelsPlus1000AndTheirOwnRepeatBets) {
    using bets::BetRole;
    // The role is the name shared between tables and the id is this table's own number: Opening
    // leads to 3110.
    EXPECT_EQ(idTable().idOf(BetRole::Opening), Msg::kKaiPai);
    EXPECT_EQ(Msg::kKaiPai, 3110u);
    EXPECT_EQ(idTable().idOf(BetRole::SendRepeatBets), Msg::kXZGold);
    EXPECT_EQ(idTable().idOf(BetRole::SendLogin), Msg::kLogin);
    EXPECT_EQ(idTable().idOf(BetRole::QuickBuyFailed), 3502u);
    EXPECT_EQ(idTable().idOf(BetRole::Heart), 100u);
}

} // namespace
} // namespace hall::dice
