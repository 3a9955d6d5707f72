// The stock interval actions: what each shows at fractions of its time, that the "To" actions end exactly on their
// goal through real frames, and that the additive ones carry along what else moves the node.
#include "StagedTest.h"

#include <eng/action/Actions.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using core_test::CoreTest;
using eng::Node;
using eng::RefPtr;
using eng::Vec2;

using Reading = std::vector<float>;

// These readers flatten a property into floats, so that one test body can compare positions,
// angles, colours and visibility alike. The number of values must match the rows of the case that
// uses the reader.
Reading position(const Node& n) { return {n.getPosition().x, n.getPosition().y}; }
Reading scale(const Node& n) { return {n.getScaleX(), n.getScaleY()}; }
Reading rotation(const Node& n) { return {n.getRotation()}; }
Reading skew(const Node& n) { return {n.getSkewX(), n.getSkewY()}; }
Reading opacity(const Node& n) { return {float(n.getOpacity())}; }
Reading color(const Node& n) { return {float(n.getColor().r), float(n.getColor().g), float(n.getColor().b)}; }
Reading visible(const Node& n) { return {n.isVisible() ? 1.0f : 0.0f}; }

// A case holds functions rather than a ready node and action, because the table is built while
// tests are registered, before the fixture's SetUp resets the director.
struct Case {
    std::string name;
    std::function<void(Node&)> prepare;
    std::function<RefPtr<eng::ActionInterval>()> make;
    std::function<Reading(const Node&)> read;
    // Rows run parallel to kFractions and are indexed without a bounds check, so a new fraction
    // needs a new row in every case.
    std::vector<Reading> expected; // at 0, 1/4, 1/2 and 1 of the time
};

const float kFractions[] = {0, 0.25f, 0.5f, 1};

void at(Node& n, Vec2 p) { n.setPosition(p); }

// Two control points, then the end; the curve's start is implied. At 1/4 the weights of the three
// points are 0.421875, 0.140625 and 0.015625, which gives x = 14.0625 + 1.5625 = 15.625 and y =
// 42.1875 + 14.0625 = 56.25.
const eng::BezierPath kArch{{0, 100}, {100, 100}, {100, 0}};

