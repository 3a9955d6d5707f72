// One layout for both directions: a record lists its fields in wire order once, as a function of an Io that either
// reads them (In, over the bounds-checked reader whose failure sticks) or writes them (Out). So a record read and the
// same record written can never disagree on an offset. Every mahjong game lays its records out through these.
//
//   template <class Io>
//   void layout(Io& io, MSG_S_Double& r) {
//       io(r.chair);
//       io(r.multiplier); // an array: each element in turn
//       io.skip(2);       // bytes nobody reads: skipped in, zeros out
//   }
//
// A record's layout is declared in the record's own namespace, where the walk finds it by the record's type.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "net/wire/ByteIo.h"

namespace hall::mjtable::wire {

// A text in a fixed field of N bytes: read up to its first zero, written cut so that one zero ends it.
template <std::size_t N>
struct Text {
    std::string& value;
};
template <std::size_t N>
Text<N> text(std::string& value) {
    return {value};
}

// A flag the wire carries as an int32 (non-zero is set).
struct Flag32 {
    bool& value;
};

// What reading and writing walk alike: an array element by element, a record of records through its own layout.
template <class Io>
class Walk {
public:
    template <class T, std::size_t N>
    void operator()(std::array<T, N>& values) {
        for (T& value : values) io()(value);
    }
    // A record of records through its own layout; an enumeration through the Io's word. One template for both, so
    // that no overload of the Io hides it.
    template <class T>
    requires std::is_class_v<T> || std::is_enum_v<T>
    void operator()(T& value) {
        if constexpr (std::is_enum_v<T>)
            io().enumeration(value);
        else
            layout(io(), value);
    }

private:
    Io& io() { return static_cast<Io&>(*this); }
};

class In : public Walk<In> {
public:
    using Walk<In>::operator();
    explicit In(net::ByteReader& in) : in_(in) {}
    void operator()(std::uint8_t& value) { value = in_.u8(); }
    void operator()(bool& value) { value = in_.u8() != 0; }
    void operator()(std::int32_t& value) { value = in_.i32(); }
    void operator()(std::uint32_t& value) { value = in_.u32(); }
    void operator()(std::int64_t& value) { value = in_.i64(); }
    template <std::size_t N>
    void operator()(Text<N> field) {
        field.value = in_.text(N);
    }
    void operator()(Flag32 flag) { flag.value = in_.i32() != 0; }
    // An enumeration of fixed underlying type takes any value of it; the record's check says which are good.
    template <class E>
    void enumeration(E& value) {
        value = static_cast<E>(in_.i32());
    }
    void skip(std::size_t count) { in_.skip(count); }

private:
    net::ByteReader& in_;
};

class Out : public Walk<Out> {
public:
    using Walk<Out>::operator();
    explicit Out(net::ByteWriter& out) : out_(out) {}
    void operator()(std::uint8_t value) { out_.u8(value); }
    void operator()(bool value) { out_.u8(value ? 1 : 0); }
    void operator()(std::int32_t value) { out_.i32(value); }
    void operator()(std::uint32_t value) { out_.u32(value); }
    void operator()(std::int64_t value) { out_.i64(value); }
    template <std::size_t N>
    void operator()(Text<N> field) {
        out_.text(field.value, N);
    }
    void operator()(Flag32 flag) { out_.i32(flag.value ? 1 : 0); }
    template <class E>
    void enumeration(E value) {
        out_.i32(static_cast<std::int32_t>(value));
    }
    void skip(std::size_t count) { out_.zeros(count); }

private:
    net::ByteWriter& out_;
};

// Reads a record laid out from where the reader stands; false when the bytes ran out.
template <class R>
bool readFields(net::ByteReader& in, R& record) {
    In io(in);
    layout(io, record);
    return in.ok();
}

// Writes a record laid out after what `out` holds, padded with zeros to `size` bytes in all. The layout takes its
// record by reference in both directions; the writer hands it a copy.
template <class R>
net::Bytes writeFields(net::ByteWriter out, R record, std::size_t size) {
    Out io(out);
    layout(io, record);
    if (out.data().size() < size) out.zeros(size - out.data().size());
    return out.take();
}

// Reads an in-game record whole: the payload holds all of it, the kind at byte 4 is the record's (the word before it
// is not read; the offline services write 0), and what it holds passes `check`.
template <class R, class Check>
std::optional<R> readGameRecord(net::ByteReader in, Check check) {
    if (in.remaining() < R::kSize) return std::nullopt;
    in.skip(4);
    if (in.u32() != R::kId) return std::nullopt;
    R record;
    return readFields(in, record) && check(record) ? std::optional<R>{std::move(record)} : std::nullopt;
}

// Writes an in-game record whole: the leading word 0, its kind, its fields, zeros to its size.
template <class R>
net::Bytes writeGameRecord(const R& record) {
    net::ByteWriter head;
    head.u32(0);
    head.u32(R::kId);
    return writeFields(std::move(head), record, R::kSize);
}

} // namespace hall::mjtable::wire
