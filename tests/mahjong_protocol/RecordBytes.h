// A record or request laid out by hand: a zeroed buffer of a given size with values put at their offsets, so that a
// test states the wire layout in the same terms as the table it checks.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "net/wire/ByteIo.h"

namespace hall::mahjong::test {

class RecordBytes {
public:
    // A game record carries its id at byte 4; 0 leaves it out.
    explicit RecordBytes(std::size_t size, std::uint32_t id = 0) : bytes_(size, 0) {
        if (id != 0) u32(4, id);
    }

    RecordBytes& u8(std::size_t at, std::uint8_t value) {
        bytes_.at(at) = value;
        return *this;
    }
    RecordBytes& u32(std::size_t at, std::uint32_t value) { return little(at, value, 4); }
    RecordBytes& i32(std::size_t at, std::int32_t value) { return u32(at, static_cast<std::uint32_t>(value)); }
    RecordBytes& i64(std::size_t at, std::int64_t value) { return little(at, static_cast<std::uint64_t>(value), 8); }
    RecordBytes& text(std::size_t at, std::string_view value) {
        for (std::size_t i = 0; i < value.size(); ++i) bytes_.at(at + i) = static_cast<std::uint8_t>(value[i]);
        return *this;
    }
    RecordBytes& fill(std::size_t at, std::size_t count, std::uint8_t value) {
        for (std::size_t i = 0; i < count; ++i) bytes_.at(at + i) = value;
        return *this;
    }

    // The first `size` bytes: a record cut short.
    RecordBytes cut(std::size_t size) const {
        RecordBytes shorter(*this);
        shorter.bytes_.resize(size);
        return shorter;
    }
    RecordBytes grown(std::size_t extra) const {
        RecordBytes longer(*this);
        longer.bytes_.resize(bytes_.size() + extra, 0xEE);
        return longer;
    }

    net::ByteReader reader() const { return net::ByteReader(bytes_); }
    net::ByteSpan span() const { return bytes_; }
    const net::Bytes& bytes() const { return bytes_; }
    std::size_t size() const { return bytes_.size(); }

private:
    RecordBytes& little(std::size_t at, std::uint64_t value, std::size_t width) {
        for (std::size_t i = 0; i < width; ++i) bytes_.at(at + i) = static_cast<std::uint8_t>(value >> (8 * i));
        return *this;
    }
    net::Bytes bytes_;
};

} // namespace hall::mahjong::test
