// Base64 encoding and strict decoding.
#include <eng/data/Base64.h>

#include <array>
#include <cstdint>

namespace eng {
namespace {

// A character's place is its six-bit value: 'A' is 0, 'a' is 26, '0' is 52 and '/' is 63. Encoding
// indexes this string and the decode table is built from it, so the two cannot drift apart.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Negative, so that it cannot collide with a digit value from 0 to 63.
constexpr std::int8_t kNotBase64 = -1;
constexpr std::int8_t kSpace = -3;

constexpr std::array<std::int8_t, 256> makeDecodeTable() {
    std::array<std::int8_t, 256> table{};
    for (auto& entry : table) entry = kNotBase64;
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    for (unsigned char c : {' ', '\t', '\r', '\n'}) table[c] = kSpace;
    return table;
}
constexpr auto kDecode = makeDecodeTable();

} // namespace

std::string base64Encode(std::string_view bytes) {
    std::string out;
    // Each started group of three bytes gives four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // Going through uint8_t keeps a byte of 0x80 or more from sign-extending over its
        // neighbours. "Man" packs to 0x4D616E, whose digits 19, 22, 5 and 46 read "TWFu".
        std::uint32_t group = std::uint32_t(std::uint8_t(bytes[i])) << 16 |
                              std::uint32_t(std::uint8_t(bytes[i + 1])) << 8 | std::uint8_t(bytes[i + 2]);
        for (int shift = 18; shift >= 0; shift -= 6) out += kAlphabet[(group >> shift) & 63];
    }
    std::size_t left = bytes.size() - i;
    if (left > 0) {
        std::uint32_t group = std::uint32_t(std::uint8_t(bytes[i])) << 16;
        if (left == 2) group |= std::uint32_t(std::uint8_t(bytes[i + 1])) << 8;
        out += kAlphabet[(group >> 18) & 63];
        out += kAlphabet[(group >> 12) & 63];
        out += left == 2 ? kAlphabet[(group >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::string> base64Decode(std::string_view text) {
    std::string digits;
    digits.reserve(text.size());
    for (unsigned char c : text)
        if (kDecode[c] != kSpace) digits += char(c);
    // Text without its padding is refused here; empty or all-blank text passes and decodes to an
    // empty string.
    if (digits.size() % 4 != 0) return std::nullopt;

    // Padding may stand only in the last one or two places.
    std::size_t padding = 0;
    while (padding < digits.size() && padding < 3 && digits[digits.size() - 1 - padding] == '=') ++padding;
    if (padding > 2) return std::nullopt;
    const std::size_t used = digits.size() - padding;

    std::string out;
    out.reserve(digits.size() / 4 * 3);
    std::uint32_t group = 0;
    for (std::size_t i = 0; i < used; ++i) {
        std::int8_t value = kDecode[static_cast<unsigned char>(digits[i])];
        if (value < 0) return std::nullopt; // outside the alphabet, or '=' before the end
        group = group << 6 | std::uint32_t(value);
        if (i % 4 == 3) {
            out += char(group >> 16);
            out += char((group >> 8) & 0xFF);
            out += char(group & 0xFF);
            group = 0;
        }
    }
    // Bits below the last whole byte must be zero, or the text would have more than one meaning.
    if (padding == 2) {
        // Two digits hold 12 bits, the upper 8 being the byte. "TQ==" gives 19 << 6 | 16 = 1232,
        // and 1232 >> 4 is 77, 'M'; "TR==" leaves a 1 in the low bits and is refused.
        if ((group & 0xF) != 0) return std::nullopt;
        out += char(group >> 4);
    } else if (padding == 1) {
        // Three digits hold 18 bits: two bytes and two spare bits.
        if ((group & 0x3) != 0) return std::nullopt;
        out += char(group >> 10);
        out += char((group >> 2) & 0xFF);
    }
    return out;
}

} // namespace eng
