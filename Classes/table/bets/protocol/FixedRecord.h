// The one way the betting tables read and write their records: a record has a fixed size and its fields sit at fixed
// offsets from the payload's start. A record lists its fields once, each with its offset, in a `describe` function
// that both directions walk, so a record read and the same record written never disagree on an offset:
//
//   template <class Io>
//   void describe(Io& io, MSG_SC_TTZ_SZPM& r) {
//       io(0, r.userId);
//       io(4, r.place);
//   }
//
// A payload shorter than the record gives no record; a longer one is read as far as the record reaches. Texts are
// NUL-padded fields read to their first NUL; a JSON text is read only within its record, up to its NUL or the record's
// end. Unread bytes are written as zeros.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "net/wire/ByteIo.h"

namespace hall::bets {

// A text in a fixed field of N bytes: read to its first NUL, written cut (never inside a UTF-8 sequence) so that one
// NUL ends it.
template <std::size_t N>
struct Text {
    std::string& value;
};
template <std::size_t N>
Text<N> text(std::string& value) {
    return {value};
}

// A text that runs from its offset to its NUL or to the end of the record, whichever comes first; written with its
// NUL when the record has room for one.
struct TailText {
    std::string& value;
};
inline TailText tail(std::string& value) { return {value}; }

// The first `size` bytes of a payload that holds at least that many.
class FixedFields {
public:
    static std::optional<FixedFields> of(net::ByteSpan payload, std::size_t size);

