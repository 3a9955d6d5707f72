// Line breaking and alignment shared by the system-font and bitmap-font labels: splits a text at explicit line
// feeds and wraps it to a width with the rules of mixed Chinese and Latin text.
#pragma once

#include <eng/base/Geometry.h>

#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

// The widths a layout needs, in the unit of the width it wraps to (pixels for system fonts, design units for
// bitmap fonts).
class GlyphMetrics {
public:
    virtual ~GlyphMetrics() = default;
    virtual float advance(char32_t c) const = 0;
    virtual float kerning(char32_t /*left*/, char32_t /*right*/) const { return 0; }
    // The width of a whole line as it is drawn; advances and kerning unless the font shapes lines itself.
    virtual float width(std::u32string_view line) const;
};

struct TextLine {
    std::u32string text; // without the line feed and without the spaces it wrapped after
    float width = 0;     // GlyphMetrics::width of `text`
    bool operator==(const TextLine&) const = default;
};

// Lines placed in a box. The box is `width` x `height`: the given dimensions, or where one is 0, the widest line and
// the height of all lines. Origins are each line's left edge and top, from the box's top-left corner, y down.
struct TextBlock {
    std::vector<TextLine> lines;
    std::vector<Vec2> origins;
    float width = 0, height = 0;
    float lineHeight = 0;
};

namespace text {

// Breaks at every "\n" (a "\r" before it is dropped); with maxWidth > 0 also wraps:
// - a line may break between any two CJK characters, and after the spaces that end a Latin word;
// - a Latin word longer than the line breaks inside it;
// - no line starts with closing punctuation (，。！？）」 and their ASCII kin) nor ends with opening punctuation;
//   when that forbids the break, the characters around it move to the next line together;
// - spaces where a line wraps are dropped, and spaces never push a line past the width.
// Every line holds at least one character, so a width narrower than one glyph still makes progress.
std::vector<TextLine> layoutLines(std::u32string_view text, float maxWidth, const GlyphMetrics& metrics);

// Wraps `text` to boxWidth (0: only at line feeds) and places the lines in the box; an empty text is one empty line.
// Lines that do not fit a fixed box height stay in the block: the label cuts them off where it draws.
TextBlock layoutBlock(std::u32string_view text, const GlyphMetrics& metrics, float lineHeight, Size box,
                      TextHAlignment horizontal, TextVAlignment vertical);

// Advances and kerning of a line.
float lineWidth(std::u32string_view line, const GlyphMetrics& metrics);

bool isCjk(char32_t c);
bool isSpace(char32_t c);
bool isClosingPunctuation(char32_t c);
bool isOpeningPunctuation(char32_t c);
// Whether a wrapped line may end between text[i - 1] and text[i].
bool canBreakBefore(std::u32string_view text, std::size_t i);

// Offset of a line (or of the whole text block) inside a box: from the left, and from the top.
float horizontalOffset(TextHAlignment alignment, float lineWidth, float boxWidth);
float verticalOffset(TextVAlignment alignment, float textHeight, float boxHeight);

} // namespace text
} // namespace eng
