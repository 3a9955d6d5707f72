// The records of the two-player game connection outside the in-game message: login and account events, the room's
// configurations, seats, gold, auto-play, props, purchases, changes of table, the God-of-Wealth draw, relief,
// partner matching, the private room and voice messages. Offsets count from the payload's start. Each reader drops
// its record (nullopt) when the payload is shorter than the fields it reads or a chair or status is out of range;
// every text is bounded by its field, and a text that runs to the end by the payload. The records the offline
// service and the practice server send also write themselves, in the same layout.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "mahjong/protocol/Shapes.h"

namespace hall::mahjong {

// A record of one int32 at a fixed offset.
template <std::size_t Offset>
struct WordRecord {
    static constexpr std::size_t kSize = Offset + 4;
    std::int32_t value = 0;
    static std::optional<WordRecord> read(net::ByteReader in) {
        if (in.remaining() < kSize) return std::nullopt;
        in.skip(Offset);
        return WordRecord{in.i32()};
    }
    net::Bytes write() const {
        net::ByteWriter out;
        out.zeros(Offset);
        out.i32(value);
        return out.take();
    }
};

// A record of one byte at a fixed offset.
template <std::size_t Offset>
struct ByteRecord {
    static constexpr std::size_t kSize = Offset + 1;
    std::uint8_t value = 0;
    static std::optional<ByteRecord> read(net::ByteReader in) {
        if (in.remaining() < kSize) return std::nullopt;
        in.skip(Offset);
        return ByteRecord{in.u8()};
    }
    net::Bytes write() const {
        net::ByteWriter out;
        out.zeros(Offset);
        out.u8(value);
        return out.take();
    }
};

// A record of two int32 at 0 and 4.
struct WordPair {
    static constexpr std::size_t kSize = 8;
    std::int32_t first = 0;
    std::int32_t second = 0;
    static std::optional<WordPair> read(net::ByteReader in);
    net::Bytes write() const;
};

using ConnectError = WordRecord<0>;       // 101: the reason
using LoginFailed = WordRecord<0>;        // 3004: the reason
using LoginFinished = WordRecord<4>;      // 3005: the room's game id
using GoldPresent = WordRecord<12>;       // 3508: the gold given, 0 when refused
using NewPlayerFlag = WordRecord<0>;      // 3509: the God-of-Wealth button mode
using BuyGoldDone = WordRecord<4>;        // 4041: the gold bought
using ChangeDeskStarted = WordRecord<12>; // 4061: non-zero when the table started the change by itself
using WealthDrawFailed = WordRecord<0>;   // 4092: the failure code
using WealthDrawDone = WordRecord<4>;     // 4093: the reward id
using DeskInfo = ByteRecord<9>;           // 4002: non-zero while a hand is running
using BuyFailed = ByteRecord<0>;          // 4042, 4047: 2 when the payment failed
using SinglePropFailed = ByteRecord<4>;   // 4050: 1 payment error, 2 other failure
using RoomDissolved = ByteRecord<0>;      // 5421: 1 by the system, 2 by the owner, 3 the win/loss cap was reached
using PropFailed = WordPair;              // 4013: the reason, the prop id
using PropUsed = WordPair;                // 4014: the user id, the prop id
using SinglePropBought = WordPair;        // 4049: the prop id (1 or 4), the count
using InviteCost = WordPair;              // 5405: the user id, the cost

// A player's seat status: left, standing in the room, seated, ready, playing, disconnected, watching, away but still
// playing.
enum class USER_STATUS : std::int32_t { Left, Standing, Seated, Ready, Playing, Disconnected, Watching, Away };
inline bool isUserStatus(std::int32_t status) {
    return status >= static_cast<std::int32_t>(USER_STATUS::Left) &&
           status <= static_cast<std::int32_t>(USER_STATUS::Away);
}

inline constexpr std::size_t kNicknameField = 32;

// 109: the account logged in elsewhere; the text is shown in the exit dialog.
struct LoginOtherPlace {
    std::int32_t userId = 0;
    std::string text;
    static std::optional<LoginOtherPlace> read(net::ByteReader in);
};

// 110: an unfinished game elsewhere, of a room kind of the login's room list.
struct UserInOtherGame {
    static constexpr std::size_t kSize = 44;
    std::int32_t kind = 0; // 0 two-player, 1 tournament, 3 banker, 5 wheel, 6 Sichuan, 7 dice, 8 private room
    std::int32_t gameId = 0;
    std::string name;
    static std::optional<UserInOtherGame> read(net::ByteReader in);
    net::Bytes write() const;
};

// 3003: my game info.
struct LoginSuccess {
    static constexpr std::size_t kSize = 57;
    std::int32_t userId = 0;
    std::string nickname;
    bool female = false;
    std::int32_t gems = 0;
    std::int64_t gold = 0;
    static std::optional<LoginSuccess> read(net::ByteReader in);
    net::Bytes write() const;
};

// 3007: the room configuration, kept whole: the three fields the table reads and the bytes around them.
struct RoomConfig {
    static constexpr std::size_t kSize = 105;
    std::array<std::uint8_t, 86> lead{};  // bytes 0-85, kept and not read
    std::int32_t changeDeskWait = 0;      // seconds
    std::array<std::uint8_t, 8> middle{}; // bytes 90-97
    bool inWealthDraw = false;            // the room takes part in the God-of-Wealth draw
    std::uint32_t minReadyGold = 0;       // the least gold that may get ready
    std::array<std::uint8_t, 2> tail{};   // bytes 103-104
    static std::optional<RoomConfig> read(net::ByteReader in);
    net::Bytes write() const;
};

// 3009: the gift configuration, kept whole for the profile view.
struct GiftConfig {
    static constexpr std::size_t kSize = 64;
    std::array<std::uint8_t, kSize> bytes{};
    static std::optional<GiftConfig> read(net::ByteReader in);
    net::Bytes write() const;
};

// 3012: the fan value of each scoring pattern, by pattern index 0-58.
struct PatternValues {
    static constexpr std::size_t kSize = 59;
    std::array<std::uint8_t, kSize> values{};
    static std::optional<PatternValues> read(net::ByteReader in);
    net::Bytes write() const;
};

// 3019: the private room, kept whole.
struct PrivateRoomData {
    static constexpr std::size_t kSize = 24;
    std::int32_t ownerId = 0;
    std::int32_t roomId = 0;
    std::int32_t winLossCap = 0;
    std::int32_t multiplier = 0;  // the gold per fan and the double factor of the room
    std::int32_t capOffset = 0;   // taken off the cap shown to everyone but the owner
    std::int32_t leaveAmount = 0; // named in the owner's leave warning
    static std::optional<PrivateRoomData> read(net::ByteReader in);
    net::Bytes write() const;
};

// 3502: a player enters the desk. A record with user id 0 is dropped.
struct MSG_GC_UserBaseInfo {
    static constexpr std::size_t kSize = 75;
    std::int32_t userId = 0;
    std::string nickname;
    bool female = false;
    std::int32_t secondCardSeconds = 0; // left of a second card
    std::int32_t weekCardSeconds = 0;   // left of the week card
    std::int32_t faceId = 0;            // head picture
    std::int32_t extra = 0;             // kept in the player record, not read
    std::int32_t chair = 0;
    USER_STATUS status = USER_STATUS::Left;
    std::int32_t vipLevel = 0;
    std::uint8_t frameTag = 0; // the seat's special frame
    static std::optional<MSG_GC_UserBaseInfo> read(net::ByteReader in);
    net::Bytes write() const;
};

// 3503: a player's seat status changes.
struct UserStatusChange {
    static constexpr std::size_t kSize = 17;
    static constexpr std::uint8_t kNotReadyInTime = 5; // the reason of a removal for not getting ready
    std::int32_t userId = 0;
    std::int32_t chair = 0;
    USER_STATUS status = USER_STATUS::Left;
    std::uint8_t reason = 0;
    static std::optional<UserStatusChange> read(net::ByteReader in);
    net::Bytes write() const;
};

// 3504: a player's gold changes.
struct UserGoldChange {
    static constexpr std::size_t kSize = 28;
    std::int32_t userId = 0;
    std::int32_t gems = 0;
    std::int64_t gold = 0;
    std::int32_t winStreak = 0;
    static std::optional<UserGoldChange> read(net::ByteReader in);
    net::Bytes write() const;
};

// 4008: auto-play on or off for a user; the second flag is passed on to the own hand.
struct TrustResult {
    static constexpr std::size_t kSize = 6;
    std::int32_t userId = 0;
    bool on = false;
    std::uint8_t handFlag = 0;
    static std::optional<TrustResult> read(net::ByteReader in);
    net::Bytes write() const;
};

// 4023: a voice message. Its text is the clip address, the recognised text and the clip id joined by "&".
struct VoiceMessage {
    static constexpr std::size_t kSize = 1203;
    std::int32_t userId = 0;
    std::string nickname;
    bool female = false;
    std::int32_t faceId = 0;
    std::string text;
    std::int32_t vipLevel = 0;
    static std::optional<VoiceMessage> read(net::ByteReader in);
    net::Bytes write() const;
};

// 4009: a quick-chat phrase or emoji of a player.
struct QuickChat {
    static constexpr std::size_t kSize = 20;
    std::int32_t userId = 0;
    std::int32_t chair = 0;
    std::int32_t index = 0; // the phrase or emoji
    static std::optional<QuickChat> read(net::ByteReader in);
    net::Bytes write() const;
};

// 4020: a typed chat text of a player; the text runs from byte 17 to its first zero or the payload's end.
struct TypedChat {
    static constexpr std::size_t kSize = 17;
    std::int32_t userId = 0;
    std::int32_t chair = 0;
    std::string text;
    static std::optional<TypedChat> read(net::ByteReader in);
};

// 4046: a prop pack bought; five items of (prop id, count).
struct PropPackBought {
    static constexpr std::size_t kItems = 5;
    static constexpr std::size_t kSize = 28 + kItems * 12;
    struct Item {
        std::int32_t propId = 0;
        std::int32_t count = 0;
    };
    std::array<Item, kItems> items{};
    // The count received of that prop; 0 when no item names it.
    std::int32_t countOf(std::int32_t propId) const;
    static std::optional<PropPackBought> read(net::ByteReader in);
    net::Bytes write() const;
};

// 5300: the bankruptcy record.
struct BankruptInfo {
    static constexpr std::size_t kSize = 28;
    std::int32_t userId = 0;
    std::int32_t reliefGold = 0;
    std::int32_t reliefsTaken = 0;
    std::int32_t reliefsAllowed = 0; // non-zero marks the player as bankrupt
    static std::optional<BankruptInfo> read(net::ByteReader in);
    net::Bytes write() const;
};

// 5411 items: a partner-matching candidate.
struct UserProvideInfo {
    static constexpr std::size_t kSize = 56;
    std::uint32_t userId = 0;
    std::int32_t faceId = 0;
    bool female = false;
    std::int64_t gold = 0;
    std::string nickname;
    static std::optional<UserProvideInfo> read(net::ByteReader in);
    net::Bytes write() const;
    // Every whole item of the payload; bytes left over after the last are ignored.
    static std::vector<UserProvideInfo> readList(net::ByteSpan payload);
};

// The JSON text a configuration message carries: up to its first zero, bounded by the payload and by `limit`.
std::string_view payloadText(net::ByteSpan payload, std::size_t limit = SIZE_MAX);
// 4090 carries at most this much of its God-of-Wealth list.
inline constexpr std::size_t kWealthListLimit = 1024;

} // namespace hall::mahjong
