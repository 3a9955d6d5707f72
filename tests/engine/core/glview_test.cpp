// Fitting the design resolution to frames of several shapes, and pixel-to-design conversion.
#include <eng/platform/GLView.h>

#include <gtest/gtest.h>

namespace {

using eng::ResolutionPolicy;
using eng::Size;
using eng::Vec2;

// Checks the arithmetic that fits an 800 by 450 design to frames of other shapes, using a view
// whose frame size is simply handed in and whose platform calls do nothing. Parameter tables
// supply the frame and policy with the expected result, and the single tests cover changing the
// policy or the frame on a view that is already set up.
class FakeView : public eng::GLView {
public:
    explicit FakeView(Size frame) : frame_(frame) {}
    Size getFrameSize() const override { return frame_; }
    void swapBuffers() override {}
    bool isOpenGLReady() const override { return true; }
    void setIMEKeyboardState(bool) override {}
    void end() override {}
    // The size is stored before the notification, which carries no argument: the base class can
    // learn the new size only through getFrameSize.
    void resize(Size frame) {
        frame_ = frame;
        frameSizeChanged();
    }

private:
    Size frame_;
};

struct FitCase {
    const char* what;
    Size frame;
    ResolutionPolicy policy;
    Size visible;
};

class GLViewFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(GLViewFit, VisibleAreaAndConversion) {
    const FitCase& c = GetParam();
    FakeView view(c.frame);
    view.setDesignResolutionSize(800, 450, c.policy);
    EXPECT_NEAR(view.getVisibleSize().width, c.visible.width, 1e-3) << c.what;
    EXPECT_NEAR(view.getVisibleSize().height, c.visible.height, 1e-3) << c.what;
    // The reported design size is the fitted one; the size originally asked for is kept
    // separately, as the next check shows.
    EXPECT_EQ(view.getDesignResolutionSize(), view.getVisibleSize()) << c.what;
    EXPECT_EQ(view.getRequestedDesignSize(), Size(800, 450)) << c.what;
    EXPECT_EQ(view.getVisibleOrigin(), Vec2(0, 0)) << c.what;
    EXPECT_EQ(view.getViewport(), eng::Rect(0, 0, c.frame.width, c.frame.height)) << c.what;
    // Window pixels run top-down, design units bottom-up: the frame's corners are the visible area's.
    const Vec2 topLeft = view.convertToDesign({0, 0});
    EXPECT_NEAR(topLeft.x, 0, 1e-3) << c.what;
    EXPECT_NEAR(topLeft.y, c.visible.height, 1e-3) << c.what;
    const Vec2 bottomRight = view.convertToDesign({c.frame.width, c.frame.height});
    EXPECT_NEAR(bottomRight.x, 800, 1e-3) << c.what;
    EXPECT_NEAR(bottomRight.y, 0, 1e-3) << c.what;
    // A point a quarter of the way down the frame lies three quarters up the visible area. For
    // 1024x768, pixel (512, 192) at scale 1.28 is 150 units from the top of 600, so y is 450.
    const Vec2 inside = view.convertToDesign({c.frame.width / 2, c.frame.height / 4});
    EXPECT_NEAR(inside.x, 400, 1e-3) << c.what;
    EXPECT_NEAR(inside.y, c.visible.height * 3 / 4, 1e-3) << c.what;
}

// FixedWidth scales both axes by frame width / 800 and lets the height follow: 720x960 gives 0.9,
// and 960 / 0.9 = 1066.67. ExactFit scales each axis on its own, so 800x450 stays visible whatever
// the frame's shape.
INSTANTIATE_TEST_SUITE_P(
    Cases, GLViewFit,
    ::testing::Values(FitCase{"same shape", {1600, 900}, ResolutionPolicy::FixedWidth, {800, 450}},
                      FitCase{"same shape, scale 2.4", {1920, 1080}, ResolutionPolicy::FixedWidth, {800, 450}},
                      FitCase{"taller: more height shows", {1024, 768}, ResolutionPolicy::FixedWidth, {800, 600}},
                      FitCase{"tall phone", {720, 960}, ResolutionPolicy::FixedWidth, {800, 1066.6667f}},
                      FitCase{"wide frame stretched", {2400, 1000}, ResolutionPolicy::ExactFit, {800, 450}},
                      FitCase{"taller frame stretched", {600, 600}, ResolutionPolicy::ExactFit, {800, 450}}));

TEST(GLView, ScalesAndViewportFollowThePolicy) {
    FakeView view({1200, 900});
    view.setDesignResolutionSize(800, 450, ResolutionPolicy::FixedWidth);
    EXPECT_FLOAT_EQ(view.getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(view.getScaleY(), 1.5f);
    EXPECT_EQ(view.getDesignResolutionSize(), Size(800, 600));
    view.setDesignResolutionSize(800, 450, ResolutionPolicy::ExactFit);
    // Only the vertical scale changes with the policy: 900 / 450 = 2.0, where FixedWidth used 1200
    // / 800 = 1.5 for both axes.
    EXPECT_FLOAT_EQ(view.getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(view.getScaleY(), 2.0f);
    EXPECT_EQ(view.getDesignResolutionSize(), Size(800, 450));
}

TEST(GLView, FollowsAFrameResize) {
    FakeView view({800, 450});
    view.setDesignResolutionSize(800, 450, ResolutionPolicy::FixedWidth);
    view.resize({400, 300});
    // The policy and requested size survive the resize: 400 / 800 = 0.5, and 300 / 0.5 = 600 units
    // of height.
    EXPECT_FLOAT_EQ(view.getScaleX(), 0.5f);
    EXPECT_NEAR(view.getVisibleSize().height, 600, 1e-3);
}

struct PolicyCase {
    Size frame;
    ResolutionPolicy expected;
};

class StartupPolicy : public ::testing::TestWithParam<PolicyCase> {};

// The dividing line is height / width = 450 / 800 = 0.5625, with equality going to FixedWidth. On
// a wider frame FixedWidth would cut the visible height below the design's: 2340x1080 would scale
// by 2.925 and show only about 369 of 450 units.
TEST_P(StartupPolicy, WiderThanTheDesignStretchesOtherwiseFitsTheWidth) {
    EXPECT_EQ(eng::GLView::widthOrStretch(GetParam().frame, {800, 450}), GetParam().expected);
}

// The last case is one pixel wider than the first, 720 / 1281 = 0.56206, which is enough to switch
// to stretching.
INSTANTIATE_TEST_SUITE_P(Cases, StartupPolicy,
                         ::testing::Values(PolicyCase{{1280, 720}, ResolutionPolicy::FixedWidth}, // exactly 0.5625
                                           PolicyCase{{1920, 1080}, ResolutionPolicy::FixedWidth},
                                           PolicyCase{{1024, 768}, ResolutionPolicy::FixedWidth},
                                           PolicyCase{{2340, 1080}, ResolutionPolicy::ExactFit},
                                           PolicyCase{{1281, 720}, ResolutionPolicy::ExactFit}));

} // namespace
