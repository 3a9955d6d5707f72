// The command line of `hall`: every option, both spellings of a value, and the one-line refusals.
#include "LaunchOptions.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

// The first field stands for XDG_DATA_HOME and the second for HOME; nullopt means the variable is
// not set. Tests that pass no environment get this one, so their default folder lies under
// /home/ada whatever the real machine has.
const Environment kHome{std::nullopt, std::string("/home/ada")};

// ADD_FAILURE records the problem without leaving the function. Returning default options then
// lets the calling test go on, where std::get on an error would throw.
LaunchOptions parsed(const std::vector<std::string>& args, const Environment& env = kHome) {
    ParsedOptions result = parseLaunchOptions(args, env);
    if (auto* error = std::get_if<UsageError>(&result)) ADD_FAILURE() << "unexpected error: " << error->message;
    return std::holds_alternative<LaunchOptions>(result) ? std::get<LaunchOptions>(result) : LaunchOptions{};
}

// "(accepted)" equals none of the expected messages, so arguments that were wrongly accepted show
// up as a readable mismatch instead of an exception from std::get.
std::string refused(const std::vector<std::string>& args, const Environment& env = kHome) {
    ParsedOptions result = parseLaunchOptions(args, env);
    if (std::holds_alternative<LaunchOptions>(result)) return "(accepted)";
    return std::get<UsageError>(result).message;
}

TEST(LaunchOptions, NoArgumentsStartsTheWindowWithTheDefaultDataFolder) {
    const LaunchOptions options = parsed({});
    EXPECT_TRUE(options.configFile.empty());
    EXPECT_FALSE(options.restricted);
    EXPECT_FALSE(options.headless);
    EXPECT_FALSE(options.seed);
    EXPECT_TRUE(options.scriptFile.empty());
    // With XDG_DATA_HOME unset, the folder is HOME followed by "/.local/share/gamehall".
    EXPECT_EQ(options.dataDir, "/home/ada/.local/share/gamehall");
}

TEST(LaunchOptions, EveryOptionInBothSpellings) {
    const LaunchOptions spaced = parsed({"--config", "real.cfg", "--restricted", "--data", "/tmp/d", "--seed", "42",
                                         "--headless", "--script", "j.txt", "--shots", "/tmp/s"});
    const LaunchOptions joined = parsed({"--config=real.cfg", "--restricted", "--data=/tmp/d", "--seed=42",
                                         "--headless", "--script=j.txt", "--shots=/tmp/s"});
    // Running both results through one set of checks keeps "--name value" and "--name=value" from
    // drifting apart. A new option that takes a value belongs in both lists above.
    for (const LaunchOptions& o : {spaced, joined}) {
        EXPECT_EQ(o.configFile, "real.cfg");
        EXPECT_TRUE(o.restricted);
        EXPECT_EQ(o.dataDir, "/tmp/d");
        EXPECT_EQ(o.seed, 42u);
        EXPECT_TRUE(o.headless);
        EXPECT_EQ(o.scriptFile, "j.txt");
        EXPECT_EQ(o.shotDir, "/tmp/s");
    }
    EXPECT_TRUE(parsed({"--help"}).help);
}

// The option ends at the first '=', so "--data=/tmp/a=b" keeps "/tmp/a=b" whole.
TEST(LaunchOptions, ValueMayContainEqualsSign) { EXPECT_EQ(parsed({"--data=/tmp/a=b"}).dataDir, "/tmp/a=b"); }

// 18446744073709551615 is 2^64 - 1, the largest value 64 bits hold. The refusal table below tries
// the next number up, which must not wrap to 0.
TEST(LaunchOptions, SeedCoversTheWhole64BitRange) {
    EXPECT_EQ(parsed({"--seed", "0"}).seed, 0u);
    EXPECT_EQ(parsed({"--seed", "18446744073709551615"}).seed, 18446744073709551615u);
}

TEST(LaunchOptions, RefusalsAreOneLineAndNameTheProblem) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // The word after --seed is its value even when it starts with '-', so "-1" is reported as a
    // bad seed and not as an unknown option. The text " 7" and "7x" must be refused too, though
    // common number parsers skip leading blanks or stop at the first letter. A value that was left
    // out and an empty one after '=' have different messages.
    const Case cases[] = {
        {{"--fullscreen"}, "unknown option '--fullscreen' (see --help)"},
        {{"-h"}, "unknown option '-h' (see --help)"},
        {{"extra"}, "unexpected argument 'extra' (see --help)"},
        {{"--config"}, "--config needs a value: --config FILE"},
        {{"--script="}, "--script needs a non-empty FILE"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--seed", "-1"}, "--seed needs a whole number from 0 to 18446744073709551615, not '-1'"},
        {{"--seed", "18446744073709551616"},
         "--seed needs a whole number from 0 to 18446744073709551615, not "
         "'18446744073709551616'"},
        {{"--seed", " 7"}, "--seed needs a whole number from 0 to 18446744073709551615, not ' 7'"},
        {{"--seed", "7x"}, "--seed needs a whole number from 0 to 18446744073709551615, not '7x'"},
        {{"--data", "/a", "--data", "/b"}, "--data given twice"},
        {{"--headless", "--headless"}, "--headless given twice"},
    };
    for (const Case& c : cases) {
        const std::string message = refused(c.args);
        // Every case has at least one argument, so front() has something to name.
        EXPECT_EQ(message, c.message) << c.args.front();
        EXPECT_EQ(message.find('\n'), std::string::npos);
    }
}

TEST(LaunchOptions, DataFolderFollowsTheXdgRules) {
    // An absolute XDG_DATA_HOME wins over HOME and takes "/gamehall" directly, without the
    // ".local/share" part.
    EXPECT_EQ(defaultDataDir({std::string("/xdg"), std::string("/home/ada")}), "/xdg/gamehall");
    // A relative or empty $XDG_DATA_HOME is ignored.
    EXPECT_EQ(defaultDataDir({std::string("rel"), std::string("/home/ada")}), "/home/ada/.local/share/gamehall");
    EXPECT_EQ(defaultDataDir({std::string(""), std::string("/home/ada")}), "/home/ada/.local/share/gamehall");
    // With neither variable set the result is an empty string. Parsing turns that into the refusal
    // checked next, unless --data names a folder.
    EXPECT_EQ(defaultDataDir({std::nullopt, std::nullopt}), "");
    EXPECT_EQ(refused({}, {std::nullopt, std::nullopt}),
              "no writable folder: set HOME or XDG_DATA_HOME, or pass --data DIR");
    EXPECT_EQ(parsed({"--data", "/d"}, {std::nullopt, std::nullopt}).dataDir, "/d");
}

TEST(LaunchOptions, UsageListsEveryOption) {
    const std::string usage = usageText();
    // The names are searched with their placeholders, so renaming FILE, DIR or N in the usage text
    // breaks this test as well.
    for (const char* name : {"--config FILE", "--restricted", "--data DIR", "--seed N", "--headless", "--script FILE",
                             "--shots DIR", "--help"})
        EXPECT_NE(usage.find(name), std::string::npos) << name;
}

} // namespace
} // namespace desktop
