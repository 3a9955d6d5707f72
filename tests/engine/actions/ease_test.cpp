// The easing curves at quarter points, and the ease action: it bends its inner action's progress, and its reverse
// retraces the eased path.
#include "StagedTest.h"

#include <eng/action/Actions.h>

#include <array>
#include <string>

namespace {

using eng::EaseCurve;

// The first two curves under test, In and Out, raise the progress to a power: In uses the rate
// itself, Out its inverse. At 1/4 and rate 2, In gives 0.25^2 = 0.0625 and Out 0.25^(1/2) = 0.5.
struct CurveCase {
    std::string name;
    EaseCurve curve;
    float rate;
    std::array<float, 3> atQuarters; // at 1/4, 1/2 and 3/4; every curve is 0 at 0 and 1 at 1
};

class EaseCurves : public ::testing::TestWithParam<CurveCase> {};

// The ends are compared exactly, the quarters within 1e-5. Exactness takes care: 2^(10(t - 1)),
// which fits the ExponentialIn row, would give about 0.001 at 0, not 0.
TEST_P(EaseCurves, HaveTheirValuesAtTheQuarterPoints) {
    const CurveCase& c = GetParam();
    EXPECT_EQ(eng::easeValue(c.curve, 0, c.rate), 0);
    EXPECT_EQ(eng::easeValue(c.curve, 1, c.rate), 1);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(eng::easeValue(c.curve, 0.25f * float(i + 1), c.rate), c.atQuarters[std::size_t(i)], 1e-5)
            << "at " << 0.25f * float(i + 1);
}

// The Back rows leave the range 0 to 1 on purpose. The row names become test names, which may hold
// just letters, digits and underscores, hence InRate2_5 for 2.5.
INSTANTIATE_TEST_SUITE_P(
    Ease, EaseCurves,
    ::testing::Values(CurveCase{"InRate2", EaseCurve::In, 2, {0.0625f, 0.25f, 0.5625f}},
                      CurveCase{"InRate2_5", EaseCurve::In, 2.5f, {0.03125f, 0.1767767f, 0.4871392f}},
                      CurveCase{"OutRate2", EaseCurve::Out, 2, {0.5f, 0.7071068f, 0.8660254f}},
                      CurveCase{"InOutRate2", EaseCurve::InOut, 2, {0.125f, 0.5f, 0.875f}},
                      CurveCase{"SineIn", EaseCurve::SineIn, 2, {0.0761205f, 0.2928932f, 0.6173166f}},
                      CurveCase{"SineOut", EaseCurve::SineOut, 2, {0.3826834f, 0.7071068f, 0.9238795f}},
                      CurveCase{"SineInOut", EaseCurve::SineInOut, 2, {0.1464466f, 0.5f, 0.8535534f}},
                      CurveCase{"BackInPullsBackFirst", EaseCurve::BackIn, 2, {-0.0641366f, -0.0876975f, 0.1825903f}},
                      CurveCase{"BackOutOvershoots", EaseCurve::BackOut, 2, {0.8174097f, 1.0876975f, 1.0641366f}},
                      CurveCase{"BackInOut", EaseCurve::BackInOut, 2, {-0.0996818f, 0.5f, 1.0996818f}},
                      CurveCase{"ExponentialIn", EaseCurve::ExponentialIn, 2, {0.0055243f, 0.03125f, 0.1767767f}},
                      CurveCase{"ExponentialOut", EaseCurve::ExponentialOut, 2, {0.8232233f, 0.96875f, 0.9944757f}},
                      CurveCase{"ExponentialInOut", EaseCurve::ExponentialInOut, 2, {0.015625f, 0.5f, 0.984375f}}),
    [](const auto& info) { return info.param.name; });

class EaseAction : public actions_test::StagedTest {};

// The actions are driven by hand, without the manager, so each needs startWithTarget before its
// first update.
TEST_F(EaseAction, BendsTheInnerProgressAndItsReverseRetracesThePath) {
    eng::Node* node = staged();
    auto out = eng::EaseIn::create(eng::MoveBy::create(1, {100, 0}), 2);
    // The cast result is asserted before use, since a failed cast would leave nothing to call.
    auto back = eng::actionCast<eng::ActionInterval>(out->reverse());
    ASSERT_TRUE(back);
    out->startWithTarget(node);
    out->update(0.25f);
    EXPECT_NEAR(node->getPositionX(), 6.25f, 1e-4);
    // The way out must be finished first: the way back starts from x = 100.
    out->update(1);
    back->startWithTarget(node);
    // The reverse has to show 1 - 0.25^2 = 0.9375 here, so 100 - 93.75 = 6.25. Merely inverting
    // the rate would give 0.75^0.5 = 0.866 and x = 13.4.
    back->update(0.75f);
    EXPECT_NEAR(node->getPositionX(), 6.25f, 1e-4) << "three quarters back is where a quarter out was";
    back->update(1);
    EXPECT_NEAR(node->getPositionX(), 0, 1e-4);
}

TEST_F(EaseAction, RunsForItsInnerDurationOnTheClockAndEndsOnTheGoal) {
    eng::Node* node = staged();
    node->runAction(eng::EaseBackOut::create(eng::MoveTo::create(0.5f, {40, 0})));
    frames(8); // the start, then 7/30 s
    // Without the ease, 7/30 s of 0.5 s would reach only 18.7, so passing 20 shows that the curve
    // is applied.
    EXPECT_GT(node->getPositionX(), 40 * 0.5f);
    frames(8);
    // The curve overshoots on its way, yet the last step must land on 40 exactly.
    EXPECT_EQ(node->getPositionX(), 40);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

} // namespace
