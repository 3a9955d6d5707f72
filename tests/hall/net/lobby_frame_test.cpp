// The lobby frame against bytes made by gzip and openssl, and the stream reader against cut, joined, garbled and
// oversized input.
#include <gtest/gtest.h>

#include "WireFixtures.h"
#include "net/wire/Gzip.h"
#include "net/wire/LobbyFrame.h"

namespace hall::net {
namespace {

using test::bytesOf;

AesCipher lobbyCipher() { return *AesCipher::fromText(test::kLobbyKey); }

struct Received {
    std::vector<LobbyMessage> messages;
    // As the connection does: only texts that are lobby messages go on.
    LobbyReader::TextHandler handler() {
        return [this](std::string_view text) {
            // Texts that readLobbyMessage refuses vanish here, so a count of messages cannot tell
            // whether the reader or the parser dropped a frame.
            if (auto message = readLobbyMessage(text)) messages.push_back(std::move(*message));
        };
    }
};

Bytes join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

TEST(LobbyFrame, ReaderDecodesTheGzipAndOpensslVector) {
    LobbyReader reader(lobbyCipher());
    Received got;
    reader.feed(test::readFixture("lobby_frame.bin"), got.handler());
    ASSERT_EQ(got.messages.size(), 1u);
    EXPECT_EQ(got.messages[0].type, "Heartbeat");
    EXPECT_EQ(got.messages[0].text, R"({"type":"Heartbeat","sid":"abc123"})");
}

TEST(LobbyFrame, WriterPadsEnciphersAndFlags) {
    AesCipher cipher = lobbyCipher();
    std::string json = R"({"type":"Heartbeat","sid":"abc123"})";
    Bytes frame = *encodeLobbyFrame(json, cipher);
    ASSERT_GE(frame.size(), kLobbyHeaderSize);
    EXPECT_EQ(std::string(frame.begin(), frame.begin() + 7), "MJ.velk");
    EXPECT_EQ(frame[7], 1);
    EXPECT_EQ(frame[8], 1);
    // The length is big-endian, unlike the binary frame's, sits in bytes 9 to 12 and counts only
    // the body.
    std::uint32_t length = loadU32be(frame.data() + 9);
    EXPECT_EQ(length, frame.size() - kLobbyHeaderSize);
    // Deciphered, it is the gzip stream followed by 1 to 16 zero bytes.
    Bytes body(frame.begin() + kLobbyHeaderSize, frame.end());
    ASSERT_TRUE(cipher.decrypt(body));
    Bytes gz = *gzipCompress(asBytes(json));
    // Strictly greater, because a stream that already fills its last block gets 16 zeros more. A
    // 48-byte stream becomes 64 bytes; a 50-byte one also becomes 64, with 14 zeros.
    ASSERT_GT(body.size(), gz.size());
    EXPECT_LE(body.size() - gz.size(), 16u);
    EXPECT_TRUE(std::equal(gz.begin(), gz.end(), body.begin()));
    EXPECT_TRUE(
        std::all_of(body.begin() + static_cast<std::ptrdiff_t>(gz.size()), body.end(), [](auto b) { return b == 0; }));
}

// The values 0, 1 and 2 go into byte 7 as they are, while 7 and -1 become 1. The wrapper only
// records the cipher; enciphering the payload beforehand is up to the caller.
TEST(LobbyFrame, WrapperCipherByte) {
    struct Case {
        int cipher;
        std::uint8_t byte;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {7, 1}, {-1, 1}};
    for (const Case& c : cases) EXPECT_EQ(wrapLobbyPayload(bytesOf("x"), false, c.cipher)[7], c.byte);
}

// Ciphered, compressed frames stand on both sides of a plain one, so the reader has to take cipher
// and compression from each header anew.
TEST(LobbyFrame, EveryCutOfJoinedFramesYieldsAllInOrder) {
    AesCipher cipher = lobbyCipher();
    Bytes stream = join({*encodeLobbyFrame(R"({"type":"A","n":1})", cipher),
                         wrapLobbyPayload(bytesOf(R"({"type":"B"})"), false, 0),
                         *encodeLobbyFrame(R"({"type":"C","text":"你好"})", cipher)});
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        LobbyReader reader(lobbyCipher());
        Received got;
        reader.feed(ByteSpan(stream).first(cut), got.handler());
        reader.feed(ByteSpan(stream).subspan(cut), got.handler());
        ASSERT_EQ(got.messages.size(), 3u) << "cut at " << cut;
        EXPECT_EQ(got.messages[0].type, "A");
        EXPECT_EQ(got.messages[1].type, "B");
        EXPECT_EQ(got.messages[2].text, R"({"type":"C","text":"你好"})");
    }
}

TEST(LobbyFrame, BadFramesAreDroppedAndTheNextOneArrives) {
    AesCipher cipher = lobbyCipher();
    Bytes good = *encodeLobbyFrame(R"({"type":"Good"})", cipher);
    Bytes oversized = wrapLobbyPayload(bytesOf("tiny"), false, 0);
    // Adding the header size to this in 32 bits would wrap to a small number. The reader must not
    // wait for that many bytes either, or the good frame behind it would never arrive.
    storeU32be(oversized.data() + 9, 0xFFFFFFFFu);
    Bytes badBlocks = wrapLobbyPayload(Bytes(15, 1), true, 1);
    // This frame and the next are sound on the wire. Their texts reach the handler and are refused
    // there, one as incomplete JSON, the other for a type that is not a string.
    Bytes notJson = wrapLobbyPayload(bytesOf(R"({"type":)"), false, 0);
    Bytes wrongType = wrapLobbyPayload(bytesOf(R"({"type":3})"), false, 0);
    Bytes unknownCompression = wrapLobbyPayload(bytesOf(R"({"type":"X"})"), false, 0);
    // Were an unknown compression value read as none, "X" would arrive too and the count would be
    // 2.
    unknownCompression[8] = 2;
    Bytes truncatedGzip = *gzipCompress(asBytes(R"({"type":"Cut"})"));
    // A gzip stream ends with an 8-byte trailer of checksum and size. Losing 4 bytes leaves the
    // compressed text whole, so only insisting on the end of the stream refuses this frame.
    truncatedGzip.resize(truncatedGzip.size() - 4);
    Bytes cutStream = wrapLobbyPayload(truncatedGzip, true, 0);
    Bytes garbage = bytesOf("garbage MJ.ve garbage");

    for (const Bytes& bad : {oversized, badBlocks, notJson, wrongType, unknownCompression, cutStream, garbage}) {
        LobbyReader reader(lobbyCipher());
        Received got;
        reader.feed(join({bad, good}), got.handler());
        ASSERT_EQ(got.messages.size(), 1u);
        EXPECT_EQ(got.messages[0].type, "Good");
    }
}

TEST(LobbyFrame, AShortStartIsKeptUntilTheRestComes) {
    AesCipher cipher = lobbyCipher();
    Bytes good = *encodeLobbyFrame(R"({"type":"Late"})", cipher);
    // Cuts 1 and 5 stop inside the seven marker bytes, 11 and 12 inside the length, where the
    // reader cannot yet know the frame's size.
    for (std::size_t cut : {1u, 5u, 11u, 12u}) {
        LobbyReader reader(lobbyCipher());
        Received got;
        reader.feed(join({bytesOf("junk"), Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut))}),
                    got.handler());
        reader.feed(ByteSpan(good).subspan(cut), got.handler());
        EXPECT_EQ(got.messages.size(), 1u) << cut;
    }
}

