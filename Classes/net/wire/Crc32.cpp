// Table-driven frame checksum, eight bytes a step.
//
// The plain byte-at-a-time loop waits on each table lookup before the next can start, so a 1 KiB payload costs
// several cycles a byte and every frame pays it twice (written and read). Eight tables let one step fold eight
// bytes with independent lookups: table k holds the checksum of a byte followed by k zero bytes.
#include "net/wire/Crc32.h"

#include <array>

namespace hall::net {
namespace {

constexpr std::uint32_t kPolynomial = 0x04C11DB7;
constexpr int kSlices = 8;

using Tables = std::array<std::array<std::uint32_t, 256>, kSlices>;

constexpr Tables makeTables() {
    Tables tables{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t crc = i << 24;
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80000000u) ? (crc << 1) ^ kPolynomial : crc << 1;
        tables[0][i] = crc;
    }
    for (int k = 1; k < kSlices; ++k)
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t previous = tables[k - 1][i];
            tables[k][i] = (previous << 8) ^ tables[0][previous >> 24];
        }
    return tables;
}

constexpr Tables kTables = makeTables();

std::uint32_t byteStep(std::uint32_t crc, std::uint8_t byte) { return (crc << 8) ^ kTables[0][(crc >> 24) ^ byte]; }

// Four bytes as one big-endian word; here rather than the shared helper so that the loop inlines it.
std::uint32_t wordAt(const std::uint8_t* at) {
    return std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 | std::uint32_t{at[3]};
}

} // namespace

std::uint32_t frameCrc(ByteSpan data, std::uint32_t crc) {
    const std::uint8_t* at = data.data();
    std::size_t left = data.size();
    for (; left >= kSlices; left -= kSlices, at += kSlices) {
        // The first four bytes meet the running value; the last four only need shifting past the rest.
        std::uint32_t high = crc ^ wordAt(at);
        crc = kTables[7][high >> 24] ^ kTables[6][(high >> 16) & 0xFF] ^ kTables[5][(high >> 8) & 0xFF] ^
              kTables[4][high & 0xFF] ^ kTables[3][at[4]] ^ kTables[2][at[5]] ^ kTables[1][at[6]] ^ kTables[0][at[7]];
    }
    for (; left > 0; --left, ++at) crc = byteStep(crc, *at);
    return crc;
}

} // namespace hall::net
