// What a mahjong table's message node is given to tell its messages apart: the channel words every table uses, the
// roles of the messages the tables share, and one id table per game naming which id plays each role, which ids it
// registers, and which id carries its in-game records (whose kind is the uint32 at byte 4). `route` sorts a received
// message by that table alone, without a node, so the node only calls the handler it names.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>

#include "net/wire/ByteIo.h"
#include "table/mahjong/protocol/RedPackets.h"

namespace hall::mjtable {

// The channel word w0 of a game frame.
namespace Channel {
inline constexpr std::uint32_t kLogin = 0;     // the game logins
inline constexpr std::uint32_t kTable = 1;     // every table request
inline constexpr std::uint32_t kRedPacket = 2; // the red-packet grab, and its answers
inline constexpr std::uint32_t kRedPacketEvent = 5;
} // namespace Channel

// The side-channel ids: red-packet events on channel 5, red-packet answers on channel 2.
namespace SubMsg {
inline constexpr std::uint32_t kRedPacketEvent = 5;
inline constexpr std::uint32_t kRedPacketAnswer = 200;
} // namespace SubMsg

// What a shared message is for, whatever id a game sends it under.
enum class Role : std::uint8_t {
    Heart,            // heartbeat answer
    ConnectError,     // ConnectError
    LoginOtherPlace,  // LoginOtherPlace
    UserInOtherGame,  // UserInOtherGame
    LoginSuccess,     // LoginSuccess
    LoginFailed,      // LoginFailed
    LoginFinished,    // LoginFinished
    RoomConfig,       // RoomConfig
    UserEnterDesk,    // UserBaseInfo
    UserStatus,       // StatusChange
    UserGold,         // UserGoldChange
    GoldPresent,      // GoldPresent
    NewPlayerFlag,    // NewPlayerFlag
    Game,             // an in-game record
    Trust,            // TrustResult
    QuickChat,        // QuickChat
    Voice,            // VoiceMessage
    PropConfig,       // JSON
    OwnedProps,       // JSON
    PropFailed,       // PropFailed
    PropUsed,         // PropUsed
    GoldOffers,       // JSON
    PropPackOffers,   // JSON
    SinglePropOffers, // JSON
    BuyGoldDone,      // BuyGoldDone
    WealthList,       // JSON
    WealthDrawFailed, // WealthDrawFailed
    WealthDrawDone,   // WealthDrawDone
    Bankrupt,         // BankruptInfo
};

// A game's id of one role.
struct RoleId {
    Role role;
    std::uint32_t id;
};

// One game's message ids: the role of each shared id, the ids its main receiver and its side-channel receiver
// register, in the order they register them (registered ids without a role are the game's own, or dropped).
struct MsgTable {
    std::span<const RoleId> roles;
    std::span<const std::uint32_t> common;
    std::span<const std::uint32_t> sub;
    std::optional<std::uint32_t> idOf(Role role) const;
    std::optional<Role> roleOf(std::uint32_t id) const;
};

// A received message sorted: a top-level message (its id, and its role when it has one), an in-game record (its
// kind), or a red-packet message of the side channels.
struct Routed {
    enum Kind { Top, GameRecord, RedPacket } kind = Top;
    std::uint32_t id = 0; // the top-level id, or the in-game record's kind
    std::optional<Role> role;
    RedPacketMessage redPacket = RedPacketMessage::Begin;
};

// Sorts a message: nothing for an id the game does not register on that receiver, for a side-channel message that
// is none of the red-packet messages, or for an in-game record too short to hold its kind. An empty payload of a
// top-level id still routes (a heartbeat answer carries nothing); its record reader drops what it lacks.
std::optional<Routed> route(const MsgTable& table, std::uint32_t channel, std::uint32_t id, net::ByteSpan payload);

// The kind at byte 4 of an in-game record, when the payload has one.
std::optional<std::uint32_t> gameRecordKind(net::ByteSpan payload);

} // namespace hall::mjtable