std::vector<Case> cases() {
    using namespace eng;
    // Some rows pin more than a straight blend. RotateTo from 350 to 10 climbs through 360 but
    // reads 10 at the end, not 370. Blink with two beats is hidden at 0 and 1/2, where a beat
    // begins, and visible at 1/4, halfway through one. OrbitTurn at 1/4 of 70 degrees scales the
    // height 2 by cos(17.5) to 1.907.
    return {
        {"MoveBy",
         [](Node& n) {
             at(n, {10, 10});
         },
         [] {
             return MoveBy::create(2, {100, -40});
         },
         position,
         {{10, 10}, {35, 0}, {60, -10}, {110, -30}}},
        {"MoveTo",
         [](Node& n) {
             at(n, {10, 10});
         },
         [] {
             // The goal is the start (10, 10) plus the delta of the MoveBy case, so both must show
             // the same path.
             return MoveTo::create(2, {110, -30});
         },
         position,
         {{10, 10}, {35, 0}, {60, -10}, {110, -30}}},
        {"ScaleBy",
         [](Node& n) { n.setScale(2); },
         [] { return ScaleBy::create(1, 3, 0.5f); },
         scale,
         {{2, 2}, {3, 1.75f}, {4, 1.5f}, {6, 1}}},
        {"ScaleTo", [](Node&) {}, [] { return ScaleTo::create(1, 3); }, scale, {{1, 1}, {1.5f, 1.5f}, {2, 2}, {3, 3}}},
        {"RotateBy",
         [](Node& n) { n.setRotation(30); },
         [] { return RotateBy::create(1, 90); },
         rotation,
         {{30}, {52.5f}, {75}, {120}}},
        {"RotateToTheShortWayRound",
         [](Node& n) { n.setRotation(350); },
         [] { return RotateTo::create(1, 10); },
         rotation,
         {{350}, {355}, {360}, {10}}},
        {"RotateToHalfATurnGoesClockwise",
         [](Node& n) { n.setRotation(90); },
         [] { return RotateTo::create(1, -90); },
         rotation,
         {{90}, {135}, {180}, {-90}}},
        {"SkewBy",
         [](Node& n) { n.setSkewX(5), n.setSkewY(5); },
         [] { return SkewBy::create(1, 20, -10); },
         skew,
         {{5, 5}, {10, 2.5f}, {15, 0}, {25, -5}}},
        {"SkewTo",
         [](Node& n) { n.setSkewX(5), n.setSkewY(5); },
         [] { return SkewTo::create(1, 45, 0); },
         skew,
         {{5, 5}, {15, 3.75f}, {25, 2.5f}, {45, 0}}},
        {"FadeTo", [](Node&) {}, [] { return FadeTo::create(1, 55); }, opacity, {{255}, {205}, {155}, {55}}},
        {"FadeIn",
         [](Node& n) { n.setOpacity(0); },
         [] { return FadeIn::create(1); },
         opacity,
         {{0}, {64}, {128}, {255}}},
        {"FadeOut", [](Node&) {}, [] { return FadeOut::create(1); }, opacity, {{255}, {191}, {128}, {0}}},
        {"TintTo",
         [](Node&) {},
         [] {
             // Channels are rounded to the nearest whole value: halfway, red is 127.5 and reads
             // 128, green is 177.5 and reads 178.
             return TintTo::create(1, {0, 100, 255});
         },
         color,
         {{255, 255, 255}, {191, 216, 255}, {128, 178, 255}, {0, 100, 255}}},
        {"TintByStaysWithinTheChannel",
         [](Node& n) {
             // Green starts at 250 and gains 20 in all: halfway it would be 260, which must stop
             // at 255 rather than wrap round to 4.
             n.setColor({200, 250, 0});
         },
         [] { return TintBy::create(1, -100, 20, 0); },
         color,
         {{200, 250, 0}, {175, 255, 0}, {150, 255, 0}, {100, 255, 0}}},
        {"BezierBy",
         [](Node&) {},
         [] { return BezierBy::create(1, kArch); },
         position,
         {{0, 0}, {15.625f, 56.25f}, {50, 75}, {100, 0}}},
        {"BezierToStartsFromWhereTheNodeIs",
         [](Node& n) {
             // The control points are absolute here and only the start shifts: at 1/4 its weight
             // 0.421875 adds 20 * 0.421875 = 8.4375 to 15.625, giving 24.0625.
             at(n, {20, 0});
         },
         [] { return BezierTo::create(1, kArch); },
         position,
         {{20, 0}, {24.0625f, 56.25f}, {52.5f, 75}, {100, 0}}},
        {"JumpByHopsTwice",
         [](Node&) {},
         [] {
             // With two hops in the whole time, 1/4 is the top of the first hop and 1/2 its
             // landing.
             return JumpBy::create(1, {100, 0}, 50, 2);
         },
         position,
         {{0, 0}, {25, 50}, {50, 0}, {100, 0}}},
        {"JumpTo",
         [](Node& n) {
             // The hop is added to the height of the start: 10 + 50 = 60 at the top.
             at(n, {10, 10});
         },
         [] {
             return JumpTo::create(1, {110, 10}, 50, 2);
         },
         position,
         {{10, 10}, {35, 60}, {60, 10}, {110, 10}}},
        {"BlinkHidesInTheFirstHalfOfEachBeatAndEndsAsItWas",
         [](Node&) {},
         [] { return Blink::create(1, 2); },
         visible,
         {{0}, {1}, {0}, {1}}},
        {"OrbitTurnTiltsTheHeightByTheCosine",
         [](Node& n) { n.setScale(2); },
         [] { return OrbitTurn::create(1, 0, 70); },
         scale,
         {{2, 2}, {2, 1.907434f}, {2, 1.638304f}, {2, 0.684040f}}},
        {"DelayTimeChangesNothing",
         [](Node& n) {
             at(n, {3, 4});
         },
         [] { return DelayTime::create(1); },
         position,
         {{3, 4}, {3, 4}, {3, 4}, {3, 4}}},
    };
}

// CoreTest is already a gtest Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class IntervalValues : public CoreTest, public ::testing::WithParamInterface<Case> {};

TEST_P(IntervalValues, ShowTheExpectedValueAtEachFraction) {
    const Case& c = GetParam();
    auto node = Node::create();
    // The node must be prepared before the action starts, as cases such as RotateTo depend on the
    // value found at the start.
    c.prepare(*node);
    RefPtr<eng::ActionInterval> action = c.make();
    action->startWithTarget(node.get());
    for (std::size_t i = 0; i < std::size(kFractions); ++i) {
        action->update(kFractions[i]);
        const Reading got = c.read(*node);
        // A fatal check, because the loop below indexes both readings by the same k.
        ASSERT_EQ(got.size(), c.expected[i].size());
        for (std::size_t k = 0; k < got.size(); ++k)
            EXPECT_NEAR(got[k], c.expected[i][k], 1e-3) << "at " << kFractions[i] << ", value " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Actions, IntervalValues, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return info.param.name; });

class IntervalFrames : public actions_test::StagedTest {};

