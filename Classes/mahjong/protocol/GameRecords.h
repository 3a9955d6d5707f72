// The game records of the two-player table, received inside the in-game message: the deal, flowers, draws, claims,
// discards, ting, doubles, the hand task, the end of the hand, prop results and the two snapshots. The tournament
// table receives the same records under its own top-level id.
//
// Every record starts with a uint32 that nobody reads and the uint32 record id at byte 4; its fields follow from byte
// 8. Each reader takes the whole record and drops it (nullopt) when the payload is shorter than the record, when the
// id is another record's, or when a chair, count, tile or index lies outside what the record's arrays hold. Longer
// payloads are read up to the record's size. Each record also writes itself whole, as the offline service and the
// practice server send it (the leading word 0, unread bytes 0). A field marked "own copy" is filled only in the copy
// sent to the chair it concerns and is 0 in the other's; "preview" fans and gold are what a win at this moment would
// score.
#pragma once

#include <optional>

#include "mahjong/protocol/Shapes.h"
#include "table/mahjong/protocol/MessageTable.h"
#include "table/mahjong/protocol/TaskRecord.h"

namespace hall::mahjong {

// The record id at byte 4, when the payload has one.
inline std::optional<std::uint32_t> gameRecordId(net::ByteSpan payload) { return mjtable::gameRecordKind(payload); }

// A chair's flowers as the flower records and the draw carry them: every flower laid out so far, their number, and
// those laid out now with the replacements drawn for them (own copy; a replacement may itself be a flower, laid out
// by a later entry).
struct FlowerDraw {
    FlowerTiles flowers{};
    std::uint8_t flowerCount = 0;
    std::uint8_t count = 0; // laid out now
    FlowerTiles laidOut{};
    FlowerTiles replacements{};
};

// 1001, the deal.
struct MSG_S_SendHandCard {
    static constexpr std::uint32_t kId = 1001;
    static constexpr std::size_t kSize = 32;
    std::array<std::uint8_t, 2> dice{};
    std::uint8_t wallCount = 0; // left after the deal
    HandTiles hand{};           // 14 tiles for the banker, 13 and a 0 for the other chair
    std::int32_t banker = 0;
    bool swapPhase = false; // the hand opens with a tile-swap phase (the swap prop)
    std::uint8_t swapCount = 0;
    std::uint8_t swapSeconds = 0; // only when swapPhase
    static std::optional<MSG_S_SendHandCard> read(net::ByteReader in);
    net::Bytes write() const;
};

// 1002, a chair lays out flowers and draws their replacements ("bu hua").
struct MSG_S_UserBuHua {
    static constexpr std::uint32_t kId = 1002;
    static constexpr std::size_t kSize = 38;
    std::int32_t chair = 0;
    FlowerDraw flowers;
    static std::optional<MSG_S_UserBuHua> read(net::ByteReader in);
    net::Bytes write() const;
};

// What a chair may do on its turn: the offered operation mask with the gangs and ting table behind it (own copies).
struct TurnOffer {
    std::uint32_t mask = 0;
    tagGangCard gangs;
    tagTingCard tingTable;
};

// 1003, the first turn of the hand.
struct MSG_S_GameStart {
    static constexpr std::uint32_t kId = 1003;
    static constexpr std::size_t kSize = 814;
    std::int32_t chair = 0; // to act: the banker
    TurnOffer offer;
    std::uint8_t turnSeconds = 0;
    std::int32_t previewFans = 0;
    std::int32_t previewGold = 0;
    static std::optional<MSG_S_GameStart> read(net::ByteReader in);
    net::Bytes write() const;
};

// 1004, a chair draws; the wall shrinks by flowers.count + 1.
struct MSG_S_SendCard {
    static constexpr std::uint32_t kId = 1004;
    static constexpr std::size_t kSize = 845;
    FlowerDraw flowers;
    // Own copy, and the other chair's too while that chair has declared ting (its view of this hand is open).
    std::uint8_t tile = 0;
    std::int32_t chair = 0;
    TurnOffer offer;
    std::uint8_t turnSeconds = 0;
    std::int32_t previewFans = 0;
    std::int32_t previewGold = 0;
    static std::optional<MSG_S_SendCard> read(net::ByteReader in);
    net::Bytes write() const;
};

// 1005, a claim or a self-declared gang carried out.
struct MSG_S_OperateResult {
    static constexpr std::uint32_t kId = 1005;
    static constexpr std::size_t kSize = 820;
    std::int32_t chair = 0;
    std::int32_t provider = 0; // the acting chair itself for a gang from the hand
    std::int32_t operation = 0;
    bool isPublic = false;               // false only for a concealed gang
    std::array<std::uint8_t, 4> tiles{}; // ascending; a chi or peng uses 3
    TurnOffer offer;
    std::uint8_t turnSeconds = 0;
    bool mustDiscard = false;
    // The claimed tile: the meld's first for left chi, peng and gang, the second for middle chi, the third for right.
    std::uint8_t claimedTile() const;
    static std::optional<MSG_S_OperateResult> read(net::ByteReader in);
    net::Bytes write() const;
};

// 1006, a discard.
struct MSG_S_OutCardResult {
    static constexpr std::uint32_t kId = 1006;
    static constexpr std::size_t kSize = 30;
    std::uint8_t tile = 0;
    std::int32_t chair = 0;
    std::int32_t actingChair = 0; // may act on the discard
    std::uint32_t mask = 0;       // 0: nothing to claim
    std::uint8_t turnSeconds = 0;
    std::int32_t previewFans = 0;
    std::int32_t previewGold = 0;
    static std::optional<MSG_S_OutCardResult> read(net::ByteReader in);
    net::Bytes write() const;
};

// 1007, a ting declared with its discard.
struct MSG_S_TingCardResult {
    static constexpr std::uint32_t kId = 1007;
    static constexpr std::size_t kSize = 155;
    std::int32_t chair = 0;
    std::uint8_t tile = 0;
    tagTingHuCard winningTiles; // own copy
    std::int32_t actingChair = 0;
    std::uint32_t mask = 0;
    std::uint8_t otherCount = 0; // the non-declaring chair's hand, revealed to the declarer
    HandTiles otherHand{};
    std::int32_t previewFans = 0;
    std::int32_t previewGold = 0;
    std::uint8_t turnSeconds = 0;
    static std::optional<MSG_S_TingCardResult> read(net::ByteReader in);
    net::Bytes write() const;
};

// 1008, a double. Doubling gives up the win on offer; after declining a self-drawn win the chair must discard.
struct MSG_S_Double {
    static constexpr std::uint32_t kId = 1008;
    static constexpr std::size_t kSize = 26;
    std::int32_t chair = 0;
    // By chair: the double factor raised to the number of doubles made (0 before the first), the whole int32.
    std::array<std::int32_t, kSeats> multiplier{};
    std::uint32_t mask = 0;
    std::uint8_t turnSeconds = 0;
    bool mustDiscard = false;
    static std::optional<MSG_S_Double> read(net::ByteReader in);
    net::Bytes write() const;
};

// 1009, the hand task; the task banner keeps the whole record.
using mjtable::MSG_S_TempTask;

// 1010, a chair completed the hand task.
struct MSG_S_TempTaskFinish {
    static constexpr std::uint32_t kId = 1010;
    static constexpr std::size_t kSize = 12;
    std::int32_t chair = 0;
    static std::optional<MSG_S_TempTaskFinish> read(net::ByteReader in);
    net::Bytes write() const;
};

// One chair's shown hand at the end: its tiles and melds.
struct EndHand {
    std::uint8_t count = 0;
    HandTiles tiles{};
    std::uint8_t meldCount = 0;
    WeaveRow melds{};
};

// 1011, the end of the hand.
struct MSG_S_GameEnd {
    static constexpr std::uint32_t kId = 1011;
    static constexpr std::size_t kSize = 317;
    static constexpr std::size_t kPatternCount = 59;
    static constexpr std::int32_t kNoWinner = -1;
    std::array<std::int32_t, kSeats> goldChange{};
    std::array<std::int32_t, kSeats> bonusShare{};
    std::int32_t winKind = 0; // 64 won on a discard, 128 self-drawn
    std::int32_t fanSum = 0;  // before multiplying
    std::int32_t fanTotal = 0;
    std::int32_t streakFan = 0; // consecutive-win fan, 0 for none
    std::int32_t winner = kNoWinner;
    std::int32_t factor1 = 0;
    std::int32_t factor2 = 0;
    std::uint8_t winningTile = 0;
    EndHand winnerHand;
    std::uint8_t winnerFlowers = 0;
    std::uint8_t continueSeconds = 0;
    bool drawn = false;   // the wall ran out
    bool paidOut = false; // the loser paid out all the gold held
    std::uint8_t patternCount = 0;
    std::array<std::uint8_t, kPatternCount> patterns{}; // scoring pattern indices 0-58
    EndHand otherHand;
    std::array<std::int64_t, kSeats> roomWinLoss{}; // running win or loss in a private room, by chair
    static std::optional<MSG_S_GameEnd> read(net::ByteReader in);
    net::Bytes write() const;
};

// 1012, the opponent now holds the tile at this hand index selected.
struct MSG_S_SelCardResult {
    static constexpr std::uint32_t kId = 1012;
    static constexpr std::size_t kSize = 9;
    std::uint8_t index = 0;
    static std::optional<MSG_S_SelCardResult> read(net::ByteReader in);
    net::Bytes write() const;
};

// 1102, the x-ray prop ("tou shi") was used: part of the opponent's hand and its winning tiles are shown.
struct MSG_S_DJ_TouShi {
    static constexpr std::uint32_t kId = 1102;
    static constexpr std::size_t kSize = 83;
    std::int32_t chair = 0; // the user
    std::uint8_t seconds = 0;
    std::uint8_t count = 0;
    HandTiles tiles{};
    tagTingHuCard winningTiles; // count 0: the opponent is not ready
    static std::optional<MSG_S_DJ_TouShi> read(net::ByteReader in);
    net::Bytes write() const;
};

// 1103, the card-counting prop ("suan pai") was used.
struct MSG_S_DJ_SuanPai {
    static constexpr std::uint32_t kId = 1103;
    static constexpr std::size_t kSize = 14;
    std::int32_t chair = 0;
    std::uint8_t drawsToTile = 0; // draws until the next of the user's winning tiles comes off the wall
    std::uint8_t tile = 0;
    static std::optional<MSG_S_DJ_SuanPai> read(net::ByteReader in);
    net::Bytes write() const;
};

// 1104, the eavesdrop prop ("qie ting") was used; the two-player table does not act on it.
struct MSG_S_DJ_QieTing {
    static constexpr std::uint32_t kId = 1104;
    static constexpr std::size_t kSize = 23;
    std::int32_t chair = 0;
    std::uint8_t seconds = 0;
    std::uint8_t count = 0;
    std::array<std::uint8_t, kMaxWinningTiles> tiles{};
    static std::optional<MSG_S_DJ_QieTing> read(net::ByteReader in);
    net::Bytes write() const;
};

// 1105, the block prop (the egg, "zhe dang") was thrown.
struct MSG_S_DJ_ZheDang {
    static constexpr std::uint32_t kId = 1105;
    static constexpr std::size_t kSize = 12;
    std::uint8_t chair = 0; // the thrower: the low byte of an int32, the only byte read
    std::uint8_t covered = 0;
    std::uint8_t seconds = 0;
    static std::optional<MSG_S_DJ_ZheDang> read(net::ByteReader in);
    net::Bytes write() const;
};

// 2001, the snapshot while no hand runs.
struct MSG_GS_FREE {
    static constexpr std::uint32_t kId = 2001;
    static constexpr std::size_t kSize = 20;
    std::int32_t fanGold = 0; // gold per fan
    std::int64_t roomWinLoss = 0;
    static std::optional<MSG_GS_FREE> read(net::ByteReader in);
    net::Bytes write() const;
};

// A chair's part of the running hand in the snapshot.
struct SeatSnapshot {
    std::int32_t multiplier = 0; // as in MSG_S_Double
    bool ting = false;
    std::uint8_t handCount = 0;
    HandTiles hand{}; // tiles not shown to me are 0
    std::uint8_t flowerCount = 0;
    FlowerTiles flowers{};
    std::uint8_t discardCount = 0;
    std::array<DiscardCard, kMaxDiscards> discards{};
    std::uint8_t meldCount = 0;
    WeaveRow melds{};
    bool taskDone = false;
};

// 2002, the snapshot of a running hand, sent after a reconnection.
struct MSG_GS_PLAY {
    static constexpr std::uint32_t kId = 2002;
    static constexpr std::size_t kSize = 1189;
    std::int32_t fanGold = 0;
    std::int32_t banker = 0;
    std::uint8_t turnSeconds = 0;
    std::uint8_t wallCount = 0;
    std::array<SeatSnapshot, kSeats> seats{};
    bool justDrew = false; // the current chair has just drawn the current tile, which joins its hand
    bool mustDiscard = false;
    std::uint8_t currentTile = 0; // the one just drawn or discarded
    std::array<std::uint8_t, 12> propCounters{};
    std::int32_t currentChair = 0;
    std::int32_t lastDiscardChair = 0;
    std::uint32_t mask = 0; // offered to me
    std::int32_t previewFans = 0;
    std::int32_t previewGold = 0;
    tagGangCard gangs;
    tagTingCard tingTable;
    tagTingHuCard winningTiles;
    std::array<std::uint8_t, 12> morePropCounters{};
    std::int64_t roomWinLoss = 0;
    static std::optional<MSG_GS_PLAY> read(net::ByteReader in);
    net::Bytes write() const;
};

// 3006, the God-of-Wealth progress answer.
struct MSG_S_UserBoBingResult {
    static constexpr std::uint32_t kId = 3006;
    static constexpr std::size_t kSize = 12;
    std::int32_t advanced = 0; // non-zero when the God-of-Wealth progress advanced
    static std::optional<MSG_S_UserBoBingResult> read(net::ByteReader in);
    net::Bytes write() const;
};

} // namespace hall::mahjong
