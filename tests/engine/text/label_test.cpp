// System-font labels without drawing: font lookup and fallback, and the size and lines that callers lay out from,
// measured with the real Chinese font.
#include "engine/core/CoreFixture.h"

#include <eng/base/Log.h>
#include <eng/text/FontLibrary.h>
#include <eng/text/Label.h>
#include <eng/text/SystemFont.h>
#include <eng/text/Utf8.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

namespace eng {
namespace {

class MissingResources {
public:
    MissingResources() {
        setMissingResourceHook([this](const std::string& kind, const std::string& name, const std::string&) {
            reports.push_back(kind + ":" + name);
        });
    }
    ~MissingResources() { setMissingResourceHook(nullptr); }
    std::vector<std::string> reports;
};

class LabelTest : public core_test::CoreTest {
protected:
    // Advance of one ideograph at the given size: Chinese glyphs are all this wide.
    float ideograph(float size) {
        return SystemFont::get(FontLibrary::instance().resolve("Arial"), int(size))->advance(U'麻');
    }
    std::vector<std::string> lineTexts(const Label& label) {
        std::vector<std::string> out;
        for (const TextLine& line : label.getLines()) out.push_back(utf8::encode(line.text));
        return out;
    }
};

TEST_F(LabelTest, FontNamesMapToTheChineseFontAndUnknownOnesFallBack) {
    MissingResources missing;
    FontLibrary& fonts = FontLibrary::instance();
    const std::string chinese = fonts.resolve("Arial");
    EXPECT_NE(chinese.find("wqy-microhei.ttc"), std::string::npos);
    EXPECT_EQ(fonts.resolve("Some Font Nobody Has"), chinese);
    EXPECT_TRUE(missing.reports.empty()) << "an unknown name is not a missing file";

    // A named file that is nowhere is reported, once, and the default stands in.
    EXPECT_EQ(fonts.resolve("fonts/not-there.ttf"), chinese);
    EXPECT_EQ(fonts.resolve("fonts/not-there.ttf"), chinese);
    EXPECT_EQ(missing.reports, std::vector<std::string>{"font:fonts/not-there.ttf"});

    // A file found by its base name in the font folders.
    EXPECT_EQ(fonts.resolve("fonts/wqy-microhei.ttc"), chinese);
}

TEST_F(LabelTest, AFontInAFolderOfItsOwnIsFoundByItsName) {
    const std::string where = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (!std::filesystem::exists(where)) GTEST_SKIP() << "no second system font to look for";
    MissingResources missing;
    EXPECT_EQ(FontLibrary::instance().resolve("fonts/DejaVuSans.ttf"), where);
    EXPECT_TRUE(missing.reports.empty());
}

TEST_F(LabelTest, WithoutAnyFontTheLabelIsEmptyAndTheLossIsReported) {
    MissingResources missing;
    FontLibrary& fonts = FontLibrary::instance();
    const std::string standard = fonts.getDefaultFile();
    fonts.setDefaultFile("no-such-default.ttc");
    auto label = Label::create("你好", "Arial", 20, Size(100, 30));
    fonts.setDefaultFile(standard);
    EXPECT_EQ(label->getContentSize(), Size(100, 30));
    EXPECT_EQ(label->getLineCount(), 0u);
    EXPECT_EQ(missing.reports, std::vector<std::string>{"font:no-such-default.ttc"});
    EXPECT_EQ(label->describe(), "你好");
}

TEST_F(LabelTest, SizeFollowsTheTextAtOnce) {
    auto label = Label::create("你好", "Arial", 20);
    const float em = ideograph(20);
    EXPECT_NEAR(em, 20, 1);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 2 * em);
    EXPECT_FLOAT_EQ(label->getContentSize().height, label->getLineHeight());
    EXPECT_GE(label->getLineHeight(), 20);

    label->setText("你好麻将\n胡");
    EXPECT_FLOAT_EQ(label->getContentSize().width, 4 * em);
    EXPECT_FLOAT_EQ(label->getContentSize().height, 2 * label->getLineHeight());
    EXPECT_EQ(label->describe(), "你好麻将\n胡");

    label->setFontSize(40);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 4 * ideograph(40));
}

