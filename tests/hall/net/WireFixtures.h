// Keys and files shared by the wire tests. The fixed vectors were made by tests/data/net/make_vectors.sh with the
// openssl and gzip commands.
#pragma once

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "net/wire/ByteIo.h"

namespace hall::net::test {

inline const std::string kGameKey = "fixture-game-key-29-character";
inline const std::string kLobbyKey = "fixture-lobby-16";

inline Bytes readFixture(const std::string& name) {
    const char* root = std::getenv("HALL_TEST_DATA");
    std::ifstream in(std::string(root ? root : "tests/data") + "/net/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline Bytes bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

} // namespace hall::net::test
