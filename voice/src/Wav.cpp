// WAV header writing and checked reading.
#include "Wav.h"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace VoiceKit::wav {

namespace {

// Lowest byte first, as WAV wants, whatever the machine's own order: 0x01020304 goes out as 04 03
// 02 01.
void put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void put16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}
// Builds the value from the highest byte down. The cast keeps bytes of 0x80 and above from being
// sign-extended. There is no bounds check here, so callers must know that four bytes follow at.
std::uint32_t get32(std::string_view in, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(in[at + i]);
    return v;
}
std::uint16_t get16(std::string_view in, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(in[at]) | static_cast<unsigned char>(in[at + 1]) << 8);
}

// The format and the data of PCM WAV bytes whose chunks all lie inside them, up to the data chunk.
struct Pcm {
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint32_t byteRate = 0;
    std::uint16_t bits = 0;
    std::string_view data;
};

// Walks the chunks from byte 12, takes the format on the way and returns at the data chunk. Chunks
// with other ids are skipped.
std::optional<Pcm> readPcm(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return std::nullopt;
    Pcm pcm;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint32_t size = get32(bytes, at + 4);
        const std::size_t body = at + 8;
        // Compared by subtraction because the loop condition ensures that body is not past the
        // end, so nothing can wrap however large size is.
        if (size > bytes.size() - body) return std::nullopt; // a chunk that runs past the end
        if (id == "fmt ") {
            if (size < 16 || get16(bytes, body) != 1) return std::nullopt; // PCM only
            pcm.channels = get16(bytes, body + 2);
            pcm.rate = get32(bytes, body + 4);
            pcm.byteRate = get32(bytes, body + 8);
            pcm.bits = get16(bytes, body + 14);
        } else if (id == "data") {
            // Catches a data chunk that comes before any format as well as a rate of zero, so
            // durationMs can divide by it.
            if (pcm.byteRate == 0) return std::nullopt;
            // A view into the caller's bytes, valid only while they live.
            pcm.data = bytes.substr(body, size);
            return pcm;
        }
        // Chunks start at even offsets, so an odd size is followed by a pad byte: a body at 20
        // with size 5 puts the next chunk at 26.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

} // namespace

std::string encode(std::span<const std::int16_t> samples, int sampleRate) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    // Counts what follows this field: 4 bytes for WAVE, 24 for the format chunk and 8 for the data
    // chunk's head. For 100 samples that is 36 + 200 = 236.
    put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, static_cast<std::uint32_t>(sampleRate));
    // Bytes per second, two for each mono sample; durationMs divides by this field.
    put32(out, static_cast<std::uint32_t>(sampleRate * 2));
    put16(out, 2);
    put16(out, 16);
    out += "data";
    put32(out, dataBytes);
    for (std::int16_t s : samples) put16(out, static_cast<std::uint16_t>(s));
    return out;
}

std::optional<int> durationMs(std::string_view bytes) {
    const std::optional<Pcm> pcm = readPcm(bytes);
    if (!pcm) return std::nullopt;
    // 48000 data bytes at 32000 bytes a second give 1500 ms. The product is made in 64 bits, as 32
    // would overflow from about 4.3 million bytes.
    return static_cast<int>(std::uint64_t(pcm->data.size()) * 1000 / pcm->byteRate);
}

std::optional<std::vector<std::int16_t>> samples(std::string_view bytes) {
    const std::optional<Pcm> pcm = readPcm(bytes);
    // Nothing is converted, so a clip of another rate, width or channel count is refused.
    if (!pcm || pcm->channels != 1 || pcm->bits != 16 || pcm->rate != std::uint32_t(kSampleRate)) return std::nullopt;
    // Rounding down leaves out an odd last byte, which keeps get16 inside the data.
    std::vector<std::int16_t> out(pcm->data.size() / 2);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<std::int16_t>(get16(pcm->data, 2 * i));
    return out;
}

bool writeFile(const std::string& path, std::string_view bytes) {
    // Written beside the target and renamed when complete, so a failed write does not leave a
    // partial file under path.
    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Pushes buffered bytes out before the check below, which would otherwise miss an error
        // that shows up only when they are written.
        out.flush();
        if (!out) {
            std::remove(temporary.c_str());
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

std::optional<std::string> readFile(const std::string& path, std::size_t limit) {
    // Opened at its end so that tellg gives the size, and the limit is checked before any memory
    // is set aside for the content.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size < 0 || static_cast<std::size_t>(size) > limit) return std::nullopt;
    in.seekg(0);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    // A read that comes up short counts as a failure, so the caller gets the whole file or
    // nothing.
    if (!in.read(bytes.data(), size)) return std::nullopt;
    return bytes;
}

} // namespace VoiceKit::wav
