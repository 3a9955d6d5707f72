// What the binary record fuzzers share: a record that reads from the input must pass its own checks, write itself at
// its size, and read back from what it wrote to the same bytes; an in-game record is tried once more with its kind
// written at byte 4, so that the fuzzer reaches past the kind check into the fields.
#pragma once

#include <cstdlib>
#include <optional>

#include "net/wire/ByteIo.h"

namespace hall::fuzz {

inline void require(bool holds) {
    if (!holds) std::abort();
}

// The record read from `bytes`, checked and rewritten; nullopt when it does not read.
template <class R, class Check>
std::optional<R> readBack(net::ByteSpan bytes, Check check) {
    auto record = R::read(net::ByteReader(bytes));
    if (!record) return std::nullopt;
    check(*record);
    net::Bytes written = record->write();
    require(written.size() == R::kSize);
    auto again = R::read(net::ByteReader(written));
    require(again && again->write() == written);
    return record;
}

// `read` of the payload as it is and, when it holds a kind, of a copy with the record's kind at byte 4.
template <class R, class Read>
void readAsGameRecord(net::ByteSpan payload, Read read) {
    read(payload);
    if (payload.size() < 8) return;
    net::Bytes patched(payload.begin(), payload.end());
    net::storeU32le(patched.data() + 4, R::kId);
    read(net::ByteSpan(patched));
}

} // namespace hall::fuzz
