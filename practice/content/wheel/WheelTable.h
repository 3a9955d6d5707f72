// The wheel of the practice wheel room: the ring of 28 slots the room sends (each slot a tile kind), which areas a
// winning slot pays, and the wheel table's records written from the room's state. The room itself is the area room
// (bets/AreaRoom.h) with this game.
//
// The ring: the four character tiles and the four wind tiles three times each, the green and the golden dragon, the
// banker-takes-all and the banker-pays-all slot, one each on the ring's corners. A character tile pays area 0 (any
// character) and its own area 1 to 4; a wind tile area 5 (any wind) and its own area 6 to 9; a dragon area 10;
// banker-takes-all pays nothing, banker-pays-all every area. A winning area returns its bets times its multiplier.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "content/bets/AreaRoom.h"
#include "mahjong/rules/RandomSource.h"
#include "wheel/protocol/MessageIds.h"
#include "wheel/protocol/Records.h"
#include "wheel/protocol/Requests.h"

namespace practice::wheel {

inline constexpr std::size_t kAreas = hall::wheel::kAreas;
inline constexpr std::size_t kSlots = hall::wheel::kSlots;
inline constexpr std::int32_t kWheelRoomId = 501;
inline constexpr const char* kWheelRoomName = "幸运转盘";
inline constexpr std::int64_t kWheelEntryGold = 5'000;

// The tile kinds of the slots.
enum Kind : std::int32_t {
    kCharacter1 = 1,
    kCharacter4 = 4,
    kWind1 = 17,
    kWind4 = 20,
    kGreenDragon = 22,
    kGoldenDragon = 38,
    kTakesAll = 49,
    kPaysAll = 50,
};

using Ring = std::array<std::int32_t, kSlots>;
// The practice ring, slot 0 first.
const Ring& practiceRing();
// The areas a kind pays.
std::array<bool, kAreas> winningAreas(std::int32_t kind);
// The multipliers of areas 0 to 10.
inline constexpr std::array<std::int32_t, kAreas> kMultipliers{2, 8, 8, 8, 8, 2, 8, 8, 8, 8, 12};

// A slot of the ring by its number ("17") or its kind's name (w1 to w4, f1 to f4, green, gold, takeall, payall: the
// first slot of that kind); names joined by "+" give the first rounds' slots, unknown ones left out.
std::optional<std::int32_t> slotNamed(std::string_view name, const Ring& ring = practiceRing());
std::vector<std::int32_t> slotsNamed(std::string_view names, const Ring& ring = practiceRing());

class WheelTable {
public:
    static constexpr std::size_t kAreas = wheel::kAreas;
    static constexpr std::size_t kHistoryLength = hall::wheel::MSG_SC_BZBM_History::kSize;
    static constexpr std::int32_t kRoomId = kWheelRoomId;
    static constexpr std::int32_t kSystemBankerId = 9;
    static constexpr const char* kSystemBankerName = "转盘庄家";
    static constexpr const hall::bets::AreaRequestIds& kRequests = hall::wheel::kRequestIds;
    static const bets::AreaRecordIds kRecords;
    using Result = std::int32_t; // the win slot
    using Amounts = bets::AreaAmounts<kAreas>;

    std::span<const bets::Regular> regulars() const;
    const Ring& ring() const { return ring_; }
    Result draw(hall::mahjong::RandomSource& random) const;
    std::array<std::int32_t, kAreas> pays(Result slot, const std::array<std::int32_t, kAreas>& multipliers) const;
    const std::vector<Result>& outcomes() const { return outcomes_; }
    // The area of a regular's bet, from a draw of 0 to 999.
    std::size_t areaFor(std::size_t draw) const { return draw % kAreas; }

    hall::net::Bytes myInfo(const hall::bets::BetPlayer& me) const;
    hall::net::Bytes roomConfig(const bets::AreaRules<kAreas>& rules) const;
    hall::net::Bytes carConfig(const bets::AreaRules<kAreas>& rules) const;
    hall::net::Bytes wait(int seconds, const hall::bets::BetPlayer& banker) const;
    hall::net::Bytes betting(int total, int left, const hall::bets::BetPlayer& banker, const Amounts& totals) const;
    hall::net::Bytes reveal(const bets::RevealView<WheelTable>& view) const;
    hall::net::Bytes betResult(std::size_t area, std::int32_t id, std::uint32_t amount, std::int64_t gold) const;
    hall::net::Bytes history(const std::vector<Result>& slots) const;
    hall::net::Bytes players(const std::vector<hall::bets::BetPlayer>& players) const;

private:
    Ring ring_ = practiceRing();
    std::vector<Result> outcomes_ = allSlots();
    static std::vector<Result> allSlots();
};

using WheelRoom = bets::AreaRoom<WheelTable>;
using WheelRules = bets::AreaRules<kAreas>;

// The practice room's rules.
WheelRules wheelRules();

} // namespace practice::wheel
