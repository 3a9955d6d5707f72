// Fuzzes the binary frame reader: any bytes, fed in the pieces the first byte chooses, must neither crash nor grow the
// buffer past its bound, and every payload handed out must fit its frame.
#include <cstdint>
#include <cstdlib>

#include "net/wire/BinaryFrame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hall::net;
    if (size == 0) return 0;
    std::size_t piece = 1 + data[0] % 97;
    FrameCodec codec("fuzz-game-key-of-29-characters");
    FrameReader reader(codec);
    ByteSpan rest(data + 1, size - 1);
    while (!rest.empty()) {
        std::size_t take = std::min(piece, rest.size());
        bool open = reader.feed(rest.first(take), [](ByteSpan payload) {
            if (payload.size() > kFrameBufferSize - kFrameHeaderSize) std::abort();
            (void)splitPayload(payload);
        });
        if (!open) break;
        if (reader.buffered() > kFrameBufferSize) std::abort();
        rest = rest.subspan(take);
    }
    return 0;
}
