// Every record the tournament receives, long and short: each reads at its length and past it, is dropped one byte
// short, and writes itself back as it was read; then the tournament's own layouts field by field, and the values out
// of range that drop a record.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "mahjong_protocol/RecordBytes.h"
#include "tournament/protocol/GameRecords.h"
#include "tournament/protocol/TableRecords.h"

namespace hall::tournament {
namespace {

using mahjong::test::RecordBytes;

// Reads a record and gives what it writes back (empty for a record that does not write itself), or nothing.
using ReadBack = std::function<std::optional<net::Bytes>(net::ByteReader)>;

// Wraps the record's own R::read in a ReadBack. The lambda hides the record type, so records of
// unrelated types can stand in one list of test parameters.
template <class R>
ReadBack table() {
    return [](net::ByteReader in) -> std::optional<net::Bytes> {
        auto r = R::read(in);
        // Nothing means the record was refused. That must stay distinct from the empty bytes
        // below, which mean it was read but cannot be written.
        if (!r) return std::nullopt;
        // The check is made at compile time and the branch not taken is never instantiated, so a
        // record type without write() still compiles here.
        if constexpr (requires { r->write(); })
            return r->write();
        else
            return net::Bytes{};
    };
}

// The counterpart of table() for records that go through readMatchRecord, which accepts the
// tournament's shorter lengths and reads the absent tail as zero. Unlike table(), it needs every R
// to have a write().
template <class R>
ReadBack inGame() {
    return [](net::ByteReader in) -> std::optional<net::Bytes> {
        auto r = readMatchRecord<R>(in);
        // The bytes are wrapped in an optional explicitly because both arms of the conditional
        // must lead to one type, and std::nullopt alone does not name it.
        return r ? std::optional{r->write()} : std::nullopt;
    };
}

// One good record with the reader to try on it. The length of the bytes is part of the check: it
// has to be the shortest length the reader accepts, since the test also expects one byte less to
// be refused.
struct RecordCase {
    // Becomes part of the test's name, so it must be unique within the list and hold only letters,
    // digits and underscores.
    const char* name;
    RecordBytes bytes; // the record at the tournament's length, a value in each field the reader checks
    ReadBack read;
};

class EveryMatchRecord : public testing::TestWithParam<RecordCase> {};

// Runs one reader on three versions of the same record: as given, nine bytes longer and one byte
// shorter. Only the first result is kept, for the comparison with what the record writes.
TEST_P(EveryMatchRecord, ReadsAtItsLengthAndPastItButNotShort) {
    const RecordCase& c = GetParam();
    std::optional<net::Bytes> written = c.read(c.bytes.reader());
    ASSERT_TRUE(written);
    // The added bytes are set to zero, so a reader whose full layout runs on past the tournament's
    // length finds zeros there, just as it would assume for an absent tail.
    EXPECT_TRUE(c.read(c.bytes.grown(9).fill(c.bytes.size(), 9, 0).reader())) << "longer";
    // For loginSuccess this means 56 bytes in place of 57: the last field is then incomplete and
    // the whole record must be refused, not read in part.
    EXPECT_FALSE(c.read(c.bytes.cut(c.bytes.size() - 1).reader())) << "one byte short";
    // Empty bytes come from a record type without write(), so there is nothing to compare and the
    // length checks above are all it gets.
    if (written->empty()) return;
    // Written back whole: the bytes it came as, then the zeros of a tail the tournament leaves off.
    ASSERT_GE(written->size(), c.bytes.size());
    // Compares over the length of the input, which the size check before it makes sure the written
    // bytes cover. A field the reader loses shows up here only if the case gave it a value other
    // than zero.
    EXPECT_TRUE(std::equal(c.bytes.bytes().begin(), c.bytes.bytes().end(), written->begin()));
    // When both lengths are equal the range is empty and the check holds by itself. It matters for
    // the records written at a longer layout than they were read from.
    EXPECT_TRUE(std::all_of(written->begin() + static_cast<long>(c.bytes.size()), written->end(),
                            [](std::uint8_t b) { return b == 0; }));
}

// The tournament's deal carries no dice (bytes 8 and 9 stay zero), which the two-player reader would refuse.
RecordBytes deal() { return RecordBytes(31, 1001).u8(10, 45).u8(11, 0x01).i32(25, 1); }
// A valid end of a hand for tests to vary: chair 1 wins with kind 128 and fan type 30 on tile
// 0x05, holding two tiles of 0x05. It comes by value, so a test can change one byte of its own
// copy, such as the hand count at byte 84.
RecordBytes matchEnd() {
    return RecordBytes(204, 1013).i32(72, 1).i32(76, 128).u8(80, 30).u8(81, 0x05).u8(84, 2).u8(85, 0x05).u8(86, 0x05);
}

// The offsets are those of packed records, with no padding between fields. In loginSuccess the
// name starts at byte 4, a 32-bit value is at 45 and the 64-bit gold at 49, which ends at 57, the
// length of the record. The values lie within what the readers accept. The matchEnd case uses
// table() although it carries a kind, because that record has a read of its own.
INSTANTIATE_TEST_SUITE_P(
    Table, EveryMatchRecord,
    testing::Values(
        RecordCase{"connectError", RecordBytes(4).i32(0, 3), table<ConnectError>()},
        RecordCase{"loginOtherPlace", RecordBytes(4).i32(0, 9), table<LoginOtherPlace>()},
        RecordCase{"userInOtherGame", RecordBytes(44).i32(0, 6).i32(8, 601).text(12, "血战"), table<UserInOtherGame>()},
        RecordCase{"loginSuccess", RecordBytes(57).i32(0, 7).text(4, "我").i32(45, 3).i64(49, 5000),
                   table<LoginSuccess>()},
        RecordCase{"loginFailed", RecordBytes(4).i32(0, 106), table<LoginFailed>()},
        RecordCase{"loginFinished", RecordBytes(8).i32(4, 201), table<LoginFinished>()},
        RecordCase{"roomConfig", RecordBytes(105).u32(99, 1000), table<RoomConfig>()},
        RecordCase{"userEnter", RecordBytes(75).i32(0, 8).text(4, "对手").i32(49, 2).i32(61, 1).i32(65, 2),
                   table<MatchUserEnter>()},
        RecordCase{"userStatus", RecordBytes(17).i32(0, 8).i32(4, 1).i32(12, 3).u8(16, 6), table<MatchUserStatus>()},
        RecordCase{"userGold", RecordBytes(28).i32(0, 8).i32(4, 1).i32(12, 4).i64(16, 9000).i32(24, 3),
                   table<MatchUserGold>()},
        RecordCase{"goldPresent", RecordBytes(16).i32(12, 500), table<GoldPresent>()},
        RecordCase{"currentGrade", RecordBytes(4).i32(0, 3), table<CurrentGrade>()},
        RecordCase{"matchResult", RecordBytes(101).u8(0, 1).i32(89, 2).i32(93, 30).i32(97, 4), table<MatchResult>()},
        RecordCase{"prizeDrawDone", RecordBytes(8).i32(0, 102).i32(4, 500), table<PrizeDrawDone>()},
        RecordCase{"reviveFailed", RecordBytes(1).u8(0, 3), table<ReviveFailed>()},
        RecordCase{"startChips", RecordBytes(8).i32(0, 2000).i32(4, 1500), table<StartChips>()},
        RecordCase{"deskInfo", RecordBytes(10).u8(9, 1), table<DeskInfo>()},
        RecordCase{"trust", RecordBytes(6).i32(0, 7).u8(4, 1).u8(5, 2), table<TrustResult>()},
        RecordCase{"quickChat", RecordBytes(20).i32(0, 7).i32(12, 1).i32(16, 4), table<QuickChat>()},
        RecordCase{"propFailed", RecordBytes(8).i32(0, 2).i32(4, 1), table<PropFailed>()},
        RecordCase{"propUsed", RecordBytes(8).i32(0, 7).i32(4, 4), table<PropUsed>()},
        RecordCase{"typedChat", RecordBytes(17).i32(1, 7), table<TypedChat>()},
        RecordCase{"voice", RecordBytes(1203).i32(2, 7).text(171, "u&t&1").i32(1199, 5), table<VoiceMessage>()},
        RecordCase{"buyGoldDone", RecordBytes(8).i32(4, 10000), table<BuyGoldDone>()},
        RecordCase{"buyFailed", RecordBytes(1).u8(0, 2), table<BuyFailed>()},
        RecordCase{"propPackBought", RecordBytes(64).i32(4, 1).i32(8, 2).i32(16, 4).i32(20, 3),
                   table<MatchPropPackBought>()},
        RecordCase{"singlePropBought", RecordBytes(8).i32(0, 4).i32(4, 2), table<SinglePropBought>()},
        RecordCase{"singlePropFailed", RecordBytes(5).u8(4, 1), table<SinglePropFailed>()},
        RecordCase{"joinFailed", RecordBytes(4).i32(0, 2), table<JoinFailed>()},
        RecordCase{"gamePlayingFailed", RecordBytes(4).i32(0, 1), table<GamePlayingFailed>()},
        // Inside 7003, at the lengths the tournament sends.
        RecordCase{"deal", deal(), inGame<MSG_S_SendHandCard>()},
        RecordCase{"flowers", RecordBytes(38, 1002).i32(8, 1).u8(20, 1).u8(21, 1).u8(22, 0x21).u8(30, 0x03),
                   inGame<MSG_S_UserBuHua>()},
        RecordCase{"gameStart", RecordBytes(814, 1003).i32(8, 1).u8(805, 15), inGame<MSG_S_GameStart>()},
        RecordCase{"draw", RecordBytes(845, 1004).u8(38, 0x09).i32(39, 1), inGame<MSG_S_SendCard>()},
        RecordCase{"claim", RecordBytes(820, 1005).i32(8, 1).i32(16, 8).u8(21, 0x02).u8(22, 0x02).u8(23, 0x02),
                   inGame<MSG_S_OperateResult>()},
        RecordCase{"discard", RecordBytes(30, 1006).u8(8, 0x02).i32(9, 1).i32(13, 0).i32(17, 8),
                   inGame<MSG_S_OutCardResult>()},
        RecordCase{"ting", RecordBytes(100, 1007).u8(12, 0x11).i32(68, 1).u8(76, 2).u8(77, 0x01).u8(99, 12),
                   inGame<MSG_S_TingCardResult>()},
        RecordCase{"double", RecordBytes(26, 1008).i32(8, 1).i32(16, 2), inGame<MSG_S_Double>()},
        RecordCase{"selectCard", RecordBytes(9, 1012).u8(8, 13), inGame<MSG_S_SelCardResult>()},
        RecordCase{"matchEnd", matchEnd(), table<MSG_S_MatchEnd>()},
        RecordCase{"seeThrough", RecordBytes(83, 1102).i32(8, 1).u8(12, 5).u8(13, 1).u8(14, 0x16),
                   inGame<MSG_S_DJ_TouShi>()},
        RecordCase{"counting", RecordBytes(13, 1103).u8(12, 4), inGame<MSG_S_DJ_SuanPai>()},
        RecordCase{"eavesdrop", RecordBytes(23, 1104), inGame<MSG_S_DJ_QieTing>()},
        RecordCase{"block", RecordBytes(12, 1105).u8(8, 1).u8(10, 3).u8(11, 5), inGame<MSG_S_DJ_ZheDang>()},
        RecordCase{"idle", RecordBytes(8, 2001), inGame<MSG_GS_FREE>()},
        RecordCase{"snapshot", RecordBytes(1181, 2002).i32(12, 1).u8(57, 40).i32(305, 1).u8(1169, 2),
                   inGame<MSG_GS_PLAY>()}),
    [](const testing::TestParamInfo<RecordCase>& info) { return std::string(info.param.name); });

// The two hands are blocks of 60 bytes with the same layout, the winner's from byte 84 and the
// loser's from 144, which ends the record at 204. Each starts with its tile count, and its meld
// count comes 15 bytes later, at 99 and 159.
TEST(MatchEndRecord, ReadsItsFieldsAndBothHands) {
    RecordBytes bytes = matchEnd().fill(8, 64, 0x5A).u8(99, 1).u8(100, 8).u8(101, 0x11).u8(102, 1);
    bytes.u8(103, 0x11).u8(104, 0x11).u8(105, 0x11).u8(107, 1);
    bytes.u8(144, 3).u8(145, 0x01).u8(146, 0x02).u8(147, 0x03).u8(159, 0);
    auto end = MSG_S_MatchEnd::read(bytes.reader());
    ASSERT_TRUE(end);
    EXPECT_EQ(end->winner, 1);
    EXPECT_EQ(end->winKind, 128);
    EXPECT_EQ(end->fanType, 30);
    EXPECT_EQ(end->winningTile, 0x05);
    EXPECT_FALSE(end->drawn);
    EXPECT_EQ(end->winnerHand.count, 2);
    EXPECT_EQ(end->winnerHand.meldCount, 1);
    EXPECT_EQ(end->winnerHand.melds[0].kind, 8);
    EXPECT_EQ(end->winnerHand.melds[0].tiles[2], 0x11);
    EXPECT_EQ(end->winnerHand.melds[0].provider, 1u);
    EXPECT_EQ(end->loserHand.count, 3);
    EXPECT_EQ(end->loserHand.tiles[2], 0x03);
    // The fill starts at byte 8 and covers 64 bytes, so unread[0] is byte 8 of the record.
    EXPECT_EQ(end->unread[0], 0x5A) << "bytes 8-71 are kept as they came";
    // Compares the whole record, so the bytes that have no named field must also survive reading
    // and writing.
    EXPECT_EQ(end->write(), bytes.bytes());
}

// Byte 83 marks the drawn hand. The win kind, fan type and both hands are left at zero, and the
// reader must still accept the record. Chair 1 is named on purpose: hasWinner() has to go by the
// drawn flag and not by the chair.
TEST(MatchEndRecord, ADrawnHandNeedsNoWinner) {
    auto drawn = MSG_S_MatchEnd::read(RecordBytes(204, 1013).i32(72, 1).u8(83, 1).reader());
    ASSERT_TRUE(drawn);
    EXPECT_TRUE(drawn->drawn);
    EXPECT_FALSE(drawn->toHandEnd().hasWinner()) << "whatever chair the record names";
}

// The loser's hand gets a single tile, 0x17, so that otherHand can be told from the winner's two
// tiles of 0x05.
TEST(MatchEndRecord, BecomesTheNeutralEndOfAHand) {
    auto record = MSG_S_MatchEnd::read(matchEnd().u8(144, 1).u8(145, 0x17).reader());
    ASSERT_TRUE(record);
    const mahjong::HandEnd end = record->toHandEnd();
    EXPECT_TRUE(end.hasWinner());
    EXPECT_EQ(end.winner, 1);
    EXPECT_EQ(end.winKind, 128);
    EXPECT_EQ(end.fanType, 30);
    EXPECT_EQ(end.winningTile, 0x05);
    EXPECT_EQ(end.winnerHand.count, 2);
    EXPECT_EQ(end.otherHand.tiles[0], 0x17);
    EXPECT_EQ(end.patternCount, 0) << "the tournament names one fan type, no patterns";
    // The record fills no gold change, so the field keeps its zero after the conversion.
    EXPECT_EQ(end.goldChange[0], 0);
}

// Each block builds a record from raw offsets and reads it through the named accessors, which ties
// every accessor to its place in the bytes.
TEST(MatchTableRecords, TheTournamentsOwnFields) {
    auto result = MatchResult::read(RecordBytes(101).u8(0, 1).i32(89, 2).i32(93, 30).i32(97, 4).reader());
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->lost());
    EXPECT_EQ(result->reviveKind(), 2);
    EXPECT_EQ(result->reviveCost(), 30);
    EXPECT_EQ(result->grade(), 4);
    // The arguments are lost, revive kind, revive cost and grade. Comparing the written bytes
    // shows that make() puts them at the same offsets the reader uses: 0, 89, 93 and 97.
    EXPECT_EQ(MatchResult::make(true, 2, 30, 4).write(), result->write());