TEST(LobbyFrame, ResetDropsAPartialFrameOfTheOldConnection) {
    AesCipher cipher = lobbyCipher();
    Bytes old = *encodeLobbyFrame(R"({"type":"Old"})", cipher);
    LobbyReader reader(lobbyCipher());
    Received got;
    // Twenty bytes hold the length and the start of the body, so the reader is waiting for the
    // rest. Without the reset it would take the new frame's bytes for it.
    reader.feed(ByteSpan(old).first(20), got.handler());
    reader.reset();
    reader.feed(*encodeLobbyFrame(R"({"type":"New"})", cipher), got.handler());
    ASSERT_EQ(got.messages.size(), 1u);
    EXPECT_EQ(got.messages[0].type, "New");
}

TEST(LobbyFrame, APeerThatNeverSendsAMarkerCostsBoundedMemory) {
    LobbyReader reader(lobbyCipher());
    Received got;
    Bytes noise(100000, 'z');
    for (int i = 0; i < 20; ++i) reader.feed(noise, got.handler());
    // After 2,000,000 bytes at most a tail shorter than the marker may stay, since such a tail
    // could be a marker's beginning.
    EXPECT_LT(reader.buffered(), kLobbyMarker.size());
    // A frame header that claims the whole buffer's worth waits in at most the buffer.
    Bytes big = wrapLobbyPayload({}, false, 0);
    // Header and this length together make exactly the buffer size, the largest frame that fits.
    storeU32be(big.data() + 9, static_cast<std::uint32_t>(kLobbyBufferSize - kLobbyHeaderSize));
    reader.feed(big, got.handler());
    for (int i = 0; i < 5; ++i) reader.feed(noise, got.handler());
    EXPECT_LE(reader.buffered(), kLobbyBufferSize);
}

