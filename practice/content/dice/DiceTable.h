// The dice of the practice dice room: three dice rolled each round, which of the seventeen areas a roll pays, and the
// dice table's records written from the room's state. The room itself is the area room (bets/AreaRoom.h) with this
// game.
//
// Area 0 (small) pays a total of 4 to 10, area 2 (big) one of 11 to 17, neither on a triple; area 1 pays any triple;
// areas 3 to 16 pay the totals 4 to 17 (area = total - 1), triples included. A winning area returns its bets times its
// multiplier.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "content/bets/AreaRoom.h"
#include "dice/protocol/MessageIds.h"
#include "dice/protocol/Records.h"
#include "dice/protocol/Requests.h"
#include "mahjong/rules/RandomSource.h"

namespace practice::dice {

inline constexpr std::size_t kAreas = hall::dice::kAreas;
inline constexpr std::int32_t kDiceRoomId = 701;
inline constexpr const char* kDiceRoomName = "骰宝";
inline constexpr std::int64_t kDiceEntryGold = 5'000;

using Roll = hall::dice::Roll;

// The areas a roll pays.
std::array<bool, kAreas> winningAreas(const Roll& roll);
// The multipliers of areas 0 to 16.
inline constexpr std::array<std::int32_t, kAreas> kMultipliers{2, 35, 2, 60, 30, 17, 12, 8, 7,
                                                               6, 6,  7, 8,  12, 17, 30, 60};
// The table's own check on a bet: the table's bets stay below the banker's gold over this.
inline constexpr std::int32_t kCoverDivisor = 10;

// A roll written as three digits ("356", or "3-5-6"); rolls joined by "+" give the first rounds' rolls, any that is
// no three faces of a die left out.
std::optional<Roll> rollNamed(std::string_view text);
std::vector<Roll> rollsNamed(std::string_view texts);

class DiceTable {
public:
    static constexpr std::size_t kAreas = dice::kAreas;
    static constexpr std::size_t kHistoryLength = hall::dice::MSG_SC_YBao_History::kRolls;
    static constexpr std::int32_t kRoomId = kDiceRoomId;
    static constexpr std::int32_t kSystemBankerId = 7;
    static constexpr const char* kSystemBankerName = "骰宝庄家";
    static constexpr const hall::bets::AreaRequestIds& kRequests = hall::dice::kRequestIds;
    static const bets::AreaRecordIds kRecords;
    using Result = Roll;
    using Amounts = bets::AreaAmounts<kAreas>;

    std::span<const bets::Regular> regulars() const;
    Result draw(hall::mahjong::RandomSource& random) const;
    std::array<std::int32_t, kAreas> pays(const Roll& roll, const std::array<std::int32_t, kAreas>& multipliers) const;
    // Every roll that pays differently: the 56 of the dice in ascending order.
    const std::vector<Result>& outcomes() const;
    // The area of a regular's bet, from a draw of 0 to 999: mostly small or big, now and then a triple or a total.
    std::size_t areaFor(std::size_t draw) const;

    hall::net::Bytes myInfo(const hall::bets::BetPlayer& me) const;
    hall::net::Bytes roomConfig(const bets::AreaRules<kAreas>& rules) const;
    hall::net::Bytes carConfig(const bets::AreaRules<kAreas>& rules) const;
    hall::net::Bytes wait(int seconds, const hall::bets::BetPlayer& banker) const;
    hall::net::Bytes betting(int total, int left, const hall::bets::BetPlayer& banker, const Amounts& totals) const;
    hall::net::Bytes reveal(const bets::RevealView<DiceTable>& view) const;
    hall::net::Bytes betResult(std::size_t area, std::int32_t id, std::uint32_t amount, std::int64_t gold) const;
    hall::net::Bytes history(const std::vector<Result>& rolls) const;
    hall::net::Bytes players(const std::vector<hall::bets::BetPlayer>& players) const;
};

using DiceRoom = bets::AreaRoom<DiceTable>;
using DiceRules = bets::AreaRules<kAreas>;

// The practice room's rules.
DiceRules diceRules();

} // namespace practice::dice
