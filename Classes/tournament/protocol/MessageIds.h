// The message ids of the tournament's game connection: the ids it registers with the hub, the ids of its requests,
// and its id table for the shared routing. Its in-game message carries the two-player table's game records and
// requests under the tournament's own top-level id, with the tournament's end-of-hand record in place of the
// two-player one.
#pragma once

#include <array>
#include <cstdint>

#include "mahjong/protocol/MessageIds.h"
#include "table/mahjong/protocol/MessageTable.h"

namespace hall::tournament {

namespace Channel = mjtable::Channel;

// Top-level message ids, received and sent.
namespace Msg {
inline constexpr std::uint32_t kHeart = 100; // both ways
inline constexpr std::uint32_t kConnectError = 101;
inline constexpr std::uint32_t kLoginOtherPlace = 109;
inline constexpr std::uint32_t kUserInOtherGame = 110;
inline constexpr std::uint32_t kLogin = 3001; // request, channel 0
inline constexpr std::uint32_t kLoginSuccess = 6003;
inline constexpr std::uint32_t kLoginFailed = 6004;
inline constexpr std::uint32_t kLoginFinished = 6005;
inline constexpr std::uint32_t kRoomConfig = 6007;
inline constexpr std::uint32_t kPropConfig = 6010;       // JSON
inline constexpr std::uint32_t kGoldOffers = 6013;       // JSON
inline constexpr std::uint32_t kPropPackOffers = 6014;   // JSON
inline constexpr std::uint32_t kSinglePropOffers = 6015; // JSON
inline constexpr std::uint32_t kUserEnterDesk = 6302;
inline constexpr std::uint32_t kUserStatus = 6303;
inline constexpr std::uint32_t kUserGold = 6304;
inline constexpr std::uint32_t kGoldPresent = 6306;
inline constexpr std::uint32_t kMatchConfig = 6501;  // the tournament's final prize, JSON
inline constexpr std::uint32_t kLadder = 6502;       // the grades, JSON
inline constexpr std::uint32_t kGetMatchInfo = 6511; // request: which grade is mine
inline constexpr std::uint32_t kCurrentGrade = 6512;
inline constexpr std::uint32_t kMatchInfoFailed = 6513;
inline constexpr std::uint32_t kMatchResult = 6521;
inline constexpr std::uint32_t kPrizeItems = 6522; // the God-of-Wealth prize draw's items, JSON
inline constexpr std::uint32_t kPrizeDraw = 6531;  // request
inline constexpr std::uint32_t kPrizeDrawFailed = 6532;
inline constexpr std::uint32_t kPrizeDrawDone = 6533;
inline constexpr std::uint32_t kRevive = 6541; // request ("fuhuo")
inline constexpr std::uint32_t kReviveFailed = 6542;
inline constexpr std::uint32_t kResetFailed = 6552;
inline constexpr std::uint32_t kStartChips = 6560;
inline constexpr std::uint32_t kDeskInfo = 7002;
inline constexpr std::uint32_t kGame = 7003;       // carries a game record (received) or a game request (sent)
inline constexpr std::uint32_t kLeave = 7007;      // request
inline constexpr std::uint32_t kTrust = 7008;      // auto-play, both ways
inline constexpr std::uint32_t kQuickChat = 7009;  // both ways
inline constexpr std::uint32_t kOwnedProps = 7011; // JSON
inline constexpr std::uint32_t kUseProp = 7012;    // request
inline constexpr std::uint32_t kPropFailed = 7013;
inline constexpr std::uint32_t kPropUsed = 7014;
inline constexpr std::uint32_t kTypedChat = 7020;
inline constexpr std::uint32_t kVoice = 7023;   // both ways
inline constexpr std::uint32_t kBuyGold = 7201; // request
inline constexpr std::uint32_t kBuyGoldDone = 7202;
inline constexpr std::uint32_t kBuyGoldFailed = 7203;
inline constexpr std::uint32_t kBuyPropPack = 7211; // request
inline constexpr std::uint32_t kBuyPropPackDone = 7212;
inline constexpr std::uint32_t kBuyPropPackFailed = 7213;
inline constexpr std::uint32_t kBuySingleProp = 7221; // request
inline constexpr std::uint32_t kBuySinglePropDone = 7222;
inline constexpr std::uint32_t kBuySinglePropFailed = 7223;
inline constexpr std::uint32_t kJoinMatch = 7301; // request: pair me for my grade
inline constexpr std::uint32_t kNextPairing = 7302;
inline constexpr std::uint32_t kPairingFinished = 7303;
inline constexpr std::uint32_t kJoinFailed = 7304;
inline constexpr std::uint32_t kGetGamePlaying = 7341; // request: the running hand again, after a reconnection
inline constexpr std::uint32_t kGamePlayingFailed = 7342;
inline constexpr std::uint32_t kGamePlayingFinished = 7343;
} // namespace Msg

// The records inside Msg::kGame: the two-player table's, and the tournament's end of the hand.
namespace GameRecordId {
using namespace mahjong::GameRecordId;
inline constexpr std::uint32_t kMatchEnd = 1013;
} // namespace GameRecordId

// The requests inside Msg::kGame are the two-player table's.
namespace GameRequestId = mahjong::GameRequestId;

// The ids the tournament registers, in the order it registers them. The ids not named above (102, 6012, 6301, 6305,
// 6307, 7021) are registered and dropped: the server sends them, and the tournament needs nothing of them.
inline constexpr std::array<std::uint32_t, 53> kMatchCommonMsg{
    100,  101,  102,  109,  110,  6003, 6004, 6005, 6007, 6010, 6012, 6013, 6014, 6015, 6301, 6302, 6303, 6304,
    6305, 6306, 6307, 6501, 6502, 6512, 6513, 6521, 6522, 6532, 6533, 6542, 6552, 6560, 7002, 7003, 7008, 7009,
    7011, 7013, 7014, 7020, 7021, 7023, 7202, 7203, 7212, 7213, 7222, 7223, 7302, 7303, 7304, 7342, 7343};

// The role of each shared message among the tournament's ids.
inline constexpr std::array<mjtable::RoleId, 24> kMsgRoles{{
    {mjtable::Role::Heart, Msg::kHeart},
    {mjtable::Role::ConnectError, Msg::kConnectError},
    {mjtable::Role::LoginOtherPlace, Msg::kLoginOtherPlace},
    {mjtable::Role::UserInOtherGame, Msg::kUserInOtherGame},
    {mjtable::Role::LoginSuccess, Msg::kLoginSuccess},
    {mjtable::Role::LoginFailed, Msg::kLoginFailed},
    {mjtable::Role::LoginFinished, Msg::kLoginFinished},
    {mjtable::Role::RoomConfig, Msg::kRoomConfig},
    {mjtable::Role::UserEnterDesk, Msg::kUserEnterDesk},
    {mjtable::Role::UserStatus, Msg::kUserStatus},
    {mjtable::Role::UserGold, Msg::kUserGold},
    {mjtable::Role::GoldPresent, Msg::kGoldPresent},
    {mjtable::Role::Game, Msg::kGame},
    {mjtable::Role::Trust, Msg::kTrust},
    {mjtable::Role::QuickChat, Msg::kQuickChat},
    {mjtable::Role::Voice, Msg::kVoice},
    {mjtable::Role::PropConfig, Msg::kPropConfig},
    {mjtable::Role::OwnedProps, Msg::kOwnedProps},
    {mjtable::Role::PropFailed, Msg::kPropFailed},
    {mjtable::Role::PropUsed, Msg::kPropUsed},
    {mjtable::Role::GoldOffers, Msg::kGoldOffers},
    {mjtable::Role::PropPackOffers, Msg::kPropPackOffers},
    {mjtable::Role::SinglePropOffers, Msg::kSinglePropOffers},
    {mjtable::Role::BuyGoldDone, Msg::kBuyGoldDone},
}};

// The tournament has no side channel.
inline constexpr std::array<std::uint32_t, 0> kSubGameMsg{};

// The tournament's id table.
inline constexpr mjtable::MsgTable kMsgTable{kMsgRoles, kMatchCommonMsg, kSubGameMsg};

} // namespace hall::tournament
