// Journey scripts: every step kind read from its line, and refusals that name the file and line at fault.
#include "script/Script.h"

#include "engine/services/TempFolder.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

// Hands back the script for text that must parse. A refusal is recorded as a test failure with its
// message, but the test goes on with an empty Script, so callers assert the step count before they
// index into the steps.
Script parsed(const std::string& text) {
    ParsedScript result = parseScript(text, "j.txt");
    if (auto* error = std::get_if<ScriptError>(&result)) ADD_FAILURE() << error->message;
    return std::holds_alternative<Script>(result) ? std::get<Script>(result) : Script{};
}

TEST(ScriptParser, ReadsEveryStepKindWithItsLine) {
    // The text mixes in what the reader has to pass over: a comment, a blank line, a line ending
    // in \r\n, and spaces before, inside and after a step.
    const Script script = parsed("# a journey\n"
                                 "wait 0.5\n"
                                 "tap 400 225\n"
                                 "\n"
                                 "press 开始游戏\n"
                                 "drag 10 20.5 300 -4\n"
                                 "type 你好 world\r\n"
                                 "back\n"
                                 "  expect   快速开始  \n"
                                 "shot shots/lobby title.png\n"
                                 "hold 230 194 1.5\n"
                                 "cut\n");
    // This has to stop the test on a mismatch: the loop below runs to the script's own size and
    // indexes two arrays of ten.
    ASSERT_EQ(script.steps.size(), 10u);
    const int lines[] = {2, 3, 5, 6, 7, 8, 9, 10, 11, 12};
    // The descriptions are the tidied form, not the raw line: the padding around "expect" and its
    // name is gone and so is the \r after "world", while the space inside a text or file name
    // stays.
    const char* described[] = {"wait 0.5",         "tap 400 225", "press 开始游戏",  "drag 10 20.5 300 -4",
                               "type 你好 world",  "back",        "expect 快速开始", "shot shots/lobby title.png",
                               "hold 230 194 1.5", "cut"};
    for (std::size_t i = 0; i < script.steps.size(); ++i) {
        EXPECT_EQ(script.steps[i].line, lines[i]);
        EXPECT_EQ(describeStep(script.steps[i].action), described[i]);
    }
    // Exact comparison works here because 0.5, like 20.5 and 1.5 below, has an exact binary form.
    EXPECT_EQ(std::get<WaitStep>(script.steps[0].action).seconds, 0.5);
    const auto& drag = std::get<DragStep>(script.steps[3].action);
    EXPECT_EQ(drag.fromY, 20.5f);
    EXPECT_EQ(drag.toY, -4.0f);
    EXPECT_EQ(std::get<TypeStep>(script.steps[4].action).text, "你好 world");
    EXPECT_EQ(std::get<ExpectStep>(script.steps[6].action).name, "快速开始");
    EXPECT_EQ(std::get<HoldStep>(script.steps[8].action).seconds, 1.5);
}

TEST(ScriptParser, ARepeatBlockKnowsItsEndAndItsEndItsStart) {
    const Script script = parsed("wait 1\nrepeat 40 until game_end_3.png\ntap 1 2\nwait 0.5\nend\nshot a.png\n");
    ASSERT_EQ(script.steps.size(), 6u);
    const auto& repeat = std::get<RepeatStep>(script.steps[1].action);
    EXPECT_EQ(repeat.rounds, 40);
    EXPECT_EQ(repeat.until, "game_end_3.png");
    EXPECT_EQ(repeat.end, 4u);
    EXPECT_EQ(std::get<EndStep>(script.steps[4].action).begin, 1u);
    EXPECT_EQ(describeStep(script.steps[1].action), "repeat 40 until game_end_3.png");
}

