// The text form of a bitmap-font description (.fnt): the common metrics, the page pictures, one entry per glyph
// and the kerning pairs. Parsed once per file and shared by every label in that font.
#pragma once

#include <eng/base/Geometry.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace eng {

struct BMFontGlyph {
    Rect rect;          // in the page picture, pixels from its top-left corner
    Vec2 offset;        // from the pen position to the rect's top-left corner, y down
    float xAdvance = 0; // pen movement after the glyph
    int page = 0;
};

class BMFontConfiguration {
public:
    // A file that is not a text .fnt, or that lacks the common line, a page, or well-formed numbers, gives
    // nothing and `error` says why in one sentence. Unknown lines and keys are skipped.
    static std::optional<BMFontConfiguration> parse(std::string_view text, std::string& error);

    const BMFontGlyph* glyph(char32_t c) const;
    float kerning(char32_t left, char32_t right) const;

    std::string face;
    float fontSize = 0;
    float lineHeight = 0; // distance between the tops of two lines
    float base = 0;       // from a line's top to its baseline
    int scaleW = 0, scaleH = 0;
    std::map<int, std::string> pages; // page id -> picture file, relative to the .fnt
    std::unordered_map<char32_t, BMFontGlyph> glyphs;
    std::unordered_map<std::uint64_t, float> kernings; // kerningKey(left, right) -> amount

    static std::uint64_t kerningKey(char32_t left, char32_t right) { return std::uint64_t(left) << 32 | right; }
};

} // namespace eng
