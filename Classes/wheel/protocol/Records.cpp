// The wheel table's records, each described once for reading and writing.
#include "wheel/protocol/Records.h"

#include <algorithm>

#include "table/bets/protocol/Offers.h"

namespace hall::wheel {

namespace {

// A text that does not parse as a list of integers comes back as an empty list, so read() below
// treats damaged and absent lists alike and never fails on them.
std::vector<std::int64_t> integers(const std::string& json) {
    return bets::parseIntegerList(json).value_or(std::vector<std::int64_t>{});
}

template <class T>
std::vector<std::int64_t> widened(const std::vector<T>& values) {
    return {values.begin(), values.end()};
}

} // namespace

std::optional<MSG_SC_BZBM_CarConfig> MSG_SC_BZBM_CarConfig::read(net::ByteSpan payload) {
    // The record asked for is never shorter than 384 bytes, so a shorter payload is refused; a
    // longer one is taken at its full size, which keeps the multipliers behind byte 384 within
    // reach.
    auto fields = bets::FixedFields::of(payload, std::max(payload.size(), kSize));
    if (!fields) return std::nullopt;
    MSG_SC_BZBM_CarConfig r;
    std::vector<std::int64_t> slots = integers(fields->text(0, kSlotsField));
    if (slots.size() == kSlots) {
        for (std::int64_t kind : slots) r.slots.push_back(static_cast<std::int32_t>(kind));
    }
    r.chips = bets::parseChipValues(fields->text(kChipsAt, kChipsField));
    std::vector<std::int64_t> multipliers = integers(fields->tail(kMultipliersAt));
    // Taking the smaller count only ever cuts: 13 multipliers become 11, while 9 stay 9 and are
    // not filled up with zeros.
    multipliers.resize(std::min(multipliers.size(), kAreas));
    for (std::int64_t value : multipliers) r.multipliers.push_back(static_cast<std::int32_t>(value));
    return r;
}

net::Bytes MSG_SC_BZBM_CarConfig::write() const {
    std::string multiplierText = bets::writeIntegerList(widened(multipliers));
    // The size follows the text, with one byte more behind it: a multiplier text of 30 characters
    // gives 384 + 30 + 1 = 415 bytes.
    bets::FieldStore store(kMultipliersAt + multiplierText.size() + 1);
    store.text(0, bets::writeIntegerList(widened(slots)), kSlotsField);
    store.text(kChipsAt, bets::writeIntegerList(chips), kChipsField);
    store.tail(kMultipliersAt, multiplierText);
    return store.take();
}

std::optional<std::vector<std::uint8_t>> MSG_SC_BZBM_History::read(net::ByteSpan payload) {
    auto fields = bets::FixedFields::of(payload, kSize);
    if (!fields) return std::nullopt;
    std::vector<std::uint8_t> kinds;
    for (std::size_t i = 0; i < kSize; ++i) {
        // Zeros are skipped wherever they stand, so the result holds 0 to 10 kinds and an index in
        // it need not be the byte's offset in the payload.
        if (fields->u8(i) != 0) kinds.push_back(fields->u8(i));
    }
    return kinds;
}

net::Bytes MSG_SC_BZBM_History::write(const std::vector<std::uint8_t>& kinds) {
    bets::FieldStore store(kSize);
    // The newest entries are kept and moved to the front: with 13 kinds first is 3, and kinds 3 to
    // 12 land in bytes 0 to 9. With ten or fewer first is 0 and nothing is dropped.
    std::size_t first = kinds.size() > kSize ? kinds.size() - kSize : 0;
    for (std::size_t i = first; i < kinds.size(); ++i) store.u8(i - first, kinds[i]);
    return store.take();
}

std::vector<BZBMUserData> readUserList(net::ByteSpan payload) { return BZBMUserData::readList(payload); }

net::Bytes writeUserList(const std::vector<BZBMUserData>& users) { return bets::writeEntries(users); }

} // namespace hall::wheel
