// Fuzzes the lobby stream reader: any bytes, in the pieces the first byte chooses, must neither crash nor grow the
// buffer past its bound; each text handed out is checked as a lobby message.
#include <cstdint>
#include <cstdlib>

#include "net/wire/LobbyFrame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hall::net;
    if (size == 0) return 0;
    std::size_t piece = 1 + data[0] % 251;
    LobbyReader reader(*AesCipher::fromText("fuzz-lobby-key16"));
    ByteSpan rest(data + 1, size - 1);
    while (!rest.empty()) {
        std::size_t take = std::min(piece, rest.size());
        reader.feed(rest.first(take), [](std::string_view text) { (void)readLobbyMessage(text); });
        if (reader.buffered() > kLobbyBufferSize) std::abort();
        rest = rest.subspan(take);
    }
    return 0;
}
