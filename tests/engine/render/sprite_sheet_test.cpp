// Sprites from pictures and sheet frames, drawn and read back: turned and trimmed frames land where the upright
// picture would, flips mirror, broken resources give one line and no sprite, and like sprites share a draw call.
#include "RenderFixture.h"
#include "engine/services/LogCapture.h"

#include <eng/render/Image.h>
#include <eng/render/Texture2D.h>
#include <eng/scene/Scene.h>
#include <eng/sprite/Sprite.h>

#include <ostream>

namespace eng::testing {
namespace {

// Draws sprites made from picture files and sheet frames and checks pixels, log lines, the frame
// cache's contents or the draw calls of the last frame. placed puts a sprite's bottom-left corner
// at a known spot, and expectQuadrants reads one pixel inside each coloured quarter from there. A
// sheet must be in the shared frame cache before its frames can be asked for by name; the fixture
// empties that cache after each test.
constexpr Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kYellow{255, 255, 0, 255};
constexpr Color4B kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255};

class SpriteSheetTest : public RenderTest {
protected:
    // A sprite scaled `scale` times with its bottom-left corner at (x, y).
    static RefPtr<Sprite> placed(RefPtr<Sprite> sprite, float x, float y, float scale) {
        // A sprite that could not be made comes back as null, so the calling test can assert on
        // it.
        if (!sprite) return nullptr;
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(x, y);
        sprite->setScale(scale);
        return sprite;
    }

    // The four quadrant colours of a 16 x 8 quadrant picture drawn 4 times larger from (x, y): red top-left,
    // green top-right, blue bottom-left, yellow bottom-right.
    void expectQuadrants(float x, float y, bool mirrored = false) {
        // At 4 times its size the 16 x 8 picture covers 64 x 32 and each quarter 32 x 16, so these
        // are the quarters' centres. Mirroring swaps left and right only.
        const int left = int(x) + 16, right = int(x) + 48, bottom = int(y) + 8, top = int(y) + 24;
        EXPECT_TRUE(near(pixel(left, top), mirrored ? kGreen : kRed));
        EXPECT_TRUE(near(pixel(right, top), mirrored ? kRed : kGreen));
        EXPECT_TRUE(near(pixel(left, bottom), mirrored ? kYellow : kBlue));
        EXPECT_TRUE(near(pixel(right, bottom), mirrored ? kBlue : kYellow));
    }
};

TEST_F(SpriteSheetTest, SheetFramesDrawAsTheirUprightPictures) {
    auto& frames = SpriteFrameCache::instance();
    for (const char* sheet : {"sheet.plist", "sheet_format3.plist"}) {
        SCOPED_TRACE(sheet);
        // Both sheets use the same frame names, so frames left from the first could stand in for
        // ones the second fails to give.
        frames.removeAll();
        ASSERT_TRUE(frames.addSpriteFramesWithFile(sheet));
        ASSERT_NE(frames.getSpriteFrameByName("turned.png"), nullptr);
        // Makes sure the frame really is stored turned; otherwise the turned sprite would test
        // nothing more than the upright one.
        EXPECT_TRUE(frames.getSpriteFrameByName("turned.png")->isRotated());

        auto root = Node::create();
        root->addChild(placed(Sprite::createWithSpriteFrameName("upright.png"), 100, 100, 4));
        root->addChild(placed(Sprite::createWithSpriteFrameName("turned.png"), 300, 100, 4));
        auto trimmed = placed(Sprite::createWithSpriteFrameName("trimmed.png"), 500, 100, 4);
        ASSERT_NE(trimmed, nullptr);
        EXPECT_EQ(trimmed->getContentSize(), Size(16, 16)); // the untrimmed size
        root->addChild(trimmed);
        drawFrame(*root);

        expectQuadrants(100, 100);
        expectQuadrants(300, 100);
        // The trimmed frame's white square was the top-right quarter of its 16 x 16 picture.
        EXPECT_TRUE(near(pixel(500 + 48, 100 + 48), kWhite));
        // On screen the picture is 64 pixels square and its white part covers 32 to 63 both ways.
        // Black in these two other quarters means the frame was not stretched over the full size.
        EXPECT_TRUE(near(pixel(500 + 16, 100 + 48), kBlack));
        EXPECT_TRUE(near(pixel(500 + 48, 100 + 16), kBlack));
    }
    // The cache now holds only the second sheet's frames, so the alias is one of its names.
    EXPECT_NE(frames.getSpriteFrameByName("upright_alias.png"), nullptr);
}

TEST_F(SpriteSheetTest, FlipsMirrorTheTurnedFrameToo) {
    ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("sheet.plist"));
    auto root = Node::create();
    for (auto [name, x] : {std::pair{"upright.png", 100.0f}, std::pair{"turned.png", 300.0f}}) {
        auto sprite = placed(Sprite::createWithSpriteFrameName(name), x, 100, 4);
        // The turned frame lies in the texture with its axes swapped, so the flip has to follow
        // the sprite's own axes; along the texture's axes it would exchange top and bottom
        // instead.
        sprite->setFlippedX(true);
        root->addChild(sprite);
        auto upsideDown = placed(Sprite::createWithSpriteFrameName(name), x, 200, 4);
        upsideDown->setFlippedY(true);
        root->addChild(upsideDown);
    }
    drawFrame(*root);
    expectQuadrants(100, 100, true);
    expectQuadrants(300, 100, true);
    for (int x : {100, 300}) {
        EXPECT_TRUE(near(pixel(x + 16, 200 + 24), kBlue)); // upside down: blue on top
        EXPECT_TRUE(near(pixel(x + 48, 200 + 8), kGreen));
    }
}

