// The table's records outside the in-game message: fields at their offsets, texts held to their fields or the
// payload, and short or out-of-range records dropped.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "mahjong/protocol/TableRecords.h"
#include "mahjong_protocol/RecordBytes.h"

namespace hall::mahjong {
namespace {

using test::RecordBytes;

// The records of 3, 7, 15 and 9 bytes below are each one byte shorter than the ones read here,
// which end with their field. A field that lacks its last byte must drop the record, not yield a
// partial number.
TEST(TableRecords, SmallRecordsReadTheirFieldAndNeedIt) {
    EXPECT_EQ(ConnectError::read(RecordBytes(4).i32(0, 5).reader())->value, 5);
    EXPECT_EQ(LoginFinished::read(RecordBytes(8).i32(4, 301).reader())->value, 301);
    EXPECT_EQ(GoldPresent::read(RecordBytes(16).i32(12, 3000).reader())->value, 3000);
    EXPECT_EQ(ChangeDeskStarted::read(RecordBytes(16).i32(12, 1).reader())->value, 1);
    EXPECT_EQ(DeskInfo::read(RecordBytes(10).u8(9, 1).reader())->value, 1);
    EXPECT_EQ(SinglePropFailed::read(RecordBytes(5).u8(4, 2).reader())->value, 2);
    auto pair = PropFailed::read(RecordBytes(8).i32(0, 3).i32(4, 4).reader());
    // ASSERT ends the test if the record was dropped. An EXPECT would carry on and dereference an
    // empty optional, which is undefined behaviour.
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->first, 3);
    EXPECT_EQ(pair->second, 4);

    EXPECT_FALSE(ConnectError::read(RecordBytes(3).reader()));
    EXPECT_FALSE(LoginFinished::read(RecordBytes(7).reader()));
    EXPECT_FALSE(GoldPresent::read(RecordBytes(15).reader()));
    EXPECT_FALSE(DeskInfo::read(RecordBytes(9).reader()));
    EXPECT_FALSE(RoomDissolved::read(RecordBytes(0).reader()));
    EXPECT_FALSE(InviteCost::read(RecordBytes(7).reader()));
}

TEST(TableRecords, LoginSuccessAndOtherGame) {
    // Bytes 37 to 44 lie between the gender at 36 and the gems at 45. Filled with 0xAA, they would
    // show up in the gems if that field were read a little too early.
    RecordBytes login = RecordBytes(57).i32(0, 1234).text(4, "玩家").u8(36, 1).fill(37, 8, 0xAA).i32(45, 66);
    login.i64(49, 9876543210LL);
    auto me = LoginSuccess::read(login.reader());
    ASSERT_TRUE(me);
    EXPECT_EQ(me->userId, 1234);
    EXPECT_EQ(me->nickname, "玩家");
    EXPECT_TRUE(me->female);
    EXPECT_EQ(me->gems, 66);
    EXPECT_EQ(me->gold, 9876543210LL);
    // The gold takes bytes 49 to 56, so a cut to 56 bytes removes its last one.
    EXPECT_FALSE(LoginSuccess::read(login.cut(56).reader()));

    // The name field runs from 12 to the record's end at 44. This name is 12 bytes of UTF-8, and
    // the zero behind it ends the text.
    auto other = UserInOtherGame::read(RecordBytes(44).i32(0, 6).i32(8, 601).text(12, "血战到底").reader());
    ASSERT_TRUE(other);
    EXPECT_EQ(other->kind, 6);
    EXPECT_EQ(other->gameId, 601);
    EXPECT_EQ(other->name, "血战到底");
}

TEST(TableRecords, TextsStopAtTheirFieldOrThePayload) {
    // A nickname that fills its 32 bytes does not run into the gender byte after it.
    auto full = LoginSuccess::read(RecordBytes(57).fill(4, 32, 'n').u8(36, 'X').reader());
    ASSERT_TRUE(full);
    EXPECT_EQ(full->nickname, std::string(32, 'n'));

    // The elsewhere-login text runs to the payload's end when it has no zero.
    auto elsewhere = LoginOtherPlace::read(RecordBytes(10).i32(0, 7).text(4, "abcdef").reader());
    ASSERT_TRUE(elsewhere);
    EXPECT_EQ(elsewhere->userId, 7);
    EXPECT_EQ(elsewhere->text, "abcdef");
    // The user id alone is enough for a record with an empty text. Three bytes, as below, cut into
    // the id and drop it.
    EXPECT_EQ(LoginOtherPlace::read(RecordBytes(4).i32(0, 7).reader())->text, "");
    EXPECT_FALSE(LoginOtherPlace::read(RecordBytes(3).reader()));

    // The payload has 50 bytes, six more than the 44 of the record above, and is 'g' from 12 to
    // its end. The surplus does not make the record unreadable, and the name still stops after 32
    // bytes.
    auto name = UserInOtherGame::read(RecordBytes(50).fill(12, 38, 'g').reader());
    ASSERT_TRUE(name);
    EXPECT_EQ(name->name, std::string(32, 'g'));
}

TEST(TableRecords, RoomGiftPatternsAndPrivateRoomAreKeptWhole) {
    // 3000000000 is above the largest signed 32-bit number and would read as -1294967296 if the
    // sign were wrong. It takes bytes 99 to 102, so the tail starts at 103 and the 9 at 104 is
    // tail[1].
    auto room = RoomConfig::read(RecordBytes(105).i32(86, 20).u8(98, 1).u32(99, 3000000000u).u8(104, 9).reader());
    ASSERT_TRUE(room);
    EXPECT_EQ(room->changeDeskWait, 20);
    EXPECT_TRUE(room->inWealthDraw);
    EXPECT_EQ(room->minReadyGold, 3000000000u);
    EXPECT_EQ(room->tail[1], 9);
    EXPECT_FALSE(RoomConfig::read(RecordBytes(104).reader()));

    auto gift = GiftConfig::read(RecordBytes(64).u8(63, 5).reader());
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->bytes[63], 5);
    EXPECT_FALSE(GiftConfig::read(RecordBytes(63).reader()));

