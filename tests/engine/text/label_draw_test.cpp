// Text really drawn: system-font labels against the font's own rendering pixel for pixel, their tint, alignment and
// cut-off in the frame, the rasterising that only a change brings, and the bitmap-font and atlas labels' glyphs.
#include "engine/services/TempFolder.h"
#include "engine/support/GLTest.h"

#include <eng/base/Log.h>
#include <eng/platform/GLView.h>
#include <eng/render/Texture2D.h>
#include <eng/render/TextureCache.h>
#include <eng/text/AtlasLabel.h>
#include <eng/text/BitmapLabel.h>
#include <eng/text/FontLibrary.h>
#include <eng/text/Label.h>
#include <eng/text/SystemFont.h>
#include <eng/text/Utf8.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace eng {
namespace {

std::string fixture(const std::string& name) {
    const char* root = std::getenv("HALL_TEST_DATA");
    return std::string(root ? root : "tests/data") + "/text/" + name;
}

// The lit pixels of a frame region: their bounds and the brightest colour.
struct Ink {
    int count = 0;
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    Color4B brightest{0, 0, 0, 0};
};

class LabelDrawTest : public testing::GLTest {
protected:
    void TearDown() override {
        Director::instance().reset();
        BitmapLabel::dropFontCache();
        TextureCache::instance().removeUnused();
    }

    // Pixels of the frame whose red, green or blue passes `threshold`.
    Ink inkIn(int x, int y, int w, int h, int threshold = 64) {
        const auto rgba = renderer().readPixels(x, y, w, h);
        Ink ink;
        for (int row = 0; row < h; ++row)
            for (int col = 0; col < w; ++col) {
                const std::uint8_t* p = &rgba[(std::size_t(row) * w + col) * 4];
                const int level = std::max({p[0], p[1], p[2]});
                if (level > std::max({ink.brightest.r, ink.brightest.g, ink.brightest.b}))
                    ink.brightest = Color4B(p[0], p[1], p[2], p[3]);
                if (level < threshold) continue;
                ++ink.count;
                ink.minX = std::min(ink.minX, x + col), ink.maxX = std::max(ink.maxX, x + col);
                ink.minY = std::min(ink.minY, y + row), ink.maxY = std::max(ink.maxY, y + row);
            }
        return ink;
    }

