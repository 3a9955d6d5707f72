// The message ids of the betting tables. Each game has an explicit table: the ids its message node registers, in the
// order it registers them, and the id of every role, received or sent, so that the shared room code asks for a role
// and each game answers with its own number. The wheel's and the dice's tables are here as data; the banker's sits
// with the banker's protocol.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace hall::bets {

// What a message is for, whatever id a game gives it. The roles from `SendLogin` on are requests.
enum class BetRole : std::uint8_t {
    Heart,            // heartbeat answer
    ConnectError,     // the game connection failed or closed
    LoginOtherPlace,  // the account logged in elsewhere
    UserInOtherGame,  // an unfinished game elsewhere
    LoginSuccess,     // my game info
    LoginFailed,      // the login was refused
    LoginFinished,    // the table is ready
    RoomConfig,       // the room configuration
    RoomConfigUpdate, // new limits, chips and room name
    Limits,           // betting and banker limits
    ChipConfig,       // the chip values (and the wheel's slots, the areas' multipliers)
    QuickBuyOffers,   // JSON
    ChipSets,         // JSON
    NoBanker,         // no banker this round
    Deal,             // the deal phase
    Betting,          // the betting phase
    Opening,          // the opening (reveal) phase with the results
    EntryOpening,     // joined while the hands are being opened
    Waiting,          // the wait between rounds
    SeatBets,         // the seated players' bets
    PushData,         // new area totals
    BetResult,        // one bet was accepted
    GoldChange,       // a player's gems and gold
    DeskPlayers,      // the seated players
    DeskPlayersEx,    // the seated players' VIP levels and tags
    QueueAnswer,      // the answer to a banker-queue request
    BankerQueue,      // the banker queue
    QueuePlace,       // my place in the banker queue
    RoomPlayers,      // the room's players
    RoomPlayersEx,    // the room players' VIP levels
    History,          // the last rounds' results
    QuickChat,        // an emoji or phrase of the chat
    TypedChat,        // a typed text of the chat
    VoiceText,        // a voice message of the chat
    QuickBuyDone,
    QuickBuyFailed,
    RedPacketDone,    // a red packet was handed out
    RedPacketRefused, // my red packet was refused
    OnlineCount,
    Bankrupt,   // the bankruptcy relief offer
    ReliefGold, // the answer to the relief request

    SendLogin, // requests from here on
    SendHeart,
    SendLeave,
    SendBet,
    SendRepeatBets,
    SendApplyBanker, // apply (1), cancel or step down (0)
    SendAskQueue,
    SendAskRoomPlayers,
    SendAskHistory,
    SendAskOnline,
    SendRedPacket,
    SendQuickBuy,
    SendTakeRelief,
    SendQuickChat,
    SendTypedChat,
    SendVoiceChat,
    SendVoiceText,
};
inline constexpr bool isRequestRole(BetRole role) { return role >= BetRole::SendLogin; }

struct BetRoleId {
    BetRole role;
    std::uint32_t id;
};

// One game's ids: the registered ids in their order, and each role's id (a role the game lacks is absent).
struct BetIdTable {
    std::span<const std::uint32_t> registered;
    std::span<const BetRoleId> roles;

    std::optional<std::uint32_t> idOf(BetRole role) const;
    // The received role of a registered id; none for an id registered only to be dropped, or not registered.
    std::optional<BetRole> roleOf(std::uint32_t id) const;
    bool registers(std::uint32_t id) const;
};

// The wheel table's 36 registered ids, and the dice table's: the wheel's with 1000 added from 2003 on. The repeat-bets
// request is the exception: 1125 at the wheel table (as at the banker table), 3125 at the dice table.
BetIdTable wheelIdTable();
BetIdTable diceIdTable();

} // namespace hall::bets
