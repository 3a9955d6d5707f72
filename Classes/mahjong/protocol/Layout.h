// One layout for both directions: a record lists its fields in wire order once, as a function of an Io that either
// reads them (In, over the bounds-checked reader whose failure sticks) or writes them (Out). So a record read and the
// same record written can never disagree on an offset.
//
//   template <class Io>
//   void layout(Io& io, MSG_S_Double& r) {
//       io(r.chair);
//       io(r.multiplier); // an array: each element in turn
//       io.skip(2);       // bytes nobody reads: skipped in, zeros out
//   }
#pragma once

#include <array>
#include <cstdint>

#include "mahjong/rules/Records.h"
#include "net/wire/ByteIo.h"

namespace hall::mahjong::wire {

class In {
public:
    explicit In(net::ByteReader& in) : in_(in) {}
    void operator()(std::uint8_t& value) { value = in_.u8(); }
    void operator()(bool& value) { value = in_.u8() != 0; }
    void operator()(std::int32_t& value) { value = in_.i32(); }
    void operator()(std::uint32_t& value) { value = in_.u32(); }
    void operator()(std::int64_t& value) { value = in_.i64(); }
    template <class T, std::size_t N>
    void operator()(std::array<T, N>& values) {
        for (T& value : values) (*this)(value);
    }
    template <class T>
    void operator()(T& composite) {
        layout(*this, composite);
    }
    void skip(std::size_t count) { in_.skip(count); }

private:
    net::ByteReader& in_;
};

class Out {
public:
    explicit Out(net::ByteWriter& out) : out_(out) {}
    void operator()(std::uint8_t value) { out_.u8(value); }
    void operator()(bool value) { out_.u8(value ? 1 : 0); }
    void operator()(std::int32_t value) { out_.i32(value); }
    void operator()(std::uint32_t value) { out_.u32(value); }
    void operator()(std::int64_t value) { out_.i64(value); }
    template <class T, std::size_t N>
    void operator()(std::array<T, N>& values) {
        for (T& value : values) (*this)(value);
    }
    template <class T>
    void operator()(T& composite) {
        layout(*this, composite);
    }
    void skip(std::size_t count) { out_.zeros(count); }

private:
    net::ByteWriter& out_;
};

// The rules' records, as the game records carry them.
template <class Io>
void layout(Io& io, tagWeaveItem& item) {
    io(item.kind);
    io(item.centre);
    io(item.isPublic);
    io(item.tiles);
    io(item.provider);
}

template <class Io>
void layout(Io& io, tagTingHuCard& card) {
    io(card.count);
    io(card.tiles);
    io(card.fans);
    io(card.remaining);
}

template <class Io>
void layout(Io& io, tagTingCard& table) {
    io(table.count);
    io(table.discards);
    io(table.entries);
}

template <class Io>
void layout(Io& io, tagGangCard& options) {
    io(options.count);
    io(options.tiles);
}

template <class Io>
void layout(Io& io, DiscardCard& discard) {
    io(discard.tile);
    io(discard.taken);
}

} // namespace hall::mahjong::wire
