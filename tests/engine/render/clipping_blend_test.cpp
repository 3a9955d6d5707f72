// Stencil clipping and blend functions on really drawn frames: what shows inside and outside a round stencil with
// and without an alpha threshold, inverted and nested; and the pixel each blend function gives over a known one.
#include "RenderFixture.h"

#include <eng/render/ClippingNode.h>
#include <eng/scene/Scene.h>
#include <eng/sprite/Sprite.h>

#include <algorithm>

#include <ostream>

namespace eng::testing {
namespace {

constexpr Color4B kRed{255, 0, 0, 255}, kBlack{0, 0, 0, 255}, kGreen{0, 255, 0, 255};

// The disc picture is a white circle of radius 30 in a clear 64 x 64 square; drawn twice as large about
// (200, 200), its circle has radius 60 and its square reaches from 136 to 264.
constexpr int kCentre = 200;
constexpr int kInSquareOutsideCircle = 145; // (145, 145) is 78 from the centre
constexpr int kOutsideSquare = 120;

class ClippingTest : public RenderTest {
protected:
    static RefPtr<Sprite> disc() {
        auto stencil = Sprite::create("disc.png");
        stencil->setPosition(kCentre, kCentre);
        stencil->setScale(2);
        return stencil;
    }
    // A red layer over (100, 100)-(300, 300), clipped by `stencil`.
    static RefPtr<ClippingNode> clippedRed(RefPtr<Node> stencil, float threshold, bool inverted) {
        auto clip = ClippingNode::create(std::move(stencil));
        clip->setAlphaThreshold(threshold);
        clip->setInverted(inverted);
        auto red = LayerColor::create(kRed, 200, 200);
        red->setPosition(100, 100);
        clip->addChild(red);
        return clip;
    }
};

struct ClipCase {
    const char* what;
    float threshold;
    bool inverted;
    bool centre, corner, outside; // whether red shows there
};
void PrintTo(const ClipCase& c, std::ostream* out) { *out << c.what; }

class ClipCaseTest : public ClippingTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(ClipCaseTest, ShowsContentOnlyWhereTheStencilLetsIt) {
    const ClipCase& c = GetParam();
    auto clip = clippedRed(disc(), c.threshold, c.inverted);
    drawFrame(*clip);
    const auto expect = [](bool red) { return red ? kRed : kBlack; };
    EXPECT_TRUE(near(pixel(kCentre, kCentre), expect(c.centre))) << "centre";
    EXPECT_TRUE(near(pixel(kInSquareOutsideCircle, kInSquareOutsideCircle), expect(c.corner))) << "clear corner";
    EXPECT_TRUE(near(pixel(kOutsideSquare, kOutsideSquare), expect(c.outside))) << "outside the stencil";
    EXPECT_EQ(renderer().stencilDepth(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClipCaseTest,
                         ::testing::Values(
                             // Without a threshold the stencil's whole square counts, clear pixels too.
                             ClipCase{"wholeSquare", 1, false, true, true, false},
                             ClipCase{"thresholdZero", 0, false, true, false, false},
                             ClipCase{"threshold5Percent", 0.05f, false, true, false, false},
                             ClipCase{"inverted", 0.05f, true, false, true, true},
                             ClipCase{"invertedWholeSquare", 1, true, false, false, true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(ClippingTest, NestedClipsShowTheOverlapAndSiblingsAfterThemAreFree) {
    // Outer stencil: the left part of the screen up to x = 200; inner: the disc about (200, 200).
    auto outer = ClippingNode::create(LayerColor::create(kRed, 200, 450));
    outer->addChild(clippedRed(disc(), 0.05f, false));
    auto root = Node::create();
    root->addChild(outer);
    auto after = LayerColor::create(kGreen, 100, 100);
    after->setPosition(400, 0);
    root->addChild(after);
    drawFrame(*root);
    EXPECT_TRUE(near(pixel(170, 200), kRed));
    EXPECT_TRUE(near(pixel(230, 200), kBlack)); // in the disc, outside the outer clip
    EXPECT_TRUE(near(pixel(120, 120), kBlack)); // in the outer clip, outside the disc
    EXPECT_TRUE(near(pixel(450, 50), kGreen));
    EXPECT_EQ(renderer().stencilDepth(), 0);

    // Inverted inside the outer clip: the left part without the disc.
    outer->removeAllChildren();
    outer->addChild(clippedRed(disc(), 0.05f, true));
    drawFrame(*root);
    EXPECT_TRUE(near(pixel(170, 200), kBlack));
    EXPECT_TRUE(near(pixel(120, 120), kRed));
    EXPECT_TRUE(near(pixel(230, 120), kBlack)); // outside the outer clip
    EXPECT_TRUE(near(pixel(450, 50), kGreen));
}

TEST_F(ClippingTest, StencilIsNeverDrawnAndAHiddenOneClipsEverything) {
    auto clip = ClippingNode::create(disc());
    drawFrame(*clip);
    EXPECT_TRUE(near(pixel(kCentre, kCentre), kBlack)); // the stencil's white is not drawn
    auto hidden = clippedRed(disc(), 1, false);
    hidden->getStencil()->setVisible(false);
    drawFrame(*hidden);
    EXPECT_TRUE(near(pixel(kCentre, kCentre), kBlack));
}

TEST_F(ClippingTest, StencilRunsWhileTheClipIsOnStage) {
    auto scene = Scene::create();
    auto clip = ClippingNode::create(disc());
    scene->addChild(clip);
    scene->onEnter();
    EXPECT_TRUE(clip->getStencil()->isRunning());
    scene->onExit();
    EXPECT_FALSE(clip->getStencil()->isRunning());
}

// The framebuffer is cleared to `dst` and a sprite of the half-transparent red picture (premultiplied
// (128, 0, 0, 128)) is drawn over it with `blend`.
struct BlendCase {
    const char* what;
    BlendFunc blend;
    Color4B expected;
};
void PrintTo(const BlendCase& c, std::ostream* out) { *out << c.what; }

constexpr Color4F kBlendBackground{0, 100 / 255.0f, 0, 128 / 255.0f};

class BlendTest : public RenderTest, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(BlendTest, GivesTheExpectedPixel) {
    const BlendCase& c = GetParam();
    auto sprite = Sprite::create("half_red.png");
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(100, 100);
    sprite->setScale(10);
    sprite->setBlendFunc(c.blend);
    drawFrame(*sprite, kBlendBackground);
    EXPECT_TRUE(near(pixel(100, 100), c.expected));
    EXPECT_TRUE(near(pixel(10, 10), Color4B(0, 100, 0, 128))); // the background elsewhere
}

using namespace blend;

INSTANTIATE_TEST_SUITE_P(Cases, BlendTest,
                         ::testing::Values(
                             // r = 128 + 0, g = 100 * (1 - 128/255), a = 128 + 128 * (1 - 128/255)
                             BlendCase{"premultipliedOver", {kOne, kOneMinusSrcAlpha}, {128, 50, 0, 192}},
                             BlendCase{"additiveOneOne", kAddAll, {128, 100, 0, 255}},
                             // r = 128 * 128/255; alpha adds as coverage: 128 + 128
                             BlendCase{"additiveSrcAlphaOne", {kSrcAlpha, kOne}, {64, 100, 0, 255}},
                             // straight alpha: r = 128 * 128/255, g = 100 * (1 - 128/255); alpha composes as coverage
                             BlendCase{"straightAlphaOver", {kSrcAlpha, kOneMinusSrcAlpha}, {64, 50, 0, 192}},
                             // the destination counts by its own alpha: g = 100 * 128/255
                             BlendCase{"oneDstAlpha", kAddOverOpaque, {128, 50, 0, 192}},
                             BlendCase{"replace", {kOne, kZero}, {128, 0, 0, 128}}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(RenderTest, OneDstAlphaAddsOverOpaqueAndKeepsOverClear) {
    // Over an opaque background the light adds; where the background is clear it adds nothing of it.
    auto sprite = Sprite::create("half_red.png");
    sprite->setPosition(100, 100);
    sprite->setScale(10);
    sprite->setBlendFunc(blend::kAddOverOpaque);
    drawFrame(*sprite, {0, 100 / 255.0f, 0, 1});
    EXPECT_TRUE(near(pixel(100, 100), Color4B(128, 100, 0, 255)));
    drawFrame(*sprite, {0, 100 / 255.0f, 0, 0});
    EXPECT_TRUE(near(pixel(100, 100), Color4B(128, 0, 0, 128)));
}

TEST_F(RenderTest, ColourLayerBlendsByItsOpacityAndCascades) {
    auto parent = Node::create();
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(128);
    auto layer = LayerColor::create({255, 255, 255, 128}, 100, 100);
    parent->addChild(layer);
    parent->setOpacity(128); // reaches the layer: 128 * 128 / 255 = 64
    drawFrame(*parent);
    const Color4B shown = pixel(50, 50);
    EXPECT_TRUE(near(shown, Color4B(64, 64, 64, 255), 3)) << shown;
    EXPECT_TRUE(near(pixel(150, 50), kBlack));
}

} // namespace
} // namespace eng::testing
