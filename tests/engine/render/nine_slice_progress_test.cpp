// Nine-slice pictures and progress timers on really drawn frames: corners keep their pixels while edges stretch,
// and a timer shows the part of its picture that its percentage, type and midpoint say.
#include "RenderFixture.h"
#include "engine/services/LogCapture.h"

#include <eng/render/Texture2D.h>
#include <eng/sprite/ProgressTimer.h>
#include <eng/sprite/Scale9Sprite.h>
#include <eng/sprite/Sprite.h>

#include <ostream>

namespace eng::testing {
namespace {

// Draws panels and timers into the offscreen frame and compares single pixels read back with the
// colours expected there. The helpers nine and timer load the picture and put its bottom-left
// corner at a known spot, so probes are offsets from it, with y growing upwards. Settings have to
// be made before drawFrame, and pixel reads what the last drawFrame left. Sheet frames come from a
// shared cache that a test must fill first.
constexpr Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kYellow{255, 255, 0, 255};
constexpr Color4B kMagenta{255, 0, 255, 255}, kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};

// nine.png is 30 x 30: 10-pixel corners red (top-left), green (top-right), blue, yellow; magenta edges; white
// middle. Its cap insets are (10, 10, 10, 10).
RefPtr<Scale9Sprite> nine(float x, float y, Size size) {
    // The rectangle is the part that stretches, as x, y, width and height: columns and rows 10 to
    // 19 of 30, which leaves caps of 10 pixels on each side.
    auto panel = Scale9Sprite::create("nine.png", Rect(10, 10, 10, 10));
    if (!panel) return nullptr;
    panel->setAnchorPoint({0, 0});
    panel->setPosition(x, y);
    panel->setPreferredSize(size);
    return panel;
}

using NineSliceTest = RenderTest;

TEST_F(NineSliceTest, CornersKeepTheirSizeAndEdgesStretch) {
    for (Size size : {Size(200, 100), Size(60, 300)}) {
        SCOPED_TRACE(size.width);
        auto panel = nine(100, 100, size);
        ASSERT_NE(panel, nullptr);
        drawFrame(*panel);
        // right and top are the first pixels past the panel. At 200 x 100 they are 300 and 200, so
        // the right corners cover columns 290 to 299.
        const int left = 100, bottom = 100, right = 100 + int(size.width), top = 100 + int(size.height);
        // Each corner is 10 pixels, whatever the size: its innermost pixel is still the corner's colour ...
        EXPECT_TRUE(near(pixel(left + 9, top - 10), kRed));
        EXPECT_TRUE(near(pixel(right - 10, top - 10), kGreen));
        EXPECT_TRUE(near(pixel(left + 9, bottom + 9), kBlue));
        EXPECT_TRUE(near(pixel(right - 10, bottom + 9), kYellow));
        // ... and a few pixels further in there is edge, where a stretched picture would still show corner.
        EXPECT_TRUE(near(pixel(left + 4, top - 25), kMagenta));
        // A picture stretched as a whole to 200 x 100 would have corners of about 67 x 33 pixels,
        // and this probe would hit red. At 60 x 300 they would be 20 x 100, which the probes 25
        // pixels up or down catch.
        EXPECT_TRUE(near(pixel(left + 25, top - 4), kMagenta));
        EXPECT_TRUE(near(pixel(right - 4, bottom + 25), kMagenta));
        EXPECT_TRUE(near(pixel(left + int(size.width) / 2, bottom + 4), kMagenta));
        EXPECT_TRUE(near(pixel(left + int(size.width) / 2, bottom + int(size.height) / 2), kWhite));
        // The stretched middle does not smear its neighbours' colours into itself.
        EXPECT_TRUE(near(pixel(left + 11, bottom + int(size.height) / 2), kWhite));
        EXPECT_TRUE(near(pixel(left + int(size.width) / 2, top - 12), kWhite));
        EXPECT_TRUE(near(pixel(right + 2, top + 2), kBlack));
    }
}

// The caps are uneven here, 10 pixels left and above but 19 right and below, so the single middle
// pixel is drawn 171 x 71 pixels large, starting at x = 110.
TEST_F(NineSliceTest, AOnePixelMiddleStretchesItsOwnColourOnly) {
    // The middle is the picture's column 10 and row 10: white inside, magenta along the edges.
    auto panel = Scale9Sprite::create("nine.png", Rect(10, 10, 1, 1));
    ASSERT_NE(panel, nullptr);
    panel->setAnchorPoint({0, 0});
    panel->setPosition(100, 100);
    panel->setPreferredSize(Size(200, 100));
    drawFrame(*panel);
    // These columns lie left of the stretched pixel's centre near x = 195, the side on which
    // linear filtering would mix in the magenta of column 9.
    for (int x : {112, 150, 175}) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(near(pixel(x, 150), kWhite)) << "the left corner's edge bled into the middle";
        EXPECT_TRUE(near(pixel(x, 195), kMagenta));
    }
}