TEST_F(SpriteSheetTest, PictureFileDrawsWithColourAndOpacity) {
    auto sprite = placed(Sprite::create("quadrants.png"), 100, 100, 4);
    ASSERT_NE(sprite, nullptr);
    // Half opacity over opaque black gives 255 * 128 / 255 = 128 for red, while the frame's alpha
    // stays 128 + 127 = 255.
    sprite->setOpacity(128);
    drawFrame(*sprite);
    EXPECT_TRUE(near(pixel(100 + 16, 100 + 48), Color4B(128, 0, 0, 255)));
    sprite->setOpacity(255);
    sprite->setColor({0, 255, 255});
    drawFrame(*sprite);
    EXPECT_TRUE(near(pixel(100 + 48, 100 + 16), Color4B(0, 255, 0, 255))); // yellow through cyan
}

TEST_F(SpriteSheetTest, PartOfAPictureShowsThatPart) {
    // The right half of the top row of quadrants.png: green.
    auto part = placed(Sprite::create("quadrants.png", Rect(8, 0, 8, 8)), 100, 100, 4);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->getContentSize(), Size(8, 8));
    drawFrame(*part);
    EXPECT_TRUE(near(pixel(100 + 16, 100 + 16), kGreen));
    // The part is 32 pixels wide on screen, so x = 40 lies just beyond it and must not show the
    // rest of the picture.
    EXPECT_TRUE(near(pixel(100 + 40, 100 + 16), kBlack));
}

TEST_F(SpriteSheetTest, GrayShaderShowsLuminanceWithTheSameAlpha) {
    auto sprite = placed(Sprite::create("quadrants.png"), 100, 100, 4);
    ASSERT_NE(sprite, nullptr);
    sprite->setShader(Shader::Gray);
    drawFrame(*sprite);
    EXPECT_TRUE(near(pixel(100 + 16, 100 + 48), Color4B(76, 76, 76, 255)));    // red: 0.299
    EXPECT_TRUE(near(pixel(100 + 48, 100 + 16), Color4B(226, 226, 226, 255))); // yellow: 0.299 + 0.587
}

// name is what gets loaded and file is what the log must name. They differ where the sheet's
// picture is at fault rather than the sheet.
struct BrokenResource {
    const char* name;
    const char* file; // what the one log line must name
    bool sheet;       // a sheet, or a picture
};
void PrintTo(const BrokenResource& c, std::ostream* out) { *out << c.name; }

class BrokenResourceTest : public SpriteSheetTest, public ::testing::WithParamInterface<BrokenResource> {};

TEST_P(BrokenResourceTest, GivesOneLineNamingTheFileAndNothingElse) {
    const BrokenResource& c = GetParam();
    LogCapture log;
    if (c.sheet) {
        EXPECT_FALSE(SpriteFrameCache::instance().addSpriteFramesWithFile(c.name));
        // A sheet that fails must leave none of its frames behind and must not count as loaded, or
        // a later try could be taken for done.
        EXPECT_EQ(SpriteFrameCache::instance().frameCount(), 0u);
        EXPECT_FALSE(SpriteFrameCache::instance().isSheetLoaded(c.name));
    } else {
        EXPECT_EQ(Sprite::create(c.name), nullptr);
    }
    ASSERT_EQ(log.lines().size(), 1u) << ::testing::PrintToString(log.lines());
    EXPECT_EQ(log.count(c.file), 1u) << log.lines()[0];
}

