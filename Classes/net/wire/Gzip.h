// gzip (RFC 1952) into and out of memory, as the lobby frames and the statistics upload carry it.
#pragma once

#include <optional>

#include "net/wire/ByteIo.h"

namespace hall::net {

// Inflated messages never exceed this; a stream that would is refused (a compression bomb gets no further).
inline constexpr std::size_t kInflateLimit = 524288;

// The gzip form of the bytes at the default level; nullopt for empty input or a zlib failure.
std::optional<Bytes> gzipCompress(ByteSpan plain);
// The inflated bytes, only when the gzip stream ends within the input (bytes after its end, such as block padding,
// are ignored) and within `limit`; nullopt for a damaged, truncated or oversized stream.
std::optional<Bytes> gzipInflate(ByteSpan compressed, std::size_t limit = kInflateLimit);

} // namespace hall::net
