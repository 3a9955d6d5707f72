// The shake steps: one seed and step number always give the same step, the mix holds every kind, the run leans
// toward every game in turn, and the texts typed carry the traps a text field must survive. The tally of where a
// run went counts, orders and bounds what it is told.
#include "LaunchOptions.h"
#include "shake/ShakeCoverage.h"
#include "shake/ShakeSteps.h"

#include <gtest/gtest.h>

#include <set>

namespace desktop::shake {
namespace {

TEST(ShakeSteps, AStepDependsOnItsSeedAndNumberAlone) {
    for (std::uint64_t step : {0ULL, 1ULL, 77ULL, 199999ULL}) {
        EXPECT_EQ(describe(makeStep(5, step)), describe(makeStep(5, step)));
        EXPECT_EQ(makeStep(5, step).index(), makeStep(5, step).index());
    }
    // Neighbouring seeds and steps give different runs.
    int sameAcrossSeeds = 0, sameAcrossSteps = 0;
    for (std::uint64_t step = 0; step < 200; ++step) {
        sameAcrossSeeds += describe(makeStep(1, step)) == describe(makeStep(2, step));
        sameAcrossSteps += describe(makeStep(1, step)) == describe(makeStep(1, step + 1));
    }
    EXPECT_LT(sameAcrossSeeds, 30);
    EXPECT_LT(sameAcrossSteps, 30);
}

TEST(ShakeSteps, EveryKindComesAndItsFiguresStayInRange) {
    std::set<std::size_t> kinds;
    std::set<std::string> texts;
    bool backspace = false, enter = false;
    const Screen screen{800, 450};
    for (std::uint64_t step = 0, drawn = 0; drawn < 5000; ++step) {
        if (staysAtTable(9, step)) continue; // only leaning touches and waits there
        ++drawn;
        const Step made = makeStep(9, step, screen);
        kinds.insert(made.index());
        if (const auto* tap = std::get_if<TapNode>(&made)) {
            EXPECT_GE(tap->pick, 0);
            EXPECT_LT(tap->pick, 1);
            EXPECT_LE(std::abs(tap->spreadX), 0.5F);
        } else if (const auto* point = std::get_if<TapPoint>(&made)) {
            EXPECT_TRUE(point->x >= 0 && point->x < screen.width && point->y >= 0 && point->y < screen.height);
        } else if (const auto* drag = std::get_if<Drag>(&made)) {
            EXPECT_GE(drag->moves, 1);
        } else if (const auto* wait = std::get_if<Wait>(&made)) {
            EXPECT_GE(wait->frames, 1);
            EXPECT_LE(wait->frames, 45);
        } else if (const auto* away = std::get_if<Background>(&made)) {
            EXPECT_GE(away->frames, 1);
        } else if (const auto* type = std::get_if<Type>(&made)) {
            backspace |= type->key == Type::Key::Backspace;
            enter |= type->key == Type::Key::Return;
            if (type->key == Type::Key::Text) texts.insert(type->text);
        }
    }
    EXPECT_EQ(kinds.size(), std::variant_size_v<Step>);
    EXPECT_TRUE(backspace);
    EXPECT_TRUE(enter);
    // Every sample is typed at some point, besides texts made up on the spot.
    for (const std::string& sample : sampleTexts())
        EXPECT_TRUE(texts.contains(sample)) << describe(Type{.text = sample});
    EXPECT_GT(texts.size(), sampleTexts().size() + 50);
}

TEST(ShakeSteps, ARunLeansTowardEveryGameInTurnAStretchEach) {
    for (std::uint64_t seed : {1ULL, 2ULL, 77ULL}) {
        std::set<Way> seen;
        std::uint64_t first = 0;
        for (int stretch = 0; stretch < kWayCount; ++stretch) {
            const Way way = wayOf(seed, first);
            seen.insert(way);
            const std::uint64_t steps = stepsOf(way);
            EXPECT_EQ(wayOf(seed, first + steps - 1), way);
            EXPECT_NE(wayOf(seed, first + steps), way);
            // Only the Sichuan way stays at its table, and only after its ordinary stretch.
            EXPECT_FALSE(staysAtTable(seed, first + kStepsPerWay - 1));
            EXPECT_EQ(staysAtTable(seed, first + kStepsPerWay), way == Way::Sichuan);
            first += steps;
        }
        EXPECT_EQ(seen.size(), std::size_t(kWayCount)) << seed;
        EXPECT_EQ(wayOf(seed, first), wayOf(seed, 0)); // and the turn begins again
    }
    // Seeds start their turn at different ways, so that short runs of several seeds cover the games between them.
    std::set<Way> starts;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) starts.insert(wayOf(seed, 0));
    EXPECT_GE(starts.size(), 5U);
    // A leaning touch names its way and keeps its way's game whatever else is drawn.
    int lures = 0;
    for (std::uint64_t step = 0; step < 2000; ++step) {
        const Step made = makeStep(3, step);
        if (const auto* lure = std::get_if<Lure>(&made)) {
            ++lures;
            EXPECT_EQ(lure->way, wayOf(3, step));
            EXPECT_LE(std::abs(lure->tap.spreadX), 0.5F);
        }
    }
    EXPECT_GT(lures, 200);
    EXPECT_EQ(describe(Lure{Way::Wheel, {0.25, 0, 0}}), "tap toward the wheel (pick 0.25)");
}

TEST(ShakeCoverage, CountsStepsByNameMostFirstAndBoundsWhatItHolds) {
    Coverage coverage;
    for (int i = 0; i < 3; ++i) coverage.count(Coverage::Kind::Screen, "LobbyLayer");
    coverage.count(Coverage::Kind::Screen, "ChatPanel");
    coverage.count(Coverage::Kind::Touched, "LobbyLayer"); // the same name of another kind is apart
    EXPECT_EQ(coverage.steps(Coverage::Kind::Screen, "LobbyLayer"), 3U);
    EXPECT_EQ(coverage.steps(Coverage::Kind::Touched, "LobbyLayer"), 1U);
    EXPECT_EQ(coverage.lines(Coverage::Kind::Screen), (std::vector<std::string>{"  LobbyLayer: 3", "  ChatPanel: 1"}));
    // A long name is kept cut, and counted under its cut form.
    const std::string longName(Coverage::kNameBytes + 10, 'n');
    coverage.count(Coverage::Kind::Touched, longName);
    coverage.count(Coverage::Kind::Touched, longName.substr(0, Coverage::kNameBytes));
    EXPECT_EQ(coverage.steps(Coverage::Kind::Touched, longName), 2U);
    // Past the last free entry, new names are counted together.
    for (std::size_t i = 0; i < Coverage::kMostNames + 5; ++i)
        coverage.count(Coverage::Kind::Touched, "picture " + std::to_string(i));
    const std::vector<std::string> touched = coverage.lines(Coverage::Kind::Touched);
    EXPECT_EQ(touched.back(), "  (others): 9"); // 4 names were held before these 605
    EXPECT_EQ(coverage.lines(Coverage::Kind::Screen).size(), 2U);
}

TEST(ShakeSteps, TheSichuanWayStaysAtItsTableWithLeaningTouchesAndWaits) {
    int lures = 0, waits = 0;
    for (std::uint64_t step = 0; step < 20000; ++step) {
        if (!staysAtTable(4, step)) continue;
        const Step made = makeStep(4, step);
        if (const auto* lure = std::get_if<Lure>(&made)) {
            ++lures;
            EXPECT_EQ(lure->way, Way::Sichuan);
        } else {
            EXPECT_TRUE(std::holds_alternative<Wait>(made)) << describe(made);
            ++waits;
        }
    }
    EXPECT_GT(lures, 5 * waits);
    EXPECT_GT(waits, 0);
}

TEST(ShakeSteps, TheSamplesHoldBrokenUtf8PrintfDirectivesAndAVeryLongLine) {
    bool broken = false, printfLike = false, longLine = false, emoji = false;
    for (const std::string& text : sampleTexts()) {
        for (unsigned char byte : text) broken |= byte == 0xff;
        printfLike |= text.find("%n") != std::string::npos;
        longLine |= text.size() >= 4096;
        emoji |= text.find("\xf0\x9f") != std::string::npos;
    }
    EXPECT_TRUE(broken && printfLike && longLine && emoji);
}

TEST(ShakeSteps, AStepIsToldOnOneReadableLine) {
    EXPECT_EQ(describe(Type{.text = "a\xff\nb"}), "type 'a\\xff\\x0ab'");
    EXPECT_EQ(describe(Type{.text = std::string(30, 'x')}), "type '" + std::string(24, 'x') + "... (30 bytes)'");
    EXPECT_EQ(describe(Back{}), "back");
    EXPECT_EQ(describe(TapPoint{12.5F, 300}), "tap 12.5 300");
}

TEST(ShakeLaunchOption, TakesAStepCountAndRunsHeadlessWithoutAScript) {
    const Environment env{std::nullopt, std::string("/home/ada")};
    auto options = std::get<LaunchOptions>(parseLaunchOptions({"--shake", "3000", "--seed", "4"}, env));
    EXPECT_EQ(options.shakeSteps, 3000U);
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.seed, 4U);
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--shake", "0"}, {"--shake", "-5"}, {"--shake", "lots"}, {"--shake", "10", "--script", "a.script"}})
        EXPECT_TRUE(std::holds_alternative<UsageError>(parseLaunchOptions(args, env))) << args[1];
}

} // namespace
} // namespace desktop::shake
