// Block ciphers over libcrypto's EVP interface, padding off.
#include "net/wire/Ciphers.h"

#include <openssl/evp.h>
#include <openssl/provider.h>

#include <array>
#include <climits>
#include <stdexcept>

namespace hall::net {

struct BlockCipher::Contexts {
    EVP_CIPHER_CTX* encrypt = nullptr;
    EVP_CIPHER_CTX* decrypt = nullptr;

    Contexts(const EVP_CIPHER* cipher, const std::uint8_t* key) {
        encrypt = EVP_CIPHER_CTX_new();
        decrypt = EVP_CIPHER_CTX_new();
        if (!encrypt || !decrypt || EVP_EncryptInit_ex(encrypt, cipher, nullptr, key, nullptr) != 1 ||
            EVP_DecryptInit_ex(decrypt, cipher, nullptr, key, nullptr) != 1) {
            release();
            throw std::runtime_error("libcrypto refused a cipher key");
        }
        EVP_CIPHER_CTX_set_padding(encrypt, 0);
        EVP_CIPHER_CTX_set_padding(decrypt, 0);
    }
    ~Contexts() { release(); }
    Contexts(const Contexts&) = delete;
    Contexts& operator=(const Contexts&) = delete;

    void release() {
        EVP_CIPHER_CTX_free(encrypt);
        EVP_CIPHER_CTX_free(decrypt);
        encrypt = decrypt = nullptr;
    }
};

BlockCipher::BlockCipher(std::unique_ptr<Contexts> contexts, std::size_t blockSize)
    : contexts_(std::move(contexts)), blockSize_(blockSize) {}
BlockCipher::~BlockCipher() = default;
BlockCipher::BlockCipher(BlockCipher&&) noexcept = default;
BlockCipher& BlockCipher::operator=(BlockCipher&&) noexcept = default;

bool BlockCipher::run(bool encipher, std::span<std::uint8_t> bytes) {
    if (bytes.empty() || bytes.size() % blockSize_ != 0 || bytes.size() > INT_MAX) return false;
    EVP_CIPHER_CTX* ctx = encipher ? contexts_->encrypt : contexts_->decrypt;
    int written = 0;
    // ECB carries no state from block to block, so the same context serves every call.
    if (EVP_CipherUpdate(ctx, bytes.data(), &written, bytes.data(), static_cast<int>(bytes.size())) != 1) return false;
    return static_cast<std::size_t>(written) == bytes.size();
}

namespace {

// Single DES lives in libcrypto's legacy provider; it is loaded into a library context of our own, so the rest of
// the process keeps the default set. Null when the provider is missing.
const EVP_CIPHER* singleDes() {
    static const EVP_CIPHER* cipher = [] {
        OSSL_LIB_CTX* context = OSSL_LIB_CTX_new();
        if (!context || !OSSL_PROVIDER_load(context, "legacy") || !OSSL_PROVIDER_load(context, "default"))
            return static_cast<EVP_CIPHER*>(nullptr);
        return EVP_CIPHER_fetch(context, "DES-ECB", nullptr);
    }();
    return cipher;
}

} // namespace

DesCipher::DesCipher(std::span<const std::uint8_t, 8> key)
    : BlockCipher(
          [&] {
              if (const EVP_CIPHER* des = singleDes()) return std::make_unique<Contexts>(des, key.data());
              // Without the legacy provider: triple DES with the key three times is the same cipher, three times
              // the work.
              std::array<std::uint8_t, 24> tripled{};
              for (int i = 0; i < 3; ++i) std::copy(key.begin(), key.end(), tripled.begin() + 8 * i);
              return std::make_unique<Contexts>(EVP_des_ede3_ecb(), tripled.data());
          }(),
          8) {}

bool DesCipher::single() { return singleDes() != nullptr; }

AesCipher::AesCipher(std::span<const std::uint8_t, 16> key)
    : BlockCipher(std::make_unique<Contexts>(EVP_aes_128_ecb(), key.data()), 16) {}

std::optional<AesCipher> AesCipher::fromText(std::string_view key) {
    if (key.size() != 16) return std::nullopt;
    return AesCipher(asBytes(key).first<16>());
}

bool aesDecryptDropCount(AesCipher& cipher, ByteSpan ciphered, Bytes& plain) {
    plain.assign(ciphered.begin(), ciphered.end()); // within its capacity: no allocation
    if (!cipher.decrypt(plain)) {
        plain.clear();
        return false;
    }
    std::size_t drop = plain.back();
    plain.resize(drop > plain.size() ? 0 : plain.size() - drop);
    return true;
}

Bytes aesEncryptZeroPadded(AesCipher& cipher, ByteSpan plain) {
    Bytes out(plain.begin(), plain.end());
    out.resize((out.size() + 15) / 16 * 16);
    if (!out.empty()) cipher.encrypt(out);
    return out;
}

} // namespace hall::net