TEST_F(IntervalFrames, ToActionsEndExactlyOnTheirGoalAfterUnevenFrames) {
    Node* node = staged();
    node->setPosition(0.1f, 0.3f);
    node->runAction(eng::MoveTo::create(0.7f, {123.456f, -7.89f}));
    node->runAction(eng::RotateTo::create(0.7f, 33.3f));
    node->runAction(eng::ScaleTo::create(0.7f, 0.37f));
    // The first frame only shows the start, so the time counted is 0.11, 0.127, 0.427, 0.448 and
    // then 0.738 s. The sixth frame passes 0.7 s and must be cut to the goal; the seventh finds
    // nothing left to run.
    for (float dt : {0.013f, 0.11f, 0.017f, 0.3f, 0.021f, 0.29f, 0.05f}) director().mainLoop(dt);
    EXPECT_EQ(node->getPosition(), Vec2(123.456f, -7.89f));
    EXPECT_EQ(node->getRotation(), 33.3f);
    EXPECT_EQ(node->getScaleX(), 0.37f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// Each move has to add its own share to the current position. If it wrote its start plus progress,
// the two moves would overwrite each other and the direct placement would be lost.
TEST_F(IntervalFrames, TwoMovesAtOnceAddUpAndAMoveCarriesADirectPlacementAlong) {
    Node* node = staged();
    node->runAction(eng::MoveBy::create(1, {100, 0}));
    node->runAction(eng::MoveBy::create(1, {0, 50}));
    frames(16); // the first frame shows the start, then half a second
    EXPECT_NEAR(node->getPosition().x, 50, 1e-3);
    EXPECT_NEAR(node->getPosition().y, 25, 1e-3);
    node->setPosition(node->getPosition() + Vec2(0, 1000)); // someone else moves it meanwhile
    frames(15);
    EXPECT_NEAR(node->getPosition().x, 100, 1e-3);
    // 50 from the second move plus the 1000 placed by hand.
    EXPECT_NEAR(node->getPosition().y, 1050, 1e-3);
}

TEST_F(IntervalFrames, ScaleByMultipliesWithAScaleSetMeanwhile) {
    Node* node = staged();
    node->runAction(eng::ScaleBy::create(1, 2));
    frames(16);
    // Halfway the scale is 1.5 and becomes 15; the second half must multiply by 2 / 1.5 to reach
    // 20, where writing the goal itself would give 2.
    node->setScale(node->getScale() * 10);
    frames(15);
    EXPECT_NEAR(node->getScaleX(), 20, 1e-3);
}

TEST_F(IntervalFrames, ATableTiltedAwayWhileGrowingAndSinkingComesBackExactlyByTheReverse) {
    // The cup roll of the dice table: tilt, grow and sink together, wait, then the same backwards.
    Node* table = staged();
    table->setPosition(400, 225);
    using eng::OrbitTurn;
    // OrbitTurn and ScaleBy both change the vertical scale at once, which works only if each
    // multiplies its own factor into the current value.
    auto tilt = eng::Spawn::create(OrbitTurn::create(0.22f, 0, 70), eng::ScaleBy::create(0.22f, 1.95f, 1.7f),
                                   eng::MoveBy::create(0.22f, {0, -100}));
    bool done = false;
    // The reverse is built from tilt before anything runs. The callback comes last, so done means
    // that the way back has finished too.
    table->runAction(eng::Sequence::create(tilt, eng::DelayTime::create(1.4f),
                                           eng::actionCast<eng::FiniteTimeAction>(tilt->reverse()),
                                           eng::CallFunc::create([&done] { done = true; })));
    frames(1);
    // Ten steps make 0.3 s, past the 0.22 s of the tilt and well inside the wait, so the checks
    // see the table at rest.
    for (int i = 0; i < 10; ++i) director().mainLoop(0.03f);
    EXPECT_NEAR(table->getScaleX(), 1.95f, 1e-4);
    EXPECT_NEAR(table->getScaleY(), 1.7f * OrbitTurn::foreshortening(70), 1e-4) << "the turn and the growth multiply";
    EXPECT_NEAR(table->getPositionY(), 125, 1e-3);
    // The sequence lasts 1.84 s and 0.3 s are gone, so about 52 more frames are needed. The limit
    // of 60 keeps a sequence that never ends from hanging the test.
    for (int i = 0; i < 60 && !done; ++i) director().mainLoop(0.03f);
    ASSERT_TRUE(done);
    EXPECT_NEAR(table->getScaleX(), 1, 1e-5);
    EXPECT_NEAR(table->getScaleY(), 1, 1e-5);
    EXPECT_NEAR(table->getPositionY(), 225, 1e-3);
}

TEST_F(IntervalFrames, BlinkStoppedMidwayLeavesTheNodeAsVisibleAsBefore) {
    Node* node = staged();
    eng::Action* blink = node->runAction(eng::Blink::create(1, 3));
    // One frame for the start and one step of 1/30 s: still in the hidden first half of a beat
    // that lasts 1/3 s.
    frames(2);
    EXPECT_FALSE(node->isVisible());
    // Stopping early skips the final update, so the visibility has to be restored by the stop
    // itself.
    node->stopAction(blink);
    EXPECT_TRUE(node->isVisible());
}

} // namespace