    // The won hand's gold and awards: a count, ten types from byte 9, ten values from byte 49.
    auto won = MatchResult::read(
        RecordBytes(101).i32(1, 2500).i32(5, 2).i32(9, 100).i32(13, 103).i32(49, 8000).i32(53, 1).i32(97, 5).reader());
    ASSERT_TRUE(won);
    EXPECT_FALSE(won->lost());
    EXPECT_EQ(won->handGold(), 2500);
    // Types and values stand in separate arrays, so one award is spread over two places: the
    // second has its type 103 at byte 13 and its value 1 at byte 53.
    EXPECT_EQ(won->awards(), (std::vector<MatchResult::Award>{{100, 8000}, {103, 1}}));
    MatchResult made = MatchResult::make(false, 0, 0, 5);
    // Both setters work on the record made as won with grade 5. Equal bytes mean that the award
    // count at byte 5 is written along with the two arrays.
    made.setHandGold(2500).setAwards({{100, 8000}, {103, 1}});
    EXPECT_EQ(made.write(), won->write());

    auto gold =
        MatchUserGold::read(RecordBytes(28).i32(0, 8).i32(4, 1).i32(12, 4).i64(16, 1LL << 40).i32(24, 3).reader());
    ASSERT_TRUE(gold);
    // The amount is 2 to the power of 40, whose lower 32 bits are all zero. A reader that took
    // only half of the field would give 0.
    EXPECT_EQ(gold->gold, 1LL << 40);
    EXPECT_EQ(gold->grade, 3);

