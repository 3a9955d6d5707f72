// The message ids of the banker table's game connection: the ids its message node registers (in the order it
// registers them), the ids of its requests, and its id table for the betting rooms' shared code.
#pragma once

#include <array>
#include <cstdint>

#include "table/bets/protocol/IdTables.h"
#include "table/mahjong/protocol/MessageTable.h"

namespace hall::banker {

namespace Channel = mjtable::Channel;

// The game kind the shell's connection uses for this table, and the one the login record carries.
inline constexpr std::int32_t kConnectKind = 2;
inline constexpr std::int32_t kLoginKind = 3;

namespace Msg {
// Received.
inline constexpr std::uint32_t kHeart = 100; // both ways
inline constexpr std::uint32_t kConnectError = 101;
inline constexpr std::uint32_t kLoginOtherPlace = 109;
inline constexpr std::uint32_t kUserInOtherGame = 110;
inline constexpr std::uint32_t kLoginSuccess = 1003; // MSG_SC_TTZ_MyGameInfo
inline constexpr std::uint32_t kLoginFailed = 1004;
inline constexpr std::uint32_t kLoginFinish = 1005;
inline constexpr std::uint32_t kRoomConfig = 1006;
inline constexpr std::uint32_t kQuickBuyConfig = 1007; // JSON
inline constexpr std::uint32_t kNoBanker = 1100;
inline constexpr std::uint32_t kFaPai = 1101;       // deal
inline constexpr std::uint32_t kStartXZ = 1102;     // betting
inline constexpr std::uint32_t kKaiPai = 1103;      // opening
inline constexpr std::uint32_t kEntryKaiPai = 1104; // joined during the opening
inline constexpr std::uint32_t kPushData = 1105;
inline constexpr std::uint32_t kXZResult = 1121;
inline constexpr std::uint32_t kGoldChange = 1150;
inline constexpr std::uint32_t kRoomConfigUpdate = 1180;
inline constexpr std::uint32_t kDeskPlayers = 1200;
inline constexpr std::uint32_t kDeskPlayersEx = 1201;
inline constexpr std::uint32_t kSZResult = 1211;
inline constexpr std::uint32_t kSZPlayers = 1212; // both ways
inline constexpr std::uint32_t kSZPM = 1213;
inline constexpr std::uint32_t kRoomPlayers = 1250; // both ways
inline constexpr std::uint32_t kRoomPlayersEx = 1251;
inline constexpr std::uint32_t kHistory = 1300;   // both ways
inline constexpr std::uint32_t kQuickChat = 1410; // both ways
inline constexpr std::uint32_t kTypedChat = 1411; // both ways
inline constexpr std::uint32_t kVoiceChat = 1412; // both ways; dropped when received
inline constexpr std::uint32_t kVoiceText = 1413; // both ways
inline constexpr std::uint32_t kQuickBuyDone = 1501;
inline constexpr std::uint32_t kQuickBuyFailed = 1502;
inline constexpr std::uint32_t kFHBSucc = 1901;
inline constexpr std::uint32_t kFHBFail = 1902;
inline constexpr std::uint32_t kRoomOnline = 1921; // both ways
inline constexpr std::uint32_t kBankrupt = 2000;
inline constexpr std::uint32_t kGoldPresent = 2002;

// Requests only.
inline constexpr std::uint32_t kLogin = 1001; // on the login channel, without a head
inline constexpr std::uint32_t kLeave = 1400;
inline constexpr std::uint32_t kXZ = 1120;      // a bet: chip index and area
inline constexpr std::uint32_t kXZGold = 1125;  // the repeat bets
inline constexpr std::uint32_t kApplySZ = 1210; // apply to be banker, or cancel or step down
inline constexpr std::uint32_t kFHB = 1900;     // hand out a red packet
inline constexpr std::uint32_t kQuickBuy = 1500;
inline constexpr std::uint32_t kTakeRelief = 2001;
} // namespace Msg

// The 47 ids the message node registers, in order. 102 to 106, 108, 1401, 1412 and 1601 to 1603 are registered only to
// be dropped.
inline constexpr std::array<std::uint32_t, 47> kRegisteredIds{
    100,  101,  102,  103,  104,  105,  106,  108,  109,  110,  1003, 1004, 1005, 1006, 1007, 1100,
    1101, 1102, 1103, 1104, 1105, 1121, 1150, 1180, 1200, 1201, 1211, 1212, 1213, 1250, 1251, 1300,
    1401, 1410, 1411, 1412, 1413, 1501, 1502, 1601, 1602, 1603, 1901, 1902, 1921, 2000, 2002};

// The banker table's ids by role.
bets::BetIdTable idTable();

} // namespace hall::banker