TEST_F(LabelTest, WrapsChineseToTheDimensionsWidth) {
    const float em = ideograph(24);
    auto label = Label::create("恭喜发财，大吉大利！", "Arial", 24, Size(3 * em + 1, 0));
    // Closing punctuation never starts a line: it takes the ideograph before it along.
    EXPECT_EQ(lineTexts(*label), (std::vector<std::string>{"恭喜发", "财，大", "吉大", "利！"}));
    EXPECT_FLOAT_EQ(label->getContentSize().width, 3 * em + 1);
    EXPECT_FLOAT_EQ(label->getContentSize().height, 4 * label->getLineHeight());

    // A fixed height keeps the box; the lines stay laid out and are cut where they are drawn.
    label->setDimensions(Size(3 * em + 1, 50));
    EXPECT_EQ(label->getContentSize(), Size(3 * em + 1, 50));
    EXPECT_EQ(label->getLineCount(), 4u);
}

TEST_F(LabelTest, UnchangedPropertiesChangeNothing) {
    auto label = Label::create("一样", "Arial", 20);
    const Size before = label->getContentSize();
    label->setText("一样");
    label->setFontSize(20);
    label->setFontName("Arial");
    EXPECT_EQ(label->getContentSize(), before);
    EXPECT_EQ(label->getRasterizationCount(), 0u) << "nothing is rasterised before a draw";
}

// Column by column, how much ink a line has: the picture of the text whatever its height on the canvas.
std::vector<int> inkColumns(const SystemFont& font, const std::string& text) {
    TextCanvas canvas(96, 80);
    font.drawLine(text, 4, 16, canvas);
    std::vector<int> columns(std::size_t(canvas.width), 0);
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x) columns[std::size_t(x)] += canvas.alphaAt(x, y);
    return columns;
}

TEST_F(LabelTest, WhatTheChineseFontLacksIsDrawnAndMeasuredByTheSymbolFont) {
    FontLibrary& fonts = FontLibrary::instance();
    const std::shared_ptr<SystemFont> chinese = SystemFont::get(fonts.resolve("Arial"), 24);
    const std::shared_ptr<SystemFont> symbols =
        SystemFont::get(fonts.resolve("Symbola_hint.ttf"), int(std::lround(24 * SystemFont::kFallbackScale)));
    ASSERT_TRUE(chinese && symbols) << "the symbol font comes with the Debian package fonts-symbola";
    ASSERT_NE(fonts.resolve("Symbola_hint.ttf"), fonts.resolve("Arial"));
    ASSERT_FALSE(chinese->hasGlyph(U'😀'));

    for (const char* emoji : {"😀", "👍", "❤", "🀄"}) {
        SCOPED_TRACE(emoji);
        EXPECT_EQ(inkColumns(*chinese, emoji), inkColumns(*symbols, emoji)) << "not an empty box";
        EXPECT_FLOAT_EQ(chinese->measure(emoji), symbols->measure(emoji));
    }
    // In a line each piece keeps its own font's width; a label wraps and centres by that width.
    EXPECT_FLOAT_EQ(chinese->measure("雀神😀"), chinese->measure("雀神") + symbols->measure("😀"));
    auto label = Label::create("雀神😀", "Arial", 24);
    EXPECT_FLOAT_EQ(label->getContentSize().width, chinese->measure("雀神😀"));
    // A presentation selector or a joiner takes no room and draws nothing.
    EXPECT_FLOAT_EQ(chinese->measure("❤\uFE0F"), chinese->measure("❤"));
    EXPECT_EQ(inkColumns(*chinese, "👍\u200D"), inkColumns(*symbols, "👍"));
}

TEST_F(LabelTest, AMissingSymbolFontIsReportedOnce) {
    MissingResources missing;
    FontLibrary& fonts = FontLibrary::instance();
    const std::vector<std::string> standard = fonts.getFallbackFiles();
    fonts.setFallbackFiles({"no-such-symbols.ttf"});
    EXPECT_TRUE(fonts.fallbackPaths().empty());
    EXPECT_TRUE(fonts.fallbackPaths().empty());
    fonts.setFallbackFiles(standard);
    EXPECT_EQ(missing.reports, std::vector<std::string>{"font:no-such-symbols.ttf"});
    EXPECT_FALSE(fonts.fallbackPaths().empty());
}

} // namespace
} // namespace eng
