// Greedy line breaking over break opportunities, with the punctuation rules of Chinese typesetting.
#include <eng/text/TextLayout.h>

#include <algorithm>
#include <iterator>

namespace eng {

// Breaks decoded text into lines that fit a width and places them in a box. layoutBlock calls
// layoutLines, which splits at line feeds and hands each paragraph to wrapParagraph; that
// alternates between finding where a line ends and emitting it without its trailing spaces. The
// resulting widths then give the block size and the origin of each line. All measures come from
// the GlyphMetrics passed in, so widths, line height and box must share one unit. Nothing is kept
// between calls.
float GlyphMetrics::width(std::u32string_view line) const { return text::lineWidth(line, *this); }

namespace text {
namespace {

// A little slack so that a line exactly as wide as the box is not wrapped by rounding.
constexpr float kWidthSlack = 0.001f;

// Characters that should not begin a line: no break is offered before them.
constexpr char32_t kClosing[] = {
    U',',  U'.',  U';',  U':',  U'!',  U'?',  U')',  U']',  U'}',  U'%',  U'，', U'。', U'、',
    U'；', U'：', U'！', U'？', U'）', U'」', U'』', U'】', U'》', U'〉', U'〕', U'〗', U'〙',
    U'〛', U'］', U'｝', U'’',  U'”',  U'…',  U'‥',  U'・', U'ー', U'～', U'％', U'．', U'〞',
};
// Characters that should not end a line: no break is offered after them.
constexpr char32_t kOpening[] = {
    U'(',  U'[',  U'{',  U'（', U'「', U'『', U'【', U'《', U'〈',
    U'〔', U'〖', U'〘', U'〚', U'［', U'｛', U'‘',  U'“',  U'〝',
};

template <std::size_t N>
bool contains(const char32_t (&set)[N], char32_t c) {
    return std::find(std::begin(set), std::end(set), c) != std::end(set);
}

// The index before which a line that overflows at `overflow` is cut when no break opportunity was seen.
std::size_t forcedCut(std::u32string_view text, std::size_t start, std::size_t overflow) {
    // Steps back while the cut would begin a line with closing punctuation or end one with opening
    // punctuation. "abc)" overflowing at index 3 is cut at 2, giving "ab" and "c)". It stops at
    // start + 1 even if the rule is then broken, because an empty line would keep wrapParagraph
    // looping forever.
    std::size_t cut = overflow;
    while (cut > start + 1 && (isClosingPunctuation(text[cut]) || isOpeningPunctuation(text[cut - 1]))) --cut;
    return cut;
}

void emitLine(std::u32string_view text, const GlyphMetrics& metrics, std::vector<TextLine>& out) {
    std::size_t end = text.size();
    while (end > 0 && isSpace(text[end - 1])) --end;
    // Measured after trimming, so that trailing spaces do not shift centred or right-aligned
    // lines. Leading spaces stay.
    const std::u32string_view kept = text.substr(0, end);
    out.push_back({std::u32string(kept), metrics.width(kept)});
}

// The end of the first line of `text` that fits `maxWidth`.
std::size_t fitLine(std::u32string_view text, float maxWidth, const GlyphMetrics& metrics) {
    float pen = 0;
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Noted before the overflow test, so a break directly before the overflowing character
        // counts. With glyphs 10 wide and a limit of 25, three ideographs overflow at index 2 and
        // break there.
        if (i > 0 && canBreakBefore(text, i)) lastBreak = i;
        const float next = pen + (i > 0 ? metrics.kerning(text[i - 1], text[i]) : 0) + metrics.advance(text[i]);
        // Spaces may hang over the edge, as emitLine drops them. The first character is accepted
        // however wide it is, so the result is at least 1 for non-empty text.
        if (i > 0 && !isSpace(text[i]) && next > maxWidth + kWidthSlack)
            return lastBreak > 0 ? lastBreak : forcedCut(text, 0, i);
        pen = next;
    }
    return text.size();
}

void wrapParagraph(std::u32string_view paragraph, float maxWidth, const GlyphMetrics& metrics,
                   std::vector<TextLine>& out) {
    // A width of zero or less means no wrapping. An empty paragraph still yields a line, which
    // keeps blank lines in the text visible as height.
    if (paragraph.empty() || maxWidth <= 0) {
        emitLine(paragraph, metrics, out);
        return;
    }
    while (!paragraph.empty()) {
        const std::size_t end = fitLine(paragraph, maxWidth, metrics);
        emitLine(paragraph.substr(0, end), metrics, out);
        paragraph.remove_prefix(end);
    }
}

} // namespace

TextBlock layoutBlock(std::u32string_view text, const GlyphMetrics& metrics, float lineHeight, Size box,
                      TextHAlignment horizontal, TextVAlignment vertical) {
    TextBlock block;
    block.lineHeight = lineHeight;
    block.lines = layoutLines(text, box.width, metrics);
    float widest = 0;
    for (const TextLine& line : block.lines) widest = std::max(widest, line.width);
    const float textHeight = lineHeight * float(block.lines.size());
    // A box side of zero or less shrinks to the text: the widest line, or the line height times
    // the number of lines.
    block.width = box.width > 0 ? box.width : widest;
    block.height = box.height > 0 ? box.height : textHeight;
    // Negative when the text is taller than a fixed box: 60 in 40 gives -10 centred and -20 at the
    // bottom, so lines can start above the box.
    const float top = verticalOffset(vertical, textHeight, block.height);
    for (std::size_t i = 0; i < block.lines.size(); ++i)
        block.origins.emplace_back(horizontalOffset(horizontal, block.lines[i].width, block.width),
                                   top + lineHeight * float(i));
    return block;
}

bool isCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FDF)       // radicals
           || (c >= 0x3000 && c <= 0x33FF)    // CJK punctuation, kana, bopomofo, enclosed and compatibility forms
           || (c >= 0x3400 && c <= 0x4DBF)    // extension A
           || (c >= 0x4E00 && c <= 0x9FFF)    // unified ideographs
           || (c >= 0xAC00 && c <= 0xD7AF)    // hangul syllables
           || (c >= 0xF900 && c <= 0xFAFF)    // compatibility ideographs
           || (c >= 0xFE30 && c <= 0xFE4F)    // compatibility forms
           || (c >= 0xFF00 && c <= 0xFFEF)    // full-width forms
           || (c >= 0x20000 && c <= 0x3FFFF); // supplementary ideographs
}

