// The wheel table's records: each laid out by hand from its field table, read at its offsets and written back to the
// same bytes; a payload one byte short gives no record and a longer one reads; a bad area or win slot gives none.
#include <gtest/gtest.h>

#include <functional>

#include "table_bets_protocol/RecordCases.h"
#include "wheel/protocol/MessageIds.h"
#include "wheel/protocol/Records.h"

namespace hall::wheel {
namespace {

using namespace bets::test;

// A player at `at`: id, nickname, gender, face, VIP level, gems, gold, tag at 62.
RecordBytes& user(RecordBytes& b, std::size_t at, std::int32_t id, std::int64_t gold) {
    // Sets 63 of an entry's 70 bytes; 41, 46 to 49 and 63 to 69 stay zero. It returns the same
    // buffer, so a caller can add fields or return it directly.
    return b.i32(at, id)
        .text(at + 4, "玩家" + std::to_string(id))
        .u8(at + 36, 1)
        .i32(at + 37, 3)
        .i32(at + 42, 6)
        .i32(at + 50, 9)
        .i64(at + 54, gold)
        .u8(at + 62, 4);
}

// Mirrors the constants that user() writes, so the two must change together. The nickname is built
// from the id, which exposes a record that mixes up two players.
void expectUser(const BZBMUserData& u, std::int32_t id, std::int64_t gold) {
    EXPECT_EQ(u.userId, id);
    EXPECT_EQ(u.nickname, "玩家" + std::to_string(id));
    EXPECT_EQ(u.gender, 1);
    EXPECT_EQ(u.faceId, 3);
    EXPECT_EQ(u.vipLevel, 6);
    EXPECT_EQ(u.gems, 9);
    EXPECT_EQ(u.gold, gold);
    EXPECT_EQ(u.tag, 4);
}

// The win slot is a parameter so that the range test can reuse a record that is otherwise good.
RecordBytes kaiPai(std::int32_t winSlot) {
    RecordBytes b(388);
    b.i32(0, 3).i32(4, 20).i32(8, 18).i32(12, winSlot);
    // Two players 70 bytes apart, at 16 and 86, the second ending where the bets begin at 156. The
    // banker's gold does not fit in 32 bits, so a reader that cuts it short fails.
    user(b, 16, 5001, 7'000'000'000LL);
    user(b, 86, 6001, 300);
    // Three blocks of eleven areas each: bets at 156, win or loss at 200 and totals at 244. For
    // area 1 that writes 200 at 160, -50 at 204 and 4,000,000,001 at 252. Odd areas lose and even
    // ones win, so neighbours differ in sign.
    for (std::size_t a = 0; a < kAreas; ++a) {
        b.u32(156 + 4 * a, 100 * (a + 1)).i32(200 + 4 * a, a % 2 ? -50 : 70).i64(244 + 8 * a, 4'000'000'000LL + a);
    }
    // Negative, so the settlement must be read as signed. The gap from 332 to 375 stays zero.
    return b.i32(376, -1234);
}

// The player fills 12 to 81 and the totals start only at 130, leaving a gap of zeros. Eleven int64
// totals then end exactly at the length: 130 + 88 = 218.
RecordBytes xzData() {
    RecordBytes b(218);
    b.i32(0, 2).i32(4, 15).i32(8, 15);
    user(b, 12, 5001, 9'000'000'000LL);
    for (std::size_t a = 0; a < kAreas; ++a) b.i64(130 + 8 * a, 5'000'000'000LL * (a + 1));
    return b;
}

// The amount of 3,000,000,000 is above the largest int32, so it comes out right only when read as
// unsigned. The area is a parameter for the range test.
RecordBytes xzResult(std::uint8_t area) {
    return RecordBytes(153).u8(0, area).i32(5, 6001).u32(9, 3'000'000'000u).i64(145, 12'000'000'000LL);
}

// One int32 for each seat and area, seat by seat: 8 seats of 11 areas are 352 bytes.
RecordBytes chairBets() {
    RecordBytes b(352);
    // The value spells out its own place: seat 3, area 7 lies at 4 * (33 + 7) = 160 and holds 307.
    // A reader that swapped seats and areas would find another number there.
    for (std::size_t s = 0; s < kSeats; ++s)
        for (std::size_t a = 0; a < kAreas; ++a) b.i32(4 * (11 * s + a), static_cast<std::int32_t>(100 * s + a));
    return b;
}

// The one player entry runs from 8 to the end of the record: 8 + 70 = 78.
RecordBytes waitData() {
    RecordBytes b(78);
    b.i32(0, 2).i32(4, 5);
    return user(b, 8, 42, 1'000'000);
}

// The own player's record is not laid out like user(): the nickname starts at 8 and not 4, and the
// VIP level follows the gold instead of preceding the gems.
RecordBytes gameInfo() {
    return RecordBytes(63)
        .i32(0, 7001)
        .text(8, "自己")
        .u8(40, 1)
        .i32(41, 5)
        .i32(46, 12)
        .i64(50, 8'000'000'000LL)
        .i32(58, 3)
        .u8(62, 5);
}

// Each entry pairs a record laid out by hand with checks on what was read from it. The lambdas
// take `const auto&` because each record is a type of its own, named only in the template
// argument.
INSTANTIATE_TEST_SUITE_P(
    Wheel, BetFixedRecords,
    testing::Values(
        fixed<MSG_SC_BZBM_UserGameInfo>("userGameInfo", gameInfo(),
                                        [](const auto& r) {
                                            EXPECT_EQ(r.userId, 7001);
                                            EXPECT_EQ(r.nickname, "自己");
                                            EXPECT_EQ(r.gender, 1);
                                            EXPECT_EQ(r.faceId, 5);
                                            EXPECT_EQ(r.gems, 12);
                                            EXPECT_EQ(r.gold, 8'000'000'000LL);
                                            EXPECT_EQ(r.vipLevel, 3);
                                            EXPECT_EQ(r.tag, 5);
                                        }),
        fixed<MSG_GC_BZBM_GameRoomOtherCfg>("roomConfig",
                                            RecordBytes(69).i32(57, 500).i32(61, 90000).u8(66, 2).u8(67, 1).u8(68, 1),
                                            [](const auto& r) {
                                                // Only the fields from 57 on are given values; the
                                                // bytes before them stay zero.
                                                EXPECT_EQ(r.redPacketGold, 500);
                                                EXPECT_EQ(r.redPacketMinGold, 90000);
                                                EXPECT_EQ(r.speakerMode, 2);
                                                EXPECT_EQ(r.voiceToSpeaker, 1);
                                                EXPECT_EQ(r.bubbleMode, 1);
                                            }),
        fixed<MSG_SC_BZBM_GameCf1>("limits", RecordBytes(16).i32(0, 1'000'000).u32(4, 3'000'000'000u).u32(8, 50),
                                   [](const auto& r) {
                                       EXPECT_EQ(r.bankerMinGold, 1'000'000);
                                       // Above the int32 range, unlike the two limits around it,
                                       // so this field must be unsigned.
                                       EXPECT_EQ(r.betCap, 3'000'000'000u);
                                       EXPECT_EQ(r.betMinGold, 50u);
                                   }),
        fixed<MSG_SC_BZBM_XZData>("betting", xzData(),
                                  [](const auto& r) {
                                      EXPECT_EQ(r.totalSeconds, 15);
                                      EXPECT_EQ(r.leftSeconds, 15);
                                      expectUser(r.banker, 5001, 9'000'000'000LL);
                                      // The last area: 5,000,000,000 * 11, read from offset 210.
                                      EXPECT_EQ(r.areaTotals[10], 55'000'000'000LL);
                                  }),
        fixed<MSG_SC_BZBM_ChairXZGold>("seatBets", chairBets(),
                                       [](const auto& r) {
                                           // First, middle and last cell: the corners catch a
                                           // wrong start or row length, the middle one a swap of
                                           // the two indices.
                                           EXPECT_EQ(r.bets[0][0], 0);
                                           EXPECT_EQ(r.bets[3][7], 307);
                                           EXPECT_EQ(r.bets[7][10], 710);
                                       }),
        fixed<MSG_SC_BZBM_KPData>("reveal", kaiPai(27),
                                  [](const auto& r) {
                                      // 27 is the highest slot that is accepted; the range test
                                      // below shows 28 refused.
                                      EXPECT_EQ(r.winSlot, 27);
                                      EXPECT_EQ(r.leftSeconds, 18);
                                      expectUser(r.banker, 5001, 7'000'000'000LL);
                                      expectUser(r.bigWinner, 6001, 300);
                                      // The last area's bet, 100 * (10 + 1).
                                      EXPECT_EQ(r.myBets[10], 1100u);
                                      // Areas 1 and 2 are neighbours with opposite signs, so a
                                      // shift by one entry or a lost sign shows here.
                                      EXPECT_EQ(r.myWinLoss[1], -50);
                                      EXPECT_EQ(r.myWinLoss[2], 70);
                                      EXPECT_EQ(r.areaTotals[4], 4'000'000'004LL);
                                      EXPECT_EQ(r.mySettlement, -1234);
                                  }),
        fixed<MSG_SC_BZBM_WaitData>("wait", waitData(),
                                    [](const auto& r) {
                                        EXPECT_EQ(r.state, MSG_SC_BZBM_WaitData::kCountdown);
                                        EXPECT_EQ(r.seconds, 5);
                                        expectUser(r.banker, 42, 1'000'000);
                                    }),
        fixed<MSG_SC_BZBM_PushDataMsg>("pushData", RecordBytes(88).i64(0, 1).i64(80, 9'000'000'000LL),
                                       [](const auto& r) {
                                           EXPECT_EQ(r.totals[0], 1);
                                           // The eleventh total at offset 80 fills the last eight
                                           // of the 88 bytes.
                                           EXPECT_EQ(r.totals[10], 9'000'000'000LL);
                                       }),
        fixed<MSG_SC_BZBM_UserXZResult>("betResult", xzResult(10),
                                        [](const auto& r) {
                                            // The last valid area; 11 is refused below.
                                            EXPECT_EQ(r.area, 10);
                                            EXPECT_EQ(r.userId, 6001);
                                            EXPECT_EQ(r.amount, 3'000'000'000u);
                                            EXPECT_EQ(r.gold, 12'000'000'000LL);
                                        }),
        fixed<MSG_SC_BZBM_GoldGemChange>("gemGold", RecordBytes(16).i32(0, 7001).i32(4, 3).i64(8, -5),
                                         [](const auto& r) {
                                             EXPECT_EQ(r.userId, 7001);
                                             EXPECT_EQ(r.gems, 3);
                                             // A small negative number in a 64-bit field: reading
                                             // only the low half as unsigned would give a large
                                             // positive one.
                                             EXPECT_EQ(r.gold, -5);
                                         }),
        fixed<MSG_SC_BZBM_SZResult>("queueAnswer", RecordBytes(6).i32(0, 7001).u8(4, 1).u8(5, 3),
                                    [](const auto& r) {
                                        EXPECT_EQ(r.kind, 1);
                                        EXPECT_EQ(r.detail, 3);
                                    }),
        fixed<MSG_SC_BZBM_VoiceMsg>("voice",
                                    RecordBytes(1075)
                                        .i32(2, 6001)
                                        .text(10, "阿明")
                                        .u8(42, 1)
                                        .i32(43, 4)
                                        .i32(47, 2)
                                        .text(51, "http://a/b.amr&你好&42"),
                                    [](const auto& r) {
                                        EXPECT_EQ(r.userId, 6001);
                                        EXPECT_EQ(r.nickname, "阿明");
                                        EXPECT_EQ(r.faceId, 4);
                                        EXPECT_EQ(r.vipLevel, 2);
                                        // The text comes out whole, with its `&` separators;
                                        // splitting it is not the record's work. Its field runs
                                        // from 51 to the end, 1024 bytes.
                                        EXPECT_EQ(r.text, "http://a/b.amr&你好&42");
                                    }),
        fixed<MSG_SC_BZBM_FHBSucc>("redPacket",
                                   RecordBytes(168).i32(0, 6001).i32(8, 250).text(12, "恭喜发财").text(140, "阿明"),
                                   [](const auto& r) {
                                       EXPECT_EQ(r.userId, 6001);
                                       EXPECT_EQ(r.gold, 250);
                                       // The notice has the 128 bytes from 12 to 139, and the
                                       // nickname the last 28.
                                       EXPECT_EQ(r.notice, "恭喜发财");
                                       EXPECT_EQ(r.nickname, "阿明");
                                   }),
        fixed<MSG_SC_BZBM_LoginFinish>("loginFinish", RecordBytes(4).i32(0, 9),
                                       [](const auto& r) { EXPECT_EQ(r.value, 9); }),
        fixed<MSG_SC_BZBM_FHBFail>("redPacketRefused", RecordBytes(5).u8(4, 3),
                                   [](const auto& r) { EXPECT_EQ(r.value, 3); })),
    caseName<RecordCase>);

// Values out of range give no record, so the table keeps what it had.
TEST(WheelRecords, OutOfRangeValuesGiveNoRecord) {
    // -1 and 28 lie just outside the 28 slots numbered 0 to 27, so an error of one at either end
    // is caught.
    for (std::int32_t slot : {-1, 28, 1000}) EXPECT_FALSE(MSG_SC_BZBM_KPData::read(kaiPai(slot).span())) << slot;
    // The same record with a slot in range does read, which shows that the slot alone caused the
    // refusals.
    EXPECT_TRUE(MSG_SC_BZBM_KPData::read(kaiPai(0).span()));
    EXPECT_FALSE(MSG_SC_BZBM_UserXZResult::read(xzResult(11).span()));
    // 255 is -1 when taken as a signed byte, so a check of the upper bound alone on a signed value
    // would let it through.
    EXPECT_FALSE(MSG_SC_BZBM_UserXZResult::read(xzResult(255).span()));
    // Here the byte at 4 is the kind: 3 is refused, while the table above reads a record with 1.
    EXPECT_FALSE(MSG_SC_BZBM_SZResult::read(RecordBytes(6).u8(4, 3).span()));
}

// Slots have 256 bytes and chips 128, while the multipliers run to the end of the payload. The
// extra byte is their closing NUL, so "[7]" gives 384 + 3 + 1 = 388 bytes.
RecordBytes carConfig(std::string_view slots, std::string_view chips, std::string_view multipliers) {
    return RecordBytes(384 + multipliers.size() + 1).text(0, slots).text(256, chips).text(384, multipliers);
}

// 28 entries, one for each slot: 1 to 10 twice, then 1 to 8. Index 9 therefore holds 10 and index
// 27 holds 8.
constexpr std::string_view kRing = "[1,2,3,4,5,6,7,8,9,10,1,2,3,4,5,6,7,8,9,10,1,2,3,4,5,6,7,8]";

TEST(WheelCarConfig, ReadsTheRingChipsAndMultipliers) {
    // Twelve multipliers go in for eleven areas, so the closing 99 must be dropped. The last chip
    // value needs 64 bits.
    auto r = MSG_SC_BZBM_CarConfig::read(
        carConfig(kRing, "[100,1000,10000,100000,5000000000]", "[40,30,20,10,5,5,5,5,3,3,3,99]").span());
    ASSERT_TRUE(r);
    // An ASSERT, because the next lines index up to 27.
    ASSERT_EQ(r->slots.size(), kSlots);
    EXPECT_EQ(r->slots[9], 10);
    EXPECT_EQ(r->slots[27], 8);
    EXPECT_EQ(r->chips, (std::vector<std::int64_t>{100, 1000, 10000, 100000, 5'000'000'000LL}));
    EXPECT_EQ(r->multipliers, (std::vector<std::int32_t>{40, 30, 20, 10, 5, 5, 5, 5, 3, 3, 3}));
    // Written and read once more, then compared by value and not by bytes: the dropped twelfth
    // multiplier is missing from the new text.
    auto again = MSG_SC_BZBM_CarConfig::read(r->write());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->slots, r->slots);
    EXPECT_EQ(again->chips, r->chips);
    EXPECT_EQ(again->multipliers, r->multipliers);
}

TEST(WheelCarConfig, BadPartsAreLeftEmptyOrDropped) {
    // A ring of 27 entries builds nothing; chip values of 0 or less are dropped; a text that does not parse is empty.
    auto r = MSG_SC_BZBM_CarConfig::read(
        carConfig("[1,2,3,4,5,6,7,8,9,10,1,2,3,4,5,6,7,8,9,10,1,2,3,4,5,6,7]", "[0,-5,100,500]", "[1,2,").span());
    // Bad texts do not cost the whole record: each field is judged by itself, and only a payload
    // that is too short gives none.
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->slots.empty());
    EXPECT_EQ(r->chips, (std::vector<std::int64_t>{100, 500}));
    EXPECT_TRUE(r->multipliers.empty());
    // A chip text that fills its field without a NUL is read only within the field, not into the multipliers.
    RecordBytes b = carConfig(kRing, "", "[7]");
    // 128 digits fill 256 to 383, so the next byte is already the "[" of the multipliers. A reader
    // that looked for a NUL would run on into them.
    b.fill(256, 128, '1');
    auto unterminated = MSG_SC_BZBM_CarConfig::read(b.span());
    ASSERT_TRUE(unterminated);
    EXPECT_TRUE(unterminated->chips.empty());
    // The full neighbour does no harm: the multipliers still start at 384 and read as usual.
    EXPECT_EQ(unterminated->multipliers, std::vector<std::int32_t>{7});
    // Shorter than the three fields: no record.
    EXPECT_FALSE(MSG_SC_BZBM_CarConfig::read(RecordBytes(383).text(0, kRing).span()));
}

TEST(WheelHistory, KeepsTheNonEmptyEntriesOldestFirst) {
    // Ten zero bytes are a valid history with nothing in it, which is not the same as the missing
    // record that nine bytes give.
    EXPECT_EQ(MSG_SC_BZBM_History::read(RecordBytes(10).span()), std::vector<std::uint8_t>{});
    EXPECT_EQ(MSG_SC_BZBM_History::read(RecordBytes(10).u8(0, 3).u8(1, 9).u8(2, 1).span()),
              (std::vector<std::uint8_t>{3, 9, 1}));
    EXPECT_FALSE(MSG_SC_BZBM_History::read(RecordBytes(9).span()));
    // One more than the ten that fit. Writing drops the oldest, the leading 1, and the entries
    // left keep their order.
    std::vector<std::uint8_t> eleven{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1};
    EXPECT_EQ(MSG_SC_BZBM_History::read(MSG_SC_BZBM_History::write(eleven)),
              (std::vector<std::uint8_t>{2, 3, 4, 5, 6, 7, 8, 9, 10, 1}));
}

TEST(WheelUserList, CutsIntoWhole70ByteEntries) {
    // Two entries of 70 bytes and 10 bytes over.
    RecordBytes b(150);
    user(b, 0, 101, 5);
    user(b, 70, 102, 6);
    // Puts an id into the leftover bytes, so a reader that took the cut-off entry would show a
    // third player.
    b.i32(140, 103);
    auto users = readUserList(b.span());
    ASSERT_EQ(users.size(), 2u);
    expectUser(users[0], 101, 5);
    expectUser(users[1], 102, 6);
    // Writing gives back just the two whole entries, 140 bytes; the remainder is not kept.
    EXPECT_EQ(writeUserList(users), b.cut(140).bytes());
}

TEST(WheelMessageIds, TheNamedIdsAreTheTablesRoles) {
    using bets::BetRole;
    const bets::BetIdTable ids = idTable();
    // A fixed count, so adding or dropping a registered id has to be matched here.
    EXPECT_EQ(ids.registered.size(), 36u);
    struct Named {
        BetRole role;
        std::uint32_t id;
    };
    // The first element names its type so that the list's type can be deduced; the rest can then
    // be bare braces. Each pair ties a role that shared code asks for to this table's own
    // constant.
    for (Named n : {Named{BetRole::LoginSuccess, Msg::kLoginSuccess},
                    {BetRole::ChipConfig, Msg::kCarConfig},
                    {BetRole::Opening, Msg::kKaiPai},
                    {BetRole::Waiting, Msg::kWait},
                    {BetRole::BetResult, Msg::kXZResult},
                    {BetRole::SendLogin, Msg::kLogin},
                    {BetRole::SendBet, Msg::kXZ},
                    {BetRole::SendRepeatBets, Msg::kXZGold},
                    {BetRole::SendVoiceText, Msg::kVoiceText},
                    {BetRole::SendQuickBuy, Msg::kQuickBuy}}) {
        EXPECT_EQ(ids.idOf(n.role), n.id);
    }
}

} // namespace
} // namespace hall::wheel
