// The message ids of a many-area table's game connection. The wheel table's own ids are in the 2000s; the dice
// table's are the same numbers moved into the 3000s, but for the repeat bets, whose number each table sets. The
// connection-level ids (100 to 110) are every betting table's.
#pragma once

#include <cstdint>

namespace hall::bets {

template <std::uint32_t Shift, std::uint32_t RepeatBets>
struct AreaMessageIds {
    static constexpr std::uint32_t own(std::uint32_t wheelId) { return wheelId + Shift; }

    static constexpr std::uint32_t kHeart = 100;
    static constexpr std::uint32_t kConnectError = 101;
    static constexpr std::uint32_t kLoginOtherPlace = 109;
    static constexpr std::uint32_t kUserInOtherGame = 110;
    static constexpr std::uint32_t kLogin = own(2001);
    static constexpr std::uint32_t kLoginSuccess = own(2003);
    static constexpr std::uint32_t kLoginFailed = own(2004);
    static constexpr std::uint32_t kLoginFinish = own(2005);
    static constexpr std::uint32_t kRoomConfig = own(2006);
    static constexpr std::uint32_t kLimits = own(2007);
    static constexpr std::uint32_t kCarConfig = own(2008);
    static constexpr std::uint32_t kQuickBuyConfig = own(2009);
    static constexpr std::uint32_t kChipSets = own(2010);
    static constexpr std::uint32_t kNoBanker = own(2100);
    static constexpr std::uint32_t kStartXZ = own(2102);
    static constexpr std::uint32_t kChairXZGold = own(2103);
    static constexpr std::uint32_t kKaiPai = own(2110);
    static constexpr std::uint32_t kWait = own(2111);
    static constexpr std::uint32_t kPushData = own(2112);
    static constexpr std::uint32_t kXZ = own(2120);
    static constexpr std::uint32_t kXZResult = own(2121);
    static constexpr std::uint32_t kXZGold = RepeatBets;
    static constexpr std::uint32_t kGoldGemChange = own(2150);
    static constexpr std::uint32_t kDeskPlayers = own(2200);
    static constexpr std::uint32_t kRoomPlayers = own(2201); // both ways
    static constexpr std::uint32_t kApplySZ = own(2210);
    static constexpr std::uint32_t kSZResult = own(2211);
    static constexpr std::uint32_t kSZPlayers = own(2212); // both ways
    static constexpr std::uint32_t kHistory = own(2300);   // both ways
    static constexpr std::uint32_t kLeave = own(2400);
    static constexpr std::uint32_t kVoiceText = own(2412); // both ways
    static constexpr std::uint32_t kQuickBuy = own(2500);
    static constexpr std::uint32_t kQuickBuyDone = own(2501);
    static constexpr std::uint32_t kQuickBuyFailed = own(2502);
    static constexpr std::uint32_t kRoomOnline = own(2705); // both ways
    static constexpr std::uint32_t kFHB = own(2900);
    static constexpr std::uint32_t kFHBSucc = own(2901);
    static constexpr std::uint32_t kFHBFail = own(2902);
};

} // namespace hall::bets
