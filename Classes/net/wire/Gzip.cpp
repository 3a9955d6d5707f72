// gzip over zlib's deflate and inflate with the gzip wrapper (window bits 31).
#include "net/wire/Gzip.h"

#include <zlib.h>

#include <climits>

namespace hall::net {
namespace {

constexpr int kGzipWindow = 31;
constexpr int kMemoryLevel = 8;

} // namespace

std::optional<Bytes> gzipCompress(ByteSpan plain) {
    if (plain.empty() || plain.size() > UINT_MAX / 2) return std::nullopt;
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        return std::nullopt;
    Bytes out(deflateBound(&stream, static_cast<uLong>(plain.size())));
    stream.next_in = const_cast<Bytef*>(plain.data());
    stream.avail_in = static_cast<uInt>(plain.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    int result = deflate(&stream, Z_FINISH);
    std::size_t produced = stream.total_out;
    deflateEnd(&stream);
    if (result != Z_STREAM_END) return std::nullopt;
    out.resize(produced);
    return out;
}

std::optional<Bytes> gzipInflate(ByteSpan compressed, std::size_t limit) {
    if (compressed.empty() || compressed.size() > UINT_MAX) return std::nullopt;
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindow) != Z_OK) return std::nullopt;
    stream.next_in = const_cast<Bytef*>(compressed.data());
    stream.avail_in = static_cast<uInt>(compressed.size());
    Bytes out;
    std::uint8_t chunk[16384];
    int result = Z_OK;
    while (result == Z_OK) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        result = inflate(&stream, Z_NO_FLUSH);
        std::size_t got = sizeof chunk - stream.avail_out;
        if (out.size() + got > limit) {
            result = Z_BUF_ERROR;
            break;
        }
        out.insert(out.end(), chunk, chunk + got);
        if (result == Z_OK && stream.avail_in == 0 && got == 0) break; // input ended before the stream did
    }
    inflateEnd(&stream);
    if (result != Z_STREAM_END) return std::nullopt;
    return out;
}

} // namespace hall::net
