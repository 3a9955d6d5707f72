// The id tables of the wheel and dice tables, and the look-ups every betting table's table answers.
#include "table/bets/protocol/IdTables.h"

#include <algorithm>
#include <array>

namespace hall::bets {

std::optional<std::uint32_t> BetIdTable::idOf(BetRole role) const {
    for (const BetRoleId& entry : roles) {
        if (entry.role == role) return entry.id;
    }
    return std::nullopt;
}

std::optional<BetRole> BetIdTable::roleOf(std::uint32_t id) const {
    if (!registers(id)) return std::nullopt;
    for (const BetRoleId& entry : roles) {
        if (entry.id == id && !isRequestRole(entry.role)) return entry.role;
    }
    return std::nullopt;
}

bool BetIdTable::registers(std::uint32_t id) const {
    return std::find(registered.begin(), registered.end(), id) != registered.end();
}

namespace {

// The connection-level ids (100 to 110) the wheel and dice tables share with the banker table; the wheel's own ids
// are in the 2000s, the dice table's the same in the 3000s.
constexpr std::uint32_t kDiceShift = 1000;
constexpr std::uint32_t kFirstOwnId = 2000;

constexpr std::array<std::uint32_t, 36> kWheelRegistered{
    100,  101,  102,  108,  109,  110,  2003, 2004, 2005, 2006, 2007, 2008, 2009, 2010, 2100, 2102, 2103, 2110,
    2111, 2112, 2121, 2150, 2200, 2201, 2211, 2212, 2300, 2401, 2410, 2411, 2412, 2501, 2502, 2705, 2901, 2902};

constexpr std::array<BetRoleId, 44> kWheelRoles{{
    {BetRole::Heart, 100},
    {BetRole::ConnectError, 101},
    {BetRole::LoginOtherPlace, 109},
    {BetRole::UserInOtherGame, 110},
    {BetRole::LoginSuccess, 2003},
    {BetRole::LoginFailed, 2004},
    {BetRole::LoginFinished, 2005},
    {BetRole::RoomConfig, 2006},
    {BetRole::Limits, 2007},
    {BetRole::ChipConfig, 2008},
    {BetRole::QuickBuyOffers, 2009},
    {BetRole::ChipSets, 2010},
    {BetRole::NoBanker, 2100},
    {BetRole::Betting, 2102},
    {BetRole::SeatBets, 2103},
    {BetRole::Opening, 2110},
    {BetRole::Waiting, 2111},
    {BetRole::PushData, 2112},
    {BetRole::BetResult, 2121},
    {BetRole::GoldChange, 2150},
    {BetRole::DeskPlayers, 2200},
    {BetRole::RoomPlayers, 2201},
    {BetRole::QueueAnswer, 2211},
    {BetRole::BankerQueue, 2212},
    {BetRole::History, 2300},
    {BetRole::VoiceText, 2412},
    {BetRole::QuickBuyDone, 2501},
    {BetRole::QuickBuyFailed, 2502},
    {BetRole::OnlineCount, 2705},
    {BetRole::RedPacketDone, 2901},
    {BetRole::RedPacketRefused, 2902},
    {BetRole::SendLogin, 2001},
    {BetRole::SendHeart, 100},
    {BetRole::SendLeave, 2400},
    {BetRole::SendBet, 2120},
    {BetRole::SendRepeatBets, 1125},
    {BetRole::SendApplyBanker, 2210},
    {BetRole::SendAskQueue, 2212},
    {BetRole::SendAskHistory, 2300},
    {BetRole::SendAskRoomPlayers, 2201},
    {BetRole::SendAskOnline, 2705},
    {BetRole::SendRedPacket, 2900},
    {BetRole::SendQuickBuy, 2500},
    {BetRole::SendVoiceText, 2412},
}};

constexpr std::uint32_t toDice(std::uint32_t id) { return id >= kFirstOwnId ? id + kDiceShift : id; }

constexpr auto kDiceRegistered = [] {
    std::array<std::uint32_t, kWheelRegistered.size()> ids{};
    for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = toDice(kWheelRegistered[i]);
    return ids;
}();

// The repeat-bets request keeps the banker's number at the wheel table; the dice table moves it to 3125.
constexpr std::uint32_t kDiceRepeatBets = 3125;

constexpr auto kDiceRoles = [] {
    auto roles = kWheelRoles;
    for (BetRoleId& entry : roles) {
        entry.id = entry.role == BetRole::SendRepeatBets ? kDiceRepeatBets : toDice(entry.id);
    }
    return roles;
}();

} // namespace

BetIdTable wheelIdTable() { return {kWheelRegistered, kWheelRoles}; }
BetIdTable diceIdTable() { return {kDiceRegistered, kDiceRoles}; }

} // namespace hall::bets
