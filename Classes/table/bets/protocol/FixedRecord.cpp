// The fixed-record reader and store: every field is bounds-checked against the record, never the payload beyond it.
#include "table/bets/protocol/FixedRecord.h"

#include <algorithm>
#include <cstring>

#include "table/mahjong/protocol/RequestBody.h"

namespace hall::bets {

namespace {

// Turns bytes at given offsets into little-endian numbers and texts, and back. `FixedFields::of`
// cuts the payload to the record's size once, and the readers then see only that span: a number
// crossing its end reads as 0, a text is shortened. `FieldStore` starts zeroed and drops what
// would run past its end, so gaps between fields go out as zeros.
std::uint64_t little(net::ByteSpan bytes, std::size_t at, std::size_t width) {
    if (at > bytes.size() || bytes.size() - at < width) return 0;
    std::uint64_t value = 0;
    // Lowest byte first: 2C 01 00 00 gives 0x2C + (0x01 << 8) = 300. Widening before the shift is
    // needed, since int64 fields shift by up to 56 bits.
    for (std::size_t i = 0; i < width; ++i) value |= static_cast<std::uint64_t>(bytes[at + i]) << (8 * i);
    return value;
}

void storeLittle(net::Bytes& bytes, std::size_t at, std::uint64_t value, std::size_t width) {
    for (std::size_t i = 0; i < width && at + i < bytes.size(); ++i) {
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

std::string upToNul(net::ByteSpan bytes, std::size_t at, std::size_t width) {
    if (at >= bytes.size()) return {};
    // `tail` passes the whole record's size as the width, so this clamp is what ends its text at
    // the record's end.
    auto field = bytes.subspan(at, std::min(width, bytes.size() - at));
    auto end = std::find(field.begin(), field.end(), std::uint8_t{0});
    return {field.begin(), end};
}

} // namespace

std::optional<FixedFields> FixedFields::of(net::ByteSpan payload, std::size_t size) {
    if (payload.size() < size) return std::nullopt;
    return FixedFields(payload.first(size));
}

std::uint8_t FixedFields::u8(std::size_t at) const { return static_cast<std::uint8_t>(little(bytes_, at, 1)); }
std::int32_t FixedFields::i32(std::size_t at) const { return static_cast<std::int32_t>(u32(at)); }
std::uint32_t FixedFields::u32(std::size_t at) const { return static_cast<std::uint32_t>(little(bytes_, at, 4)); }
std::int64_t FixedFields::i64(std::size_t at) const { return static_cast<std::int64_t>(little(bytes_, at, 8)); }

std::string FixedFields::text(std::size_t at, std::size_t width) const { return upToNul(bytes_, at, width); }
std::string FixedFields::tail(std::size_t at) const { return upToNul(bytes_, at, bytes_.size()); }

void FieldStore::u8(std::size_t at, std::uint8_t value) { storeLittle(bytes_, at, value, 1); }
void FieldStore::u32(std::size_t at, std::uint32_t value) { storeLittle(bytes_, at, value, 4); }
void FieldStore::i64(std::size_t at, std::int64_t value) {
    storeLittle(bytes_, at, static_cast<std::uint64_t>(value), 8);
}

void FieldStore::text(std::size_t at, std::string_view value, std::size_t width) {
    if (width == 0) return;
    // The last byte of the field is never written and keeps its initial zero as the NUL: a 32-byte
    // field holds at most 31 bytes of text.
    bytes(at, net::asBytes(mjtable::fitText(value, width - 1)));
}

void FieldStore::tail(std::size_t at, std::string_view value) {
    if (at >= bytes_.size()) return;
    // The record's end closes the text as well as a NUL does.
    bytes(at, net::asBytes(mjtable::fitText(value, bytes_.size() - at)));
}

void FieldStore::bytes(std::size_t at, net::ByteSpan value) {
    if (at >= bytes_.size()) return;
    std::size_t count = std::min(value.size(), bytes_.size() - at);
    // An empty value may have a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (count > 0) std::memcpy(bytes_.data() + at, value.data(), count);
}

} // namespace hall::bets
