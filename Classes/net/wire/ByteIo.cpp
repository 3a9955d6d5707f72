// Bounds-checked byte reader and writer.
#include "net/wire/ByteIo.h"

#include <algorithm>

namespace hall::net {

// Every read passes through here first. The count is compared with what is left, as pos_ never
// exceeds the size and pos_ + count could wrap. A failure leaves pos_ where it was; a success
// moves it past the bytes, so callers look back from pos_.
bool ByteReader::take(std::size_t count) {
    if (!ok_ || bytes_.size() - pos_ < count) {
        ok_ = false;
        return false;
    }
    pos_ += count;
    return true;
}

std::uint64_t ByteReader::little(std::size_t width) {
    if (!take(width)) return 0;
    std::uint64_t value = 0;
    // Widened to 64 bits before the shift, which reaches 56 for the last byte of a u64. Bytes 34
    // 12 give 0x1234.
    for (std::size_t i = 0; i < width; ++i) value |= std::uint64_t{bytes_[pos_ - width + i]} << (8 * i);
    return value;
}

std::uint32_t ByteReader::u32be() { return take(4) ? loadU32be(bytes_.data() + pos_ - 4) : 0; }

ByteSpan ByteReader::bytes(std::size_t count) {
    if (!take(count)) return {};
    return bytes_.subspan(pos_ - count, count);
}

// The whole field is consumed even when its zero comes early, so the next read starts at the next
// field. Without a zero the text fills the field.
std::string ByteReader::text(std::size_t fieldSize) {
    ByteSpan field = bytes(fieldSize);
    auto end = std::find(field.begin(), field.end(), std::uint8_t{0});
    return {field.begin(), end};
}

void ByteWriter::little(std::uint64_t value, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) out_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void ByteWriter::u32be(std::uint32_t value) {
    std::uint8_t be[4];
    storeU32be(be, value);
    out_.insert(out_.end(), be, be + 4);
}

void ByteWriter::text(std::string_view value, std::size_t fieldSize) {
    // Without this, fieldSize - 1 would wrap and the whole text would be written.
    if (fieldSize == 0) return;
    // In a field of 4, "abcdef" becomes "abc" and one zero, "ab" becomes "ab" and two.
    std::size_t used = std::min(value.size(), fieldSize - 1);
    bytes(asBytes(value.substr(0, used)));
    zeros(fieldSize - used);
}

std::uint32_t loadU32le(const std::uint8_t* at) {
    return std::uint32_t{at[0]} | std::uint32_t{at[1]} << 8 | std::uint32_t{at[2]} << 16 | std::uint32_t{at[3]} << 24;
}
std::uint32_t loadU32be(const std::uint8_t* at) {
    return std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 | std::uint32_t{at[3]};
}
void storeU32le(std::uint8_t* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}
void storeU32be(std::uint8_t* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * (3 - i)));
}

} // namespace hall::net

namespace hall::net {

std::size_t findMarker(ByteSpan bytes, std::string_view marker) {
    ByteSpan needle = asBytes(marker);
    auto found = std::search(bytes.begin(), bytes.end(), needle.begin(), needle.end());
    if (found != bytes.end()) return static_cast<std::size_t>(found - bytes.begin());
    std::size_t longest = std::min(bytes.size(), needle.size() - 1);
    // Longest piece first, so the earliest possible start is kept: for marker "[8*", the bytes
    // "xx[8" give 2.
    for (std::size_t piece = longest; piece > 0; --piece) {
        if (std::equal(needle.begin(), needle.begin() + static_cast<std::ptrdiff_t>(piece),
                       bytes.end() - static_cast<std::ptrdiff_t>(piece)))
            return bytes.size() - piece;
    }
    // No byte can begin a marker, so LobbyReader::decodeOne drops them all.
    return bytes.size();
}

} // namespace hall::net
