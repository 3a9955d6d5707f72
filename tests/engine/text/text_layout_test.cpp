// Line breaking of mixed Chinese and Latin text, and the alignment offsets that place lines in a box.
#include <eng/text/TextLayout.h>
#include <eng/text/Utf8.h>

#include <gtest/gtest.h>

namespace eng {
namespace {

// Latin one unit wide, everything else two; "AV" kerns by half a unit.
class FixedMetrics : public GlyphMetrics {
public:
    // The test is on the code point, so full-width punctuation such as '，' and '「' takes two
    // units, like an ideograph, while the ASCII space and '!' take one.
    float advance(char32_t c) const override { return c < 0x80 ? 1 : 2; }
    float kerning(char32_t left, char32_t right) const override { return left == U'A' && right == U'V' ? -0.5f : 0; }
};

// Lines come back as UTF-8 so that a case can state them as plain literals; a width of 0 leaves
// only line feeds to break the text.
std::vector<std::string> wrap(const std::string& text, float width) {
    std::vector<std::string> lines;
    for (const TextLine& line : text::layoutLines(utf8::decode(text), width, FixedMetrics()))
        lines.push_back(utf8::encode(line.text));
    return lines;
}

using Lines = std::vector<std::string>;

// `name` becomes the suffix of the generated test's name, so it must be unique among the cases and
// hold only letters, digits or underscores.
struct WrapCase {
    const char* name;
    std::string text;
    float width;
    Lines expected;
};

class TextWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(TextWrap, BreaksWhereChineseAndLatinRulesAllow) {
    EXPECT_EQ(wrap(GetParam().text, GetParam().width), GetParam().expected);
}

// In "你好，世界" at width 4, "你好" fills the line, but '，' may not start the next, so "好" goes down
// with it: 2, 4 and 4 units. In "你好「世界」" at 6, '「' would fit but may not end a line. A glyph wider
// than the limit still gets a line of its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextWrap,
    ::testing::Values(WrapCase{"noWidthOnlyFeeds", "ab\r\ncd\n", 0, Lines{"ab", "cd", ""}},
                      WrapCase{"fitsExactly", "你好", 4, Lines{"你好"}},
                      WrapCase{"betweenIdeographs", "你好世界", 4, Lines{"你好", "世界"}},
                      WrapCase{"afterLatinWords", "hello big world", 9, Lines{"hello big", "world"}},
                      WrapCase{"longWordBreaksInside", "abcdefgh", 3, Lines{"abc", "def", "gh"}},
                      WrapCase{"closingPunctuationKeepsItsWord", "你好，世界", 4, Lines{"你", "好，", "世界"}},
                      WrapCase{"asciiClosingPunctuation", "ab cd!", 5, Lines{"ab", "cd!"}},
                      WrapCase{"openingPunctuationGoesDown", "你好「世界」", 6, Lines{"你好", "「世", "界」"}},
                      WrapCase{"spacesNeverOverflow", "ab     cd", 2, Lines{"ab", "cd"}},
                      WrapCase{"narrowerThanOneGlyph", "你好", 1, Lines{"你", "好"}},
                      WrapCase{"latinNextToChinese", "胡了mahjong", 6, Lines{"胡了", "mahjon", "g"}},
                      WrapCase{"feedInsideWrapped", "你好世\n界", 4, Lines{"你好", "世", "界"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextLayout, LineWidthsCountAdvancesAndKerning) {
    // The closing feed opens a second, empty line, which is why two lines are expected.
    const auto lines = text::layoutLines(U"AV 你\n", 0, FixedMetrics());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FLOAT_EQ(lines[0].width, 1 + 1 - 0.5f + 1 + 2);
    EXPECT_FLOAT_EQ(lines[1].width, 0);
    // The spaces a line wraps after do not count towards its width.
    const auto wrapped = text::layoutLines(U"ab   cd", 3, FixedMetrics());
    // "ab" and one space would fill the width of 3, yet the line measures 2.
    ASSERT_EQ(wrapped.size(), 2u);
    EXPECT_FLOAT_EQ(wrapped[0].width, 2);
}

TEST(TextLayout, AlignmentOffsetsInABox) {
    struct Case {
        TextHAlignment h;
        TextVAlignment v;
        float x, y;
    };
    // The offsets share out the free room, 100 - 40 = 60 across and 50 - 30 = 20 down from the
    // top: none, half or all of it.
    for (const Case& c : {Case{TextHAlignment::Left, TextVAlignment::Top, 0, 0},
                          Case{TextHAlignment::Center, TextVAlignment::Center, 30, 10},
                          Case{TextHAlignment::Right, TextVAlignment::Bottom, 60, 20}}) {
        EXPECT_FLOAT_EQ(text::horizontalOffset(c.h, 40, 100), c.x);
        EXPECT_FLOAT_EQ(text::verticalOffset(c.v, 30, 50), c.y);
    }
}

} // namespace
} // namespace eng