    static RefPtr<Label> placed(RefPtr<Label> label, Vec2 bottomLeft) {
        label->setAnchorPoint({0, 0});
        label->setPosition(bottomLeft);
        return label;
    }
};

// Where a label's box starts: a whole pixel, or one that a centred anchor put between two pixels.
class LabelPlacement : public LabelDrawTest, public ::testing::WithParamInterface<float> {};

TEST_P(LabelPlacement, ChineseTextIsDrawnAsTheFontRendersIt) {
    const std::string text = "麻将胡了！Mahjong";
    auto label = placed(Label::create(text, "Arial", 32), {100 + GetParam(), 200 + GetParam()});
    drawFrame(*label);

    // The font's own rendering of the line, top row first, as a reference. A box between pixels is drawn from
    // the nearest whole pixel, crisp, rather than smeared over two.
    const auto font = SystemFont::get(FontLibrary::instance().resolve("Arial"), 32);
    const int w = int(label->getContentSize().width), h = int(label->getContentSize().height);
    ASSERT_GT(w, 200);
    TextCanvas expected(w, h);
    font->drawLine(text, 0, 0, expected);

    const int left = int(std::lround(100 + GetParam())), bottom = int(std::lround(200 + GetParam()));
    const auto rgba = renderer().readPixels(left, bottom, w, h);
    int strong = 0, wrong = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int want = expected.alphaAt(x, h - 1 - y); // the frame's rows go up
            const int got = rgba[(std::size_t(y) * w + x) * 4];
            strong += want > 200;
            wrong += std::abs(want - got) > 3;
        }
    EXPECT_GT(strong, 400) << "the reference shows the glyphs";
    EXPECT_EQ(wrong, 0) << "pixels that differ from the font's rendering";
    // Nothing drawn around the box.
    EXPECT_EQ(inkIn(left - 10, bottom - 10, w + 20, 10, 1).count, 0);
    EXPECT_EQ(inkIn(left - 10, bottom + h, w + 20, 10, 1).count, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, LabelPlacement, ::testing::Values(0.0f, 0.5f, 0.3f, -0.4f));

TEST_F(LabelDrawTest, ColourAndOpacityTintTheText) {
    auto label = placed(Label::create("红中", "Arial", 40), {50, 50});
    label->setColor({255, 0, 0});
    label->setOpacity(128);
    drawFrame(*label);
    const Ink ink = inkIn(50, 50, 90, 50);
    EXPECT_GT(ink.count, 100);
    EXPECT_TRUE(near(ink.brightest, Color4B(128, 0, 0, ink.brightest.a), 3)) << ink.brightest;

    // On a white ground the tint shows as the colour itself, not darkened by premultiplying twice.
    label->setOpacity(255);
    drawFrame(*label, {1, 1, 1, 1});
    const auto rgba = renderer().readPixels(50, 50, 90, 50);
    int pureRed = 0;
    for (std::size_t i = 0; i < rgba.size(); i += 4) pureRed += rgba[i] > 250 && rgba[i + 1] < 5 && rgba[i + 2] < 5;
    EXPECT_GT(pureRed, 50);
}

TEST_F(LabelDrawTest, AlignmentPlacesTheLinesInTheBox) {
    struct Case {
        TextHAlignment h;
        TextVAlignment v;
    };
    for (const Case c :
         {Case{TextHAlignment::Left, TextVAlignment::Top}, Case{TextHAlignment::Center, TextVAlignment::Center},
          Case{TextHAlignment::Right, TextVAlignment::Bottom}}) {
        auto label = placed(Label::create("东南西北", "Arial", 24, Size(400, 200), c.h, c.v), {200, 100});
        drawFrame(*label);
        const Ink ink = inkIn(180, 80, 440, 240);
        ASSERT_GT(ink.count, 50);
        const float textW = label->getLines().at(0).width;
        const float textH = label->getLineHeight();
        const float left = 200 + text::horizontalOffset(c.h, textW, 400);
        const float top = 300 - text::verticalOffset(c.v, textH, 200);
        SCOPED_TRACE(int(c.h));
        EXPECT_NEAR(ink.minX, left, 3);
        EXPECT_NEAR(ink.maxX, left + textW, 3);
        EXPECT_LE(ink.maxY, top);
        EXPECT_GE(ink.minY, top - textH);
        EXPECT_GT(ink.maxY, top - textH / 2) << "the ink fills its line, not some other place";
    }
}

TEST_F(LabelDrawTest, WrappedLinesPastAFixedHeightAreCutOff) {
    // Three lines of text in a box one line and a half high: the second line is cut through, the third is gone.
    auto probe = Label::create("一", "Arial", 24);
    const float line = probe->getLineHeight();
    auto label = placed(Label::create("一二三四五六七八九", "Arial", 24, Size(80, line * 1.5f)), {100, 100});
    ASSERT_EQ(label->getLineCount(), 3u);
    drawFrame(*label);
    EXPECT_GT(inkIn(100, 100, 80, int(line * 1.5f)).count, 50);
    EXPECT_EQ(inkIn(90, 60, 100, 40, 1).count, 0) << "nothing below the box";
}

TEST_F(LabelDrawTest, OnlyAChangedLabelIsRasterisedAgain) {
    auto label = placed(Label::create("庄家", "Arial", 20), {10, 10});
    EXPECT_EQ(label->getTexture(), nullptr);
    for (int i = 0; i < 3; ++i) drawFrame(*label);
    EXPECT_EQ(label->getRasterizationCount(), 1u);

    // What the vertex colour and the transform carry needs no new picture.
    label->setColor({0, 255, 0});
    label->setOpacity(90);
    label->setPosition(300, 300);
    label->setScale(2);
    label->setText("庄家");
    drawFrame(*label);
    EXPECT_EQ(label->getRasterizationCount(), 1u);

    // Several changes before a frame make one picture.
    const std::uint64_t total = Label::totalRasterizations();
    label->setText("闲家");
    label->setFontSize(30);
    label->setDimensions(Size(200, 0));
    drawFrame(*label);
    drawFrame(*label);
    EXPECT_EQ(label->getRasterizationCount(), 2u);
    EXPECT_EQ(Label::totalRasterizations(), total + 1);
    ASSERT_NE(label->getTexture(), nullptr);
    EXPECT_EQ(label->getTexture()->getPixelsWide(), 200);
}

// On a frame with two pixels to the design unit the text is made at twice the size, not magnified.
TEST_F(LabelDrawTest, TextIsRasterisedAtTheScreensPixelScale) {
    GLView* view = Director::instance().getOpenGLView();
    auto label = placed(Label::create("清一色", "Arial", 20), {10, 10});
    drawFrame(*label);
    const Size designSize = label->getContentSize();
    const int pixelsWide = label->getTexture()->getPixelsWide();

    view->setDesignResolutionSize(kWidth / 2.0f, kHeight / 2.0f, ResolutionPolicy::ExactFit);
    drawFrame(*label);
    view->setDesignResolutionSize(kWidth, kHeight, ResolutionPolicy::ExactFit);
    EXPECT_EQ(label->getRasterizationCount(), 2u);
    EXPECT_NEAR(label->getTexture()->getPixelsWide(), 2 * pixelsWide, 2);
    EXPECT_NEAR(label->getContentSize().width, designSize.width, 1) << "callers lay out in design units";
    EXPECT_NEAR(label->getContentSize().height, designSize.height, 1);
}

TEST_F(LabelDrawTest, AnEmptyOrFontlessLabelDrawsNothing) {
    FontLibrary& fonts = FontLibrary::instance();
    const std::string standard = fonts.getDefaultFile();
    fonts.setDefaultFile("no-such-default.ttc");
    std::vector<std::string> reports;
    setMissingResourceHook(
        [&](const std::string&, const std::string& name, const std::string&) { reports.push_back(name); });
    auto fontless = placed(Label::create("无字", "Arial", 30, Size(100, 40)), {10, 10});
    fonts.setDefaultFile(standard);
    setMissingResourceHook(nullptr);
    auto empty = placed(Label::create("", "Arial", 30), {200, 10});
    auto root = Node::create();
    root->addChild(fontless);
    root->addChild(empty);
    drawFrame(*root, {0, 0, 0, 1});
    EXPECT_EQ(inkIn(0, 0, 400, 100, 1).count, 0);
    EXPECT_EQ(reports, std::vector<std::string>{"no-such-default.ttc"});
    EXPECT_EQ(fontless->getTexture(), nullptr);
    EXPECT_EQ(empty->getTexture(), nullptr);
}

// The fixture font's glyphs are white blocks: "1" is 6 x 10 at pen + (1, 1) from the line's top, advancing 8, and
// the pair "12" is kerned by -2.
TEST_F(LabelDrawTest, BitmapFontGlyphsSitOnTheirPenPositions) {
    auto label = BitmapLabel::create("12", fixture("digits.fnt"));
    ASSERT_TRUE(label->hasFont());
    EXPECT_EQ(label->getContentSize(), Size(14, 12)); // 8 - 2 + 8 wide, one line of 12
    label->setAnchorPoint({0, 0});
    label->setPosition(100, 100);
    label->setColor({0, 0, 255});
    drawFrame(*label);
    const Ink ink = inkIn(90, 90, 40, 40);
    EXPECT_EQ(ink.minX, 101);
    EXPECT_EQ(ink.maxX, 100 + 6 + 1 + 6 - 1); // the second glyph starts at pen 6
    EXPECT_EQ(ink.maxY, 100 + 12 - 1 - 1);    // one row below the line's top
    EXPECT_EQ(ink.minY, 100 + 12 - 1 - 10);
    EXPECT_EQ(ink.count, 2 * 6 * 10); // two blocks of 6 x 10, side by side
    EXPECT_TRUE(near(ink.brightest, Color4B(0, 0, 255, 255)));
    EXPECT_EQ(renderer().lastFrameStats().drawCalls, 1);
}

// Bottom-left corners of the glyph quads, in node space.
std::vector<Vec2> glyphCorners(const BitmapLabel& label) {
    std::vector<Vec2> corners;
    const auto* quads = label.glyphs().quadsFor(TextureCache::instance().find(fixture("digits.png")));
    if (quads)
        for (const Quad& q : *quads) corners.push_back(q.bl.pos);
    return corners;
}

TEST_F(LabelDrawTest, BitmapFontTextWrapsAtSpacesAndIdeographsAndIsAligned) {
    // "12 0" in a width of 20: "12" is 14 wide (kerned), " 0" would pass the width, so "0" (8 wide) goes down.
    // Each glyph sits 1 right of its pen and its 10 rows hang 1 below its line's top.
    struct Case {
        TextHAlignment alignment;
        float first, second; // the lines' left edges
    };
    for (const Case& c :
         {Case{TextHAlignment::Left, 0, 0}, Case{TextHAlignment::Center, 3, 6}, Case{TextHAlignment::Right, 6, 12}}) {
        auto label = BitmapLabel::create("12 0", fixture("digits.fnt"), 20, c.alignment);
        EXPECT_EQ(label->getLineCount(), 2u);
        EXPECT_EQ(label->getContentSize(), Size(20, 24));
        EXPECT_EQ(glyphCorners(*label), (std::vector<Vec2>{{c.first + 1, 13}, {c.first + 7, 13}, {c.second + 1, 1}}))
            << int(c.alignment);
    }
    // Ideographs break anywhere; a line feed always breaks; glyphs the font lacks take no room.
    auto label = BitmapLabel::create("万万\n1x", fixture("digits.fnt"), 15);
    EXPECT_EQ(label->getLineCount(), 3u);
    EXPECT_EQ(label->getContentSize(), Size(15, 36));
    label->setWidth(0);
    EXPECT_EQ(label->getLineCount(), 2u);
    EXPECT_EQ(label->getContentSize(), Size(20, 24));
}

TEST_F(LabelDrawTest, AtlasCharactersComeFromTheirCells) {
    // Cells of 8 x 12 from '0': 0 red, 1 green, 2 blue, 3 yellow, then 4 magenta, 5 white, 6 cyan, 7 grey.
    auto label = AtlasLabel::create("5:20", fixture("atlas.png"), 8, 12, U'0');
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(24, 12)) << "':' is past the atlas and takes no room";
    label->setAnchorPoint({0, 0});
    label->setPosition(40, 40);
    drawFrame(*label);
    EXPECT_TRUE(near(pixel(44, 46), Color4B(255, 255, 255, 255)));
    EXPECT_TRUE(near(pixel(52, 46), Color4B(0, 0, 255, 255)));
    EXPECT_TRUE(near(pixel(60, 46), Color4B(255, 0, 0, 255)));
    EXPECT_TRUE(near(pixel(68, 46), Color4B(0, 0, 0, 255)));

