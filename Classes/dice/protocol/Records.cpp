// The dice table's records that are more than their fields: the JSON lists, the history of rolls, the player lists.
#include "dice/protocol/Records.h"

#include <algorithm>

#include "table/bets/protocol/Offers.h"

namespace hall::dice {

// One bad die refuses the whole roll: {3, 7, 1} gives nothing, not two dice. An all-zero slot is
// refused as well, since 0 is below kMinDie.
std::optional<Roll> rollOf(const std::array<std::int32_t, kDice>& values) {
    Roll roll{};
    for (std::size_t i = 0; i < kDice; ++i) {
        // The range is tested on the 32-bit value, before the cast: 257 cut to 8 bits would pass
        // as 1.
        if (values[i] < kMinDie || values[i] > kMaxDie) return std::nullopt;
        roll[i] = static_cast<std::uint8_t>(values[i]);
    }
    return roll;
}

// Text that does not parse gives an empty list. Order is kept, because the position is the area
// number, and zero or negative values stay in.
std::vector<std::int32_t> parseMultipliers(std::string_view json) {
    std::vector<std::int32_t> multipliers;
    for (std::int64_t value : bets::parseIntegerList(json).value_or(std::vector<std::int64_t>{})) {
        if (multipliers.size() == kAreas) break;
        multipliers.push_back(static_cast<std::int32_t>(value));
    }
    return multipliers;
}

std::optional<MSG_SC_YBao_ChipConfig> MSG_SC_YBao_ChipConfig::read(net::ByteSpan payload) {
    // The length asked for is the payload's own once it exceeds 128, so the multiplier text behind
    // the chips can be reached; a 100-byte payload is still measured against 128 and refused.
    auto fields = bets::FixedFields::of(payload, std::max(payload.size(), kSize));
    if (!fields) return std::nullopt;
    MSG_SC_YBao_ChipConfig r;
    r.chips = bets::parseChipValues(fields->text(0, kChipsField));
    r.multipliers = parseMultipliers(fields->tail(kMultipliersAt));
    return r;
}

net::Bytes MSG_SC_YBao_ChipConfig::write() const {
    std::string multiplierText = bets::writeIntegerList({multipliers.begin(), multipliers.end()});
    // The extra byte leaves room for a closing NUL: a multiplier text of 6 characters makes 128 +
    // 6 + 1 = 135 bytes.
    bets::FieldStore store(kMultipliersAt + multiplierText.size() + 1);
    store.text(0, bets::writeIntegerList(chips), kChipsField);
    store.tail(kMultipliersAt, multiplierText);
    return store.take();
}

// A refused slot is skipped, so the list can be shorter than thirty and an index in it need not be
// the slot's number on the wire.
std::optional<std::vector<Roll>> MSG_SC_YBao_History::read(net::ByteSpan payload) {
    auto fields = bets::FixedFields::of(payload, kSize);
    if (!fields) return std::nullopt;
    std::vector<Roll> rolls;
    for (std::size_t k = 0; k < kRolls; ++k) {
        std::array<std::int32_t, kDice> values{};
        for (std::size_t d = 0; d < kDice; ++d) values[d] = fields->u8(kDice * k + d);
        if (auto roll = rollOf(values)) rolls.push_back(*roll);
    }
    return rolls;
}

net::Bytes MSG_SC_YBao_History::write(const std::vector<Roll>& rolls) {
    bets::FieldStore store(kSize);
    // Only the newest thirty are written: with 32 rolls `first` is 2, and rolls[2] lands at byte
    // 0. With fewer than thirty the rest stays zero, which read() drops again.
    std::size_t first = rolls.size() > kRolls ? rolls.size() - kRolls : 0;
    for (std::size_t k = first; k < rolls.size(); ++k) {
        for (std::size_t d = 0; d < kDice; ++d) store.u8(kDice * (k - first) + d, rolls[k][d]);
    }
    return store.take();
}

std::vector<BZWUserData> readUserList(net::ByteSpan payload) { return BZWUserData::readList(payload); }

net::Bytes writeUserList(const std::vector<BZWUserData>& users) { return bets::writeEntries(users); }

} // namespace hall::dice
