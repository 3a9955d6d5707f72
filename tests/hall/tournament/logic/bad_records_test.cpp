// Records the tournament must drop: short, of a chair, count, grade or fan type out of range, of an in-game kind it
// does not act on, or of an id it registers only to drop. Each leaves the hall, the table and every stored value as
// they were.
#include "hall/tournament/logic/MatchLogicFixture.h"
#include "mahjong_protocol/RecordBytes.h"

namespace hall::tournament {
namespace {

using namespace testing;
using mahjong::test::RecordBytes;

// Sends one malformed record into a running hand and compares what the logic shows before and
// after. Each BadInput is one test: its id picks the message, its bytes are the payload, and its
// name becomes the end of the test's name, so it must be unique and made of letters, digits and
// underscores. DroppedRecord turns the logic's values into one string, which is taken once the
// deal has played out and again five seconds after the record. The call logs and the list of sent
// messages must stay empty as well.
struct BadInput {
    const char* name;
    std::uint32_t id;
    RecordBytes bytes;
};

// The fixture already derives from ::testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base. The leading :: is needed,
// because inside hall::tournament a plain `testing` finds the fixture's own namespace.
struct DroppedRecord : MatchLogicFixture, ::testing::WithParamInterface<BadInput> {
    // What a record could have changed.
    std::string state() const {
        const MatchGameLogicData& m = logic->getGameLogicData();
        std::ostringstream out;
        // The unary plus promotes the counts to int, so that a byte-sized count prints as a number
        // and not as a character. The last line reads the opponent's gold through a pointer, so
        // the opponent has to be seated whenever this is called; atTable sees to that.
        out << logic->getGameStatus() << ' ' << logic->isUserOnDesk(kOther) << ' ' << logic->isUserOnDesk(kMe) << ' '
            << logic->getBMData().getNextGrade() << ' ' << logic->getBMData().getInfoFinish() << ' '
            << logic->isHaveMatchStartGold() << ' ' << logic->getGameEndData().has_value() << ' '
            << logic->getMatchResultData().has_value() << ' ' << +m.handCount[0] << ' ' << +m.handCount[1] << ' '
            << +m.wallCount << ' ' << +m.discardCount[0] << ' ' << +m.flowerCount[0] << ' ' << m.currentView << ' '
            << logic->getUserInfoByViewId(1)->gold << ' ' << logic->getGameProgress()->getCurProcess();
        return out.str();
    }
};

TEST_P(DroppedRecord, LeavesEverythingAsItWas) {
    atTable();
    // A hand has to be running, because records of a hand are dropped before its deal anyway and
    // the cases would then pass for the wrong reason.
    MSG_S_SendHandCard deal{.dice = {1, 2}, .wallCount = 45, .banker = 0};
    deal.hand = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x11, 0x12, 0x13, 0x14, 0x15};
    game(deal.write());
    game(MSG_S_GameStart{.chair = 0, .turnSeconds = 15}.write());
    // Without start chips the banner and the deal take about six seconds, so after ten the
    // sequencer is idle and a later call can only come from the record under test.
    advance(10);
    clearCalls();
    const std::string before = state();
    top(GetParam().id, GetParam().bytes.bytes());
    // Time passes before the comparison so that a step the record had queued, or a delayed effect,
    // would show up too.
    advance(5);
    EXPECT_EQ(state(), before);
    // The streamed front() is evaluated only when the expectation fails, which is when the list is
    // not empty.
    EXPECT_TRUE(scene.calls.empty()) << scene.calls.front();
    EXPECT_TRUE(table().calls.empty()) << table().calls.front();
    EXPECT_TRUE(sent.empty());
}

// An end record of full length with fan type 30 at offset 80. The cases derived from it spoil one
// thing each: the fan type becomes 59, or the last of its 204 bytes is cut off.
RecordBytes matchEnd() { return RecordBytes(204, 1013).i32(72, 0).i32(76, 128).u8(80, 30); }

// The records are built from raw bytes, so that a length or a field can be wrong where a record's
// own write() would lay it out properly. The short cases sit one byte below the accepted length,
// such as a discard of 29 bytes next to one of 30 whose only fault is chair 3. Values lie just
// past their range where that is possible: chair 2 at a table of chairs 0 and 1, or 31 discards.
INSTANTIATE_TEST_SUITE_P(
    Table, DroppedRecord,
    ::testing::Values(
        BadInput{"flowersOfChair2", Msg::kGame, RecordBytes(38, 1002).i32(8, 2).u8(21, 1).u8(22, 0x21)},
        BadInput{"nineFlowersAtOnce", Msg::kGame, RecordBytes(38, 1002).u8(20, 9).u8(21, 9)},
        BadInput{"discardShort", Msg::kGame, RecordBytes(29, 1006).u8(8, 0x02)},
        BadInput{"discardOfChair3", Msg::kGame, RecordBytes(30, 1006).u8(8, 0x02).i32(9, 3)},
        BadInput{"drawOfNoTile", Msg::kGame, RecordBytes(845, 1004).u8(38, 0x30)},
        BadInput{"claimOfFiveMelds", Msg::kGame, RecordBytes(820, 1005).i32(16, 8).u8(29, 4)},
        BadInput{"endFanType59", Msg::kGame, matchEnd().u8(80, 59)},
        BadInput{"endShort", Msg::kGame, matchEnd().cut(203)},
        BadInput{"endOfTheTwoPlayerTable", Msg::kGame, RecordBytes(317, 1011).i32(0, 0)},
        BadInput{"snapshotShort", Msg::kGame, RecordBytes(1180, 2002)},
        BadInput{"snapshotOf31Discards", Msg::kGame, RecordBytes(1181, 2002).u8(77, 31)},
        BadInput{"eavesdropProp", Msg::kGame, RecordBytes(23, 1104).i32(8, 1)},
        BadInput{"unknownKind", Msg::kGame, RecordBytes(40, 9999)}, BadInput{"noKind", Msg::kGame, RecordBytes(7)},
        BadInput{"seatOfChair2", Msg::kUserEnterDesk, RecordBytes(75).i32(0, 77).i32(61, 2)},
        BadInput{"seatShort", Msg::kUserEnterDesk, RecordBytes(74).i32(0, 77)},
        BadInput{"statusOfStatus9", Msg::kUserStatus, RecordBytes(17).i32(0, kOther).i32(4, 1).i32(12, 9)},
        BadInput{"goldOfGrade100", Msg::kUserGold, RecordBytes(28).i32(0, kOther).i32(4, 1).i64(16, 9).i32(24, 100)},
        BadInput{"gradeMinus1", Msg::kCurrentGrade, RecordBytes(4).i32(0, -1)},
        BadInput{"gradeShort", Msg::kCurrentGrade, RecordBytes(3)},
        BadInput{"resultShort", Msg::kMatchResult, RecordBytes(100)},
        BadInput{"startChipsShort", Msg::kStartChips, RecordBytes(7)},
        BadInput{"trustShort", Msg::kTrust, RecordBytes(5).i32(0, kMe).u8(4, 1)},
        BadInput{"packShort", Msg::kBuyPropPackDone, RecordBytes(63)},
        BadInput{"prizeShort", Msg::kPrizeDrawDone, RecordBytes(7)}, BadInput{"ignored102", 102, RecordBytes(16)},
        BadInput{"ignored6012", 6012, RecordBytes(16)}, BadInput{"ignored6301", 6301, RecordBytes(16)},
        BadInput{"ignored6305", 6305, RecordBytes(16)}, BadInput{"ignored6307", 6307, RecordBytes(16)},
        BadInput{"ignored7021", 7021, RecordBytes(16)},
        BadInput{"twoPlayerLoginSuccess", 3003, RecordBytes(57).i32(0, kMe)}),
    [](const ::testing::TestParamInfo<BadInput>& info) { return std::string(info.param.name); });

} // namespace
} // namespace hall::tournament