// The ideographic space 0x3000 also lies within isCjk, so canBreakBefore has to test for spaces
// first.
bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }
bool isClosingPunctuation(char32_t c) { return contains(kClosing, c); }
bool isOpeningPunctuation(char32_t c) { return contains(kOpening, c); }

bool canBreakBefore(std::u32string_view text, std::size_t i) {
    if (i == 0 || i >= text.size()) return false;
    const char32_t before = text[i - 1], after = text[i];
    // Punctuation outranks spaces: in "a )" there is no break even after the space.
    if (isClosingPunctuation(after) || isOpeningPunctuation(before)) return false;
    // A run of spaces breaks only after its last one, which leaves the whole run at the end of the
    // line where emitLine trims it.
    if (isSpace(before)) return !isSpace(after);
    if (isSpace(after)) return false;
    // One CJK neighbour is enough, so Latin text beside an ideograph may be split off, while a
    // Latin word has no break inside it.
    return isCjk(before) || isCjk(after);
}

float lineWidth(std::u32string_view line, const GlyphMetrics& metrics) {
    float width = 0;
    // Kerning belongs to a pair, so the first character has none; fitLine adds up its pen in the
    // same way.
    for (std::size_t i = 0; i < line.size(); ++i)
        width += (i > 0 ? metrics.kerning(line[i - 1], line[i]) : 0) + metrics.advance(line[i]);
    return width;
}

std::vector<TextLine> layoutLines(std::u32string_view text, float maxWidth, const GlyphMetrics& metrics) {
    std::vector<TextLine> lines;
    while (true) {
        const std::size_t feed = text.find(U'\n');
        std::u32string_view paragraph = text.substr(0, feed);
        // Accepts CR LF line ends as well.
        if (!paragraph.empty() && paragraph.back() == U'\r') paragraph.remove_suffix(1);
        wrapParagraph(paragraph, maxWidth, metrics, lines);
        // Tested after the paragraph is emitted, so there is always at least one line: empty text
        // gives one empty line, and "a\n" gives "a" and an empty line.
        if (feed == std::u32string_view::npos) break;
        text.remove_prefix(feed + 1);
    }
    return lines;
}

float horizontalOffset(TextHAlignment alignment, float lineWidth, float boxWidth) {
    switch (alignment) {
    case TextHAlignment::Left:
        return 0;
    case TextHAlignment::Center:
        // Negative for a line wider than the box, such as a single glyph that does not fit; it
        // then sticks out equally on both sides.
        return (boxWidth - lineWidth) / 2;
    case TextHAlignment::Right:
        return boxWidth - lineWidth;
    }
    return 0;
}

float verticalOffset(TextVAlignment alignment, float textHeight, float boxHeight) {
    switch (alignment) {
    case TextVAlignment::Top:
        return 0;
    case TextVAlignment::Center:
        return (boxHeight - textHeight) / 2;
    case TextVAlignment::Bottom:
        return boxHeight - textHeight;
    }
    return 0;
}

} // namespace text
} // namespace eng
