// The message ids of the wheel table's game connection, as named in the betting tables' shared id table.
#pragma once

#include <cstdint>

#include "table/bets/protocol/IdTables.h"
#include "table/mahjong/protocol/MessageTable.h"

namespace hall::wheel {

namespace Channel = mjtable::Channel;

// The game kind the shell's connection uses for this table, and the one the login record carries.
inline constexpr std::int32_t kConnectKind = 3;
inline constexpr std::int32_t kLoginKind = 5;

// The wheel table's ids by role.
bets::BetIdTable idTable();

namespace Msg {
inline constexpr std::uint32_t kHeart = 100;
inline constexpr std::uint32_t kConnectError = 101;
inline constexpr std::uint32_t kLoginOtherPlace = 109;
inline constexpr std::uint32_t kUserInOtherGame = 110;
inline constexpr std::uint32_t kLogin = 2001;
inline constexpr std::uint32_t kLoginSuccess = 2003;
inline constexpr std::uint32_t kLoginFailed = 2004;
inline constexpr std::uint32_t kLoginFinish = 2005;
inline constexpr std::uint32_t kRoomConfig = 2006;
inline constexpr std::uint32_t kLimits = 2007;
inline constexpr std::uint32_t kCarConfig = 2008;
inline constexpr std::uint32_t kQuickBuyConfig = 2009;
inline constexpr std::uint32_t kChipSets = 2010;
inline constexpr std::uint32_t kNoBanker = 2100;
inline constexpr std::uint32_t kStartXZ = 2102;
inline constexpr std::uint32_t kChairXZGold = 2103;
inline constexpr std::uint32_t kKaiPai = 2110;
inline constexpr std::uint32_t kWait = 2111;
inline constexpr std::uint32_t kPushData = 2112;
inline constexpr std::uint32_t kXZ = 2120;
inline constexpr std::uint32_t kXZResult = 2121;
inline constexpr std::uint32_t kXZGold = 1125; // the repeat bets keep the banker table's number
inline constexpr std::uint32_t kGoldGemChange = 2150;
inline constexpr std::uint32_t kDeskPlayers = 2200;
inline constexpr std::uint32_t kRoomPlayers = 2201; // both ways
inline constexpr std::uint32_t kApplySZ = 2210;
inline constexpr std::uint32_t kSZResult = 2211;
inline constexpr std::uint32_t kSZPlayers = 2212; // both ways
inline constexpr std::uint32_t kHistory = 2300;   // both ways
inline constexpr std::uint32_t kLeave = 2400;
inline constexpr std::uint32_t kVoiceText = 2412; // both ways
inline constexpr std::uint32_t kQuickBuy = 2500;
inline constexpr std::uint32_t kQuickBuyDone = 2501;
inline constexpr std::uint32_t kQuickBuyFailed = 2502;
inline constexpr std::uint32_t kRoomOnline = 2705; // both ways
inline constexpr std::uint32_t kFHB = 2900;
inline constexpr std::uint32_t kFHBSucc = 2901;
inline constexpr std::uint32_t kFHBFail = 2902;
} // namespace Msg

} // namespace hall::wheel
