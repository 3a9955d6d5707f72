// The checksum of the binary frame: CRC-32 with the polynomial 0x04C11DB7, most significant bit first, initial value 0
// and no final XOR. It is not zlib's (reflected) CRC: "abc" gives 0x2C17398C here.
#pragma once

#include <cstdint>

#include "net/wire/ByteIo.h"

namespace hall::net {

std::uint32_t frameCrc(ByteSpan data, std::uint32_t crc = 0);

} // namespace hall::net
