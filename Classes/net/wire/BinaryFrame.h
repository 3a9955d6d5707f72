// The binary frame of the login and game connections: a 32-byte header (magic, lengths, flags, checksum) and a
// payload of w0, w1, the message length and the message, zero-padded to a multiple of 8 and enciphered with DES.
// The server may replace the connection's key at any time with a key frame; the new key holds for both directions.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "net/wire/ByteIo.h"
#include "net/wire/Ciphers.h"

namespace hall::net {

inline constexpr std::string_view kFrameMagic = "[8*T0hP5";
inline constexpr std::size_t kFrameHeaderSize = 32;
// A connection's input buffer; no frame may be longer.
inline constexpr std::size_t kFrameBufferSize = 61440;
// The message starts after w0, w1 and its length.
inline constexpr std::size_t kPayloadHeadSize = 12;

enum FrameFlag : std::uint8_t {
    kFrameEnciphered = 1,
    kFrameChecksummed = 2,
    kFrameKeyFrame = 8,
};

// A connection's 32-byte key field. Only the first 8 bytes key DES, so a short key text is completed by its zero and
// whatever the field held after it; this is how the server computes it too.
class FrameKey {
public:
    explicit FrameKey(std::string_view initial = {}) { set(initial); }
    // Copies the text in and ends it with a zero: at most 31 characters survive; later bytes keep their old values.
    void set(std::string_view text);
    std::span<const std::uint8_t, 8> desKey() const { return std::span(field_).first<8>(); }
    std::string text() const;

private:
    std::array<std::uint8_t, 32> field_{};
};

// One connection's framing state: its key (initial text at every connect, then whatever key frames say) and the
// cipher built from it.
class FrameCodec {
public:
    explicit FrameCodec(std::string initialKey);

    // A new connection starts again from the initial key text.
    void reconnect();
    void setKey(std::string_view text);
    const FrameKey& key() const { return key_; }

    // A whole frame carrying w0, w1 and the message.
    Bytes encode(std::uint32_t w0, std::uint32_t w1, ByteSpan message, bool encipher = true, bool checksum = true);
    // Completes the header of a buffer that holds 32 header bytes and a payload of a multiple of 8 bytes.
    void seal(std::span<std::uint8_t> frame, bool encipher, bool checksum);

    DesCipher& cipher();

private:
    std::string initialKey_;
    FrameKey key_;
    std::optional<DesCipher> cipher_;
};

// Smallest multiple of 8 that holds the payload head and the message.
constexpr std::size_t paddedPayloadSize(std::size_t messageSize) {
    return (messageSize + kPayloadHeadSize + 7) / 8 * 8;
}

// Cuts the received byte stream into frames. Bytes that are not a frame are skipped up to the next magic; a frame
// whose checksum is wrong closes the connection.
class FrameReader {
public:
    using PayloadHandler = std::function<void(ByteSpan payload)>;

    explicit FrameReader(FrameCodec& codec) : codec_(codec) { buffer_.reserve(kFrameBufferSize); }

    // Takes the chunk (in as many passes as the buffer needs) and hands every deciphered payload to the handler.
    // Returns false when the connection must close; the rest of the stream is then not parsed.
    bool feed(ByteSpan chunk, const PayloadHandler& onPayload);
    void clear() { buffer_.clear(); }
    std::size_t buffered() const { return buffer_.size(); }

private:
    enum class Step { Frame, Resync, Wait, Close };
    Step parseOne(const PayloadHandler& onPayload);
    void resynchronise();
    void consume(std::size_t count);

    FrameCodec& codec_;
    Bytes buffer_;
};

// The three parts of a message payload; nullopt when the payload is shorter than its length field claims.
struct GameMessage {
    std::uint32_t w0 = 0;
    std::uint32_t w1 = 0;
    Bytes message;
};
std::optional<GameMessage> splitPayload(ByteSpan payload);

} // namespace hall::net
