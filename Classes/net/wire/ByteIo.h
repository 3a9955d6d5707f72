// Bounds-checked reading and writing of wire bytes. A reader that runs past its end stays failed, so a record is
// decoded in one straight pass and checked once at the end; nothing ever casts a buffer to a struct.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hall::net {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

inline ByteSpan asBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline std::string_view asText(ByteSpan bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

class ByteReader {
public:
    explicit ByteReader(ByteSpan bytes) : bytes_(bytes) {}

    std::uint8_t u8() { return take(1) ? bytes_[pos_ - 1] : 0; }
    std::uint16_t u16() { return static_cast<std::uint16_t>(little(2)); }
    std::uint32_t u32() { return static_cast<std::uint32_t>(little(4)); }
    std::uint64_t u64() { return little(8); }
    std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
    std::int64_t i64() { return static_cast<std::int64_t>(u64()); }
    std::uint32_t u32be();
    // The next `count` bytes, or an empty span (and failure) when fewer remain.
    ByteSpan bytes(std::size_t count);
    // A fixed-size text field: the bytes up to its first zero.
    std::string text(std::size_t fieldSize);
    void skip(std::size_t count) { take(count); }

    bool ok() const { return ok_; }
    std::size_t position() const { return pos_; }
    std::size_t remaining() const { return ok_ ? bytes_.size() - pos_ : 0; }

private:
    bool take(std::size_t count);
    std::uint64_t little(std::size_t width);

    ByteSpan bytes_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

class ByteWriter {
public:
    void u8(std::uint8_t value) { out_.push_back(value); }
    void u16(std::uint16_t value) { little(value, 2); }
    void u32(std::uint32_t value) { little(value, 4); }
    void u64(std::uint64_t value) { little(value, 8); }
    void i32(std::int32_t value) { u32(static_cast<std::uint32_t>(value)); }
    void i64(std::int64_t value) { u64(static_cast<std::uint64_t>(value)); }
    void u32be(std::uint32_t value);
    void bytes(ByteSpan data) { out_.insert(out_.end(), data.begin(), data.end()); }
    // A fixed-size text field, zero-filled; a longer text is cut so that one zero always ends it.
    void text(std::string_view value, std::size_t fieldSize);
    void zeros(std::size_t count) { out_.insert(out_.end(), count, 0); }

    const Bytes& data() const { return out_; }
    Bytes take() { return std::move(out_); }

private:
    void little(std::uint64_t value, std::size_t width);
    Bytes out_;
};

// Helpers for fixed positions inside a buffer that the caller has already sized.
std::uint32_t loadU32le(const std::uint8_t* at);
std::uint32_t loadU32be(const std::uint8_t* at);
void storeU32le(std::uint8_t* at, std::uint32_t value);
void storeU32be(std::uint8_t* at, std::uint32_t value);

} // namespace hall::net

namespace hall::net {

// Where `marker` starts in `bytes`: its first whole occurrence, else the start of a trailing piece of it that more
// bytes could complete, else bytes.size(). Streams keep that piece, so a marker split between two reads is not lost.
std::size_t findMarker(ByteSpan bytes, std::string_view marker);

} // namespace hall::net