// Two 10-pixel corners need 20 pixels and get 10, so each shrinks to 5: one covers 100 to 104, the
// next 105 to 109, with nothing between.
TEST_F(NineSliceTest, TooSmallSquashesTheCornersAndDropsTheMiddle) {
    auto panel = nine(100, 100, Size(10, 10));
    drawFrame(*panel);
    EXPECT_TRUE(near(pixel(102, 107), kRed));
    EXPECT_TRUE(near(pixel(107, 107), kGreen));
    EXPECT_TRUE(near(pixel(102, 102), kBlue));
    EXPECT_TRUE(near(pixel(107, 102), kYellow));
}

TEST_F(NineSliceTest, EmptyInsetsCutInThirdsAndInsetsPastThePictureAreHeldToIt) {
    // Without insets, 30 / 3 gives the same 10-pixel caps. The panel stays at the origin, so its
    // top-left corner covers x 0 to 9 and y 90 to 99.
    auto thirds = Scale9Sprite::create("nine.png");
    ASSERT_NE(thirds, nullptr);
    EXPECT_EQ(thirds->getOriginalSize(), Size(30, 30));
    thirds->setAnchorPoint({0, 0});
    thirds->setPreferredSize(Size(100, 100));
    drawFrame(*thirds);
    EXPECT_TRUE(near(pixel(5, 95), kRed));
    EXPECT_TRUE(near(pixel(50, 50), kWhite));

    auto wild = nine(100, 100, Size(80, 80));
    // This rectangle starts 5 rows above the 30 x 30 picture and would end at column 125 and row
    // 95. It is set after the preferred size, so the slices must follow a later change.
    wild->setCapInsets(Rect(25, -5, 100, 100));
    drawFrame(*wild); // draws, without reading outside the picture
    EXPECT_TRUE(near(pixel(101, 178), kRed));
}

TEST_F(NineSliceTest, TurnedSheetFrameSlicesLikeTheUprightPicture) {
    ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("sheet.plist"));
    // The insets are in pixels of the upright 16 x 8 picture, not of its turned place in the
    // sheet: caps of 4 at the sides, 2 above and below. The colours meet halfway through the
    // stretched part, so at 64 x 32 they still meet at x = 32 and y = 16.
    auto panel = Scale9Sprite::createWithSpriteFrameName("turned.png", Rect(4, 2, 8, 4));
    ASSERT_NE(panel, nullptr);
    panel->setAnchorPoint({0, 0});
    panel->setPosition(100, 100);
    panel->setPreferredSize(Size(64, 32));
    drawFrame(*panel);
    EXPECT_TRUE(near(pixel(100 + 16, 100 + 24), kRed));
    EXPECT_TRUE(near(pixel(100 + 48, 100 + 24), kGreen));
    EXPECT_TRUE(near(pixel(100 + 16, 100 + 8), kBlue));
    EXPECT_TRUE(near(pixel(100 + 48, 100 + 8), kYellow));
}

TEST_F(NineSliceTest, MissingPictureOrFrameGivesOneLineAndNoPanel) {
    // The capture has to exist before the two calls. Two lines in all, one for each name, mean
    // that neither failure is reported twice.
    LogCapture log;
    EXPECT_EQ(Scale9Sprite::create("no_panel.png", Rect(1, 1, 1, 1)), nullptr);
    EXPECT_EQ(Scale9Sprite::createWithSpriteFrameName("no_frame.png"), nullptr);
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.count("no_panel.png"), 1u);
    EXPECT_EQ(log.count("no_frame.png"), 1u);
}