    label->setText("67");
    drawFrame(*label);
    EXPECT_TRUE(near(pixel(44, 46), Color4B(0, 255, 255, 255)));
    EXPECT_TRUE(near(pixel(52, 46), Color4B(128, 128, 128, 255), 3));
}

// A light laid over a text adds its colour to what lies under it instead of covering it.
TEST_F(LabelDrawTest, AnAtlasLabelWithAnAdditiveBlendAddsItsColour) {
    auto root = Node::create();
    auto under = AtlasLabel::create("2", fixture("atlas.png"), 8, 12, U'0'); // blue
    auto over = AtlasLabel::create("0", fixture("atlas.png"), 8, 12, U'0');  // red
    for (AtlasLabel* label : {under.get(), over.get()}) {
        label->setAnchorPoint({0, 0});
        label->setPosition(40, 40);
        root->addChild(label);
    }
    drawFrame(*root);
    EXPECT_TRUE(near(pixel(44, 46), Color4B(255, 0, 0, 255))) << "unblended, the upper text covers";
    over->setBlendFunc(blend::kAddAll);
    drawFrame(*root);
    EXPECT_TRUE(near(pixel(44, 46), Color4B(255, 0, 255, 255)));
}

// Every broken font is named in one report, however many labels ask for it, and leaves its labels empty.
TEST_F(LabelDrawTest, BrokenFontsAreReportedOnceAndLeaveTheLabelEmpty) {
    testing::TempFolder folder;
    const std::string page = fixture("digits.png");
    folder.write("garbage.fnt", std::string("\x89PNG\r\n\x1a\n\0\0binary", 16));
    folder.write("lost-page.fnt", "common lineHeight=12 base=10 pages=1\npage id=0 file=\"gone.png\"\n");
    folder.write("broken-page.fnt", "common lineHeight=12 base=10 pages=1\npage id=0 file=\"broken.png\"\n");
    folder.write("broken.png", "not a picture at all");
    folder.write("broken.ttf", std::string(4096, 'x'));

    std::vector<std::string> reports;
    setMissingResourceHook([&](const std::string& kind, const std::string& name, const std::string&) {
        reports.push_back(kind + " " + name.substr(name.rfind('/') + 1));
    });
    auto root = Node::create();
    for (const char* name : {"absent.fnt", "garbage.fnt", "lost-page.fnt", "broken-page.fnt"}) {
        for (int twice = 0; twice < 2; ++twice) {
            auto label = BitmapLabel::create("120", folder / name);
            EXPECT_FALSE(label->hasFont()) << name;
            EXPECT_EQ(label->getContentSize(), Size()) << name;
            root->addChild(label);
        }
    }
    for (int twice = 0; twice < 2; ++twice) {
        auto label = Label::create("坏字体", folder / "broken.ttf", 20);
        EXPECT_EQ(label->getLineCount(), 0u);
        root->addChild(label);
    }
    auto atlas = AtlasLabel::create("12", folder / "broken.png", 8, 12, U'0');
    EXPECT_EQ(atlas->getContentSize(), Size(0, 12));
    root->addChild(atlas);
    root->setPosition(100, 100);
    drawFrame(*root);
    setMissingResourceHook(nullptr);

    EXPECT_EQ(inkIn(0, 0, kWidth, kHeight, 1).count, 0);
    EXPECT_EQ(reports,
              (std::vector<std::string>{"bitmap font absent.fnt", "bitmap font garbage.fnt", "picture gone.png",
                                        "picture broken.png", "font broken.ttf", "picture broken.png"}));
}

} // namespace
} // namespace eng
