// The wheel's ring: built only from a whole ring of 28, a slot whose picture is missing leaving the ring unbuilt,
// the light's run to the server's slot with its step waits and sounds, and the slot's end effect handing on its
// tile.
#include <gtest/gtest.h>

#include "hall/wheel/view/WheelRingFixture.h"
#include "wheel/view/ring/BenzBgLayer.h"
#include "wheel/view/ring/BenzCarLayer.h"

namespace hall::wheel::testing {
namespace {

// Builds the ring from a list of kinds, sends the light to the server's slot and checks its steps,
// waits and sounds. Two clocks are in play: the light moves only when a test calls update, while
// step() runs the game time that the stopping slot's crown and the hand-over of its tile need. A
// typical test therefore calls showCars, runLightCars and runToEnd, and then step to see the kind
// arrive in results_. The number of slowing steps follows slowingDraw_, which has to be set before
// the run starts.
class RingTest : public WheelRingFixture {
protected:
    void SetUp() override {
        WheelRingFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ring_ = BenzCarLayer::create();
        ASSERT_NE(ring_, nullptr);
        // The field is read at each draw, so a test can change it after SetUp and before a run.
        ring_->setRandom([this] { return slowingDraw_; });
        ring_->setOnResult([this](CAR_TYPE type) { results_.push_back(type); });
        // The ring is driven by hand, frame by frame, not by the director.
        ring_->unscheduleUpdate();
        root_->addChild(ring_);
    }
    // Runs frames of `dt` until the light stops; the game time of each step, from the run's start.
    std::vector<float> runToEnd(float dt = 1.0f / 30) {
        std::vector<float> steps;
        float now = 0;
        // The cap ends the loop if the light never stops; the callers' step counts then fail
        // instead of the test hanging. At frames of 0.001 s it allows 100 s of game time.
        for (int frames = 0; ring_->runState() != BenzCarLayer::Run::Idle && frames < 100000; ++frames) {
            const int before = ring_->stepsDone();
            now += dt;
            ring_->update(dt);
            // Adds one time per frame at most, which loses no step because a single update moves
            // the light one slot at most.
            if (ring_->stepsDone() != before) steps.push_back(now);
        }
        return steps;
    }
    int childrenOf(const char* kind) const {
        int n = 0;
        // Any word other than "light" counts the dark nodes. The text is compared through
        // std::string, as comparing two char pointers would compare addresses.
        for (const auto& child : ring_->getChildren())
            n += std::string(kind) == "light" ? dynamic_cast<LightCarNode*>(child.get()) != nullptr
                                              : dynamic_cast<DarkCarNode*>(child.get()) != nullptr;
        return n;
    }

