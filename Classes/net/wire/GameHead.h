// The head that every game request but the game logins begins with: the session text in a zero-ended 33-byte field,
// then 12 bytes that stay zero unless the request defines them. The logins carry the same 45 bytes further in.
#pragma once

#include <cstddef>
#include <string_view>

#include "net/wire/ByteIo.h"

namespace hall::net {

inline constexpr std::size_t kSessionField = 33;
inline constexpr std::size_t kGameRequestHead = 45;

// The 45 bytes; a session text longer than 32 bytes is cut so that its zero stays.
inline Bytes gameRequestHead(std::string_view session) {
    ByteWriter head;
    head.text(session, kSessionField);
    head.zeros(kGameRequestHead - kSessionField);
    return head.take();
}

} // namespace hall::net
