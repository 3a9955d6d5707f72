// gzip over zlib's deflate and inflate with the gzip wrapper (window bits 31).
#include "net/wire/Gzip.h"

#include <zlib.h>

#include <climits>

namespace hall::net {
namespace {

constexpr int kGzipWindow = 31;
constexpr int kMemoryLevel = 8;

} // namespace

namespace {

// zlib's stream state is large (about 256 KiB for deflate); each thread keeps one of each kind and resets it per
// message instead of setting it up again.
struct Deflater {
    z_stream stream{};
    bool ready = false;
    Deflater() {
        ready = deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, kMemoryLevel,
                             Z_DEFAULT_STRATEGY) == Z_OK;
    }
    ~Deflater() {
        if (ready) deflateEnd(&stream);
    }
};

struct Inflater {
    z_stream stream{};
    bool ready = false;
    Inflater() { ready = inflateInit2(&stream, kGzipWindow) == Z_OK; }
    ~Inflater() {
        if (ready) inflateEnd(&stream);
    }
};

} // namespace

std::optional<Bytes> gzipCompress(ByteSpan plain) {
    if (plain.empty() || plain.size() > UINT_MAX / 2) return std::nullopt;
    thread_local Deflater deflater;
    if (!deflater.ready || deflateReset(&deflater.stream) != Z_OK) return std::nullopt;
    z_stream& stream = deflater.stream;
    Bytes out(deflateBound(&stream, static_cast<uLong>(plain.size())));
    stream.next_in = const_cast<Bytef*>(plain.data());
    stream.avail_in = static_cast<uInt>(plain.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    int result = deflate(&stream, Z_FINISH);
    if (result != Z_STREAM_END) return std::nullopt;
    out.resize(stream.total_out);
    return out;
}

std::optional<Bytes> gzipInflate(ByteSpan compressed, std::size_t limit) {
    if (compressed.empty() || compressed.size() > UINT_MAX) return std::nullopt;
    thread_local Inflater inflater;
    if (!inflater.ready || inflateReset(&inflater.stream) != Z_OK) return std::nullopt;
    z_stream& stream = inflater.stream;
    stream.next_in = const_cast<Bytef*>(compressed.data());
    stream.avail_in = static_cast<uInt>(compressed.size());
    // Grows as needed up to the limit; most messages fit the first guess.
    Bytes out(std::min(limit, std::max<std::size_t>(4096, compressed.size() * 4)));
    std::size_t produced = 0;
    int result = Z_OK;
    while (result == Z_OK) {
        if (produced == out.size()) {
            if (out.size() >= limit) return std::nullopt; // would pass the limit: a bomb or an oversized text
            out.resize(std::min(limit, out.size() * 2));
        }
        stream.next_out = out.data() + produced;
        stream.avail_out = static_cast<uInt>(out.size() - produced);
        std::size_t before = stream.avail_out;
        result = inflate(&stream, Z_NO_FLUSH);
        produced += before - stream.avail_out;
        if (result == Z_OK && stream.avail_in == 0 && before == stream.avail_out) break; // input ended first
    }
    if (result != Z_STREAM_END) return std::nullopt;
    out.resize(produced);
    return out;
}

} // namespace hall::net
