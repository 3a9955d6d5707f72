// UTF-8 decoding and encoding, strict about malformed input (see Utf8.h).
#include <eng/text/Utf8.h>

namespace eng::utf8 {
namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes the sequence at text[pos]; returns the code point and sets `size` to the bytes it used
// (1 for a malformed lead byte, so that decoding resumes at the next byte).
char32_t decodeAt(std::string_view text, std::size_t pos, std::size_t& size) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    size = 1;
    if (lead < 0x80) return lead;
    std::size_t need = 0;
    char32_t value = 0, minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        need = 1, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        need = 2, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        need = 3, value = lead & 0x07, minimum = 0x10000;
    } else {
        return kReplacement;
    }
    if (pos + need >= text.size()) return kReplacement; // cut short by the end of the text
    for (std::size_t i = 1; i <= need; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        if (!isContinuation(byte)) return kReplacement;
        value = (value << 6) | (byte & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return kReplacement;
    size = need + 1;
    return value;
}

} // namespace

std::u32string decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t pos = 0, size = 0; pos < text.size(); pos += size) out.push_back(decodeAt(text, pos, size));
    return out;
}

void append(std::string& out, char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
    if (c < 0x80) {
        out.push_back(char(c));
    } else if (c < 0x800) {
        out.push_back(char(0xC0 | (c >> 6)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(char(0xE0 | (c >> 12)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (c >> 18)));
        out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    }
}

std::string encode(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t c : codePoints) append(out, c);
    return out;
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0, size = 0; pos < text.size(); pos += size, ++count) decodeAt(text, pos, size);
    return count;
}

std::string prefix(std::string_view text, std::size_t count) {
    std::size_t pos = 0, size = 0;
    for (std::size_t n = 0; n < count && pos < text.size(); ++n, pos += size) decodeAt(text, pos, size);
    return std::string(text.substr(0, pos));
}

void popBack(std::string& text) {
    if (text.empty()) return;
    // Walk from the front so that a malformed tail loses exactly the one character decode() shows for it.
    std::size_t pos = 0, size = 0, last = 0;
    for (; pos < text.size(); pos += size) {
        last = pos;
        decodeAt(text, pos, size);
    }
    text.erase(last);
}

} // namespace eng::utf8
