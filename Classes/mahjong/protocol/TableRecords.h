// The records of the two-player game connection outside the in-game message: the records every mahjong table shares
// under the ids the two-player table gives them, and its own: the gift and pattern configurations, the private room,
// typed chat, prop packs, changes of table and partner matching. Offsets count from the payload's start. Each reader
// drops its record (nullopt) when the payload is shorter than the fields it reads or a chair or status is out of range;
// every text is bounded by its field, and a text that runs to the end by the payload. The records the offline
// service and the practice server send also write themselves, in the same layout.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "mahjong/protocol/Shapes.h"
#include "table/mahjong/protocol/TableRecords.h"

namespace hall::mahjong {

using mjtable::BankruptInfo;
using mjtable::BuyFailed;   // 4042, 4047
using mjtable::BuyGoldDone; // 4041
using mjtable::ByteRecord;
using mjtable::ConnectError; // 101
using mjtable::GoldPresent;  // 3508
using mjtable::isUserStatus;
using mjtable::kNicknameField;
using mjtable::kWealthListLimit;
using mjtable::LoginFailed;   // 3004
using mjtable::LoginFinished; // 3005
using mjtable::LoginOtherPlace;
using mjtable::LoginSuccess;
using mjtable::NewPlayerFlag; // 3509
using mjtable::payloadText;
using mjtable::PropFailed; // 4013
using mjtable::PropUsed;   // 4014
using mjtable::QuickChat;
using mjtable::RoomConfig;
using mjtable::TrustResult;
using mjtable::TypedChat; // 4020
using mjtable::USER_STATUS;
using mjtable::UserGoldChange;
using mjtable::UserInOtherGame;
using mjtable::VoiceMessage;
using mjtable::WealthDrawDone;   // 4093
using mjtable::WealthDrawFailed; // 4092
using mjtable::WordPair;
using mjtable::WordRecord;
using MSG_GC_UserBaseInfo = mjtable::UserBaseInfo<kSeats>; // 3502
using UserStatusChange = mjtable::StatusChange<kSeats>;    // 3503

using ChangeDeskStarted = WordRecord<12>; // 4061: non-zero when the table started the change by itself
using DeskInfo = ByteRecord<9>;           // 4002: non-zero while a hand is running
using SinglePropFailed = ByteRecord<4>;   // 4050: 1 payment error, 2 other failure
using RoomDissolved = ByteRecord<0>;      // 5421: 1 by the system, 2 by the owner, 3 the win/loss cap was reached
using SinglePropBought = WordPair;        // 4049: the prop id (1 or 4), the count
using InviteCost = WordPair;              // 5405: the user id, the cost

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

} // namespace hall::mahjong
