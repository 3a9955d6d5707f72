// The scroll view through real touch dispatch and a stepped clock: drags, taps that do not scroll, the glide after a
// flick and its slowing down, pulling past an edge and springing back, animated moves, and clipping on screen.
#include "../core/CoreFixture.h"
#include "../support/GLTest.h"

#include <eng/input/EventDispatcher.h>
#include <eng/scene/Scene.h>
#include <eng/ui/ScrollView.h>

#include <vector>

namespace {

using eng::ScrollView;
using eng::Size;
using eng::Vec2;

// A finger, touch id 1, and a clock stepped by hand drive the view; its speed comes from how far
// the finger moves per stepped frame, so the order of moves and steps decides whether a drag ends
// in a glide. The offset is where the container lies relative to the view: for 200 units of view
// onto 1000 of content it runs from -800, the top, to 0, the bottom. The drawing test at the end
// leaves touches out and reads pixels instead.
constexpr float kFrame = 1.0f / 60;

struct Recorder : eng::ScrollViewDelegate {
    std::vector<float> offsets;
    void scrollViewDidScroll(ScrollView& view) override { offsets.push_back(view.getContentOffset().y); }
};

class ScrollViewTest : public core_test::CoreTest {
protected:
    // A 200 x 200 vertical view at (100, 100) onto a 200 x 1000 container, showing the container's top.
    void SetUp() override {
        CoreTest::SetUp();
        scene_ = runScene();
        auto view = ScrollView::create(Size(200, 200));
        view->setDirection(ScrollView::Direction::Vertical);
        view->setPosition(100, 100);
        view->setContainerSize({200, 1000});
        view->setContentOffset({0, -800});
        // The delegate is set after the starting offset, so placing the content is not recorded as
        // a scroll.
        view->setDelegate(&recorder_);
        scene_->addChild(view);
        view_ = view.get();
    }
    eng::EventDispatcher& events() { return director().getEventDispatcher(); }
    float offset() const { return view_->getContentOffset().y; }
    // A finger dragged from `from` by `by` in `steps` moves a frame apart, then lifted at once.
    void drag(Vec2 from, Vec2 by, int steps) {
        events().touchesBegan(1, from);
        for (int i = 1; i <= steps; ++i) {
            // The frame passes before the move, so each move has a frame of its own and the speed
            // is the distance of one step.
            director().mainLoop(kFrame);
            events().touchesMoved(1, from + by * (float(i) / float(steps)));
        }
        // No frame passes between the last move and the lift, so the view still has its full speed
        // when it is let go.
        events().touchesEnded(1, from + by);
    }
    void step(int count) {
        for (int i = 0; i < count; ++i) director().mainLoop(kFrame);
    }

