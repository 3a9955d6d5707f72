// The message ids of the dice table's game connection, as named in the betting tables' shared id table: the wheel
// table's with 1000 added from 2001 on, 3125 for the repeat bets.
#pragma once

#include <cstdint>

#include "table/bets/protocol/IdTables.h"
#include "table/mahjong/protocol/MessageTable.h"

namespace hall::dice {

namespace Channel = mjtable::Channel;

// The game kind the shell's connection uses for this table, and the one the login record carries.
inline constexpr std::int32_t kConnectKind = 4;
inline constexpr std::int32_t kLoginKind = 7;

// The dice table's ids by role.
bets::BetIdTable idTable();

namespace Msg {
inline constexpr std::uint32_t kHeart = 100;
inline constexpr std::uint32_t kConnectError = 101;
inline constexpr std::uint32_t kLoginOtherPlace = 109;
inline constexpr std::uint32_t kUserInOtherGame = 110;
inline constexpr std::uint32_t kLogin = 3001;
inline constexpr std::uint32_t kLoginSuccess = 3003;
inline constexpr std::uint32_t kLoginFailed = 3004;
inline constexpr std::uint32_t kLoginFinish = 3005;
inline constexpr std::uint32_t kRoomConfig = 3006;
inline constexpr std::uint32_t kLimits = 3007;
inline constexpr std::uint32_t kCarConfig = 3008;
inline constexpr std::uint32_t kQuickBuyConfig = 3009;
inline constexpr std::uint32_t kChipSets = 3010;
inline constexpr std::uint32_t kNoBanker = 3100;
inline constexpr std::uint32_t kStartXZ = 3102;
inline constexpr std::uint32_t kChairXZGold = 3103;
inline constexpr std::uint32_t kKaiPai = 3110;
inline constexpr std::uint32_t kWait = 3111;
inline constexpr std::uint32_t kPushData = 3112;
inline constexpr std::uint32_t kXZ = 3120;
inline constexpr std::uint32_t kXZResult = 3121;
inline constexpr std::uint32_t kXZGold = 3125;
inline constexpr std::uint32_t kGoldGemChange = 3150;
inline constexpr std::uint32_t kDeskPlayers = 3200;
inline constexpr std::uint32_t kRoomPlayers = 3201; // both ways
inline constexpr std::uint32_t kApplySZ = 3210;
inline constexpr std::uint32_t kSZResult = 3211;
inline constexpr std::uint32_t kSZPlayers = 3212; // both ways
inline constexpr std::uint32_t kHistory = 3300;   // both ways
inline constexpr std::uint32_t kLeave = 3400;
inline constexpr std::uint32_t kVoiceText = 3412; // both ways
inline constexpr std::uint32_t kQuickBuy = 3500;
inline constexpr std::uint32_t kQuickBuyDone = 3501;
inline constexpr std::uint32_t kQuickBuyFailed = 3502;
inline constexpr std::uint32_t kRoomOnline = 3705; // both ways
inline constexpr std::uint32_t kFHB = 3900;
inline constexpr std::uint32_t kFHBSucc = 3901;
inline constexpr std::uint32_t kFHBFail = 3902;
} // namespace Msg

} // namespace hall::dice
