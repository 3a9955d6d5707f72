// The fields of a betting table's request after its session head.
#pragma once

#include <optional>

#include "net/wire/ByteIo.h"
#include "net/wire/GameHead.h"

namespace practice::bets {

// A request's fields after its session head, or nothing for a request too short to hold `length` bytes of them.
inline std::optional<hall::net::ByteReader> requestFields(hall::net::ByteSpan message, std::size_t length) {
    if (message.size() < hall::net::kGameRequestHead + length) return std::nullopt;
    return hall::net::ByteReader(message.subspan(hall::net::kGameRequestHead, length));
}

} // namespace practice::bets
