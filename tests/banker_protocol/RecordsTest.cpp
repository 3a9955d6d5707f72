// The banker table's records: each laid out by hand from its field table, read at its offsets, written back to the
// same bytes; a payload one byte short gives no record, a longer one reads; bad areas, dice hands and kinds give none.
#include <gtest/gtest.h>

#include <functional>

#include "banker/protocol/ChatRecords.h"
#include "banker/protocol/Records.h"
#include "mahjong_protocol/RecordBytes.h"

namespace hall::banker {
namespace {

using mahjong::test::RecordBytes;

// A player at `at`: id, nickname, gender, face, tag, gems, gold.
RecordBytes user(RecordBytes b, std::size_t at, std::int32_t id, std::int64_t gold) {
    // Fills one 54-byte player entry: the nickname has the 32 bytes from 4 to 35, and the gold
    // ends at 46 + 8. Taking the bytes by value lets calls nest to lay several players into one
    // record.
    return b.i32(at, id)
        .text(at + 4, "玩家" + std::to_string(id))
        .u8(at + 36, 1)
        .i32(at + 37, 3)
        .u8(at + 41, 2)
        .i32(at + 42, 9)
        .i64(at + 46, gold);
}

RecordBytes faPai() {
    // The banker starts at 17 and ends at 71, where the dice begin. The gold of 3,000,000,000 is
    // more than a signed 32-bit number holds, so reading it too narrow would show.
    RecordBytes b =
        user(RecordBytes(90).i32(0, 1).i32(4, 20).i32(8, 19).u8(12, 1).i32(13, 3), 17, 5001, 3'000'000'000LL);
    // Eight different tile bytes, so a tile read from the wrong place or in the wrong order is
    // noticed.
    return b.u8(71, 4).u8(72, 6).u8(73, 3).text(74, "\x11\x12\x13\x14\x15\x16\x17\x18").i32(86, 7);
}

RecordBytes startXZ() {
    // The banker fills 16 to 69, right up to the tiles at 70.
    RecordBytes b = user(RecordBytes(122).i32(0, 2).i32(4, 15).i32(8, 15).i32(12, 3), 16, 5001, 9'000'000'000LL);
    // The bets are three 32-bit numbers from 78, the area totals three 64-bit ones from 90. The
    // first total is past 32 bits, so mixing up the two widths fails.
    return b.text(70, "\x21\x22\x23\x24\x25\x26\x27\x28")
        .i32(78, 100)
        .i32(82, 200)
        .i32(86, 300)
        .i64(90, 5'000'000'000LL)
        .i64(98, 2)
        .i64(106, 3)
        .i32(118, 4);
}

RecordBytes kaiPai() {
    RecordBytes b =
        user(user(RecordBytes(224).i32(0, 3).i32(4, 10).i32(8, 9).i32(12, 3), 16, 5001, 100), 70, 6001, 200);
    // Four hands of four bytes, two tiles and then their two kinds: the last hand has tiles 0x37
    // and 0x38 and kinds 7 and 8.
    b.text(124, "\x31\x32\x01\x02\x33\x34\x03\x04\x35\x36\x05\x06\x37\x38\x07\x08");
    b.i32(140, 10).i32(144, 20).i32(148, 30).i32(152, -10).i32(156, 40).i32(160, -30);
    b.i64(164, 1).i64(172, 2).i64(180, 4'000'000'000LL);
    // Negative values stand in the signed fields, and the banker's loss is past 32 bits, so a
    // field read as unsigned or too narrow gives a wrong number.
    b.i32(188, -2).i32(192, 3).i32(196, 0).i32(200, 0).i32(204, -5).i64(208, -6'000'000'000LL).i32(220, 8);
    return b;
}

RecordBytes xzResult() {
    // The one-byte area in front leaves every later field off its natural alignment, so the record
    // has to be read byte by byte offset, not as a padded struct.
    return RecordBytes(53)
        .u8(0, 2)
        .i32(1, 6001)
        .i32(5, 500)
        .i64(9, 1)
        .i64(17, 2)
        .i64(25, 3)
        .i32(33, 0)
        .i32(37, 0)
        .i32(41, 500)
        .i64(45, 4'000'000'000LL);
}

RecordBytes roomConfig() {
    RecordBytes b(233);
    // Must come before the named fields, as it covers the whole record and would overwrite them.
    b.fill(0, 233, 0xA5); // the bytes nobody names must survive a read and a write
    b.u8(0, 1).u8(1, 0).i32(5, 1000).i32(9, 2000).i32(25, 3).i32(29, 4).i32(57, 50).i32(61, 5000);
    b.i32(193, 100000).i32(197, 50000).i32(201, 1000).u32(205, 3);
    b.u32(209, 100).u32(213, 500).u32(217, 1000).u32(221, 5000).u32(225, 10000);
    return b.u8(229, 1).u8(230, 2).u8(231, 0).u8(232, 1);
}

RecordBytes voiceText() {
    // The text at 207 holds three parts joined by "&", which the chat test later splits. The VIP
    // level sits behind the whole text field, in the last four bytes.
    return RecordBytes(1239)
        .i32(2, 6001)
        .text(6, "阿明")
        .u8(38, 1)
        .i32(39, 4)
        .i32(171, 12)
        .text(175, "一号房")
        .text(207, "url&你好&99")
        .i32(1235, 5);
}

// A record's reading probes: whole, one byte short, longer; and its writing.
struct RecordCase {
    // Also becomes the name of the test case, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    RecordBytes bytes;
    std::function<bool(net::ByteSpan)> reads;
    // Reads and writes back in one step; it takes only bytes that the record accepts, as it uses
    // the result of read directly.
    std::function<net::Bytes(net::ByteSpan)> rewrite;
};

// Hides the record type R behind two plain functions, so that different records fit into one list
// of values. R needs a static read that gives an optional, and a write.
template <class R>
RecordCase recordCase(const char* name, RecordBytes bytes) {
    return {name, std::move(bytes), [](net::ByteSpan s) { return R::read(s).has_value(); },
            [](net::ByteSpan s) { return R::read(s)->write(); }};
}

class BankerRecords : public testing::TestWithParam<RecordCase> {};

// Writing back must give the same bytes, so a byte that no field covers must either be zero in the
// sample or be kept by the record, as the room configuration does with its 0xA5 filler.
TEST_P(BankerRecords, ReadWholeNotShortAndWriteBack) {
    const RecordCase& c = GetParam();
    EXPECT_TRUE(c.reads(c.bytes.span()));
    // Each sample is exactly as long as its record, so cutting a single byte must already make the
    // read fail.
    EXPECT_FALSE(c.reads(c.bytes.cut(c.bytes.size() - 1).span())) << "one byte short";
    EXPECT_TRUE(c.reads(c.bytes.grown(7).span())) << "longer";
    EXPECT_EQ(c.rewrite(c.bytes.span()), c.bytes.bytes());
}

// A new record is covered by adding one sample here. Values such as 1LL << 40 and 1LL << 33 are
// chosen past 32 bits to show a 64-bit field read too narrow.
INSTANTIATE_TEST_SUITE_P(
    Table, BankerRecords,
    testing::Values(
        recordCase<MSG_SC_TTZ_MyGameInfo>("myGameInfo", RecordBytes(63)
                                                            .i32(0, 5001)
                                                            .text(4, "我")
                                                            .u8(36, 1)
                                                            .i32(37, 2)
                                                            .i32(42, 3)
                                                            .i64(46, 1LL << 40)
                                                            .i32(58, 6)
                                                            .u8(62, 5)),
        recordCase<MSG_SC_TTZ_LoginFinish>("loginFinish", RecordBytes(44).i32(4, 12).text(12, "一号房")),
        recordCase<MSG_SC_TTZ_RoomConfig>("roomConfig", roomConfig()),
        recordCase<MSG_SC_TTZ_RoomConfigUpdate>(
            "configUpdate",
            RecordBytes(69).i32(1, 1).i32(5, 2).i32(9, 3).u32(13, 4).u32(17, 5).u32(33, 9).text(37, "二号房")),
        recordCase<MSG_SC_TTZ_FaPai>("faPai", faPai()), recordCase<MSG_SC_TTZ_StartXZ>("startXZ", startXZ()),
        recordCase<MSG_SC_TTZ_KaiPai>("kaiPai", kaiPai()),
        recordCase<MSG_SC_TTZ_EntryKaiPai>("entryKaiPai",
                                           user(RecordBytes(74).i32(0, 3).i32(4, 5).i32(8, 2), 12, 5001, 7).i32(70, 2)),
        recordCase<MSG_SC_PushDataMsg>("pushData", RecordBytes(24).i64(0, 1).i64(8, 1LL << 35).i64(16, 3)),
        recordCase<MSG_SC_UserXZResult>("xzResult", xzResult()),
        recordCase<MSG_SC_TTZ_GoldChange>("goldChange", RecordBytes(16).i32(0, 5001).i32(4, 8).i64(8, 1LL << 33)),
        recordCase<MSG_SC_TTZ_DeskPlayer>("deskPlayer",
                                          user(RecordBytes(66), 0, 6001, 5).i32(54, 1).i32(58, 2).i32(62, 3)),
        recordCase<MSG_SC_TTZ_PlayerEx>("playerEx", RecordBytes(16).i32(0, 6001).i32(8, 4).u8(12, 3)),
        recordCase<MSG_SC_TTZ_SZResult>("szResult", RecordBytes(6).i32(0, 5001).u8(4, 1).u8(5, 3)),
        recordCase<MSG_SC_TTZ_SZPM>("szPM", RecordBytes(5).i32(0, 5001).u8(4, 2)),
        recordCase<MSG_SC_TTZ_FHBSucc>("fhbSucc",
                                       RecordBytes(168).i32(0, 6001).i32(4, 88).text(8, "恭喜发财").text(136, "阿明")),
        recordCase<MSG_SC_TTZ_Bankrupt>("bankrupt", RecordBytes(24).i32(0, 3000).i32(4, 1).i32(8, 3).i32(16, 600)),
        recordCase<MSG_SC_TTZ_InOtherGame>("inOtherGame", RecordBytes(44).i32(0, 5).i32(8, 31).text(12, "飞禽走兽")),
        recordCase<MSG_SC_TTZ_GoldPresent>("goldPresent", RecordBytes(12).i32(8, 3000)),
        recordCase<MSG_SC_TTZ_FHBFail>("fhbFail", RecordBytes(5).u8(4, 3)),
        recordCase<MSG_CGS_Rtn_SysFace>("sysFace", RecordBytes(90).i32(1, 6001).text(5, "阿明").i32(42, 7).i32(86, 2)),
        recordCase<MSG_CGS_Rtn_TextChat>(
            "textChat", RecordBytes(151).i32(2, 6001).text(6, "阿明").u8(38, 1).text(43, "大家好").i32(147, 2)),
        recordCase<MSG_SC_TTZ_VoiceText>("voiceText", voiceText())),
    [](const testing::TestParamInfo<RecordCase>& info) { return info.param.name; });

// The round trip above would still pass if two fields of the same width were swapped in both read
// and write; checking each field against its sample value catches that. ASSERT_TRUE comes first
// because the optional is used right after.
TEST(BankerRoundRecords, TheDealAtItsOffsets) {
    auto r = MSG_SC_TTZ_FaPai::read(faPai().span());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->phase, 1);
    EXPECT_EQ(r->totalSeconds, 20);
    EXPECT_EQ(r->leftSeconds, 19);
    EXPECT_TRUE(r->newWall);
    EXPECT_EQ(r->round, 3);
    EXPECT_EQ(r->banker.userId, 5001);
    EXPECT_EQ(r->banker.nickname, "玩家5001");
    EXPECT_EQ(r->banker.tag, 2);
    EXPECT_EQ(r->banker.gold, 3'000'000'000LL);
    EXPECT_EQ(r->dice, (std::array<std::uint8_t, 2>{4, 6}));
    EXPECT_EQ(r->diceHand, 3);
    EXPECT_EQ(r->tiles[0], 0x11);
    EXPECT_EQ(r->tiles[7], 0x18);
    EXPECT_EQ(r->bankerVip, 7);
}

// The sample's own dice hand is 3, the highest allowed, so 0 and 3 are the accepted ends and 4 is
// the first refused. 255 would slip through an upper limit if the byte were taken as signed.
TEST(BankerRoundRecords, ADiceHandPastTheBankersGivesNoDeal) {
    EXPECT_TRUE(MSG_SC_TTZ_FaPai::read(faPai().u8(73, 0).span()));
    EXPECT_FALSE(MSG_SC_TTZ_FaPai::read(faPai().u8(73, 4).span()));
    EXPECT_FALSE(MSG_SC_TTZ_FaPai::read(faPai().u8(73, 255).span()));
}

// Bets and totals are compared as whole arrays, which fixes both the order of the areas and the
// step between them, 4 bytes for bets and 8 for totals.
TEST(BankerRoundRecords, TheBettingPhaseAtItsOffsets) {
    auto r = MSG_SC_TTZ_StartXZ::read(startXZ().span());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->round, 3);
    EXPECT_EQ(r->banker.gold, 9'000'000'000LL);
    EXPECT_EQ(r->tiles[0], 0x21);
    EXPECT_EQ(r->myBets, (PerArea<std::int32_t>{100, 200, 300}));
    EXPECT_EQ(r->areaTotals, (PerArea<std::int64_t>{5'000'000'000LL, 2, 3}));
    EXPECT_EQ(r->bankerVip, 4);
}

// The big winner's id tells the second player entry from the banker's, which has 5001. Hand 3's
// kinds lie at 124 + 3 * 4 + 2 = 138.
TEST(BankerRoundRecords, TheOpeningAtItsOffsets) {
    auto r = MSG_SC_TTZ_KaiPai::read(kaiPai().span());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->bigWinner.userId, 6001);
    EXPECT_EQ(r->hands[0].tiles, (std::array<std::uint8_t, 2>{0x31, 0x32}));
    EXPECT_EQ(r->hands[3].kinds, (std::array<std::uint8_t, 2>{7, 8}));
    EXPECT_EQ(r->myBets, (PerArea<std::int32_t>{10, 20, 30}));
    EXPECT_EQ(r->myWinLoss, (PerArea<std::int32_t>{-10, 40, -30}));
    EXPECT_EQ(r->areaTotals[2], 4'000'000'000LL);
    EXPECT_EQ(r->areaResults, (PerArea<std::int32_t>{-2, 3, 0}));
    // Read from its own field at 200; the sample's three results, -10, 40 and -30, add up to the
    // same 0.
    EXPECT_EQ(r->myTotalWinLoss, 0);
    EXPECT_EQ(r->bankerMultiple, -5);
    EXPECT_EQ(r->bankerWinLoss, -6'000'000'000LL);
    EXPECT_EQ(r->bankerVip, 8);
}

// The area serves as an index into three entries, so 2 is the last one accepted and 3 must give no
// record at all.
TEST(BankerRoundRecords, ABetOnAnAreaPastTheThirdGivesNone) {
    auto r = MSG_SC_UserXZResult::read(xzResult().span());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->area, 2);
    EXPECT_EQ(r->userId, 6001);
    EXPECT_EQ(r->amount, 500);
    EXPECT_EQ(r->areaTotals, (PerArea<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(r->bets, (PerArea<std::int32_t>{0, 0, 500}));
    EXPECT_EQ(r->gold, 4'000'000'000LL);
    EXPECT_FALSE(MSG_SC_UserXZResult::read(xzResult().u8(0, 3).span()));
}

TEST(BankerRoomRecords, TheConfigurationKeepsEveryByteAndItsUpdateReplacesTheLimits) {
    auto config = MSG_SC_TTZ_RoomConfig::read(roomConfig().span());
    ASSERT_TRUE(config);
    EXPECT_TRUE(config->quickChatOpen);
    EXPECT_EQ(config->typedChatMinGold, 2000);
    EXPECT_EQ(config->redPacketMinGold, 5000);
    EXPECT_EQ(config->bankerMinGold, 100000);
    EXPECT_EQ(config->betCap, 50000);
    EXPECT_EQ(config->betMinGold, 1000);
    EXPECT_EQ(config->multiplier, 3u);
    EXPECT_EQ(config->chips, (std::array<std::uint32_t, 5>{100, 500, 1000, 5000, 10000}));
    EXPECT_TRUE(config->startOnThirdChip);
    EXPECT_EQ(config->bubbleMode, 1);
    // Only the first and the last chip are set, at 17 and 33; the three between them stay 0.
    auto update = MSG_SC_TTZ_RoomConfigUpdate::read(
        RecordBytes(69).i32(1, 7).i32(5, 8).i32(9, 9).u32(13, 2).u32(17, 10).u32(33, 50).text(37, "二号房").span());
    ASSERT_TRUE(update);
    EXPECT_EQ(update->roomName, "二号房");
    update->applyTo(*config);
    EXPECT_EQ(config->bankerMinGold, 7);
    EXPECT_EQ(config->multiplier, 2u);
    EXPECT_EQ(config->chips[4], 50u);
    // Compares the whole record, not just the fields above. The update's zeros replace the old
    // chips 500, 1000 and 5000 instead of leaving them, and every other byte, filler included,
    // must stay as it was.
    EXPECT_EQ(config->write(), roomConfig()
                                   .i32(193, 7)
                                   .i32(197, 8)
                                   .i32(201, 9)
                                   .u32(205, 2)
                                   .u32(209, 10)
                                   .u32(213, 0)
                                   .u32(217, 0)
                                   .u32(221, 0)
                                   .u32(225, 50)
                                   .bytes());
}

// Kinds 0 to 2 are the full accepted range. The rest of the record is zero, so the kind alone
// decides.
TEST(BankerQueueRecords, AnAnswerOfAnUnknownKindGivesNone) {
    for (std::uint8_t kind : {0, 1, 2}) EXPECT_TRUE(MSG_SC_TTZ_SZResult::read(RecordBytes(6).u8(4, kind).span()));
    EXPECT_FALSE(MSG_SC_TTZ_SZResult::read(RecordBytes(6).u8(4, 3).span()));
}

TEST(BankerLists, TheSeatedPlayersAreWholeEntriesWithAPlayer) {
    // 130 bytes: one whole entry and a partial second.
    RecordBytes one = user(RecordBytes(130), 0, 6001, 5).i32(54, 100).i32(66, 6002);
    // An entry has 66 bytes, so the second has only 64 here. Its id 6002 could be read, but the
    // entry must still be left out.
    auto players = MSG_SC_TTZ_DeskPlayer::readList(one.span());
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0].player.userId, 6001);
    EXPECT_EQ(players[0].bets[0], 100);
    // Entries whose user id is 0 or negative are no players.
    RecordBytes three = RecordBytes(198).i32(0, 0).i32(66, -4).i32(132, 6003);
    // Three whole entries at 0, 66 and 132: the first two are skipped without ending the list, so
    // the third still comes through.
    auto seated = MSG_SC_TTZ_DeskPlayer::readList(three.span());
    ASSERT_EQ(seated.size(), 1u);
    EXPECT_EQ(seated[0].player.userId, 6003);
}

TEST(BankerLists, VipRecordsKeepTheirPositions) {
    // Entries of 16 bytes: 40 bytes make two and a half, and the id 6003 at 32 belongs to the half
    // that is dropped. Unlike the seated players, an entry with id 0 stays, so the index of those
    // after it doesn't shift.
    RecordBytes records = RecordBytes(40).i32(0, 6001).i32(8, 3).i32(16, 0).i32(24, 4).i32(32, 6003);
    auto ex = MSG_SC_TTZ_PlayerEx::readList(records.span());
    ASSERT_EQ(ex.size(), 2u) << "two whole records; the one with id 0 keeps its place";
    EXPECT_EQ(ex[1].userId, 0);
    EXPECT_EQ(ex[1].vipLevel, 4);
}

TEST(BankerLists, UserListsAreCutIntoWhole54ByteEntries) {
    // 150 bytes are two entries of 54 and 42 left over; writing the list gives back just the first
    // 108.
    RecordBytes bytes = user(user(RecordBytes(150), 0, 6001, 1), 54, 6002, 2LL << 40);
    auto users = readUserList(bytes.span());
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(users[1].gold, 2LL << 40);
    EXPECT_EQ(writeUserList(users), bytes.cut(108).bytes());
    EXPECT_TRUE(readUserList({}).empty());
}

TEST(BankerLists, TheHistoryDropsEmptyEntries) {
    // Three results, then five entries that start with 0 (one of them with other bytes set).
    const RecordBytes results =
        RecordBytes(24).u8(0, 1).u8(1, 2).u8(2, 1).u8(3, 2).u8(4, 2).u8(5, 2).u8(6, 1).u8(7, 1).u8(8, 1);
    // Byte 10 lies inside the fourth entry, bytes 9 to 11, whose first byte is 0. The first byte
    // alone marks an entry as empty, so this one is dropped as well.
    RecordBytes bytes = RecordBytes(results).u8(10, 1);
    auto items = MSG_SC_TTZ_History::read(bytes.span());
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0], (HistoryItem{{1, 2, 1}})) << "oldest first";
    EXPECT_EQ(items[2], (HistoryItem{{1, 1, 1}}));
    // Seven bytes are two entries of three and one byte over.
    EXPECT_EQ(MSG_SC_TTZ_History::read(bytes.cut(7).span()).size(), 2u) << "a short answer gives its whole entries";
    // The stray 1 at byte 10 is gone, since the dropped entry was never kept; the list is filled
    // up to 24 bytes.
    EXPECT_EQ(MSG_SC_TTZ_History::write(items), results.bytes()) << "written whole, padded with empty entries";
    // A result above 0 becomes 1, and both 0 and a negative one become 2: 3, 0, -1 gives 1, 2, 2.
    EXPECT_EQ(HistoryItem::ofResults({3, 0, -1}), (HistoryItem{{1, 2, 2}}));
}

TEST(BankerTexts, TheOffersTextStopsAtItsNul) {
    // The first text takes bytes 0 to 4, and byte 5 stays 0 and ends it; what follows from byte 6
    // must not show up in the result.
    RecordBytes bytes = RecordBytes(12).text(0, "[1,2]").text(6, "junk");
    EXPECT_EQ(readQuickBuyText(bytes.span()), "[1,2]");
    EXPECT_EQ(readQuickBuyText(RecordBytes(0).text(0, "").span()), "");
}

TEST(BankerChat, TheVoiceTextAtItsOffsetsAndItsParts) {
    auto r = MSG_SC_TTZ_VoiceText::read(voiceText().span());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->userId, 6001);
    EXPECT_EQ(r->faceId, 4);
    EXPECT_EQ(r->roomId, 12);
    EXPECT_EQ(r->roomName, "一号房");
    EXPECT_EQ(r->vipLevel, 5);
    auto parts = splitVoiceText(r->text);
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->url, "url");
    EXPECT_EQ(parts->text, "你好");
    EXPECT_EQ(parts->pathId, "99");
    // Spaces around the parts do no harm, but there must be exactly three parts: two or four give
    // none, and a part of nothing but a space counts as empty.
    EXPECT_TRUE(splitVoiceText(" a & b &c "));
    EXPECT_FALSE(splitVoiceText("a&b"));
    EXPECT_FALSE(splitVoiceText("a&b&c&d"));
    EXPECT_FALSE(splitVoiceText("a& &c")) << "an empty part";
}

} // namespace
} // namespace hall::banker