    std::uint8_t u8(std::size_t at) const;
    std::int32_t i32(std::size_t at) const;
    std::uint32_t u32(std::size_t at) const;
    std::int64_t i64(std::size_t at) const;
    // The field's bytes up to its first NUL.
    std::string text(std::size_t at, std::size_t width) const;
    // From `at` to the first NUL or the record's end.
    std::string tail(std::size_t at) const;
    net::ByteSpan bytes() const { return bytes_; }
    std::size_t size() const { return bytes_.size(); }

private:
    explicit FixedFields(net::ByteSpan bytes) : bytes_(bytes) {}
    net::ByteSpan bytes_;
};

// A zeroed buffer of a record's size that fields are stored into; a field that would not fit is a fault of the
// record's layout, and is cut.
class FieldStore {
public:
    explicit FieldStore(std::size_t size) : bytes_(size, 0) {}
    void u8(std::size_t at, std::uint8_t value);
    void i32(std::size_t at, std::int32_t value) { u32(at, static_cast<std::uint32_t>(value)); }
    void u32(std::size_t at, std::uint32_t value);
    void i64(std::size_t at, std::int64_t value);
    void text(std::size_t at, std::string_view value, std::size_t width);
    void tail(std::size_t at, std::string_view value);
    void bytes(std::size_t at, net::ByteSpan value);
    net::Bytes take() { return std::move(bytes_); }

private:
    net::Bytes bytes_;
};

namespace wire {

template <class T>
inline constexpr std::size_t kWidth = sizeof(T);
template <>
inline constexpr std::size_t kWidth<bool> = 1;

// Reads the fields of a record from a `FixedFields`; `base` is where a record nested in another one starts.
class In {
public:
    In(const FixedFields& fields, std::size_t base) : fields_(fields), base_(base) {}
    void operator()(std::size_t at, std::uint8_t& value) { value = fields_.u8(base_ + at); }
    void operator()(std::size_t at, bool& value) { value = fields_.u8(base_ + at) != 0; }
    void operator()(std::size_t at, std::int32_t& value) { value = fields_.i32(base_ + at); }
    void operator()(std::size_t at, std::uint32_t& value) { value = fields_.u32(base_ + at); }
    void operator()(std::size_t at, std::int64_t& value) { value = fields_.i64(base_ + at); }
    template <std::size_t N>
    void operator()(std::size_t at, Text<N> field) {
        field.value = fields_.text(base_ + at, N);
    }
    void operator()(std::size_t at, TailText field) { field.value = fields_.tail(base_ + at); }
    // Consecutive elements of one width.
    template <class T, std::size_t N>
    void operator()(std::size_t at, std::array<T, N>& values) {
        for (std::size_t i = 0; i < N; ++i) (*this)(at + i * kWidth<T>, values[i]);
    }
    // A record nested at `at`, through its own description.
    template <class R>
    requires std::is_class_v<R>
    void operator()(std::size_t at, R& record) {
        In inner(fields_, base_ + at);
        describe(inner, record);
    }

private:
    const FixedFields& fields_;
    std::size_t base_;
};

// Stores the fields of a record into a `FieldStore`.
class Out {
public:
    Out(FieldStore& store, std::size_t base) : store_(store), base_(base) {}
    void operator()(std::size_t at, std::uint8_t value) { store_.u8(base_ + at, value); }
    void operator()(std::size_t at, bool value) { store_.u8(base_ + at, value ? 1 : 0); }
    void operator()(std::size_t at, std::int32_t value) { store_.i32(base_ + at, value); }
    void operator()(std::size_t at, std::uint32_t value) { store_.u32(base_ + at, value); }
    void operator()(std::size_t at, std::int64_t value) { store_.i64(base_ + at, value); }
    template <std::size_t N>
    void operator()(std::size_t at, Text<N> field) {
        store_.text(base_ + at, field.value, N);
    }
    void operator()(std::size_t at, TailText field) { store_.tail(base_ + at, field.value); }
    template <class T, std::size_t N>
    void operator()(std::size_t at, std::array<T, N>& values) {
        for (std::size_t i = 0; i < N; ++i) (*this)(at + i * kWidth<T>, values[i]);
    }
    template <class R>
    requires std::is_class_v<R>
    void operator()(std::size_t at, R& record) {
        Out inner(store_, base_ + at);
        describe(inner, record);
    }

private:
    FieldStore& store_;
    std::size_t base_;
};

template <class R>
concept Checked = requires(const R& record) {
    { record.valid() } -> std::convertible_to<bool>;
};

} // namespace wire

// Reads record R (its size R::kSize) from the payload's start: nothing when the payload is shorter, or when the record
// has a `valid()` check and fails it.
template <class R>
std::optional<R> readFixed(net::ByteSpan payload) {
    auto fields = FixedFields::of(payload, R::kSize);
    if (!fields) return std::nullopt;
    R record{};
    wire::In in(*fields, 0);
    describe(in, record);
    if constexpr (wire::Checked<R>) {
        if (!record.valid()) return std::nullopt;
    }
    return record;
}

// Writes record R whole: R::kSize bytes, its fields at their offsets, zeros between them.
template <class R>
net::Bytes writeFixed(R record) {
    FieldStore store(R::kSize);
    wire::Out out(store, 0);
    describe(out, record);
    return store.take();
}

// The records of one int32 or one byte at a fixed offset, of which the betting tables have many.
template <std::size_t Offset>
struct WordAt {
    static constexpr std::size_t kSize = Offset + 4;
    std::int32_t value = 0;
    static std::optional<WordAt> read(net::ByteSpan payload) { return readFixed<WordAt>(payload); }
    net::Bytes write() const { return writeFixed(*this); }
};
template <class Io, std::size_t Offset>
void describe(Io& io, WordAt<Offset>& r) {
    io(Offset, r.value);
}

template <std::size_t Offset>
struct ByteAt {
    static constexpr std::size_t kSize = Offset + 1;
    std::uint8_t value = 0;
    static std::optional<ByteAt> read(net::ByteSpan payload) { return readFixed<ByteAt>(payload); }
    net::Bytes write() const { return writeFixed(*this); }
};
template <class Io, std::size_t Offset>
void describe(Io& io, ByteAt<Offset>& r) {
    io(Offset, r.value);
}

// The whole entries of `size` bytes in a payload, each read by `read`; a partial entry at the end is left out.
template <class R, class Read>
std::vector<R> readEntries(net::ByteSpan payload, std::size_t size, Read read) {
    std::vector<R> entries;
    for (std::size_t at = 0; size > 0 && at + size <= payload.size(); at += size) {
        if (auto entry = read(payload.subspan(at, size))) entries.push_back(std::move(*entry));
    }
    return entries;
}

// Entries written one after the other.
template <class R>
net::Bytes writeEntries(const std::vector<R>& entries) {
    net::Bytes out;
    for (const R& entry : entries) {
        net::Bytes one = entry.write();
        out.insert(out.end(), one.begin(), one.end());
    }
    return out;
}

} // namespace hall::bets