TEST(ScriptParser, TheFirstBadLineRefusesTheWholeScript) {
    struct Case {
        const char* text;
        const char* message;
    };
    // The line in a message is the one at fault, which for a block takes some care: a repeat left
    // open is reported at the repeat itself, a nested one at the inner repeat with the outer line
    // in the text, and an empty block at its end. A script with no steps has no such line, so only
    // the file name precedes the message.
    const Case cases[] = {
        {"wait 1\nclick 3 4\n", "j.txt:2: unknown step 'click'"},
        {"Wait 1", "j.txt:1: unknown step 'Wait'"},
        {"wait", "j.txt:1: wait needs SECONDS"},
        {"wait 1 2", "j.txt:1: wait needs SECONDS"},
        {"wait -1", "j.txt:1: wait: '-1' is not a number of seconds"},
        {"wait soon", "j.txt:1: wait: 'soon' is not a number of seconds"},
        {"wait inf", "j.txt:1: wait: 'inf' is not a number of seconds"},
        {"wait 1e999", "j.txt:1: wait: '1e999' is not a number of seconds"},
        {"tap 1", "j.txt:1: tap needs X Y"},
        {"tap 1 2 3", "j.txt:1: tap needs X Y"},
        {"tap 0x10 2", "j.txt:1: tap: '0x10' is not a number"},
        {"tap nan 2", "j.txt:1: tap: 'nan' is not a number"},
        {"drag 1 2 3", "j.txt:1: drag needs X Y X Y"},
        {"drag 1 2 3 y", "j.txt:1: drag: 'y' is not a number"},
        {"hold 1 2", "j.txt:1: hold needs X Y SECONDS"},
        {"hold 1 2 -0.5", "j.txt:1: hold: the seconds may not be negative"},
        {"hold 1 2 soon", "j.txt:1: hold: 'soon' is not a number"},
        {"press", "j.txt:1: press needs NAME"},
        {"expect   ", "j.txt:1: expect needs NAME"},
        {"type", "j.txt:1: type needs TEXT"},
        {"back now", "j.txt:1: back takes nothing after it"},
        {"cut all", "j.txt:1: cut takes nothing after it"},
        {"shot", "j.txt:1: shot needs FILE.png"},
        {"shot out.jpg", "j.txt:1: shot: 'out.jpg' does not end in .png"},
        {"shot .png", "j.txt:1: shot: '.png' does not end in .png"},
        {"", "j.txt: the script has no steps"},
        {"# only a comment\n\n", "j.txt: the script has no steps"},
        {"repeat 3 until", "j.txt:1: repeat needs ROUNDS until NAME"},
        {"repeat 3 till x", "j.txt:1: repeat needs ROUNDS until NAME"},
        {"repeat 3 untilx", "j.txt:1: repeat needs ROUNDS until NAME"},
        {"repeat 0 until x", "j.txt:1: repeat: '0' is not a number of rounds"},
        {"repeat 2.5 until x", "j.txt:1: repeat: '2.5' is not a number of rounds"},
        {"repeat 3 until x\nwait 1\n", "j.txt:1: repeat without an end"},
        {"repeat 3 until x\nrepeat 2 until y\nend\nend", "j.txt:2: repeat inside the repeat of line 1"},
        {"wait 1\nend", "j.txt:2: end without a repeat"},
        {"repeat 3 until x\nend", "j.txt:2: the repeat of line 1 has no steps"},
        {"repeat 3 until x\nwait 1\nend now", "j.txt:3: end takes nothing after it"},
    };
    for (const Case& c : cases) {
        const ParsedScript result = parseScript(c.text, "j.txt");
        // Stops at a script that wrongly parses, since std::get below would throw on it; a message
        // that merely differs lets the remaining cases run.
        ASSERT_TRUE(std::holds_alternative<ScriptError>(result)) << c.text;
        EXPECT_EQ(std::get<ScriptError>(result).message, c.message);
    }
}

TEST(ScriptParser, ReadsFilesAndNamesThemInErrors) {
    eng::testing::TempFolder folder;
    const std::string good = folder.write("good.txt", "back\n");
    const std::string bad = folder.write("bad.txt", "back\nhop\n");
    EXPECT_TRUE(std::holds_alternative<Script>(readScriptFile(good)));
    // The path handed to the reader comes back unchanged as the prefix of the message, followed by
    // the line.
    EXPECT_EQ(std::get<ScriptError>(readScriptFile(bad)).message, bad + ":2: unknown step 'hop'");
    // A file that can't be read is refused through the same ScriptError, with its path but no line
    // number.
    EXPECT_EQ(std::get<ScriptError>(readScriptFile(folder / "none.txt")).message,
              folder / "none.txt" + ": cannot read the script");
}

} // namespace
} // namespace desktop