    eng::RefPtr<BenzCarLayer> ring_;
    unsigned slowingDraw_ = 0;
    std::vector<CAR_TYPE> results_;
};

TEST_F(RingTest, TwentyEightKindsBuildTheRingWithSlotZeroLit) {
    ring_->showCars(ringKinds());
    ASSERT_TRUE(ring_->built());
    EXPECT_EQ(childrenOf("dark"), 28);
    EXPECT_EQ(childrenOf("light"), 28);
    // Every lit node lies above every dark one.
    const auto& children = ring_->getChildren();
    EXPECT_NE(dynamic_cast<DarkCarNode*>(children.front().get()), nullptr);
    EXPECT_NE(dynamic_cast<LightCarNode*>(children.back().get()), nullptr);
    // The first lit node: the dark ones fill children 0 to 27, the lit ones 28 to 55.
    EXPECT_NE(dynamic_cast<LightCarNode*>(children[28].get()), nullptr);
    // The corners of the ring on the 450-high screen.
    const struct {
        int slot;
        eng::Vec2 at;
    } corners[] = {{0, {152, 414}}, {8, {672, 414}}, {9, {672, 361}},           {14, {672, 96}},
                   {15, {607, 96}}, {22, {152, 96}}, {23, {152, 361 - 53 * 4}}, {27, {152, 361}}};
    // Slots run clockwise from the top left, 65 apart along the rows and 53 down the sides. Slot
    // 14 is at y = 361 - 5 * 53 = 96 and slot 22 at x = 607 - 7 * 65 = 152.
    for (const auto& c : corners) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(ring_->lightCar(c.slot)->getPosition(), c.at);
    }
    EXPECT_EQ(ring_->lightCar(0)->cell()->getOpacity(), 255);
    EXPECT_EQ(ring_->lightCar(1)->cell()->getOpacity(), 0);
    EXPECT_EQ(ring_->getZJCardType(), 1);
}

TEST_F(RingTest, SmallTilesAreLaidAtAThirdTheSpecialsWhole) {
    const struct {
        CAR_TYPE type;
        float scale;
        const char* lit;
    } cases[] = {{1, 0.37f, "sgj_maj_w_1.png"},  {4, 0.37f, "sgj_maj_w_4.png"}, {17, 0.37f, "sgj_maj_f_1.png"},
                 {20, 0.37f, "sgj_maj_f_4.png"}, {22, 1.0f, "sgj_maj_t_3.png"}, {38, 1.0f, "sgj_maj_t_1.png"},
                 {49, 1.0f, "sgj_maj_t_4.png"},  {50, 1.0f, "sgj_maj_t_2.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        eng::RefPtr<LightCarNode> node = LightCarNode::create(c.type);
        ASSERT_NE(node, nullptr);
        ASSERT_NE(node->tile(), nullptr);
        EXPECT_FLOAT_EQ(node->tile()->getScale(), c.scale);
        EXPECT_EQ(litTile(c.type), c.lit);
        EXPECT_EQ(node->tile()->getParent(), node->cell());
    }
}

// The count alone decides: resize cuts the list to 0 or 27, or adds one more valid kind 1 to make
// 29. With no ring built, the kind reads 0 and a run is refused.
TEST_F(RingTest, AnyOtherCountOfKindsBuildsNoSlot) {
    for (std::size_t count : {0u, 27u, 29u}) {
        SCOPED_TRACE(count);
        std::vector<int> kinds = ringKinds();
        kinds.resize(count, 1);
        ring_->showCars(kinds);
        EXPECT_TRUE(ring_->getChildren().empty());
        EXPECT_FALSE(ring_->built());
        EXPECT_EQ(ring_->getZJCardType(), 0);
        EXPECT_FALSE(ring_->runLightCars(5));
        EXPECT_EQ(ring_->runState(), BenzCarLayer::Run::Idle);
    }
}

// The first ring must not survive a refused list, or the light could run over tiles that no longer
// match the room's.
TEST_F(RingTest, AShorterRingAfterAWholeOneTakesTheOldRingAway) {
    ring_->showCars(ringKinds());
    std::vector<int> kinds = ringKinds();
    kinds.pop_back();
    ring_->showCars(kinds);
    EXPECT_TRUE(ring_->getChildren().empty());
    EXPECT_EQ(ring_->getZJCardType(), 0);
}

TEST_F(RingTest, AMissingCellLeavesTheRingUnbuiltAndTheRevealSkipsTheRun) {
    eng::SpriteFrameCache::instance().removeSpriteFrameByName(LightCarNode::kCell);
    ring_->showCars(ringKinds());
    EXPECT_FALSE(ring_->built());
    EXPECT_EQ(ring_->getZJCardType(), 0);
    EXPECT_FALSE(ring_->runLightCars(3));
    // Neither a frame nor a direct step may do anything without a ring: no step is counted and no
    // sound is asked for.
    ring_->update(1);
    ring_->runToNextCar();
    EXPECT_EQ(ring_->stepsDone(), 0);
    EXPECT_TRUE(played_.empty());
}

// A missing tile picture is milder than a missing cell: the slot is built with a null tile and
// keeps its code, so anything that uses tile() has to allow for null.
TEST_F(RingTest, ACodeWithoutAPictureStillBuildsItsSlot) {
    eng::SpriteFrameCache::instance().removeSpriteFrameByName("sgj_maj_w_1.png");
    std::vector<int> kinds = ringKinds();
    kinds[5] = 77; // a code the wheel does not know
    ring_->showCars(kinds);
    ASSERT_TRUE(ring_->built());
    EXPECT_EQ(ring_->lightCar(0)->tile(), nullptr); // kind 1, its picture gone
    EXPECT_EQ(ring_->lightCar(5)->tile(), nullptr);
    EXPECT_EQ(ring_->lightCar(5)->getCarType(), 77);
    EXPECT_NE(ring_->lightCar(1)->tile(), nullptr);
    ring_->lightCar(5)->setCarHighlight(true); // a cell without a tile lights alone
    EXPECT_EQ(ring_->lightCar(5)->cell()->getOpacity(), 255);
}

TEST_F(RingTest, TheRunStopsOnTheServersSlotAfterAboutThreeTurns) {
    // The steps are to - from + 3 * 28, with no wrapping for a target behind the start. From 27 to
    // 0 that is -27 + 84 = 57, and from 0 to 27 it is 111, the two extremes.
    const struct { int from, to, steps; } cases[] = {{0, 0, 84}, {0, 27, 111}, {27, 0, 57}, {5, 4, 83}, {3, 17, 98}};
    const std::vector<int> kinds = ringKinds();
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.to);
        ring_->showCars(kinds);
        // A fresh ring starts with slot 0 lit, so any other start is reached by a whole run of its
        // own. Its sounds are cleared before the measured run.
        if (ring_->currentSlot() != c.from) {
            ASSERT_TRUE(ring_->runLightCars(c.from));
            runToEnd();
        }
        ASSERT_EQ(ring_->currentSlot(), c.from);
        played_.clear();
        ASSERT_TRUE(ring_->runLightCars(c.to));
        EXPECT_EQ(ring_->totalSteps(), c.steps);
        EXPECT_EQ(static_cast<int>(runToEnd().size()), c.steps);
        EXPECT_EQ(ring_->currentSlot(), c.to);
        EXPECT_EQ(ring_->getZJCardType(), kinds[static_cast<std::size_t>(c.to)]);
        // Only the stopping slot is lit.
        for (int slot = 0; slot < 28; ++slot)
            EXPECT_EQ(ring_->lightCar(slot)->cell()->getOpacity() == 255, slot == c.to) << slot;
        // Each step sounds once, and the last two have sounds of their own. A run of 84 steps thus
        // plays the first sound 82 times.
        ASSERT_EQ(static_cast<int>(played_.size()), c.steps);
        EXPECT_EQ(played_.back(), "benz/benz_run_3");
        EXPECT_EQ(played_[played_.size() - 2], "benz/benz_run_2");
        EXPECT_EQ(playedOf("benz/benz_run_1"), c.steps - 2);
    }
}