    // Sets the first and the last of 59 one-byte values, so a table that is shifted or one entry
    // short shows.
    auto values = PatternValues::read(RecordBytes(59).u8(0, 88).u8(58, 1).reader());
    ASSERT_TRUE(values);
    EXPECT_EQ(values->values[0], 88);
    EXPECT_EQ(values->values[58], 1);
    EXPECT_FALSE(PatternValues::read(RecordBytes(58).reader()));

    // Six different numbers in the order of their offsets, so two swapped fields cannot pass.
    RecordBytes privateRoom = RecordBytes(24).i32(0, 1).i32(4, 2).i32(8, 3).i32(12, 4).i32(16, 5).i32(20, 6);
    auto data = PrivateRoomData::read(privateRoom.reader());
    ASSERT_TRUE(data);
    EXPECT_EQ(data->ownerId, 1);
    EXPECT_EQ(data->roomId, 2);
    EXPECT_EQ(data->winLossCap, 3);
    EXPECT_EQ(data->multiplier, 4);
    EXPECT_EQ(data->capOffset, 5);
    EXPECT_EQ(data->leaveAmount, 6);
    EXPECT_FALSE(PrivateRoomData::read(privateRoom.cut(23).reader()));
}

// A user record that reads, with a distinct place for each field. Every call returns a new one, so
// a test can overwrite a single field or cut the end without affecting the others. The enterDesk
// row further down writes the same record back.
RecordBytes entering() {
    RecordBytes user = RecordBytes(75).i32(0, 55).text(4, "对手").u8(36, 1).i32(41, 100).i32(45, 200).i32(49, 3);
    return user.i32(57, 9).i32(61, 1).i32(65, 2).i32(70, 4).u8(74, 2);
}

