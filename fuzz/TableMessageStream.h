// What the table logic fuzzers read their input as: a list of chunks, each a selector byte, a 16-bit length and
// that many payload bytes (the last chunk cut where the input ends). A selector at or past a game's record base
// stands for its in-game message with a record kind written at byte 4, so that the fuzzer reaches past the kind
// check into the fields.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "net/wire/ByteIo.h"

namespace hall::fuzz {

// Hands each chunk of the input to `step` (selector, payload), in order.
template <class Step>
void forEachChunk(const std::uint8_t* data, std::size_t size, Step step) {
    std::size_t at = 0;
    while (at + 3 <= size) {
        const std::uint8_t selector = data[at];
        const std::size_t length = std::min<std::size_t>(data[at + 1] | (data[at + 2] << 8), size - at - 3);
        net::Bytes payload(data + at + 3, data + at + 3 + length);
        at += 3 + length;
        step(selector, std::move(payload));
    }
}

// The payload of an in-game message carrying `kind` at byte 4, padded to the record head when shorter.
inline net::Bytes withRecordKind(net::Bytes payload, std::uint32_t kind) {
    if (payload.size() < 8) payload.resize(8);
    net::storeU32le(payload.data() + 4, kind);
    return payload;
}

} // namespace hall::fuzz
