// The game records of the tournament table, received inside its in-game message: the two-player table's records, and
// the tournament's own end of the hand in place of the two-player one. Every record starts with a uint32 nobody reads
// and the record kind at byte 4; a record shorter than its size, of another kind, or holding a chair, count, tile or
// fan type outside what its arrays and the tables hold, is dropped.
#pragma once

#include <algorithm>
#include <optional>

#include "mahjong/protocol/GameRecords.h"
#include "mahjong/protocol/HandEnd.h"
#include "tournament/protocol/MessageIds.h"

namespace hall::tournament {

using mahjong::EndHand;
using mahjong::FlowerDraw;
using mahjong::MSG_GS_FREE;          // 2001
using mahjong::MSG_GS_PLAY;          // 2002
using mahjong::MSG_S_DJ_QieTing;     // 1104, not acted on
using mahjong::MSG_S_DJ_SuanPai;     // 1103
using mahjong::MSG_S_DJ_TouShi;      // 1102
using mahjong::MSG_S_DJ_ZheDang;     // 1105
using mahjong::MSG_S_Double;         // 1008
using mahjong::MSG_S_GameStart;      // 1003
using mahjong::MSG_S_OperateResult;  // 1005
using mahjong::MSG_S_OutCardResult;  // 1006
using mahjong::MSG_S_SelCardResult;  // 1012
using mahjong::MSG_S_SendCard;       // 1004
using mahjong::MSG_S_SendHandCard;   // 1001
using mahjong::MSG_S_TingCardResult; // 1007
using mahjong::MSG_S_UserBuHua;      // 1002

// The length of a record as the tournament's server sends it: the two-player table's, but for the few whose tail the
// tournament leaves off (the deal's swap time, the ting's second winning-tile table, the counting card's tile, the
// idle snapshot's fields and the running snapshot's private-room result).
template <class R>
inline constexpr std::size_t kMatchRecordSize = R::kSize;
template <>
inline constexpr std::size_t kMatchRecordSize<MSG_S_SendHandCard> = 31;
template <>
inline constexpr std::size_t kMatchRecordSize<MSG_S_TingCardResult> = 100;
template <>
inline constexpr std::size_t kMatchRecordSize<MSG_S_DJ_SuanPai> = 13;
template <>
inline constexpr std::size_t kMatchRecordSize<MSG_GS_FREE> = 8;
template <>
inline constexpr std::size_t kMatchRecordSize<MSG_GS_PLAY> = 1181;

// Reads a two-player record of the tournament's length or longer; the tail it leaves off reads as zero. Shorter, it
// is dropped.
template <class R>
std::optional<R> readMatchRecord(net::ByteReader in) {
    net::ByteSpan payload = in.bytes(in.remaining());
    if (payload.size() < kMatchRecordSize<R>) return std::nullopt;
    if (payload.size() >= R::kSize) return R::read(net::ByteReader(payload));
    net::Bytes whole(R::kSize, 0);
    std::copy(payload.begin(), payload.end(), whole.begin());
    return R::read(net::ByteReader(whole));
}

// The tournament's deal carries no dice: bytes 8 and 9 are not read, so a deal is never dropped for what they hold.
// The shared reader checks them, so it reads a copy with two fair dice there, and the record keeps none.
template <>
inline std::optional<MSG_S_SendHandCard> readMatchRecord<MSG_S_SendHandCard>(net::ByteReader in) {
    net::ByteSpan payload = in.bytes(in.remaining());
    if (payload.size() < kMatchRecordSize<MSG_S_SendHandCard>) return std::nullopt;
    net::Bytes whole(std::max(payload.size(), MSG_S_SendHandCard::kSize), 0);
    std::copy(payload.begin(), payload.end(), whole.begin());
    constexpr std::size_t kDiceAt = 8;
    whole[kDiceAt] = whole[kDiceAt + 1] = 1;
    std::optional<MSG_S_SendHandCard> record = MSG_S_SendHandCard::read(net::ByteReader(whole));
    if (record) record->dice = {};
    return record;
}

// The scoring patterns a fan type names: the two-player table's 59, numbered from 0.
inline constexpr std::uint8_t kMaxFanType = mahjong::MSG_S_GameEnd::kPatternCount - 1;

// 1013, the end of the hand, kept whole (204 bytes): the winner and how he won, the pattern that scored, the winning
// tile, whether the wall ran out, and both hands as they were laid down. Bytes 8-71 are not read.
struct MSG_S_MatchEnd {
    static constexpr std::uint32_t kId = GameRecordId::kMatchEnd;
    static constexpr std::size_t kSize = 204;
    static constexpr std::size_t kUnreadAt = 8;
    static constexpr std::size_t kUnreadSize = 64;
    std::array<std::uint8_t, kUnreadSize> unread{}; // kept as it came
    std::int32_t winner = 0;                        // a chair; not read for a drawn hand
    std::int32_t winKind = 0;                       // 64 won on a discard, 128 self-drawn
    std::uint8_t fanType = 0;                       // the scoring pattern the win is named after
    std::uint8_t winningTile = 0;
    std::uint8_t spare = 0; // byte 82, not read
    bool drawn = false;     // the wall ran out: no winner
    EndHand winnerHand;
    EndHand loserHand;
    // The end of the hand as every two-player-style table shows it: no winner for a drawn hand, the fan type in
    // place of a list of patterns, and no gold.
    mahjong::HandEnd toHandEnd() const;
    static std::optional<MSG_S_MatchEnd> read(net::ByteReader in);
    net::Bytes write() const;
};

} // namespace hall::tournament