TEST(TableRecords, SeatRecords) {
    auto user = MSG_GC_UserBaseInfo::read(entering().reader());
    ASSERT_TRUE(user);
    EXPECT_EQ(user->userId, 55);
    EXPECT_EQ(user->nickname, "对手");
    EXPECT_TRUE(user->female);
    EXPECT_EQ(user->secondCardSeconds, 100);
    EXPECT_EQ(user->weekCardSeconds, 200);
    EXPECT_EQ(user->faceId, 3);
    EXPECT_EQ(user->extra, 9);
    EXPECT_EQ(user->chair, 1);
    // The 2 at offset 65 has to mean Seated. Further down, 0 has to mean Left and 5
    // kNotReadyInTime, so these enum values belong to the layout and cannot be renumbered freely.
    EXPECT_EQ(user->status, USER_STATUS::Seated);
    EXPECT_EQ(user->vipLevel, 4);
    EXPECT_EQ(user->frameTag, 2);

    auto change = UserStatusChange::read(RecordBytes(17).i32(0, 55).i32(4, 1).i32(12, 0).u8(16, 5).reader());
    ASSERT_TRUE(change);
    EXPECT_EQ(change->chair, 1);
    EXPECT_EQ(change->status, USER_STATUS::Left);
    EXPECT_EQ(change->reason, UserStatusChange::kNotReadyInTime);

    auto gold = UserGoldChange::read(RecordBytes(28).i32(0, 55).i32(12, 8).i64(16, -20).i32(24, 3).reader());
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->gems, 8);
    EXPECT_EQ(gold->gold, -20);
    EXPECT_EQ(gold->winStreak, 3);

    auto trust = TrustResult::read(RecordBytes(6).i32(0, 55).u8(4, 1).u8(5, 2).reader());
    ASSERT_TRUE(trust);
    EXPECT_TRUE(trust->on);
    // The byte at 4 is read as a yes or no, while the one at 5 keeps its number.
    EXPECT_EQ(trust->handFlag, 2);
}

// The user records start from entering(), which reads, and change one thing each, so that change
// alone explains why they are dropped. For example, chair 1 and status 2 are accepted there, while
// chair 2 and status 8 are refused here.
TEST(TableRecords, SeatRecordsDropWhatNoSeatHolds) {
    EXPECT_FALSE(MSG_GC_UserBaseInfo::read(entering().i32(0, 0).reader())); // user id 0 is nobody
    EXPECT_FALSE(MSG_GC_UserBaseInfo::read(entering().i32(61, 2).reader()));
    EXPECT_FALSE(MSG_GC_UserBaseInfo::read(entering().i32(65, 8).reader()));
    EXPECT_FALSE(MSG_GC_UserBaseInfo::read(entering().i32(65, -1).reader()));
    EXPECT_FALSE(MSG_GC_UserBaseInfo::read(entering().cut(74).reader()));
    EXPECT_FALSE(UserStatusChange::read(RecordBytes(17).i32(4, -1).reader()));
    EXPECT_FALSE(UserStatusChange::read(RecordBytes(17).i32(12, 8).reader()));
    EXPECT_FALSE(UserStatusChange::read(RecordBytes(16).reader()));
    EXPECT_FALSE(UserGoldChange::read(RecordBytes(27).reader()));
    EXPECT_FALSE(TrustResult::read(RecordBytes(5).reader()));
}

TEST(TableRecords, VoiceMessageFields) {
    RecordBytes voice = RecordBytes(1203).i32(2, 55).text(6, "对手").u8(38, 1).i32(39, 7);
    // The ampersands come back as they went in: the reader hands over the whole text and does not
    // split it into parts.
    voice.text(171, "http://clip&你好&42").i32(1199, 3);
    auto r = VoiceMessage::read(voice.reader());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->userId, 55);
    EXPECT_EQ(r->nickname, "对手");
    EXPECT_TRUE(r->female);
    EXPECT_EQ(r->faceId, 7);
    EXPECT_EQ(r->text, "http://clip&你好&42");
    EXPECT_EQ(r->vipLevel, 3);
    EXPECT_FALSE(VoiceMessage::read(voice.cut(1202).reader()));

    // A text with no zero ends where the VIP level begins.
    auto full = VoiceMessage::read(RecordBytes(1203).fill(171, 1028, 't').i32(1199, 1).reader());
    ASSERT_TRUE(full);
    EXPECT_EQ(full->text.size(), 1028u);
    EXPECT_EQ(full->vipLevel, 1);
}

