// Fitting the design resolution to frames of several shapes, and pixel-to-design conversion.
#include <eng/platform/GLView.h>

#include <gtest/gtest.h>

namespace {

using eng::ResolutionPolicy;
using eng::Size;
using eng::Vec2;

class FakeView : public eng::GLView {
public:
    explicit FakeView(Size frame) : frame_(frame) {}
    Size getFrameSize() const override { return frame_; }
    void swapBuffers() override {}
    bool isOpenGLReady() const override { return true; }
    void setIMEKeyboardState(bool) override {}
    void end() override {}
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
    Vec2 origin;
    Vec2 topLeftPixelInDesign;
};

class GLViewFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(GLViewFit, VisibleAreaAndConversion) {
    const FitCase& c = GetParam();
    FakeView view(c.frame);
    view.setDesignResolutionSize(800, 450, c.policy);
    EXPECT_NEAR(view.getVisibleSize().width, c.visible.width, 1e-3) << c.what;
    EXPECT_NEAR(view.getVisibleSize().height, c.visible.height, 1e-3) << c.what;
    EXPECT_NEAR(view.getVisibleOrigin().y, c.origin.y, 1e-3) << c.what;
    const Vec2 topLeft = view.convertToDesign({0, 0});
    EXPECT_NEAR(topLeft.x, c.topLeftPixelInDesign.x, 1e-3) << c.what;
    EXPECT_NEAR(topLeft.y, c.topLeftPixelInDesign.y, 1e-3) << c.what;
    // The bottom-left pixel is the visible origin; the frame's centre is the design's centre.
    const Vec2 bottomLeft = view.convertToDesign({0, c.frame.height});
    EXPECT_NEAR(bottomLeft.y, c.origin.y, 1e-3) << c.what;
    const Vec2 centre = view.convertToDesign({c.frame.width / 2, c.frame.height / 2});
    EXPECT_NEAR(centre.x, 400, 1e-3) << c.what;
    EXPECT_NEAR(centre.y, 225, 1e-3) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GLViewFit,
    ::testing::Values(
        FitCase{"same shape", {1600, 900}, ResolutionPolicy::FixedWidth, {800, 450}, {0, 0}, {0, 450}},
        FitCase{"taller: more height shows", {800, 600}, ResolutionPolicy::FixedWidth, {800, 600}, {0, -75}, {0, 525}},
        FitCase{
            "tall phone", {720, 960}, ResolutionPolicy::FixedWidth, {800, 1066.6667f}, {0, -308.3333f}, {0, 758.3333f}},
        FitCase{"wide frame stretched", {2400, 1000}, ResolutionPolicy::ExactFit, {800, 450}, {0, 0}, {0, 450}}));

TEST(GLView, ScalesAndViewportFollowThePolicy) {
    FakeView view({1200, 900});
    view.setDesignResolutionSize(800, 450, ResolutionPolicy::FixedWidth);
    EXPECT_FLOAT_EQ(view.getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(view.getScaleY(), 1.5f);
    EXPECT_EQ(view.getViewport(), eng::Rect(0, 112.5f, 1200, 675));
    view.setDesignResolutionSize(800, 450, ResolutionPolicy::ExactFit);
    EXPECT_FLOAT_EQ(view.getScaleY(), 2.0f);
    EXPECT_EQ(view.getViewport(), eng::Rect(0, 0, 1200, 900));
}

TEST(GLView, FollowsAFrameResize) {
    FakeView view({800, 450});
    view.setDesignResolutionSize(800, 450, ResolutionPolicy::FixedWidth);
    view.resize({400, 300});
    EXPECT_FLOAT_EQ(view.getScaleX(), 0.5f);
    EXPECT_NEAR(view.getVisibleSize().height, 600, 1e-3);
}

struct PolicyCase {
    Size frame;
    ResolutionPolicy expected;
};

class StartupPolicy : public ::testing::TestWithParam<PolicyCase> {};

TEST_P(StartupPolicy, WiderThanTheDesignStretchesOtherwiseFitsTheWidth) {
    EXPECT_EQ(eng::GLView::widthOrStretch(GetParam().frame, {800, 450}), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, StartupPolicy,
                         ::testing::Values(PolicyCase{{1280, 720}, ResolutionPolicy::FixedWidth}, // exactly 0.5625
                                           PolicyCase{{1920, 1080}, ResolutionPolicy::FixedWidth},
                                           PolicyCase{{1024, 768}, ResolutionPolicy::FixedWidth},
                                           PolicyCase{{2340, 1080}, ResolutionPolicy::ExactFit},
                                           PolicyCase{{1281, 720}, ResolutionPolicy::ExactFit}));

} // namespace