    // The last entry naming a prop gives its count; an unnamed prop counts 0.
    auto pack = MatchPropPackBought::read(RecordBytes(64).i32(4, 1).i32(8, 2).i32(28, 1).i32(32, 5).reader());
    ASSERT_TRUE(pack);
    // Prop 1 is named twice, with 2 at byte 8 and 5 at byte 32. The later entry replaces the
    // earlier one, so the answer is 5 and not the sum, 7.
    EXPECT_EQ(pack->countOf(1), 5);
    EXPECT_EQ(pack->countOf(4), 0);

    auto chips = StartChips::read(RecordBytes(8).i32(0, 2000).i32(4, 1500).reader());
    ASSERT_TRUE(chips);
    // The record names no chairs: the first number is the receiver's own chips and the second the
    // opponent's.
    EXPECT_EQ(chips->mine, 2000);
    EXPECT_EQ(chips->opponent, 1500);
}

// A count of awards outside the two arrays is held to them, so that no reader walks past the ten items; the record
// itself stays, as its other fields are sound.
TEST(MatchTableRecords, TheAwardCountIsHeldToTheArrays) {
    // The count as it stands in the record, and the number of awards that may be read from it.
    struct Case {
        std::int32_t count;
        std::size_t read;
    };
    // The counts lie on both sides of each limit: 10 is the last one taken as it is, 11 and the
    // largest 32-bit number come down to 10, and -1 becomes 0 instead of turning into a huge
    // unsigned size.
    for (const Case c : {Case{0, 0}, Case{3, 3}, Case{10, 10}, Case{11, 10}, Case{INT32_MAX, 10}, Case{-1, 0}}) {
        // Only the last slot of each array is filled: the tenth type is at 9 + 9 * 4 = 45 and the
        // tenth value at 49 + 9 * 4 = 85.
        auto result = MatchResult::read(RecordBytes(101).i32(5, c.count).i32(45, 101).i32(85, 7).reader());
        ASSERT_TRUE(result) << c.count;
        EXPECT_EQ(result->awardCount(), c.read) << c.count;
        EXPECT_EQ(result->awards().size(), c.read) << c.count;
        // With ten awards read, the last must be the filled pair, which shows that the limit does
        // not stop one slot early.
        if (c.read == 10) {
            EXPECT_EQ(result->awards().back(), (MatchResult::Award{101, 7}));
        }
    }
    // Writing keeps the first ten of a longer list.
    MatchResult many;
    // Twelve equal awards go in and two are left out without an error, so a caller cannot tell
    // from the call that its list was too long.
    many.setAwards(std::vector<MatchResult::Award>(12, {100, 1}));
    EXPECT_EQ(many.awardCount(), 10u);
}

// The tournament's shorter records read their tail as zero: the snapshot's private-room result, the ting's unread
// second table.
TEST(MatchGameRecords, AShortTailReadsAsZero) {
    // Byte 1180 is the last one of the snapshot. It lands in the last of twelve counters, which
    // start at byte 1169, so roomWinLoss lies wholly past the end and must come out as 0.
    auto snapshot = readMatchRecord<MSG_GS_PLAY>(RecordBytes(1181, 2002).i32(12, 1).u8(1180, 7).reader());
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->banker, 1);
    EXPECT_EQ(snapshot->morePropCounters[11], 7);
    EXPECT_EQ(snapshot->roomWinLoss, 0);
    auto ting = readMatchRecord<MSG_S_TingCardResult>(RecordBytes(100, 1007).u8(12, 0x11).u8(99, 12).reader());
    ASSERT_TRUE(ting);
    // The seconds are in byte 99, the last one sent, so they must be read from the record and not
    // be taken for part of the absent tail.
    EXPECT_EQ(ting->turnSeconds, 12);
}