TEST(TableRecords, ChatRecords) {
    auto quick = QuickChat::read(RecordBytes(20).i32(0, 55).i32(12, 1).i32(16, 6).reader());
    ASSERT_TRUE(quick);
    EXPECT_EQ(quick->userId, 55);
    EXPECT_EQ(quick->chair, 1);
    EXPECT_EQ(quick->index, 6);
    EXPECT_FALSE(QuickChat::read(RecordBytes(19).reader()));

    // The chair takes bytes 13 to 16 and the text starts at 17. That makes 17 bytes the shortest
    // payload that reads; the 16 bytes at the end of this test cut into the chair.
    auto typed = TypedChat::read(RecordBytes(24).i32(1, 55).i32(13, 1).text(17, "快点").reader());
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->userId, 55);
    EXPECT_EQ(typed->chair, 1);
    EXPECT_EQ(typed->text, "快点");
    // A text with no zero runs to the payload's end; a payload without the text holds an empty one.
    EXPECT_EQ(TypedChat::read(RecordBytes(20).fill(17, 3, 'a').reader())->text, "aaa");
    EXPECT_EQ(TypedChat::read(RecordBytes(17).reader())->text, "");
    EXPECT_FALSE(TypedChat::read(RecordBytes(16).reader()));
}

TEST(TableRecords, PurchasesAndRelief) {
    // Props lie in slots of 12 bytes from 28 on, each an id followed by its count: id 1 with 3 at
    // 28 and 32, id 5 with 2 at 40 and 44. Slots at 28, 40, 52, 64 and 76 end exactly at the
    // record's 88 bytes.
    RecordBytes pack = RecordBytes(88).i32(28, 1).i32(32, 3).i32(40, 5).i32(44, 2);
    auto bought = PropPackBought::read(pack.reader());
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->countOf(1), 3);
    // An id that is in no slot counts as 0 and is not an error.
    EXPECT_EQ(bought->countOf(4), 0);
    EXPECT_EQ(bought->countOf(5), 2);
    EXPECT_FALSE(PropPackBought::read(pack.cut(87).reader()));

    auto relief = BankruptInfo::read(RecordBytes(28).i32(0, 55).i32(4, 2000).i32(8, 1).i32(12, 3).reader());
    ASSERT_TRUE(relief);
    EXPECT_EQ(relief->reliefGold, 2000);
    EXPECT_EQ(relief->reliefsTaken, 1);
    EXPECT_EQ(relief->reliefsAllowed, 3);
    // The last field checked above ends at byte 15, yet 27 bytes are refused: the record must be
    // there in full.
    EXPECT_FALSE(BankruptInfo::read(RecordBytes(27).reader()));
}

TEST(TableRecords, PartnerListTakesWholeItemsOnly) {
    // 120 bytes are two items of 56 and a rest of 8. The second item starts at 56, so its name is
    // at 56 + 24 = 80. The rest is filled with 0xFF and must not become a third item.
    RecordBytes list(120);
    list.u32(0, 4000000000u).i32(4, 2).i32(8, 1).i64(16, 123456789012LL).text(24, "甲");
    list.u32(56, 2).text(80, "乙").fill(112, 8, 0xFF);
    std::vector<UserProvideInfo> items = UserProvideInfo::readList(list.span());
    ASSERT_EQ(items.size(), 2u);
    // The id is unsigned: read with a sign, 4000000000 would be -294967296.
    EXPECT_EQ(items[0].userId, 4000000000u);
    EXPECT_EQ(items[0].faceId, 2);
    EXPECT_TRUE(items[0].female);
    EXPECT_EQ(items[0].gold, 123456789012LL);
    EXPECT_EQ(items[0].nickname, "甲");
    EXPECT_EQ(items[1].userId, 2u);
    EXPECT_EQ(items[1].nickname, "乙");
    // One byte less than an item gives an empty list, the same result as no payload at all.
    EXPECT_TRUE(UserProvideInfo::readList(RecordBytes(55).span()).empty());
    EXPECT_TRUE(UserProvideInfo::readList({}).empty());
}

TEST(TableRecords, PayloadTextStopsAtZeroPayloadOrLimit) {
    EXPECT_EQ(payloadText(RecordBytes(6).text(0, "[1,2]").span()), "[1,2]");
    EXPECT_EQ(payloadText(RecordBytes(5).text(0, "[1,2]").span()), "[1,2]"); // no zero: the payload bounds it
    // Neither a zero nor the payload's end comes before the limit here, so 2000 characters are cut
    // to 1024.
    EXPECT_EQ(payloadText(RecordBytes(2000).fill(0, 2000, 'x').span(), kWealthListLimit).size(), 1024u);
    EXPECT_EQ(payloadText({}), "");
}

// A record read, then written: the bytes it came from, for every record the offline service or the practice server
// may send.
struct WriteCase {
    const char* name;
    RecordBytes bytes;
    std::function<std::optional<net::Bytes>(const RecordBytes&)> again;
};