// Two rows give a good file in the wrong role: a picture loaded as a sheet, and a sheet loaded as
// a picture.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenResourceTest,
                         ::testing::Values(BrokenResource{"missing.plist", "missing.plist", true},
                                           BrokenResource{"truncated.plist", "truncated.plist", true},
                                           BrokenResource{"bad_sheet.plist", "bad_sheet.plist", true},
                                           BrokenResource{"corrupt_picture_sheet.plist", "corrupt.png", true},
                                           BrokenResource{"quadrants.png", "quadrants.png", true},
                                           BrokenResource{"missing.png", "missing.png", false},
                                           BrokenResource{"corrupt.png", "corrupt.png", false},
                                           BrokenResource{"sheet.plist", "sheet.plist", false}),
                         [](const auto& info) {
                             // GoogleTest wants only letters, digits and underscores in these
                             // names, so dots are replaced: sheet.plist tried as a picture becomes
                             // picture_sheet_plist.
                             std::string name = std::string(info.param.sheet ? "sheet_" : "picture_") + info.param.name;
                             for (char& c : name)
                                 if (c == '.') c = '_';
                             return name;
                         });

TEST_F(SpriteSheetTest, BrokenPictureBytesAreRefusedWithAReasonAndNothingOnStderr) {
    const std::string png = FileUtils::instance().getDataFromFile("quadrants.png").value_or("");
    // value_or turns a failed read into empty bytes; without this check the cut-short case could
    // be refused just for being empty.
    ASSERT_GT(png.size(), 100u);
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"corrupt chunks", FileUtils::instance().getDataFromFile("corrupt.png").value_or("")},
        {"cut short", png.substr(0, png.size() / 2)},
        {"bad jpeg", std::string("\xff\xd8\xff\xe0") + std::string(40, '\x11')},
        {"no picture", "plain text"},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        std::string error;
        ::testing::internal::CaptureStderr();
        const auto image = Image::decode(bytes, error);
        // Ends the capture begun just before the decode. GoogleTest allows one stderr capture at a
        // time, so each round has to end its own.
        const std::string printed = ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(image.has_value());
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(printed, "");
    }
    std::string error;
    const auto image = Image::decode(png, error);
    ASSERT_TRUE(image.has_value()) << error;
    EXPECT_EQ(image->width(), 16);
    EXPECT_TRUE(image->isPremultiplied());
}

TEST_F(SpriteSheetTest, MissingFrameNameGivesOneLineAndNoSprite) {
    ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("sheet.plist"));
    LogCapture log;
    EXPECT_EQ(Sprite::createWithSpriteFrameName("nowhere.png"), nullptr);
    EXPECT_EQ(log.count("nowhere.png"), 1u);
}

TEST_F(SpriteSheetTest, RemovingASheetDropsItsFramesOnly) {
    auto& frames = SpriteFrameCache::instance();
    ASSERT_TRUE(frames.addSpriteFramesWithFile("sheet.plist"));
    // A frame added by hand belongs to no sheet: it is not among the three names counted below,
    // and it survives the removal.
    frames.addSpriteFrame(SpriteFrame::create(TextureCache::instance().get("disc.png"), Rect(0, 0, 64, 64)),
                          "disc_frame");
    EXPECT_EQ(frames.frameNamesOfSheet("sheet.plist").size(), 3u);
    frames.removeSpriteFramesFromFile("sheet.plist");
    EXPECT_EQ(frames.getSpriteFrameByName("upright.png"), nullptr);
    EXPECT_NE(frames.getSpriteFrameByName("disc_frame"), nullptr);
    EXPECT_FALSE(frames.isSheetLoaded("sheet.plist"));
    EXPECT_TRUE(frames.addSpriteFramesWithFile("sheet.plist")); // and it loads again
}

// Two screens share a sheet and go in either order: it stays while either holds it, a direct removal does not take
// it from under a hold, and the last give-back removes it.
TEST_F(SpriteSheetTest, AHeldSheetStaysUntilItsLastHoldIsGivenBack) {
    auto& frames = SpriteFrameCache::instance();
    ASSERT_TRUE(frames.holdSheet("sheet.plist"));
    EXPECT_TRUE(frames.holdSheet("sheet.plist"));
    // Two holds less one leaves one, so neither this release nor the direct removal below may drop
    // the frames. The release after that gives back the last hold.
    frames.releaseSheet("sheet.plist");
    EXPECT_NE(frames.getSpriteFrameByName("upright.png"), nullptr);
    frames.removeSpriteFramesFromFile("sheet.plist");
    EXPECT_NE(frames.getSpriteFrameByName("upright.png"), nullptr);
    frames.releaseSheet("sheet.plist");
    EXPECT_FALSE(frames.isSheetLoaded("sheet.plist"));
    frames.releaseSheet("sheet.plist"); // one give-back too many changes nothing
    // After the surplus release a new hold must load the sheet again, not merely make up for a
    // count below zero.
    EXPECT_TRUE(frames.holdSheet("sheet.plist"));
}