TEST_F(RingTest, TheStepsWaitFastThenSteadyThenSlow) {
    // The draw picks the slowing steps: 4, 5 or 6.
    const struct {
        unsigned draw;
        int slowing;
        std::vector<float> lastWaits;
    } cases[] = {{0, 4, {0.03f, 0.15f, 0.3f, 0.5f}},
                 {4, 5, {0.03f, 0.15f, 0.3f, 0.5f, 0.75f}},
                 {2, 6, {0.03f, 0.15f, 0.3f, 0.5f, 0.75f, 1.05f}}};
    const float dt = 0.001f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slowing);
        slowingDraw_ = c.draw;
        ring_->showCars(ringKinds());
        // Running to the slot already lit gives exactly three turns, 84 steps, for every draw. The
        // slowing steps are part of that total, not added to it.
        ASSERT_TRUE(ring_->runLightCars(ring_->currentSlot()));
        EXPECT_EQ(ring_->slowingSteps(), c.slowing);
        const std::vector<float> steps = runToEnd(dt);
        ASSERT_EQ(steps.size(), 84u);
        std::vector<float> waits;
        float last = 0;
        for (float t : steps) {
            waits.push_back(t - last);
            last = t;
        }
        // The first step comes quickly, and the waits then shrink from 0.28 s until the steady
        // pace sets in. A step can only fall on a frame's end, hence the tolerance of two frames.
        const float accelerating[] = {0.1f, 0.28f, 0.25f, 0.22f, 0.19f, 0.17f};
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(waits[i], accelerating[i], 2 * dt) << "step " << i;
        // Five slowing steps begin at index 84 - 5 = 79, which leaves 6 to 78 for the steady pace.
        const std::size_t slowFrom = waits.size() - c.lastWaits.size();
        for (std::size_t i = 6; i < slowFrom; ++i) EXPECT_NEAR(waits[i], 0.03f, 2 * dt) << "step " << i;
        for (std::size_t i = 0; i < c.lastWaits.size(); ++i)
            EXPECT_NEAR(waits[slowFrom + i], c.lastWaits[i], 2 * dt) << "slowing step " << i;
    }
}

TEST_F(RingTest, ALongFrameMakesOneStepOnly) {
    ring_->showCars(ringKinds());
    ASSERT_TRUE(ring_->runLightCars(10));
    // The first four waits add up to 0.1 + 0.28 + 0.25 + 0.22 = 0.85 s, so 0.9 s would cover four
    // steps. The light still moves one slot only and skips none after a stall.
    ring_->update(0.9f);
    EXPECT_EQ(ring_->stepsDone(), 1);
    EXPECT_EQ(ring_->currentSlot(), 1);
    ring_->update(0.9f);
    EXPECT_EQ(ring_->stepsDone(), 2);
}

