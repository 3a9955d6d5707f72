// Inflating gzip and zlib streams with zlib, bounded so that a small corrupt or hostile input cannot grow without end.
#include <eng/data/Inflate.h>

#include <zlib.h>

namespace eng {

namespace {
// 15 window bits, plus 32: zlib detects the gzip or zlib wrapper itself.
constexpr int kAutoDetectWindow = 15 + 32;
} // namespace

bool looksDeflated(std::string_view bytes) {
    if (bytes.size() < 2) return false;
    const auto b0 = static_cast<unsigned char>(bytes[0]), b1 = static_cast<unsigned char>(bytes[1]);
    const bool gzip = b0 == 0x1f && b1 == 0x8b;
    const bool zlibHeader = (b0 & 0x0f) == 8 && (b0 >> 4) <= 7 && ((b0 << 8) | b1) % 31 == 0;
    return gzip || zlibHeader;
}

std::optional<std::string> inflateData(std::string_view packed, std::size_t limit) {
    z_stream stream{};
    if (inflateInit2(&stream, kAutoDetectWindow) != Z_OK) return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = uInt(packed.size());
    std::string out;
    char buffer[16384];
    int result = Z_OK;
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END) break;
        out.append(buffer, sizeof buffer - stream.avail_out);
        if (out.size() > limit) {
            result = Z_MEM_ERROR;
            break;
        }
        // No progress with input left means the stream is cut short.
        if (result == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) {
            result = Z_BUF_ERROR;
            break;
        }
    }
    inflateEnd(&stream);
    if (result != Z_STREAM_END) return std::nullopt;
    return out;
}

} // namespace eng