// A sheet loaded outside the holds stays its loader's: a hold on it is not counted, and neither that nor a hold
// from before the cache was emptied removes it.
TEST_F(SpriteSheetTest, ASheetLoadedDirectlyStaysItsLoaders) {
    auto& frames = SpriteFrameCache::instance();
    ASSERT_TRUE(frames.holdSheet("sheet.plist"));
    // Emptying the cache also ends the hold taken above, so the load that follows counts as a
    // direct one.
    frames.removeAll();
    ASSERT_TRUE(frames.addSpriteFramesWithFile("sheet.plist"));
    // The result is false although the sheet is there, because the hold is not counted; the
    // release below then has nothing to give back.
    EXPECT_FALSE(frames.holdSheet("sheet.plist"));
    frames.releaseSheet("sheet.plist");
    EXPECT_TRUE(frames.isSheetLoaded("sheet.plist"));
    // With no hold standing against it, the direct removal takes effect here.
    frames.removeSpriteFramesFromFile("sheet.plist");
    EXPECT_FALSE(frames.isSheetLoaded("sheet.plist"));
}

// How many draw calls a row of sprites takes, as a function of what they share.
struct BatchCase {
    const char* what;
    std::vector<const char*> pictures; // frame names; "disc.png" is a separate picture file
    bool alternateBlend;
    int drawCalls;
};
void PrintTo(const BatchCase& c, std::ostream* out) { *out << c.what; }

class BatchTest : public SpriteSheetTest, public ::testing::WithParamInterface<BatchCase> {};

TEST_P(BatchTest, SpritesSharingTextureBlendAndShaderTakeOneDrawCall) {
    ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("sheet.plist"));
    const BatchCase& c = GetParam();
    auto root = Node::create();
    for (int i = 0; i < 300; ++i) {
        const std::string name = c.pictures[std::size_t(i) % c.pictures.size()];
        auto sprite = name == "disc.png" ? Sprite::create(name) : Sprite::createWithSpriteFrameName(name);
        ASSERT_NE(sprite, nullptr);
        // With 40 sprites to a row, the 300 fill seven rows and half of an eighth.
        const int row = i / 40;
        sprite->setPosition(float(i % 40) * 20, float(row) * 20);
        if (c.alternateBlend && i % 2) sprite->setBlendFunc(BlendFunc::additive());
        root->addChild(sprite);
    }
    drawFrame(*root);
    EXPECT_EQ(renderer().lastFrameStats().drawCalls, c.drawCalls);
    EXPECT_EQ(renderer().lastFrameStats().quads, 300);
}

// Sprites are drawn in child order, and a call ends where the texture or blend changes. The three
// sheet frames share one texture, so 300 sprites take one call; where picture or blend alternates,
// no sprite matches the one before it and each needs its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, BatchTest,
    ::testing::Values(BatchCase{"oneSheet", {"upright.png", "turned.png", "trimmed.png"}, false, 1},
                      BatchCase{"twoTexturesInTurn", {"upright.png", "disc.png"}, false, 300},
                      BatchCase{"blendInTurn", {"upright.png"}, true, 300}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(SpriteSheetTest, BatchPastSixteenBitIndicesSplitsAndDrawsEverything) {
    // 20,000 one-pixel quads in one call: more than one batch's 65,536 vertices hold.
    std::vector<Quad> quads;
    // Four vertices a quad make 80,000 in all. One batch's 65,536 hold 16,384 quads, so the other
    // 3,616 need a second call. The quads fill 200 columns and 100 rows.
    for (int i = 0; i < 20000; ++i) {
        const int row = i / 200;
        const float x = float(i % 200), y = float(row);
        Quad q;
        q.bl.pos = {x, y};
        q.br.pos = {x + 1, y};
        q.tl.pos = {x, y + 1};
        q.tr.pos = {x + 1, y + 1};
        quads.push_back(q);
    }
    // Viewport and drawn area are the same rectangle, so one unit is one pixel and each quad
    // covers exactly one.
    renderer().beginFrame(Rect(0, 0, kWidth, kHeight), Rect(0, 0, kWidth, kHeight), {0, 0, 0, 1});
    renderer().drawQuads(nullptr, BlendFunc::premultiplied(), quads.data(), quads.size());
    renderer().endFrame();
    EXPECT_EQ(renderer().lastFrameStats().quads, 20000);
    EXPECT_EQ(renderer().lastFrameStats().drawCalls, 2);
    EXPECT_TRUE(near(pixel(0, 0), kWhite));
    // Quad 19,999 has column 199 and row 99 and falls in the second call, so white here shows that
    // the split lost nothing at the end.
    EXPECT_TRUE(near(pixel(199, 99), kWhite)); // the last quad
    EXPECT_TRUE(near(pixel(200, 0), kBlack));
}

} // namespace
} // namespace eng::testing