TEST(LobbyFrame, EveryFrameIsDecipheredIntoTheSameBuffer) {
    // Ciphered frames that are not compressed are handed on from the decipher buffer itself, so where their texts
    // lie shows whether that buffer stays put: frames of growing size and a new connection must not move it.
    AesCipher cipher = lobbyCipher();
    auto frame = [&](std::size_t padding) {
        std::string json = R"({"type":"Pad","pad":")" + std::string(padding, 'p') + R"("})";
        return wrapLobbyPayload(aesEncryptZeroPadded(cipher, asBytes(json)), false, 1);
    };
    LobbyReader reader(lobbyCipher());
    std::vector<const char*> at;
    auto record = [&](std::string_view text) {
        EXPECT_TRUE(readLobbyMessage(text));
        // Only the address is kept, for comparing: the next frame may overwrite the bytes that lie
        // there.
        at.push_back(text.data());
    };
    // Going from 3000 to 200000 letters would force a buffer that grows on demand to reallocate,
    // and the addresses would differ.
    reader.feed(join({frame(1), frame(3000), frame(200000)}), record);
    reader.reset();
    reader.feed(frame(40), record);
    ASSERT_EQ(at.size(), 4u);
    for (const char* where : at) EXPECT_EQ(where, at[0]);
}

TEST(Gzip, InflateSucceedsOnlyAtTheEndOfTheStreamAndWithinTheLimit) {
    std::string text(5000, 'a');
    Bytes packed = *gzipCompress(asBytes(text));
    EXPECT_EQ(gzipInflate(packed)->size(), text.size());
    Bytes padded = packed;
    padded.resize(padded.size() + 9, 0);
    EXPECT_TRUE(gzipInflate(padded)); // block padding after the stream is fine
    EXPECT_FALSE(gzipInflate(ByteSpan(packed).first(packed.size() - 1)));
    // The text needs 5000 bytes, so a limit one lower must refuse it instead of returning a
    // shortened text.
    EXPECT_FALSE(gzipInflate(packed, 4999));
    EXPECT_FALSE(gzipInflate(bytesOf("not gzip at all")));
    // A bomb: 64 MiB of zeros compress to a few KiB and are refused at the limit.
    Bytes bomb = *gzipCompress(Bytes(64u << 20, 0));
    EXPECT_LT(bomb.size(), 100000u);
    EXPECT_FALSE(gzipInflate(bomb));
}

TEST(AesHelpers, DecipheringDropsTheCountInTheLastByte) {
    AesCipher cipher = lobbyCipher();
    Bytes block(16, 0);
    // The last byte says how many bytes to drop, so 16 - 4 = 12 remain. Bytes 12 to 14 are zero
    // and not 4, which shows that the other dropped bytes are not checked.
    block[15] = 4;
    Bytes ciphered = block;
    cipher.encrypt(ciphered);
    Bytes plain;
    ASSERT_TRUE(aesDecryptDropCount(cipher, ciphered, plain));
    EXPECT_EQ(plain, Bytes(12, 0));
    // A count larger than the data empties the result and still succeeds. The output holds 12
    // bytes from the call before, so the helper must replace its contents, not append.
    block[15] = 200;
    ciphered = block;
    cipher.encrypt(ciphered);
    ASSERT_TRUE(aesDecryptDropCount(cipher, ciphered, plain));
    EXPECT_TRUE(plain.empty());
    EXPECT_FALSE(aesDecryptDropCount(cipher, Bytes(15, 0), plain));
    EXPECT_FALSE(AesCipher::fromText("short"));
}

} // namespace
} // namespace hall::net
