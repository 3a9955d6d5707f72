// Reading the text form of bitmap-font descriptions: the fixture font, and descriptions broken in each way a
// damaged or foreign file can be.
#include <eng/text/BMFontConfiguration.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace eng {
namespace {

// Looks under HALL_TEST_DATA, or under tests/data relative to the working directory when that is
// unset. A file that cannot be opened gives an empty string, which the parser refuses, so the
// ASSERT on the parsed font reports it.
std::string readFixture(const std::string& name) {
    const char* root = std::getenv("HALL_TEST_DATA");
    // Binary mode keeps the bytes as stored, with no line-end translation on platforms that do it.
    std::ifstream in(std::string(root ? root : "tests/data") + "/text/" + name, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

TEST(BMFontConfiguration, ReadsMetricsPagesGlyphsAndKerning) {
    std::string error;
    const auto font = BMFontConfiguration::parse(readFixture("digits.fnt"), error);
    ASSERT_TRUE(font) << error;
    EXPECT_EQ(font->face, "Test Digits");
    EXPECT_FLOAT_EQ(font->fontSize, 10);
    EXPECT_FLOAT_EQ(font->lineHeight, 12);
    EXPECT_FLOAT_EQ(font->base, 10);
    EXPECT_EQ(font->scaleW, 32);
    ASSERT_EQ(font->pages.size(), 1u);
    EXPECT_EQ(font->pages.at(0), "digits.png");
    EXPECT_EQ(font->glyphs.size(), 6u);

    const BMFontGlyph* one = font->glyph(U'1');
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->rect, Rect(9, 0, 6, 10));
    EXPECT_EQ(one->offset, Vec2(1, 1));
    EXPECT_FLOAT_EQ(one->xAdvance, 8);
    // Glyphs are looked up by code point, so a character far outside ASCII works like a digit; one
    // the font lacks gives a null pointer.
    ASSERT_NE(font->glyph(U'万'), nullptr);
    EXPECT_EQ(font->glyph(U'9'), nullptr);

    // Kerning belongs to an ordered pair: 1 before 2 moves by -2, while 2 before 1 has no entry
    // and gives 0.
    EXPECT_FLOAT_EQ(font->kerning(U'1', U'2'), -2);
    EXPECT_FLOAT_EQ(font->kerning(U'2', U'1'), 0);
}

TEST(BMFontConfiguration, ToleratesCrLfUnknownLinesAndKeys) {
    std::string error;
    // A carriage return left on the last value of a line would turn xadvance=6 into a malformed
    // number. The quoted names hold spaces, so splitting a line at blanks alone would cut them.
    const auto font = BMFontConfiguration::parse("info face=\"A B\" size=-20\r\n"
                                                 "common lineHeight=20 base=16 future=7\r\n"
                                                 "extra stuff here\r\n"
                                                 "page id=0 file=\"a b.png\"\r\n"
                                                 "char id=65 x=0 y=0 width=5 height=5 xadvance=6\r\n",
                                                 error);
    ASSERT_TRUE(font) << error;
    EXPECT_EQ(font->face, "A B");
    EXPECT_EQ(font->pages.at(0), "a b.png");
    ASSERT_NE(font->glyph(U'A'), nullptr);
    // The char line names no page, so the glyph falls back to page 0.
    EXPECT_EQ(font->glyph(U'A')->page, 0);
}

// The name becomes the end of the test's name, so it must be unique and keep to letters, digits
// and underscores. The text is a std::string because one case contains a zero byte.
struct BrokenCase {
    const char* name;
    std::string text;
};

class BMFontBroken : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BMFontBroken, GivesNothingAndSaysWhy) {
    std::string error;
    EXPECT_FALSE(BMFontConfiguration::parse(GetParam().text, error));
    EXPECT_FALSE(error.empty());
}

// Valid lines to build on, so that a case made from both fails for its char line and not for a
// missing header.
const std::string kCommon = "common lineHeight=12 base=10\n";
const std::string kPage = "page id=0 file=\"p.png\"\n";

// 1114112 is 0x110000, one past the last Unicode code point. The number 1a must be refused as a
// whole, not read as 1, and page=3 fails because the one page declared is 0. The binary form
// passes its length, 6, to keep its final zero byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, BMFontBroken,
    ::testing::Values(
        BrokenCase{"empty", ""}, BrokenCase{"binaryForm", std::string("BMF\x03\x01\x00", 6)},
        BrokenCase{"picture", "\x89PNG\r\n\x1a\n"}, BrokenCase{"noCommon", kPage}, BrokenCase{"noPage", kCommon},
        BrokenCase{"pageWithoutFile", kCommon + "page id=0\n"},
        BrokenCase{"zeroLineHeight", "common lineHeight=0\n" + kPage},
        BrokenCase{"malformedNumber", kCommon + kPage + "char id=48 x=1a y=0 width=1 height=1 xadvance=1\n"},
        BrokenCase{"missingAdvance", kCommon + kPage + "char id=48 x=0 y=0 width=1 height=1\n"},
        BrokenCase{"negativeSize", kCommon + kPage + "char id=48 x=0 y=0 width=-1 height=1 xadvance=1\n"},
        BrokenCase{"impossibleId", kCommon + kPage + "char id=1114112 x=0 y=0 width=1 height=1 xadvance=1\n"},
        BrokenCase{"undeclaredPage", kCommon + kPage + "char id=48 x=0 y=0 width=1 height=1 xadvance=1 page=3\n"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace eng
