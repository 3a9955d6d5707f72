// The shake steps: one seed and step number always give the same step, the mix holds every kind, and the texts
// typed carry the traps a text field must survive.
#include "LaunchOptions.h"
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
    for (std::uint64_t step = 0; step < 5000; ++step) {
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
