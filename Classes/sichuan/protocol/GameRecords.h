// The Sichuan in-game records, received inside message 4001: the snapshot, the deal, swap three, the missing suits,
// the first turn, operations, draws, discards, the rob-kong offer, gold flows and gold changes, shortage and giving
// up, the see-through prop, the God-of-Wealth meter, the end of the hand and the freed table.
//
// Every record starts with a uint32 that nobody reads and its kind at byte 4; its fields follow from byte 8. Each
// reader takes the whole record and drops it (nullopt) when the payload is shorter than the record, when the kind is
// another record's, or when a chair, count, tile, suit or die lies outside what the record allows; a longer payload
// is read up to the record's size. Each record also writes itself whole (the leading word 0, unread bytes 0), as the
// practice server sends it. Counts the wire carries as an int32 of which only the low byte counts are kept as that
// byte.
#pragma once

#include <optional>

#include "net/wire/ByteIo.h"
#include "sichuan/protocol/Shapes.h"
#include "table/mahjong/protocol/TaskRecord.h"

namespace hall::sichuan {

// 1002, the snapshot of a running hand, sent after a reconnection.
struct XLCH_MSG_GS_PLAY {
    static constexpr std::uint32_t kId = 1002;
    static constexpr std::size_t kSize = 6148;
    std::int32_t phase = 0; // 2 swap three, 3 missing-suit choice, 4 or more play; 0 and 1 show no phase
    std::int32_t banker = 0;
    std::uint8_t swapSeconds = 0;
    std::int32_t phaseSeconds = 0; // its low byte is the missing-suit countdown
    std::int32_t turnSeconds = 0;
    std::int32_t wallCount = 0;
    PerChair<std::int32_t> missingSuit{}; // 0 not chosen yet
    PerChair<std::uint8_t> gaveUp{};
    XLCH_tagTingCard tingTable; // mine
    PerChair<std::uint8_t> handCount{};
    PerChair<std::uint8_t> discardCount{};
    PerChair<std::uint8_t> weaveCount{};
    PerChair<std::uint8_t> wonCount{}; // non-zero: that player has won
    HandTiles hand{};                  // mine
    PerChair<std::array<std::uint8_t, kMaxDiscards>> discards{};
    PerChair<std::array<std::uint8_t, kMaxWonTiles>> wonTiles{};
    PerChair<WeaveRow> weaves{};
    std::int32_t currentChair = 0;
    std::uint32_t mask = 0; // offered to me
    bool mayDiscard = false;
    std::array<XLCH_StuGameRecord, kFlowRecords> flows{};
    std::uint8_t currentTile = 0;            // the last drawn or discarded
    XLCH_KongChoices kongs;                  // mine
    std::array<std::uint8_t, 3> swapTiles{}; // suggested
    static std::optional<XLCH_MSG_GS_PLAY> read(net::ByteReader in);
    net::Bytes write() const;
};

// 1101, the deal.
struct XLCH_MSG_SC_CardInfo {
    static constexpr std::uint32_t kId = 1101;
    static constexpr std::size_t kSize = 102;
    std::int32_t banker = 0;
    std::array<std::int32_t, 2> dice{};
    PerChair<std::int32_t> wallCounts{};  // their low bytes summed: the tiles left in the wall
    HandTiles hand{};                     // the banker holds 14, the others 13
    std::array<std::uint8_t, 32> extra{}; // kept with the hand, not read
    int wallCount() const;
    static std::optional<XLCH_MSG_SC_CardInfo> read(net::ByteReader in);
    net::Bytes write() const;
};

// 1201, swap three begins.
struct XLCH_MSG_SC_SwapCard {
    static constexpr std::uint32_t kId = 1201;
    static constexpr std::size_t kSize = 12;
    std::array<std::uint8_t, 3> suggested{};
    std::uint8_t seconds = 0;
    static std::optional<XLCH_MSG_SC_SwapCard> read(net::ByteReader in);
    net::Bytes write() const;
};

// 1301, the swap's result; the missing-suit choice begins.
struct XLCH_MSG_SC_UserCallCard {
    static constexpr std::uint32_t kId = 1301;
    static constexpr std::size_t kSize = 27;
    static constexpr std::uint8_t kClockwise = 1;
    static constexpr std::uint8_t kAnticlockwise = 2; // any other value: across
    std::uint8_t direction = 0;
    std::array<std::uint8_t, 3> given{};
    std::array<std::uint8_t, 3> received{};
    std::uint8_t missingSeconds = 0;
    std::int32_t suggestedSuit = 0; // 1-3, 0 none
    static std::optional<XLCH_MSG_SC_UserCallCard> read(net::ByteReader in);
    net::Bytes write() const;
};

// 1303, everyone's missing suit.
struct XLCH_MSG_SC_ReturnCallCard {
    static constexpr std::uint32_t kId = 1303;
    static constexpr std::size_t kSize = 24;
    PerChair<std::int32_t> suits{};
    static std::optional<XLCH_MSG_SC_ReturnCallCard> read(net::ByteReader in);
    net::Bytes write() const;
};

// 1401, the first turn; the kongs and ting table count when the chair is mine.
struct XLCH_MSG_SC_GameStart {
    static constexpr std::uint32_t kId = 1401;
    static constexpr std::size_t kSize = 465;
    std::int32_t chair = 0;
    std::uint32_t mask = 0;
    std::int32_t turnSeconds = 0;
    XLCH_KongChoices kongs;
    XLCH_tagTingCard tingTable;
    static std::optional<XLCH_MSG_SC_GameStart> read(net::ByteReader in);
    net::Bytes write() const;
};

// 1503, an operation (peng, kong or win) was made; on one discard several chairs may win at once.
struct XLCH_MSG_SC_OperateResult {
    static constexpr std::uint32_t kId = 1503;
    static constexpr std::size_t kSize = 1654;
    PerChair<std::uint8_t> acting{}; // non-zero: that chair made the operation
    std::int32_t provider = 0;       // whose discard or kong tile was taken
    std::uint32_t operation = 0;
    PerChair<XLCH_tagTingCard> tingTables{}; // each chair's, after the operation
    std::uint8_t tile = 0;
    bool mayDiscard = false;
    std::uint32_t goldKinds = 0; // set by this operation
    static std::optional<XLCH_MSG_SC_OperateResult> read(net::ByteReader in);
    net::Bytes write() const;
};

// 1505, a chair draws.
struct XLCH_MSG_SC_SendCard {
    static constexpr std::uint32_t kId = 1505;
    static constexpr std::size_t kSize = 454;
    std::uint8_t tile = 0; // 0 in the copies of the other chairs
    std::int32_t chair = 0;
    std::uint32_t mask = 0;
    XLCH_KongChoices kongs;
    XLCH_tagTingCard tingTable;
    static std::optional<XLCH_MSG_SC_SendCard> read(net::ByteReader in);
    net::Bytes write() const;
};

// 1506, a chair discarded.
struct XLCH_MSG_SC_OutCardResult {
    static constexpr std::uint32_t kId = 1506;
    static constexpr std::size_t kSize = 18;
    std::uint8_t tile = 0;
    std::int32_t chair = 0;
    std::uint32_t mask = 0; // mine on this discard; 0 nothing offered
    static std::optional<XLCH_MSG_SC_OutCardResult> read(net::ByteReader in);
    net::Bytes write() const;
};

// 1601, the chair asked may rob this added kong; the value goes back in the answer.
struct XLCH_MSG_SCS_QiangGang {
    static constexpr std::uint32_t kId = 1601;
    static constexpr std::size_t kSize = 17;
    std::uint8_t tile = 0;
    std::int32_t chair = 0;
    std::int32_t value = 0;
    static std::optional<XLCH_MSG_SCS_QiangGang> read(net::ByteReader in);
    net::Bytes write() const;
};

// 1602, one gold-flow record.
struct XLCH_MSG_SC_GameRecord {
    static constexpr std::uint32_t kId = 1602;
    static constexpr std::size_t kSize = 61;
    XLCH_StuGameRecord record;
    static std::optional<XLCH_MSG_SC_GameRecord> read(net::ByteReader in);
    net::Bytes write() const;
};

// A record that names one chair at byte 8.
template <std::uint32_t Id>
struct ChairRecord {
    static constexpr std::uint32_t kId = Id;
    static constexpr std::size_t kSize = 12;
    std::int32_t chair = 0;
    static std::optional<ChairRecord> read(net::ByteReader in);
    net::Bytes write() const;
};
using XLCH_MSG_SC_MinGold = ChairRecord<1603>; // the chair is short of gold to go on
using XLCH_MSG_SC_GiveUp = ChairRecord<1604>;  // the chair gave up

// 1611, gold moved for one kind, per chair.
struct XLCH_MSG_SC_ChangeGold {
    static constexpr std::uint32_t kId = 1611;
    static constexpr std::size_t kSize = 28;
    std::uint32_t kind = 0; // exactly one of the thirteen kinds
    PerChair<std::int32_t> amounts{};
    static std::optional<XLCH_MSG_SC_ChangeGold> read(net::ByteReader in);
    net::Bytes write() const;
};

// 1651, the see-through prop's result: every chair's hand for a while.
struct XLCH_MSG_SC_LookCard {
    static constexpr std::uint32_t kId = 1651;
    static constexpr std::size_t kSize = 88;
    std::int32_t chair = 0; // the prop's user
    std::int32_t seconds = 0;
    PerChair<std::int32_t> counts{};
    PerChair<HandTiles> hands{};
    static std::optional<XLCH_MSG_SC_LookCard> read(net::ByteReader in);
    net::Bytes write() const;
};

// 1672, the God-of-Wealth meter.
struct XLCH_MSG_SC_BCS {
    static constexpr std::uint32_t kId = 1672;
    static constexpr std::size_t kSize = 12;
    std::int32_t raised = 0; // non-zero: the meter went up
    static std::optional<XLCH_MSG_SC_BCS> read(net::ByteReader in);
    net::Bytes write() const;
};

// 1701, the end of the hand, by chair.
struct XLCH_MSG_SC_GameEnd {
    static constexpr std::uint32_t kId = 1701;
    static constexpr std::size_t kSize = 145;
    PerChair<std::int32_t> net{};
    PerChair<HandTiles> hands{};
    PerChair<std::int32_t> flowerPig{}; // non-zero: caught holding the missing suit
    PerChair<std::int32_t> ready{};     // 0: not ready
    PerChair<std::uint8_t> counts{};
    static std::optional<XLCH_MSG_SC_GameEnd> read(net::ByteReader in);
    net::Bytes write() const;
};

// 1702, the table was freed.
struct XLCH_MSG_SC_TableFree {
    static constexpr std::uint32_t kId = 1702;
    static constexpr std::size_t kSize = 8;
    static std::optional<XLCH_MSG_SC_TableFree> read(net::ByteReader in);
    net::Bytes write() const;
};

// 1009, the hand task, as every mahjong table has it.
using mjtable::MSG_S_TempTask;

// 1010, a chair completed the hand task.
struct XLCH_MSG_SC_TaskFinish {
    static constexpr std::uint32_t kId = 1010;
    static constexpr std::size_t kSize = 12;
    std::int32_t chair = 0;
    static std::optional<XLCH_MSG_SC_TaskFinish> read(net::ByteReader in);
    net::Bytes write() const;
};

} // namespace hall::sichuan
