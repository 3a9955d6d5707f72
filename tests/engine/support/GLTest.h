// The pixel-test fixture: one hidden offscreen window with its renderer for the whole test binary, handed to the
// director; drawFrame draws a node tree into the back buffer and pixel reads back what was drawn. The design area
// is the frame itself, so one design unit is one pixel and (0, 0) is the bottom-left pixel.
#pragma once

#include <eng/base/Geometry.h>
#include <eng/platform/AppRunner.h>
#include <eng/platform/SdlView.h>
#include <eng/render/Renderer.h>
#include <eng/scene/Director.h>
#include <eng/scene/Node.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

namespace eng {
inline std::ostream& operator<<(std::ostream& out, const Color4B& c) {
    return out << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
} // namespace eng

namespace eng::testing {

class GLTest : public ::testing::Test {
public:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 450;

protected:
    void SetUp() override {
        SdlView* surface = view();
        ASSERT_NE(surface, nullptr) << "no GL surface: " << viewError();
        // Another test's window may have been current since (and gone): take this one's context back.
        ASSERT_TRUE(surface->makeCurrent());
        Director& director = Director::instance();
        director.setOpenGLView(surface);
        if (!director.getRenderer() || !director.getRenderer()->isContextCurrent())
            director.setRenderer(std::make_unique<Renderer>());
        // The director's frames reach no pixel unless a check reads them: pixel() draws the scene then.
        director.setDrawsPixels(false);
    }
    void TearDown() override { Director::instance().setDrawsPixels(true); }

    Renderer& renderer() { return *Director::instance().getRenderer(); }

    // Draws `node` (positioned in design units) alone on a cleared frame and leaves the result in the back buffer.
    // With HALL_TEST_SHOTS naming a folder, every frame drawn is also kept there as a PNG named after the test,
    // to look at what the checks read.
    void drawFrame(Node& node, const Color4F& clear = {0, 0, 0, 1}) {
        renderer().beginFrame(Rect(0, 0, kWidth, kHeight), Rect(0, 0, kWidth, kHeight), clear);
        node.visit(renderer(), AffineTransform::identity(), true);
        renderer().endFrame();
        framesAtDrawFrame_ = Director::instance().getTotalFrames();
        keepShot();
    }

    // The last frame in the pixels: the director's running scene, drawn now when its frames since drew none and no
    // drawFrame came after them.
    void catchUpPixels() {
        Director& director = Director::instance();
        if (director.pixelsBehind() && director.getTotalFrames() != framesAtDrawFrame_) director.drawNow();
    }

    // The colour of the pixel whose bottom-left corner is at (x, y).
    Color4B pixel(int x, int y) {
        catchUpPixels();
        const auto rgba = renderer().readPixels(x, y, 1, 1);
        return rgba.size() == 4 ? Color4B(rgba[0], rgba[1], rgba[2], rgba[3]) : Color4B(0, 0, 0, 0);
    }

    // Channels within `tolerance` of each other (filtering and 8-bit blending round).
    static ::testing::AssertionResult near(const Color4B& actual, const Color4B& expected, int tolerance = 2) {
        const auto off = [tolerance](int a, int b) { return a - b > tolerance || b - a > tolerance; };
        if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
            off(actual.a, expected.a)) {
            return ::testing::AssertionFailure() << actual << " is not " << expected;
        }
        return ::testing::AssertionSuccess();
    }

private:
    unsigned framesAtDrawFrame_ = ~0u;

    void keepShot() {
        const char* folder = std::getenv("HALL_TEST_SHOTS");
        if (!folder || !*folder) return;
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "." + test->name();
        for (char& c : name)
            if (c == '/') c = '_';
        const auto failure = saveFrameAsPng(std::string(folder) + "/" + name + "." + std::to_string(++shots_) + ".png");
        if (failure) ADD_FAILURE() << *failure;
    }
    int shots_ = 0;

    static std::string& viewError() {
        static std::string error;
        return error;
    }
    // Opened on first use and kept for the whole binary: making GL contexts is slow.
    static SdlView* view() {
        static std::unique_ptr<SdlView> surface = [] {
            auto made = SdlView::create(SdlViewOptions::offscreenSurface("tests", kWidth, kHeight), viewError());
            if (made) made->setDesignResolutionSize(float(kWidth), float(kHeight), ResolutionPolicy::ExactFit);
            return made;
        }();
        return surface.get();
    }
};

} // namespace eng::testing