// Valid slots are 0 to 27; -1 and 28 are the nearest values outside. A refused run leaves the
// light and the idle state untouched.
TEST_F(RingTest, AWinSlotOffTheRingIsIgnored) {
    ring_->showCars(ringKinds());
    for (int slot : {-1, 28, 1000}) {
        SCOPED_TRACE(slot);
        EXPECT_FALSE(ring_->runLightCars(slot));
        EXPECT_EQ(ring_->runState(), BenzCarLayer::Run::Idle);
        EXPECT_EQ(ring_->currentSlot(), 0);
    }
}

TEST_F(RingTest, ANewRunDuringARunStartsFromTheLitSlot) {
    ring_->showCars(ringKinds());
    ASSERT_TRUE(ring_->runLightCars(0));
    for (int i = 0; i < 40; ++i) ring_->update(1.0f / 30);
    const int lit = ring_->currentSlot();
    ASSERT_GT(lit, 0);
    ASSERT_TRUE(ring_->runLightCars(2));
    // Counted from the slot lit at this moment, not from where the first run began: with the light
    // on 9 it would be 2 - 9 + 84 = 77.
    EXPECT_EQ(ring_->totalSteps(), 2 - lit + 84);
    runToEnd();
    EXPECT_EQ(ring_->currentSlot(), 2);
}

// The crown and its sound come between 0.7 s and 0.8 s after the stop. The tile is handed on once,
// between 2.7 s and 2.85 s, and the crown is gone by then.
TEST_F(RingTest, TheStoppingSlotCrownsItselfThenHandsOnItsTile) {
    std::vector<int> kinds = ringKinds();
    ring_->showCars(kinds);
    ASSERT_TRUE(ring_->runLightCars(9)); // the golden dragon
    runToEnd();
    played_.clear();
    LightCarNode* winner = ring_->lightCar(9);
    step(0.7f);
    EXPECT_EQ(winner->crown(), nullptr);
    step(0.1f);
    ASSERT_NE(winner->crown(), nullptr);
    EXPECT_EQ(played_, std::vector<std::string>{"benz/benz_pdkj"});
    step(1.9f);
    EXPECT_TRUE(results_.empty());
    step(0.15f);
    EXPECT_EQ(results_, std::vector<CAR_TYPE>{38});
    EXPECT_EQ(winner->crown(), nullptr);
    EXPECT_EQ(winner->cell()->getChildByTag(LightCarNode::kCrownTag), nullptr);
}

TEST_F(RingTest, ARunBeforeTheLastEndEffectHandedOnItsTileCancelsIt) {
    ring_->showCars(ringKinds());
    ASSERT_TRUE(ring_->runLightCars(9));
    runToEnd();
    step(1.0f);
    ASSERT_NE(ring_->lightCar(9)->crown(), nullptr);
    ASSERT_TRUE(ring_->runLightCars(12));
    EXPECT_EQ(ring_->lightCar(9)->crown(), nullptr);
    // Takes the clock to 4 s after the stop, well past the 2.85 s by which the tile would have
    // been handed on. The new run cannot add a result of its own, as no update drives it.
    step(3.0f);
    EXPECT_TRUE(results_.empty());
}

TEST_F(RingTest, TheRingLitAndMidRunOnTheBackdrop) {
    addBackdrop();
    root_->addChild(BenzBgLayer::create(), -2);
    ring_->showCars(ringKinds());
    shoot();
    // The lit slot 0 is bright; an unlit one shows its dark cell.
    EXPECT_TRUE(lit(152, 414, 300));
    ASSERT_TRUE(ring_->runLightCars(20));
    // The run to slot 20 takes 20 + 84 = 104 steps, and 40 frames make at most 40 of them, so the
    // light is still on its way in the picture.
    for (int i = 0; i < 40; ++i) ring_->update(1.0f / 30);
    step(0.1f);
    shoot();
    // The slots the light has left are dark again.
    EXPECT_EQ(ring_->lightCar(1)->cell()->getDisplayedOpacity(), 0);
    // Read from the ring, since the slot the light has reached depends on the waits.
    const eng::Vec2 at = ring_->lightCar(ring_->currentSlot())->getPosition();
    EXPECT_TRUE(lit(static_cast<int>(at.x), static_cast<int>(at.y), 300));
}

} // namespace
} // namespace hall::wheel::testing
