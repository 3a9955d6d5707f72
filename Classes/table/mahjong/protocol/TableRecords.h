// The records every mahjong table receives outside its in-game message, in one layout per record whatever id a game
// gives it: connection and account events, the player's game info, the room configuration, seats, seat status, gold,
// auto-play, quick chat, voice messages, prop answers, purchase answers and bankruptcy. Offsets count from the
// payload's start. Each reader drops its record (nullopt) when the payload is shorter than the fields it reads or a
// chair or status is out of range; every text is bounded by its field, and a text that runs to the end by the
// payload. Each record also writes itself in the same layout, as the offline services and the practice servers send
// it. The records that name a chair take the table's number of seats.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "net/wire/ByteIo.h"

namespace hall::mjtable {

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

using ConnectError = WordRecord<0>;     // the reason
using LoginFailed = WordRecord<0>;      // the reason
using LoginFinished = WordRecord<4>;    // the room's game id
using GoldPresent = WordRecord<12>;     // the relief gold given, 0 when refused
using NewPlayerFlag = WordRecord<0>;    // the God-of-Wealth button mode
using BuyGoldDone = WordRecord<4>;      // the gold bought
using WealthDrawFailed = WordRecord<0>; // the failure code
using WealthDrawDone = WordRecord<4>;   // the reward id
using BuyFailed = ByteRecord<0>;        // 2 when the payment failed
using PropFailed = WordPair;            // the reason, the prop id
using PropUsed = WordPair;              // the user id, the prop id

// A player's seat status: left, standing in the room, seated, ready, playing, disconnected, watching, away but still
// playing.
enum class USER_STATUS : std::int32_t { Left, Standing, Seated, Ready, Playing, Disconnected, Watching, Away };
inline bool isUserStatus(std::int32_t status) {
    return status >= static_cast<std::int32_t>(USER_STATUS::Left) &&
           status <= static_cast<std::int32_t>(USER_STATUS::Away);
}

inline constexpr std::size_t kNicknameField = 32;

// The account logged in elsewhere; the text is shown in the exit dialog.
struct LoginOtherPlace {
    std::int32_t userId = 0;
    std::string text;
    static std::optional<LoginOtherPlace> read(net::ByteReader in);
};

// An unfinished game elsewhere, of a room kind of the login's room list.
struct UserInOtherGame {
    static constexpr std::size_t kSize = 44;
    std::int32_t kind = 0; // 0 two-player, 1 tournament, 3 banker, 5 wheel, 6 Sichuan, 7 dice, 8 private room
    std::int32_t gameId = 0;
    std::string name;
    static std::optional<UserInOtherGame> read(net::ByteReader in);
    net::Bytes write() const;
};

// My game info.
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

// The room configuration, kept whole: the fields the tables read, and the bytes around them as they came.
struct RoomConfig {
    static constexpr std::size_t kSize = 105;
    std::array<std::uint8_t, 86> lead{};  // bytes 0-85; the chat settings below are read from it
    std::int32_t changeDeskWait = 0;      // seconds
    std::array<std::uint8_t, 8> middle{}; // bytes 90-97
    bool inWealthDraw = false;            // the room takes part in the God-of-Wealth draw
    std::uint32_t minReadyGold = 0;       // the least gold that may get ready
    std::array<std::uint8_t, 2> tail{};   // bytes 103-104
    bool chatEnabled() const { return lead[0] == 1; }
    std::int32_t chatMinGold() const { return static_cast<std::int32_t>(net::loadU32le(lead.data() + 5)); }
    std::int32_t chatMinGems() const { return static_cast<std::int32_t>(net::loadU32le(lead.data() + 25)); }
    bool voiceEnabled() const { return tail[1] == 1; }
    static std::optional<RoomConfig> read(net::ByteReader in);
    net::Bytes write() const;
};

// A player enters the desk. A record with user id 0, or a chair past the table's seats, is dropped.
template <int Seats>
struct UserBaseInfo {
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
    std::uint8_t playerFlag = 0; // kept in the player record
    std::int32_t vipLevel = 0;
    std::uint8_t frameTag = 0; // the seat's special frame
    static std::optional<UserBaseInfo> read(net::ByteReader in);
    net::Bytes write() const;
};

// A player's seat status changes.
template <int Seats>
struct StatusChange {
    static constexpr std::size_t kSize = 17;
    static constexpr std::uint8_t kNotReadyInTime = 5; // the reason of a removal for not getting ready
    std::int32_t userId = 0;
    std::int32_t chair = 0;
    USER_STATUS status = USER_STATUS::Left;
    std::uint8_t reason = 0;
    static std::optional<StatusChange> read(net::ByteReader in);
    net::Bytes write() const;
};

// A player's gold changes.
struct UserGoldChange {
    static constexpr std::size_t kSize = 28;
    std::int32_t userId = 0;
    std::int32_t chair = 0; // carried; the tables find the player by the user id
    std::int32_t gems = 0;
    std::int64_t gold = 0;
    std::int32_t winStreak = 0;
    static std::optional<UserGoldChange> read(net::ByteReader in);
    net::Bytes write() const;
};

// Auto-play on or off for a user; the second flag is passed on to the own hand.
struct TrustResult {
    static constexpr std::size_t kSize = 6;
    std::int32_t userId = 0;
    bool on = false;
    std::uint8_t handFlag = 0;
    static std::optional<TrustResult> read(net::ByteReader in);
    net::Bytes write() const;
};

// A voice message. Its text is the clip address, the recognised text and the clip id joined by "&".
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

// A quick-chat phrase or emoji of a player.
struct QuickChat {
    static constexpr std::size_t kSize = 20;
    std::int32_t userId = 0;
    std::int32_t chair = 0;
    std::int32_t index = 0; // the phrase or emoji
    static std::optional<QuickChat> read(net::ByteReader in);
    net::Bytes write() const;
};

// A typed chat text of a player; the text runs from byte 17 to its first zero or the payload's end.
struct TypedChat {
    static constexpr std::size_t kSize = 17;
    std::int32_t userId = 0;
    std::int32_t chair = 0;
    std::string text;
    static std::optional<TypedChat> read(net::ByteReader in);
    // The record with its text and a closing zero.
    net::Bytes write() const;
};

// The bankruptcy record.
struct BankruptInfo {
    static constexpr std::size_t kSize = 28;
    std::int32_t userId = 0;
    std::int32_t reliefGold = 0;
    std::int32_t reliefsTaken = 0;
    std::int32_t reliefsAllowed = 0; // non-zero marks the player as bankrupt
    static std::optional<BankruptInfo> read(net::ByteReader in);
    net::Bytes write() const;
};

// The JSON text a configuration message carries: up to its first zero, bounded by the payload and by `limit`.
std::string_view payloadText(net::ByteSpan payload, std::size_t limit = SIZE_MAX);
// The God-of-Wealth list carries at most this much of its text.
inline constexpr std::size_t kWealthListLimit = 1024;

} // namespace hall::mjtable
