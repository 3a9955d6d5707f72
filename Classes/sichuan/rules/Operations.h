// The Sichuan operation codes, the gold-change kinds and the seats, as the records carry them and the logic, views
// and practice server read them: an action mask is the OR of the operation codes offered, an operation result names
// one; a gold change names one kind.
#pragma once

#include <cstdint>

namespace hall::sichuan {

inline constexpr int kSeats = 4;
inline constexpr bool isChair(std::int32_t chair) { return chair >= 0 && chair < kSeats; }
// The screen view of a chair: 0 me at the bottom, 1 my right, 2 opposite, 3 my left.
inline constexpr int viewOf(std::int32_t chair, std::int32_t myChair) { return (chair - myChair) & (kSeats - 1); }

namespace Op {
inline constexpr std::uint32_t kPass = 0;
inline constexpr std::uint32_t kChow = 1; // named only; never offered
inline constexpr std::uint32_t kPeng = 2;
inline constexpr std::uint32_t kAddedKong = 4;  // a fourth tile on one's own peng
inline constexpr std::uint32_t kDirectKong = 8; // on a discard, with three in hand
inline constexpr std::uint32_t kConcealedKong = 16;
inline constexpr std::uint32_t kTing = 32;
inline constexpr std::uint32_t kWinOnDiscard = 64;
inline constexpr std::uint32_t kSelfDrawn = 128;
inline constexpr std::uint32_t kRobKong = 256; // win by robbing an added kong
inline constexpr std::uint32_t kAll = 0x1FF;
inline constexpr std::uint32_t kKongs = kAddedKong | kDirectKong | kConcealedKong;
inline constexpr std::uint32_t kWins = kWinOnDiscard | kSelfDrawn | kRobKong;
// One operation code (a single bit of the nine).
inline constexpr bool isOne(std::uint32_t code) { return code != 0 && (code & (code - 1)) == 0 && (code & ~kAll) == 0; }
// A code a meld or a meld row holds: peng or one of the kongs.
inline constexpr bool isMeld(std::uint32_t code) { return code == kPeng || (isOne(code) && (code & kKongs) != 0); }
// The tiles of its own hand an operation takes: a concealed kong 4, a direct kong 3, a peng 2, an added kong and a
// self-drawn win 1; a win on another's tile and everything else none.
inline constexpr int tilesTaken(std::uint32_t code) {
    switch (code) {
    case kConcealedKong:
        return 4;
    case kDirectKong:
        return 3;
    case kPeng:
        return 2;
    case kAddedKong:
    case kSelfDrawn:
        return 1;
    default:
        return 0;
    }
}
} // namespace Op

// The thirteen gold-change kinds, single bits 1 << 0 to 1 << 12.
namespace GoldKind {
inline constexpr int kCount = 13;
inline constexpr std::uint32_t kAll = (1u << kCount) - 1;
inline constexpr std::uint32_t kSeveralWin = 2048; // several players win on one discard
inline constexpr std::uint32_t kTransfer = 1024;   // a transfer that follows a win
inline constexpr bool isOne(std::uint32_t kind) { return kind != 0 && (kind & (kind - 1)) == 0 && (kind & ~kAll) == 0; }
} // namespace GoldKind

} // namespace hall::sichuan
