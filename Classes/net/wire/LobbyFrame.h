// The lobby connection's frame: the marker "MJ.velk", a cipher flag, a compression flag and a big-endian payload
// length, then the payload: a JSON text, gzip-compressed, zero-padded and enciphered with AES-128 under the lobby key.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "net/wire/ByteIo.h"
#include "net/wire/Ciphers.h"

namespace hall::net {

inline constexpr std::string_view kLobbyMarker = "MJ.velk";
inline constexpr std::size_t kLobbyHeaderSize = 13;
// Both the writer's cipher buffer and the reader's reassembly buffer; no frame is longer.
inline constexpr std::size_t kLobbyBufferSize = 262144;

// Header and a copy of the payload. Cipher byte: 0 for 0, 2 for 2, 1 for anything else.
Bytes wrapLobbyPayload(ByteSpan payload, bool compressed, int cipher);

// The frame the hall sends for one JSON text: gzip, 1 to 16 zero bytes up to a multiple of 16, AES, both flags 1.
// nullopt when the text cannot be compressed or the padded result would exceed the buffer.
std::optional<Bytes> encodeLobbyFrame(std::string_view json, AesCipher& cipher);

// One received lobby message: its "type" and its text.
struct LobbyMessage {
    std::string type;
    std::string text;
};

// A JSON object with a string member "type"; anything else is not a lobby message.
std::optional<LobbyMessage> readLobbyMessage(std::string_view text);

// Reassembles the lobby byte stream into the texts its frames carry (deciphered and inflated; readLobbyMessage then
// tells whether a text is a lobby message). Bytes before a marker are dropped; a partial marker or header is kept
// until more bytes come; a frame that claims more than the buffer is skipped (resynchronised at the next marker).
class LobbyReader {
public:
    using TextHandler = std::function<void(std::string_view text)>;

    // Both buffers are allocated here, at the size of the largest frame, and reused for every frame.
    explicit LobbyReader(AesCipher cipher) : cipher_(std::move(cipher)) {
        buffer_.reserve(kLobbyBufferSize);
        deciphered_.reserve(kLobbyBufferSize);
    }

    void feed(ByteSpan chunk, const TextHandler& onText);
    // A new connection: nothing of the old stream may leak into the new one.
    void reset() { buffer_.clear(); }
    std::size_t buffered() const { return buffer_.size(); }

private:
    bool decodeOne(const TextHandler& onText);
    void deliver(std::uint8_t cipherFlag, std::uint8_t compressed, std::span<const std::uint8_t> payload,
                 const TextHandler& onText);

    AesCipher cipher_;
    // The received stream, cut into frames from the front.
    Bytes buffer_;
    // The payload of the frame being delivered, deciphered.
    Bytes deciphered_;
};

} // namespace hall::net
