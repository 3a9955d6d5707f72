// The SDL view as a drawing surface: a resizable window follows a new size with its frame, its design fit and
// what is drawn, and gives the test fixture's context back afterwards.
#include "engine/support/GLTest.h"

#include <eng/scene/Scene.h>

namespace eng::testing {
namespace {

class SdlViewTest : public GLTest {};

TEST_F(SdlViewTest, ResizedWindowIsDrawnWholeInDesignUnits) {
    std::string error;
    SdlViewOptions options = SdlViewOptions::offscreenSurface("resizable", 400, 225);
    options.resizable = true;
    auto view = SdlView::create(options, error);
    ASSERT_NE(view, nullptr) << error;
    view->setDesignResolutionSize(800, 450, ResolutionPolicy::ExactFit);
    EXPECT_EQ(view->getFrameSize(), Size(400, 225));

    view->setWindowSize(600, 300);
    EXPECT_EQ(view->getFrameSize(), Size(600, 300));
    EXPECT_EQ(view->getViewport(), Rect(0, 0, 600, 300));
    // The frame's top-right pixel corner is the design area's top-right corner.
    const Vec2 corner = view->convertToDesign({600, 0});
    EXPECT_FLOAT_EQ(corner.x, 800);
    EXPECT_FLOAT_EQ(corner.y, 450);

    {
        Renderer renderer; // in the new window's context
        auto quarter = LayerColor::create({255, 0, 0, 255}, 400, 225);
        renderer.beginFrame(view->getViewport(), Rect(0, 0, 800, 450), {0, 0, 0, 1});
        quarter->visit(renderer, AffineTransform::identity(), true);
        renderer.endFrame();
        const auto at = [&](int x, int y) {
            const auto rgba = renderer.readPixels(x, y, 1, 1);
            return rgba.size() == 4 ? Color4B(rgba[0], rgba[1], rgba[2], rgba[3]) : Color4B(0, 0, 0, 0);
        };
        // The bottom-left quarter of 600 x 300. (The offscreen driver keeps its first buffer, 400 x 225, so
        // only pixels inside that can be read back; a real window's buffer follows the window.)
        EXPECT_TRUE(near(at(298, 148), Color4B(255, 0, 0, 255)));
        EXPECT_TRUE(near(at(302, 152), Color4B(0, 0, 0, 255)));
    }
    view.reset();
    ASSERT_TRUE(static_cast<SdlView*>(Director::instance().getOpenGLView())->makeCurrent());
    EXPECT_TRUE(renderer().isContextCurrent());
}

} // namespace
} // namespace eng::testing