// quadrants.png drawn 10 times larger (160 x 160) from (100, 100): red top-left, green top-right, blue
// bottom-left, yellow bottom-right; the centre is (180, 180).
RefPtr<ProgressTimer> timer(ProgressTimer::Type type, float percentage) {
    auto progress = ProgressTimer::create(Sprite::create("quadrants.png"));
    if (!progress) return nullptr;
    progress->getSprite()->getTexture()->setAntiAlias(false); // crisp quadrant borders for the probes
    progress->setType(type);
    progress->setAnchorPoint({0, 0});
    progress->setPosition(100, 100);
    progress->setScale(10);
    progress->setPercentage(percentage);
    return progress;
}

struct Probe {
    int x, y;       // offset from the picture's bottom-left corner, in pixels
    Color4B colour; // black where nothing is shown
};

// For a bar, the midpoint is where it grows from and the rate is the axis it grows along: {1, 0}
// changes the width only, {0, 1} the height only. For a radial timer the midpoint is the centre of
// the sweep, and the rate is left empty. Midpoints are fractions of the picture from its
// bottom-left corner.
struct ProgressCase {
    const char* what;
    ProgressTimer::Type type;
    float percentage;
    Vec2 midpoint;
    Vec2 rate;
    bool reverse;
    std::vector<Probe> probes;
};
// GoogleTest finds this function by the argument's type and prints the case's name in place of raw
// bytes.
void PrintTo(const ProgressCase& c, std::ostream* out) { *out << c.what; }

class ProgressTest : public RenderTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(ProgressTest, ShowsThePartItsPercentageCovers) {
    const ProgressCase& c = GetParam();
    auto progress = timer(c.type, c.percentage);
    ASSERT_NE(progress, nullptr);
    // The helper has already set the percentage, so these three settings must also take effect
    // when changed after it.
    progress->setMidpoint(c.midpoint);
    progress->setBarChangeRate(c.rate);
    progress->setReverseDirection(c.reverse);
    drawFrame(*progress);
    for (const Probe& p : c.probes)
        EXPECT_TRUE(near(pixel(100 + p.x, 100 + p.y), p.colour)) << "at (" << p.x << ", " << p.y << ")";
}

using Type = ProgressTimer::Type;
const Vec2 kCentre{0.5f, 0.5f};

