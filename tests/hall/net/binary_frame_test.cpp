// The binary frame against bytes made by openssl, and the reader against the streams a real peer can send.
#include <gtest/gtest.h>

#include "WireFixtures.h"
#include "net/wire/BinaryFrame.h"
#include "net/wire/Crc32.h"

namespace hall::net {
namespace {

using test::bytesOf;
using test::kGameKey;

// Collects what a FrameReader hands on. The handler captures this, so the object must stay in
// place while the handler is in use. ASSERT_TRUE returns from the lambda only: a payload that
// cannot be split fails the test but leaves the feed running.
struct Received {
    std::vector<GameMessage> messages;
    FrameReader::PayloadHandler handler() {
        return [this](ByteSpan payload) {
            auto message = splitPayload(payload);
            ASSERT_TRUE(message.has_value());
            messages.push_back(*message);
        };
    }
};

// The value starts at zero and is not inverted at the end, so empty input gives 0 and an earlier
// result can be passed back in to go on with the next piece.
TEST(FrameCrc, IsTheUnreflectedPolynomialFromZero) {
    EXPECT_EQ(frameCrc(asBytes("abc")), 0x2C17398Cu);
    EXPECT_EQ(frameCrc(asBytes("")), 0u);
    // Continuing from an earlier value equals one pass over the whole.
    EXPECT_EQ(frameCrc(asBytes("c"), frameCrc(asBytes("ab"))), 0x2C17398Cu);
}

// The checksum one bit at a time, straight from its definition.
std::uint32_t bitwiseCrc(ByteSpan data) {
    std::uint32_t crc = 0;
    for (std::uint8_t byte : data) {
        crc ^= std::uint32_t{byte} << 24;
        // The top bit decides whether the polynomial is folded in after the shift. A lone byte
        // 0x01 starts as 0x01000000, reaches 0x80000000 after seven plain shifts, and the eighth
        // drops that bit and leaves 0x04C11DB7.
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

// Sizes lie on and beside multiples of 8 and 16, to catch a checksum that goes wrong on leftover
// bytes. The furthest piece ends at 8 + 1091 = 1099, inside the 1100 bytes.
TEST(FrameCrc, EveryLengthAndStartAgreesWithTheBitwiseDefinition) {
    Bytes data(1100);
    std::uint32_t noise = 12345;
    for (std::uint8_t& byte : data) byte = static_cast<std::uint8_t>((noise = noise * 1103515245u + 12345u) >> 24);
    for (std::size_t start = 0; start < 9; ++start)
        for (std::size_t size : {0u, 1u, 7u, 8u, 9u, 15u, 16u, 17u, 31u, 1040u, 1091u}) {
            ByteSpan piece = ByteSpan(data).subspan(start, size);
            EXPECT_EQ(frameCrc(piece), bitwiseCrc(piece)) << start << "+" << size;
        }
}

TEST(BinaryFrame, WriterMatchesTheOpensslVector) {
    FrameCodec codec(kGameKey);
    EXPECT_EQ(codec.encode(1, 1001, asBytes("hello")), test::readFixture("game_frame.bin"));
}

TEST(BinaryFrame, ReaderDecodesTheOpensslVector) {
    FrameCodec codec(kGameKey);
    FrameReader reader(codec);
    Received got;
    ASSERT_TRUE(reader.feed(test::readFixture("game_frame.bin"), got.handler()));
    ASSERT_EQ(got.messages.size(), 1u);
    EXPECT_EQ(got.messages[0].w0, 1u);
    EXPECT_EQ(got.messages[0].w1, 1001u);
    EXPECT_EQ(got.messages[0].message, bytesOf("hello"));
}

// A frame is 32 header bytes plus the 12-byte head and message, rounded up to a multiple of 8. A
// 4-byte message makes 16 and needs no padding, so 48; a 5-byte one makes 17, rounded to 24, so
// 56.
TEST(BinaryFrame, PayloadSizes) {
    struct Case {
        std::size_t message, frame;
    } cases[] = {{0, 48}, {4, 48}, {5, 56}, {12, 56}, {13, 64}};
    FrameCodec codec(kGameKey);
    for (const Case& c : cases) {
        Bytes frame = codec.encode(0, 7, Bytes(c.message, 'x'));
        EXPECT_EQ(frame.size(), c.frame) << c.message;
        EXPECT_EQ(loadU32le(frame.data() + 8) + 32, frame.size());
        EXPECT_EQ(loadU32le(frame.data() + 12), frame.size());
        EXPECT_EQ(frame[16], kFrameEnciphered | kFrameChecksummed);
    }
}

TEST(BinaryFrame, EveryCutOfTwoJoinedFramesYieldsBothInOrder) {
    FrameCodec writer(kGameKey);
    Bytes stream = writer.encode(1, 10, asBytes("first"));
    Bytes second = writer.encode(1, 11, asBytes("second message"));
    stream.insert(stream.end(), second.begin(), second.end());
    // The frames take 56 and 64 bytes, so 121 cuts are tried. Cuts 0 and 120 leave one feed empty,
    // and cut 56 falls between the frames.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        FrameCodec codec(kGameKey);
        FrameReader reader(codec);
        Received got;
        ASSERT_TRUE(reader.feed(ByteSpan(stream).first(cut), got.handler()));
        ASSERT_TRUE(reader.feed(ByteSpan(stream).subspan(cut), got.handler()));
        ASSERT_EQ(got.messages.size(), 2u) << "cut at " << cut;
        EXPECT_EQ(got.messages[0].w1, 10u);
        EXPECT_EQ(got.messages[1].message, bytesOf("second message"));
    }
}

TEST(BinaryFrame, GarbageAndBadFramesAreSkippedToTheNextMagic) {
    FrameCodec writer(kGameKey);
    Bytes good = writer.encode(1, 5, asBytes("ok"));
    Bytes lyingLength = writer.encode(1, 6, asBytes("lie"));
    storeU32le(lyingLength.data() + 12, 0xFFFFFFF0u); // claims far more than any buffer
    Bytes wrapLength = writer.encode(1, 6, asBytes("wrap"));
    storeU32le(wrapLength.data() + 8, 0xFFFFFFF0u); // payload + 32 wraps to a small number in 32 bits
    // The total is set to the wrapped sum, 0xFFFFFFF0 + 0x20 = 0x10, so a comparison made in 32
    // bits would find the two length fields in agreement.
    storeU32le(wrapLength.data() + 12, 0x10u);
    Bytes badCipher = FrameCodec(kGameKey).encode(1, 6, asBytes("x"), false, false);
    badCipher[16] = kFrameEnciphered;
    badCipher.pop_back(); // payload no longer a multiple of 8
    // Both lengths are rewritten to fit the shortened frame and no checksum is flagged, which
    // leaves the block size as the one thing to refuse.
    storeU32le(badCipher.data() + 8, static_cast<std::uint32_t>(badCipher.size() - 32));
    storeU32le(badCipher.data() + 12, static_cast<std::uint32_t>(badCipher.size()));

    const Bytes junk = bytesOf("no frame here [8*T0h");
    for (const Bytes* bad : std::initializer_list<const Bytes*>{&junk, &lyingLength, &wrapLength, &badCipher}) {
        Bytes stream = *bad;
        stream.insert(stream.end(), good.begin(), good.end());
        FrameCodec codec(kGameKey);
        FrameReader reader(codec);
        Received got;
        // The result stays true: a frame with impossible lengths is skipped like garbage, unlike
        // one with a wrong checksum.
        ASSERT_TRUE(reader.feed(stream, got.handler()));
        ASSERT_EQ(got.messages.size(), 1u);
        EXPECT_EQ(got.messages[0].message, bytesOf("ok"));
        EXPECT_EQ(reader.buffered(), 0u);
    }
}

TEST(BinaryFrame, AMagicSplitAfterGarbageIsKept) {
    FrameCodec writer(kGameKey);
    Bytes good = writer.encode(1, 5, asBytes("ok"));
    Bytes first(40, '#');
    // If the reader threw all 45 bytes away as garbage, the rest of the frame would arrive without
    // its beginning and never be found.
    first.insert(first.end(), good.begin(), good.begin() + 5);
    FrameCodec codec(kGameKey);
    FrameReader reader(codec);
    Received got;
    reader.feed(first, got.handler());
    reader.feed(ByteSpan(good).subspan(5), got.handler());
    ASSERT_EQ(got.messages.size(), 1u);
}

TEST(BinaryFrame, WrongChecksumClosesAndStopsParsing) {
    FrameCodec writer(kGameKey);
    Bytes stream = writer.encode(1, 5, asBytes("bad"));
    // Byte 40 lies in the payload, behind the 32-byte header, so lengths and flags stay valid and
    // only the checksum can notice.
    stream[40] ^= 1;
    Bytes after = writer.encode(1, 6, asBytes("never seen"));
    stream.insert(stream.end(), after.begin(), after.end());
    FrameCodec codec(kGameKey);
    FrameReader reader(codec);
    Received got;
    EXPECT_FALSE(reader.feed(stream, got.handler()));
    EXPECT_TRUE(got.messages.empty());
}

TEST(BinaryFrame, FlagsClearMeansTakenAsReceived) {
    FrameCodec codec(kGameKey);
    Bytes plain = codec.encode(3, 4, asBytes("plain"), false, false);
    EXPECT_EQ(plain[16], 0);
    EXPECT_EQ(loadU32le(plain.data() + 20), 0u);
    FrameReader reader(codec);
    Received got;
    reader.feed(plain, got.handler());
    ASSERT_EQ(got.messages.size(), 1u);
    EXPECT_EQ(got.messages[0].message, bytesOf("plain"));
}

TEST(BinaryFrame, KeyFrameChangesTheKeyForBothDirections) {
    FrameCodec server(kGameKey);
    FrameCodec client(kGameKey);
    FrameReader reader(client);
    Received got;

    // The server's key frame: the new text, enciphered under the current key.
    Bytes keyFrame(32 + 16, 0);
    std::string next = "ANewKey!";
    std::copy(next.begin(), next.end(), keyFrame.begin() + 32);
    server.seal(keyFrame, true, true);
    keyFrame[16] |= kFrameKeyFrame;
    ASSERT_TRUE(reader.feed(keyFrame, got.handler()));
    EXPECT_TRUE(got.messages.empty());
    // The reader works on the codec it was given, so a key it receives also governs what the
    // client encodes later.
    EXPECT_EQ(client.key().text(), next);

    // Sealing the key frame leaves the server's own key alone. It is switched only afterwards,
    // because the client must still decipher that frame under the old key.
    server.setKey(next);
    reader.feed(server.encode(1, 2, asBytes("under new key")), got.handler());
    ASSERT_EQ(got.messages.size(), 1u);
    EXPECT_EQ(got.messages[0].message, bytesOf("under new key"));
    EXPECT_EQ(client.encode(1, 2, asBytes("reply")), server.encode(1, 2, asBytes("reply")));

    client.reconnect();
    EXPECT_EQ(client.key().text(), kGameKey);
}

TEST(FrameKey, LongTextsAreCutAndShortOnesKeepTheOldTail) {
    FrameKey key(std::string(40, 'k'));
    EXPECT_EQ(key.text(), std::string(31, 'k'));
    // A shorter text overwrites only its own letters and a closing zero, and the cipher key reads
    // on past that zero: a, b, c, 0, k. Clearing the field first would give a different key.
    key.set("abc");
    auto des = key.desKey();
    EXPECT_EQ(std::string(des.begin(), des.begin() + 3), "abc");
    EXPECT_EQ(des[3], 0);
    EXPECT_EQ(des[4], 'k'); // what the field held before
}

TEST(SplitPayload, LengthMustFit) {
    Bytes head(12, 0);
    storeU32le(head.data() + 4, 77);
    auto empty = splitPayload(head);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->w1, 77u);
    EXPECT_TRUE(empty->message.empty());
    // Claims one byte after the 12-byte head, where none follows. The last check has 11 bytes, too
    // few for the head itself.
    storeU32le(head.data() + 8, 1);
    EXPECT_FALSE(splitPayload(head));
    EXPECT_FALSE(splitPayload(ByteSpan(head).first(11)));
}

} // namespace
} // namespace hall::net
