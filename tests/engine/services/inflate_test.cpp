// Unpacking gzip and zlib streams: both wrappers, and the inputs that must give nothing (cut short, corrupt, not
// packed at all, or unpacking past the limit).
#include <eng/data/Inflate.h>

#include <gtest/gtest.h>

#include <zlib.h>

#include <string>

namespace eng::testing {
namespace {

// Packs `plain` with the given window bits: 15 for a zlib wrapper, 31 for gzip.
std::string pack(const std::string& plain, int windowBits) {
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY), Z_OK);
    std::string out(deflateBound(&stream, uLong(plain.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.data()));
    stream.avail_in = uInt(plain.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

const std::string kPlain = [] {
    std::string text;
    for (int i = 0; i < 5000; ++i) text += "麻将 " + std::to_string(i) + '\n';
    return text;
}();

TEST(Inflate, BothWrappersUnpack) {
    for (const int bits : {15, 31}) {
        SCOPED_TRACE(bits);
        const std::string packed = pack(kPlain, bits);
        EXPECT_TRUE(looksDeflated(packed));
        EXPECT_EQ(inflateData(packed), kPlain);
    }
    EXPECT_EQ(inflateData(pack("", 31)), "");
}

TEST(Inflate, BrokenOrForeignInputGivesNothing) {
    const std::string gzip = pack(kPlain, 31);
    std::string flipped = gzip;
    flipped[gzip.size() / 2] = char(flipped[gzip.size() / 2] ^ 0x55);
    const std::string cases[] = {
        gzip.substr(0, gzip.size() / 2), // cut short
        gzip.substr(0, gzip.size() - 4), // the length check missing
        flipped,                         // corrupt
        "\x89PNG\r\n\x1a\n not packed",  // a picture that was never packed
        "",
    };
    for (const std::string& input : cases) EXPECT_EQ(inflateData(input), std::nullopt);
    EXPECT_FALSE(looksDeflated("\x89PNG"));
    EXPECT_FALSE(looksDeflated("x"));
}

TEST(Inflate, NothingPastTheLimit) {
    const std::string zeros(1 << 20, '\0');
    const std::string packed = pack(zeros, 31);
    EXPECT_LT(packed.size(), 5000u);
    EXPECT_EQ(inflateData(packed, zeros.size()), zeros);
    EXPECT_EQ(inflateData(packed, zeros.size() - 1), std::nullopt);
}

} // namespace
} // namespace eng::testing
