// The two block ciphers of the wire, in ECB mode with no padding of their own: single DES for the login and game
// frames, AES-128 for the lobby frames. Each object keeps its key schedule, so a connection enciphers every frame
// without setting the key up again. An object is used by one thread at a time (its connection's lock).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "net/wire/ByteIo.h"

namespace hall::net {

class BlockCipher {
public:
    ~BlockCipher();
    BlockCipher(BlockCipher&&) noexcept;
    BlockCipher& operator=(BlockCipher&&) noexcept;

    std::size_t blockSize() const { return blockSize_; }
    // Enciphers or deciphers in place; false (and the bytes untouched) unless the size is a positive multiple of
    // the block size.
    bool encrypt(std::span<std::uint8_t> bytes) { return run(true, bytes); }
    bool decrypt(std::span<std::uint8_t> bytes) { return run(false, bytes); }

protected:
    struct Contexts;
    BlockCipher(std::unique_ptr<Contexts> contexts, std::size_t blockSize);

private:
    bool run(bool encipher, std::span<std::uint8_t> bytes);
    std::unique_ptr<Contexts> contexts_;
    std::size_t blockSize_;
};

// Single DES under an 8-byte key, parity unchecked.
class DesCipher : public BlockCipher {
public:
    explicit DesCipher(std::span<const std::uint8_t, 8> key);
    // Whether libcrypto's own single DES is in use (rather than the slower triple-DES equivalent).
    static bool single();
};

// AES-128 under a 16-byte key.
class AesCipher : public BlockCipher {
public:
    explicit AesCipher(std::span<const std::uint8_t, 16> key);
    // A key from a 16-character configuration text; nullopt for any other length.
    static std::optional<AesCipher> fromText(std::string_view key);
};

// The lobby helpers' deciphering rule: after deciphering, the last byte counts bytes to drop from the end (0 drops
// nothing, a count larger than the text leaves it empty). Peers that pad with zeros lose nothing. The text goes into
// `plain`, whose storage is reused: a reader that keeps one buffer deciphers every frame without allocating. False
// (and `plain` empty) unless the ciphered bytes are a positive multiple of 16.
bool aesDecryptDropCount(AesCipher& cipher, ByteSpan ciphered, Bytes& plain);
// Zero-pads to a multiple of 16 and enciphers; nothing is dropped, so an already aligned text stays aligned.
Bytes aesEncryptZeroPadded(AesCipher& cipher, ByteSpan plain);

} // namespace hall::net