// Builds the step for one record type R: read the bytes, then write the record that came out. The
// lambda captures nothing and gets its bytes from the row at run time.
template <class R>
std::function<std::optional<net::Bytes>(const RecordBytes&)> rewritten() {
    return [](const RecordBytes& bytes) -> std::optional<net::Bytes> {
        auto record = R::read(bytes.reader());
        // A record that does not read becomes nullopt, so write() is never called on an empty
        // optional.
        return record ? std::optional{record->write()} : std::nullopt;
    };
}

class WrittenTableRecord : public testing::TestWithParam<WriteCase> {};

TEST_P(WrittenTableRecord, GivesBackItsBytes) {
    // An empty optional equals no byte vector, so a row whose record is dropped fails here as a
    // plain mismatch. Bytes that a row leaves at zero must be written as zeros.
    EXPECT_EQ(GetParam().again(GetParam().bytes), GetParam().bytes.bytes());
}

// Some rows reach places that the reading tests leave out. In roomConfig the bytes at 0 and 90
// must survive the round trip, and propPack uses the last slot, with the id at 76 and the count at
// 80. The partner row is one item of 56 bytes, read by read() and not by readList(). As the names
// become parts of the test names, they must stay unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Table, WrittenTableRecord,
    testing::Values(
        WriteCase{"loginFinished", RecordBytes(8).i32(4, 301), rewritten<LoginFinished>()},
        WriteCase{"deskInfo", RecordBytes(10).u8(9, 1), rewritten<DeskInfo>()},
        WriteCase{"propUsed", RecordBytes(8).i32(0, 55).i32(4, 4), rewritten<PropUsed>()},
        WriteCase{"otherGame", RecordBytes(44).i32(0, 6).i32(8, 601).text(12, "血战到底"),
                  rewritten<UserInOtherGame>()},
        WriteCase{"loginSuccess", RecordBytes(57).i32(0, 1234).text(4, "玩家").u8(36, 1).i32(45, 66).i64(49, -9),
                  rewritten<LoginSuccess>()},
        WriteCase{"roomConfig", RecordBytes(105).u8(0, 3).i32(86, 20).u8(90, 7).u8(98, 1).u32(99, 5000).u8(104, 9),
                  rewritten<RoomConfig>()},
        WriteCase{"giftConfig", RecordBytes(64).u8(0, 1).u8(63, 5), rewritten<GiftConfig>()},
        WriteCase{"patternValues", RecordBytes(59).u8(0, 88).u8(58, 1), rewritten<PatternValues>()},
        WriteCase{"privateRoom", RecordBytes(24).i32(0, 1).i32(8, 3).i32(20, 6), rewritten<PrivateRoomData>()},
        WriteCase{"enterDesk", entering(), rewritten<MSG_GC_UserBaseInfo>()},
        WriteCase{"status", RecordBytes(17).i32(0, 55).i32(4, 1).i32(12, 3).u8(16, 5), rewritten<UserStatusChange>()},
        WriteCase{"gold", RecordBytes(28).i32(0, 55).i32(12, 8).i64(16, -20).i32(24, 3), rewritten<UserGoldChange>()},
        WriteCase{"trust", RecordBytes(6).i32(0, 55).u8(4, 1).u8(5, 2), rewritten<TrustResult>()},
        WriteCase{"voice",
                  RecordBytes(1203).i32(2, 55).text(6, "对手").u8(38, 1).i32(39, 7).text(171, "a&b&c").i32(1199, 3),
                  rewritten<VoiceMessage>()},
        WriteCase{"quickChat", RecordBytes(20).i32(0, 55).i32(12, 1).i32(16, 6), rewritten<QuickChat>()},
        WriteCase{"propPack", RecordBytes(88).i32(28, 1).i32(32, 3).i32(76, 5).i32(80, 2), rewritten<PropPackBought>()},
        WriteCase{"relief", RecordBytes(28).i32(0, 55).i32(4, 2000).i32(12, 3), rewritten<BankruptInfo>()},
        WriteCase{"partner", RecordBytes(56).u32(0, 7).i32(4, 2).i32(8, 1).i64(16, 9000).text(24, "甲"),
                  rewritten<UserProvideInfo>()}),
    [](const testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace hall::mahjong