    eng::Scene* scene_ = nullptr;
    ScrollView* view_ = nullptr;
    Recorder recorder_;
};

TEST_F(ScrollViewTest, ADragMovesTheContentAlongItsDirectionOnlyAndATapNotAtAll) {
    drag({200, 200}, {5, 5}, 2);
    EXPECT_EQ(offset(), -800) << "a tap-sized move";
    EXPECT_FALSE(view_->isMoving());
    // A slow drag: the finger rests before lifting, so nothing glides.
    events().touchesBegan(1, {200, 150});
    step(1);
    // This move starts the drag, and scrolling counts from here: the later rise from 160 to 210
    // gives 50 units, from -800 to -750. The 30 units sideways are dropped because the view is
    // vertical.
    events().touchesMoved(1, {230, 160});
    step(1);
    events().touchesMoved(1, {230, 210});
    // Twenty frames without a move let the measured speed die away before the lift.
    step(20);
    events().touchesEnded(1, {230, 210});
    EXPECT_EQ(offset(), -750) << "it follows the finger from where the drag began";
    EXPECT_EQ(view_->getContentOffset().x, 0);
    EXPECT_FALSE(view_->isMoving());
    EXPECT_FALSE(recorder_.offsets.empty());
}

TEST_F(ScrollViewTest, AFlickGlidesOnSlowingDownUntilItRests) {
    drag({200, 150}, {0, 40}, 2); // 20 units a frame: 1200 units a second
    const float released = offset();
    ASSERT_TRUE(view_->isMoving());
    std::vector<float> moves;
    float last = released;
    // The limit of 200 frames keeps a glide that never rests from hanging the test.
    for (int i = 0; i < 200 && view_->isMoving(); ++i) {
        step(1);
        moves.push_back(offset() - last);
        last = offset();
    }
    EXPECT_FALSE(view_->isMoving());
    ASSERT_GT(moves.size(), 10u);
    // The small allowance covers float rounding of offsets in the hundreds.
    for (std::size_t i = 1; i < moves.size(); ++i) EXPECT_LE(moves[i], moves[i - 1] + 1e-3) << "frame " << i;
    EXPECT_GT(moves.front(), 15);
    // Each frame moves 0.95 of the one before: 20 x (0.95 + 0.95² + ...) = 20 x 0.95 / 0.05 = 380.
    // From about -780 this ends near -400, clear of the edge at 0, which would cut the glide
    // short.
    EXPECT_NEAR(last - released, 20 * 0.95f / 0.05f, 40) << "a geometric glide of about 380 units";
}

TEST_F(ScrollViewTest, MovesReportedWithinOneFrameAddUpToItsSpeed) {
    events().touchesBegan(1, {200, 150});
    step(1);
    events().touchesMoved(1, {200, 160}); // starts the drag
    step(1);
    // Four moves of 5 units arrive with no frame between them. Measured by the last move alone the
    // speed would be 300 units a second instead of 1200.
    for (float y : {165.0f, 170.0f, 175.0f, 180.0f}) events().touchesMoved(1, {200, y});
    events().touchesEnded(1, {200, 180});
    EXPECT_NEAR(view_->getVelocity().y, 20 / kFrame, 1) << "20 units in a sixtieth of a second";
}

TEST_F(ScrollViewTest, PulledPastAnEdgeItFollowsAtHalfSpeedAndSpringsBack) {
    view_->setContentOffset({0, 0}); // showing the container's bottom end: the highest offset
    events().touchesBegan(1, {200, 150});
    step(1);
    events().touchesMoved(1, {200, 170}); // starts the drag
    step(1);
    events().touchesMoved(1, {200, 230});
    EXPECT_EQ(offset(), 30) << "60 units past the edge show as 30";
    // Holding still for half a second takes the speed away, so what follows the lift is the spring
    // alone and not a glide.
    step(30);
    events().touchesEnded(1, {200, 230});
    step(20);
    EXPECT_EQ(offset(), 0);
    EXPECT_FALSE(view_->isMoving());

    // The offset is already at its highest, so this drag pushes straight against the edge.
    view_->setBounceable(false);
    drag({200, 150}, {0, 100}, 4);
    step(60);
    EXPECT_EQ(offset(), 0) << "without bouncing it stops at the edge";
}

TEST_F(ScrollViewTest, AnAnimatedMoveGetsThereInItsTimeAndTellsTheDelegateOnTheWay) {
    // Only the reports of the animated move should be counted below.
    recorder_.offsets.clear();
    view_->setContentOffset({0, -400}, true);
    // The call itself moves nothing; the first change comes with the next frame.
    EXPECT_EQ(offset(), -800);
    // The conversion to int drops a part of a frame, and the two extra frames make sure that the
    // end is reached.
    step(int(ScrollView::kSpringSeconds / kFrame) + 2);
    EXPECT_EQ(offset(), -400);
    EXPECT_GE(recorder_.offsets.size(), 8u);
    EXPECT_EQ(recorder_.offsets.back(), -400);
    // Offsets beyond either end come back as the nearest allowed one: 50 becomes 0 and -900
    // becomes -800.
    EXPECT_EQ(view_->clampedOffset({0, 50}), Vec2(0, 0));
    EXPECT_EQ(view_->clampedOffset({0, -900}), Vec2(0, -800));
}

TEST_F(ScrollViewTest, TouchesOutsideTheViewOrWithTouchOffDoNothing) {
    // The view spans 100..300 both ways, so a finger that goes down at (50, 50) is not the view's,
    // even when it moves on to y 150.
    drag({50, 50}, {0, 100}, 4);
    EXPECT_EQ(offset(), -800);
    view_->setTouchEnabled(false);
    drag({200, 150}, {0, 100}, 4);
    EXPECT_EQ(offset(), -800);
    EXPECT_FALSE(view_->isTouchEnabled());
}

TEST_F(ScrollViewTest, ADelegateThatIsGoneIsNotCalled) {
    struct Owned : eng::Layer, eng::ScrollViewDelegate {
        int calls = 0;
        void scrollViewDidScroll(ScrollView&) override { ++calls; }
    };
    {
        // This is the layer's only owner, so the layer is destroyed at the end of the block.
        // Nobody tells the view, which has to notice by itself.
        auto owner = eng::make<Owned>();
        view_->setDelegate(owner.get());
        view_->setContentOffset({0, -700});
        EXPECT_EQ(owner->calls, 1);
    }
    view_->setContentOffset({0, -600}); // under ASan a call into the freed layer would fail here
    EXPECT_EQ(view_->getDelegate(), nullptr);
}

// --- on screen ---

class ScrollViewDrawTest : public eng::testing::GLTest {};

TEST_F(ScrollViewDrawTest, ShowsOnlyWhatLiesInsideTheView) {
    auto root = eng::Node::create();
    auto view = ScrollView::create(Size(100, 80));
    view->setPosition(200, 100);
    auto content = eng::LayerColor::create({220, 30, 30, 255}, 400, 400);
    // With its anchor at the lower left corner and the anchor respected, the layer fills the
    // container exactly from its origin.
    content->setIgnoreAnchorPointForPosition(false);
    content->setAnchorPoint({0, 0});
    view->getContainer()->addChild(content);
    view->setContainerSize({400, 400});
    // On screen the content now covers 150..550 by 50..450, more than the view's 200..300 by
    // 100..180 on each side. Whatever is black outside the view is therefore clipped and not just
    // empty.
    view->setContentOffset({-50, -50});
    root->addChild(view);
    drawFrame(*root);
    EXPECT_TRUE(near(pixel(210, 110), {220, 30, 30, 255}));
    // This and the next two points lie 2 units to either side of the view's edges, so an edge that
    // is slightly off would show.
    EXPECT_TRUE(near(pixel(298, 178), {220, 30, 30, 255}));
    EXPECT_TRUE(near(pixel(302, 150), {0, 0, 0, 255})) << "right of the view";
    EXPECT_TRUE(near(pixel(250, 182), {0, 0, 0, 255})) << "above the view";
    EXPECT_TRUE(near(pixel(190, 150), {0, 0, 0, 255})) << "left of the view, where the content also lies";
    view->setClippingToBounds(false);
    drawFrame(*root);
    // The same point as before turns red, which proves that the content was there and only the
    // clipping hid it.
    EXPECT_TRUE(near(pixel(190, 150), {220, 30, 30, 255}));
    // The director is shared by the whole process, so the state left by this test is cleared for
    // the next.
    eng::Director::instance().reset();
}

} // namespace
