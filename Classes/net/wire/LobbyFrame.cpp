// Lobby frame writer and stream reader.
#include "net/wire/LobbyFrame.h"

#include <cjson/cJSON.h>

#include <algorithm>
#include <memory>

#include "net/wire/Gzip.h"

namespace hall::net {
namespace {

constexpr std::size_t kAesBlock = 16;
constexpr std::size_t kMaxPayload = kLobbyBufferSize - kLobbyHeaderSize;

} // namespace

Bytes wrapLobbyPayload(ByteSpan payload, bool compressed, int cipher) {
    Bytes frame(kLobbyHeaderSize + payload.size());
    std::copy(kLobbyMarker.begin(), kLobbyMarker.end(), frame.begin());
    frame[7] = cipher == 0 ? 0 : cipher == 2 ? 2 : 1;
    frame[8] = compressed ? 1 : 0;
    storeU32be(frame.data() + 9, static_cast<std::uint32_t>(payload.size()));
    std::copy(payload.begin(), payload.end(), frame.begin() + kLobbyHeaderSize);
    return frame;
}

std::optional<Bytes> encodeLobbyFrame(std::string_view json, AesCipher& cipher) {
    std::optional<Bytes> packed = gzipCompress(asBytes(json));
    if (!packed) return std::nullopt;
    packed->resize((packed->size() / kAesBlock + 1) * kAesBlock); // always at least one zero byte
    if (packed->size() > kLobbyBufferSize || !cipher.encrypt(*packed)) return std::nullopt;
    return wrapLobbyPayload(*packed, true, 1);
}

std::optional<LobbyMessage> readLobbyMessage(std::string_view text) {
    // The text ends at its first zero byte, as a C string would.
    text = text.substr(0, text.find('\0'));
    std::unique_ptr<cJSON, decltype(&cJSON_Delete)> root(
        cJSON_ParseWithLengthOpts(text.data(), text.size(), nullptr, false), &cJSON_Delete);
    if (!root || !cJSON_IsObject(root.get())) return std::nullopt;
    const cJSON* type = cJSON_GetObjectItemCaseSensitive(root.get(), "type");
    if (!cJSON_IsString(type)) return std::nullopt;
    return LobbyMessage{.type = type->valuestring, .text = std::string(text)};
}

void LobbyReader::feed(ByteSpan chunk, const TextHandler& onText) {
    do {
        std::size_t take = std::min(kLobbyBufferSize - buffer_.size(), chunk.size());
        buffer_.insert(buffer_.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(take));
        chunk = chunk.subspan(take);
        while (!buffer_.empty() && decodeOne(onText)) {}
    } while (!chunk.empty());
}

// Handles the frame at the front of the buffer; false when more bytes are needed first.
bool LobbyReader::decodeOne(const TextHandler& onText) {
    std::size_t start = findMarker(buffer_, kLobbyMarker);
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(start));
    if (buffer_.size() < kLobbyHeaderSize) return false;
    std::uint32_t length = loadU32be(buffer_.data() + 9);
    if (length > kMaxPayload) {
        // Never completes: skip this marker and look for the next one.
        buffer_.erase(buffer_.begin());
        return true;
    }
    std::size_t frameSize = kLobbyHeaderSize + length;
    if (buffer_.size() < frameSize) return false;
    deliver(buffer_[7], buffer_[8], std::span(buffer_).subspan(kLobbyHeaderSize, length), onText);
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(frameSize));
    return true;
}

void LobbyReader::deliver(std::uint8_t cipherFlag, std::uint8_t compressed, std::span<const std::uint8_t> payload,
                          const TextHandler& onText) {
    // A plain payload is read where it lies in the stream buffer; a ciphered one from the decipher buffer.
    ByteSpan plain = payload;
    if (cipherFlag == 1 || cipherFlag == 2) {
        if (!aesDecryptDropCount(cipher_, payload, deciphered_)) return;
        plain = deciphered_;
    }
    if (compressed == 1) {
        std::optional<Bytes> inflated = gzipInflate(plain);
        if (inflated) onText(asText(*inflated));
    } else if (compressed == 0) {
        onText(asText(plain));
    }
}

} // namespace hall::net
