// The records of the tournament's game connection outside the in-game message. Most are the records every mahjong
// table shares, laid out as the two-player table's; the tournament's own are the match result, the start chips, the
// grade, the prize draw and the purchase answers whose layout differs. Offsets count from the payload's start. Each
// reader drops its record (nullopt) when the payload is shorter than the fields it reads, or when a chair, status,
// grade, count or reason lies outside what the tournament knows; each record also writes itself in the same layout,
// as the practice server sends it.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "mahjong/protocol/TableRecords.h"

namespace hall::tournament {

using mjtable::ByteRecord;
using mjtable::USER_STATUS;
using mjtable::WordPair;
using mjtable::WordRecord;

using mahjong::BuyFailed;        // 7203, 7213: 2 when the payment failed
using mahjong::BuyGoldDone;      // 7202: the gold bought
using mahjong::ConnectError;     // 101
using mahjong::DeskInfo;         // 7002: non-zero while a hand is running
using mahjong::GoldPresent;      // 6306: the gold presented, 0 for none
using mahjong::LoginFailed;      // 6004
using mahjong::LoginFinished;    // 6005: the room's game id
using mahjong::LoginOtherPlace;  // 109
using mahjong::LoginSuccess;     // 6003, my game record
using mahjong::PropFailed;       // 7013: the reason 1-5, the prop id
using mahjong::PropUsed;         // 7014: the user id, the prop id
using mahjong::QuickChat;        // 7009
using mahjong::RoomConfig;       // 6007, kept whole: the least gold to get ready at 99
using mahjong::SinglePropBought; // 7222: the prop id (1 or 4), the count
using mahjong::SinglePropFailed; // 7223: 1 payment error, 2 other failure
using mahjong::TrustResult;      // 7008
using mahjong::TypedChat;        // 7020
using mahjong::UserInOtherGame;  // 110, kept whole
using mahjong::VoiceMessage;     // 7023

// 6302: a player takes a seat at the desk. The two fields the two-player table names as card times, and `extra`,
// are kept in the player record and not read.
using MatchUserEnter = mahjong::MSG_GC_UserBaseInfo;
// 6303: a player's desk status; reasons 5 and 6 of my own leaving are the two time-outs.
using MatchUserStatus = mahjong::UserStatusChange;
namespace LeaveReason {
inline constexpr std::uint8_t kNotReadyInTime = 5;
inline constexpr std::uint8_t kPairingTimeOut = 6;
} // namespace LeaveReason

// The grades a tournament may have: a grade outside this range is no grade of any ladder.
inline constexpr std::int32_t kFirstGrade = 0;
inline constexpr std::int32_t kMaxGrades = 99;
inline bool isGradeNumber(std::int32_t grade) { return grade >= kFirstGrade && grade <= kMaxGrades; }

// 6304: a player's gold, gems and grade. The grade travels where the two-player table's gold record carries its
// winning streak.
struct MatchUserGold {
    static constexpr std::size_t kSize = mjtable::UserGoldChange::kSize;
    std::int32_t userId = 0;
    std::int32_t chair = 0;
    std::int32_t gems = 0;
    std::int64_t gold = 0;
    std::int32_t grade = 0;
    static std::optional<MatchUserGold> read(net::ByteReader in);
    net::Bytes write() const;
};

// 6512: the grade I play next.
struct CurrentGrade {
    static constexpr std::size_t kSize = 4;
    std::int32_t grade = 0;
    static std::optional<CurrentGrade> read(net::ByteReader in);
    net::Bytes write() const;
};

// 6521: the result of my match, kept whole (101 bytes); the fields the screens read are named. The awards are a
// count and two arrays of ten (types, then values): a count past ten reads as ten and a negative one as none, so a
// wrong count never reaches past the arrays. Award types are kept as they came; the screens skip a type they do not
// know.
struct MatchResult {
    static constexpr std::size_t kSize = 101;
    static constexpr std::size_t kReviveKindAt = 89;
    static constexpr std::size_t kMaxAwards = 10;
    struct Award {
        std::int32_t type = 0;
        std::int32_t value = 0;
        bool operator==(const Award&) const = default;
    };
    std::array<std::uint8_t, kSize> bytes{};
    bool lost() const { return bytes[0] != 0; }
    std::int32_t handGold() const;     // the gold the hand moved, without its sign
    std::size_t awardCount() const;    // 0 to 10
    std::vector<Award> awards() const; // the first awardCount() items
    std::int32_t reviveKind() const;   // 0 none, 1 paid with gold, 2 with gems
    std::int32_t reviveCost() const;
    std::int32_t grade() const;
    static std::optional<MatchResult> read(net::ByteReader in);
    net::Bytes write() const;
    // A result with its named fields set and every other byte zero, as the practice server sends it.
    static MatchResult make(bool lost, std::int32_t reviveKind, std::int32_t reviveCost, std::int32_t grade);
    // The hand's gold and the awards (the first ten of them) set on a result.
    MatchResult& setHandGold(std::int32_t gold);
    MatchResult& setAwards(const std::vector<Award>& awards);
};

// Prize kinds of the prize draw's result and items: prop cards 1-5, gold, phone credit in hundredths.
namespace PrizeKind {
inline constexpr std::int32_t kFirstCard = 1;
inline constexpr std::int32_t kLastCard = 5;
inline constexpr std::int32_t kGold = 100;
inline constexpr std::int32_t kPhoneCredit = 102;
} // namespace PrizeKind

// 6533: what the prize draw gave: its kind and amount.
struct PrizeDrawDone {
    static constexpr std::size_t kSize = 8;
    std::int32_t kind = 0;
    std::int32_t amount = 0;
    static std::optional<PrizeDrawDone> read(net::ByteReader in);
    net::Bytes write() const;
};

// 6542: why a revive failed, 1-4; another reason shows nothing.
using ReviveFailed = ByteRecord<0>;

// 6560: the start chips of me and of my opponent.
struct StartChips {
    static constexpr std::size_t kSize = 8;
    std::int32_t mine = 0;
    std::int32_t opponent = 0;
    static std::optional<StartChips> read(net::ByteReader in);
    net::Bytes write() const;
};

// 7212: a prop pack bought: five entries of (prop id, count); the last entry naming a prop gives its count.
struct MatchPropPackBought {
    static constexpr std::size_t kItems = 5;
    static constexpr std::size_t kItemsAt = 4;
    static constexpr std::size_t kSize = kItemsAt + kItems * 12;
    struct Item {
        std::int32_t propId = 0;
        std::int32_t count = 0;
    };
    std::array<Item, kItems> items{};
    std::int32_t countOf(std::int32_t propId) const; // 0 when no entry names it
    static std::optional<MatchPropPackBought> read(net::ByteReader in);
    net::Bytes write() const;
};

// 7304: why joining a match failed: 1 too little gold, 2 no room free, others a failed information.
using JoinFailed = WordRecord<0>;
// 7342: why the running hand could not be entered again: 1 it is over, others a failed information.
using GamePlayingFailed = WordRecord<0>;

} // namespace hall::tournament