// A record of an accepted length with a value its reader must refuse. It has the same members as
// RecordCase, but the bytes here are meant to fail.
struct BadRecord {
    const char* name;
    RecordBytes bytes;
    ReadBack read;
};

class BadMatchRecord : public testing::TestWithParam<BadRecord> {};

// A ReadBack gives nothing only when the reader refused the record, so even a type without write()
// could not pass here by returning empty bytes.
TEST_P(BadMatchRecord, IsDropped) { EXPECT_FALSE(GetParam().read(GetParam().bytes.reader())); }

// The lengths match those of the good cases, so it is the value that gets the record refused. The
// limits show in the numbers: chairs are 0 and 1, a hand of 15 tiles or five melds is too large,
// and grades -1, 100 and 1000 are out of range. A new case needs its other fields to be
// acceptable, or it would pass for another reason: seatOfUser0, for example, names the valid chair
// 1 so that only the user id of 0 is left to refuse.
INSTANTIATE_TEST_SUITE_P(
    Table, BadMatchRecord,
    testing::Values(
        BadRecord{"seatOfChair2", RecordBytes(75).i32(0, 8).i32(61, 2), table<MatchUserEnter>()},
        BadRecord{"seatOfUser0", RecordBytes(75).i32(61, 1), table<MatchUserEnter>()},
        BadRecord{"statusOfChair2", RecordBytes(17).i32(0, 8).i32(4, 2), table<MatchUserStatus>()},
        BadRecord{"status8", RecordBytes(17).i32(0, 8).i32(12, 8), table<MatchUserStatus>()},
        BadRecord{"goldOfChairMinus1", RecordBytes(28).i32(0, 8).i32(4, -1), table<MatchUserGold>()},
        BadRecord{"goldOfGrade100", RecordBytes(28).i32(0, 8).i32(24, 100), table<MatchUserGold>()},
        BadRecord{"gradeMinus1", RecordBytes(4).i32(0, -1), table<CurrentGrade>()},
        BadRecord{"resultOfGrade1000", RecordBytes(101).i32(97, 1000), table<MatchResult>()},
        BadRecord{"endFanType59", matchEnd().u8(80, 59), table<MSG_S_MatchEnd>()},
        BadRecord{"endWinnerChair2", matchEnd().i32(72, 2), table<MSG_S_MatchEnd>()},
        BadRecord{"endWinKindPeng", matchEnd().i32(76, 8), table<MSG_S_MatchEnd>()},
        BadRecord{"endHandOf15", matchEnd().u8(84, 15), table<MSG_S_MatchEnd>()},
        BadRecord{"endFiveMelds", matchEnd().u8(159, 5), table<MSG_S_MatchEnd>()},
        BadRecord{"endNoTile", matchEnd().u8(85, 0x0A), table<MSG_S_MatchEnd>()},
        BadRecord{"endOfAnotherKind", RecordBytes(204, 1011).i32(72, 1).i32(76, 64), table<MSG_S_MatchEnd>()},
        BadRecord{"nineFlowersNow", RecordBytes(38, 1002).u8(21, 9), inGame<MSG_S_UserBuHua>()},
        BadRecord{"nineFlowersShown", RecordBytes(38, 1002).u8(20, 9), inGame<MSG_S_UserBuHua>()},
        BadRecord{"dealOfChair2", deal().i32(25, 2), inGame<MSG_S_SendHandCard>()},
        BadRecord{"discardOfChair2", RecordBytes(30, 1006).u8(8, 0x02).i32(9, 2), inGame<MSG_S_OutCardResult>()},
        BadRecord{"tingOpponentOf15", RecordBytes(100, 1007).u8(12, 0x11).u8(76, 15), inGame<MSG_S_TingCardResult>()},
        BadRecord{"doubleOfChair5", RecordBytes(26, 1008).i32(8, 5), inGame<MSG_S_Double>()},
        BadRecord{"selectPosition14", RecordBytes(9, 1012).u8(8, 14), inGame<MSG_S_SelCardResult>()},
        BadRecord{"snapshotDiscards31", RecordBytes(1181, 2002).u8(76, 31), inGame<MSG_GS_PLAY>()},
        BadRecord{"snapshotBankerChair2", RecordBytes(1181, 2002).i32(12, 2), inGame<MSG_GS_PLAY>()}),
    [](const testing::TestParamInfo<BadRecord>& info) { return std::string(info.param.name); });

} // namespace
} // namespace hall::tournament
