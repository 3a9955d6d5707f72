// The hall program from outside: what it refuses before opening anything, and how it says so.
#include "desktop/Subprocess.h"
#include "engine/services/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace desktop {
namespace {

using testing::runProcess;

// The hall's answers are one line on standard error, after the program's name.
void expectOneLine(const testing::Finished& run, int code, const std::string& line) {
    // The captured output is added to the failure text, so a wrong exit code also shows what the
    // program said.
    EXPECT_EQ(run.exitCode, code) << run.output;
    // The match is exact: a second line, a stray warning or a lost final newline fails it.
    EXPECT_EQ(run.output, "hall: " + line + "\n");
}

// The command lines go wrong at different places: an option name, an option's value, the content
// of a configuration file, the content of a script, and a script that is not there. All give exit
// code 2.
TEST(HallProgram, RefusesBadInputBeforeStartingAnything) {
    eng::testing::TempFolder folder;
    // This is just a joined path. The test never creates the folder, so finding it at the end
    // would mean the program had started setting up before it refused.
    const std::string data = folder / "data";
    const std::string badConfig = folder.write("bad.cfg", "lobby_host=a\nlobby_host=b\n");
    // The first step is well formed and the second is not, so the refusal must come from reading
    // the whole script before step 1 is played.
    const std::string badScript = folder.write("bad.txt", "expect 标题\nhop 1\n");
    expectOneLine(runProcess({HALL_PROGRAM, "--bogus"}), 2, "unknown option '--bogus' (see --help)");
    expectOneLine(runProcess({HALL_PROGRAM, "--seed", "x", "--data", data}), 2,
                  "--seed needs a whole number from 0 to 18446744073709551615, not 'x'");
    expectOneLine(runProcess({HALL_PROGRAM, "--config", badConfig, "--data", data}), 2,
                  badConfig + ":2: 'lobby_host' is set twice");
    expectOneLine(runProcess({HALL_PROGRAM, "--headless", "--script", badScript, "--data", data}), 2,
                  badScript + ":2: unknown step 'hop'");
    expectOneLine(runProcess({HALL_PROGRAM, "--headless", "--script", folder / "none.txt", "--data", data}), 2,
                  folder / "none.txt" + ": cannot read the script");
    // Nothing was refused late: the writable folder was never made.
    EXPECT_FALSE(std::filesystem::exists(data));
}

TEST(HallProgram, AScriptRunsHeadlessAndItsFailureNamesTheLine) {
    eng::testing::TempFolder folder;
    const std::string data = folder / "data";
    const std::string passing = folder.write("pass.txt", "expect tovrl_logo.jpg\nshot shots/first.png\n");
    const testing::Finished passed = runProcess({HALL_PROGRAM, "--headless", "--data", data, "--script", passing});
    EXPECT_EQ(passed.exitCode, 0) << passed.output;
    // No --shots is given, so the picture is expected beside the script, in a "shots" subfolder
    // that the test did not make.
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "shots/first.png"));
    const std::string failing = folder.write("fail.txt", "wait 0.1\nexpect 没有这段文字\n");
    const testing::Finished failed = runProcess({HALL_PROGRAM, "--headless", "--data", data, "--script", failing});
    // A run that started and then failed ends with 1, while input refused up front ends with 2.
    // Callers can tell the two apart by the code.
    EXPECT_EQ(failed.exitCode, 1) << failed.output;
    // The line goes on to name what the screen showed instead.
    EXPECT_TRUE(
        failed.output.starts_with("hall: " + failing + ":2: '没有这段文字' did not show within 25 s; on top: '"))
        << failed.output;
    // starts_with leaves the tail of the message open, so counting newlines is what still holds
    // the answer to one line.
    EXPECT_EQ(std::count(failed.output.begin(), failed.output.end(), '\n'), 1) << failed.output;
}

TEST(HallProgram, HelpListsTheOptions) {
    const testing::Finished run = runProcess({HALL_PROGRAM, "--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.output.find("--headless"), std::string::npos);
}

TEST(HallProgram, WithoutADisplayPointsToHeadless) {
    eng::testing::TempFolder folder;
    // The variables are passed as nullopt so that the desktop the tests run on does not lend the
    // program its display. SDL_VIDEODRIVER is among them because SDL can take its video driver
    // from it.
    const testing::Finished run =
        runProcess({HALL_PROGRAM, "--data", folder / "data"},
                   {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}});
    expectOneLine(run, 1,
                  "no display found (DISPLAY and WAYLAND_DISPLAY are not set); run with --headless to play without a "
                  "window");
}

TEST(HallProgram, UnwritableDataFolderIsRefused) {
    eng::testing::TempFolder folder;
    // A plain file cannot be the parent of a folder, so creation fails whatever rights the user
    // running the tests has. The command line itself is well formed, hence exit code 1 and not 2.
    const std::string file = folder.write("plain-file", "");
    expectOneLine(runProcess({HALL_PROGRAM, "--headless", "--data", file + "/data"}), 1,
                  "cannot create the writable folder " + file + "/data");
}

} // namespace
} // namespace desktop