// The probes sit close to the borders computed for 160 x 160 pixels. Radial: 25 % is 90°, so (82,
// 150) is just past the start and (150, 78) just past the end; at 60 %, (70, 10) lies at about
// 188° and shows, while (10, 70) at about 262° does not. Bars: 30 % is 48 pixels, between the
// probes at 40 and 52; 50 % about the middle covers 40 to 120; 40 % upwards is 64, between 60 and
// 70.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressTest,
    ::testing::Values(
        ProgressCase{"radialNothing", Type::Radial, 0, kCentre, {}, false, {{40, 120, kBlack}, {120, 120, kBlack}}},
        // A quarter: twelve to three o'clock.
        ProgressCase{"radialQuarter",
                     Type::Radial,
                     25,
                     kCentre,
                     {},
                     false,
                     {{120, 120, kGreen}, {82, 150, kGreen}, {40, 120, kBlack}, {120, 40, kBlack}, {150, 78, kBlack}}},
        // 60 %: on to 216°, a little past six o'clock.
        ProgressCase{"radialSixtyPercent",
                     Type::Radial,
                     60,
                     kCentre,
                     {},
                     false,
                     {{120, 120, kGreen}, {120, 40, kYellow}, {70, 10, kBlue}, {10, 70, kBlack}, {40, 120, kBlack}}},
        ProgressCase{"radialReversedQuarter",
                     Type::Radial,
                     25,
                     kCentre,
                     {},
                     true,
                     {{40, 120, kRed}, {120, 120, kBlack}, {40, 40, kBlack}}},
        ProgressCase{"radialFull",
                     Type::Radial,
                     100,
                     kCentre,
                     {},
                     false,
                     {{40, 120, kRed}, {120, 120, kGreen}, {40, 40, kBlue}, {120, 40, kYellow}, {78, 150, kRed}}},
        // A download bar: grows from the left edge, always full height.
        ProgressCase{"barFromTheLeft",
                     Type::Bar,
                     30,
                     {0, 0},
                     {1, 0},
                     false,
                     {{10, 150, kRed}, {40, 10, kBlue}, {52, 80, kBlack}, {120, 120, kBlack}}},
        // A light bar: grows outwards from its middle.
        ProgressCase{"barFromTheMiddle",
                     Type::Bar,
                     50,
                     kCentre,
                     {1, 0},
                     false,
                     {{10, 120, kBlack}, {50, 120, kRed}, {110, 40, kYellow}, {150, 40, kBlack}}},
        ProgressCase{"barUpwards",
                     Type::Bar,
                     40,
                     {0, 0},
                     {0, 1},
                     false,
                     {{10, 10, kBlue}, {150, 60, kYellow}, {10, 70, kBlack}}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(RenderTest, ProgressTimerTakesItsColourAndHoldsThePercentageInRange) {
    auto progress = timer(ProgressTimer::Type::Bar, 150);
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->getPercentage(), 100);
    progress->setPercentage(-3);
    EXPECT_EQ(progress->getPercentage(), 0);
    progress->setPercentage(100);
    // Colours multiply: yellow (255, 255, 0) times (0, 250, 0) / 255 gives (0, 250, 0).
    progress->setColor({0, 250, 0}); // the turn ring's green over the yellow quadrant
    drawFrame(*progress);
    EXPECT_TRUE(near(pixel(100 + 120, 100 + 40), Color4B(0, 250, 0, 255)));
    EXPECT_EQ(progress->describe(), "quadrants.png");
}

TEST_F(RenderTest, ProgressBarOfATurnedSheetFrameShowsTheUprightPicture) {
    ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("sheet.plist"));
    auto progress = ProgressTimer::create(Sprite::createWithSpriteFrameName("turned.png"));
    ASSERT_NE(progress, nullptr);
    progress->setType(ProgressTimer::Type::Bar);
    progress->setMidpoint({0, 0});
    progress->setBarChangeRate({1, 0});
    // Half of the upright width is 32 of 64 pixels, so x = 16 shows and x = 48 does not.
    progress->setPercentage(50);
    progress->setAnchorPoint({0, 0});
    progress->setPosition(100, 100);
    progress->setScale(4); // 64 x 32
    drawFrame(*progress);
    EXPECT_TRUE(near(pixel(100 + 16, 100 + 24), kRed));
    EXPECT_TRUE(near(pixel(100 + 16, 100 + 8), kBlue));
    EXPECT_TRUE(near(pixel(100 + 48, 100 + 24), kBlack));
}

TEST_F(RenderTest, ProgressActionsMoveThePercentage) {
    auto progress = timer(ProgressTimer::Type::Radial, 20);
    ASSERT_NE(progress, nullptr);
    // The start value comes from the timer, so half of the one second gives 20 + 80 * 0.5 = 60.
    auto to = ProgressTo::create(1, 100);
    to->startWithTarget(progress.get());
    to->step(0); // the first step shows the start
    EXPECT_FLOAT_EQ(progress->getPercentage(), 20);
    to->step(0.5f);
    EXPECT_FLOAT_EQ(progress->getPercentage(), 60);
    to->step(0.5f);
    EXPECT_FLOAT_EQ(progress->getPercentage(), 100);
    EXPECT_TRUE(to->isDone());

    // Reversed, it runs from 100 to 0 over the same 2 seconds; 0.5 seconds is a quarter of the
    // way, hence 75.
    auto back = ProgressFromTo::create(2, 0, 100)->reverse();
    back->startWithTarget(progress.get());
    back->step(0);
    back->step(0.5f);
    EXPECT_FLOAT_EQ(progress->getPercentage(), 75);
}

} // namespace
} // namespace eng::testing
