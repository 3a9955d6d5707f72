// The --config reader: what it takes as settings and the "FILE:LINE: reason" it gives for everything else.
#include "Config.h"

#include "engine/services/TempFolder.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

// The input mixes "\r\n" and "\n" endings, ends without a newline and puts blanks around names and
// values, so the reader must drop the carriage return, trim both sides and still take an
// unterminated last line.
TEST(Config, ReadsSettingsSkippingBlankAndCommentLines) {
    const ParsedConfig result = parseConfig("# servers\r\n"
                                            "lobby_host = lobby.test:51566\r\n"
                                            "\n"
                                            "   \t\n"
                                            "  game_key=k=with=equals  \n"
                                            "login_host=10.0.0.1",
                                            "hall.cfg");
    // ASSERT stops the test here because std::get throws when the variant holds the other
    // alternative.
    ASSERT_TRUE(std::holds_alternative<Settings>(result));
    // Just the first '=' splits a line: "game_key=k=with=equals" gives the value "k=with=equals".
    // Comparing the whole collection also catches an entry made from a comment or blank line.
    const Settings expected = {
        {"lobby_host", "lobby.test:51566"}, {"game_key", "k=with=equals"}, {"login_host", "10.0.0.1"}};
    EXPECT_EQ(std::get<Settings>(result), expected);
}

// Empty text is a valid configuration with no settings, not an error.
TEST(Config, EmptyFileGivesNoSettings) {
    const ParsedConfig result = parseConfig("", "empty.cfg");
    ASSERT_TRUE(std::holds_alternative<Settings>(result));
    EXPECT_TRUE(std::get<Settings>(result).empty());
}

TEST(Config, BadLinesAreRefusedWithTheirNumber) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"a=1\nlobby_host\n", "c.cfg:2: expected name=value"},
        {"game_key 0123456789abcdef\n", "c.cfg:1: expected name=value"}, // a value never reaches the message
        {"=1", "c.cfg:1: bad setting name '' (use a-z, 0-9 and _)"},
        {"Lobby_Host=1", "c.cfg:1: bad setting name 'Lobby_Host' (use a-z, 0-9 and _)"},
        {"lobby host=1", "c.cfg:1: bad setting name 'lobby host' (use a-z, 0-9 and _)"},
        {"\n\n\ngame_key=  ", "c.cfg:4: 'game_key' has no value"},
        {"x=1\r\n# c\r\nx=2\r\n", "c.cfg:3: 'x' is set twice"},
    };
    for (const Case& c : cases) {
        const ParsedConfig result = parseConfig(c.text, "c.cfg");
        ASSERT_TRUE(std::holds_alternative<ConfigError>(result)) << c.text;
        EXPECT_EQ(std::get<ConfigError>(result).message, c.message);
    }
}

TEST(Config, ReadsFilesAndRefusesMissingOnes) {
    eng::testing::TempFolder folder;
    const std::string path = folder.write("hall.cfg", "test_host=127.0.0.1\n");
    const ParsedConfig good = readConfigFile(path);
    ASSERT_TRUE(std::holds_alternative<Settings>(good));
    EXPECT_EQ(std::get<Settings>(good).at("test_host"), "127.0.0.1");

    // The folder itself exists but is no file to read, so it must give the same message as the
    // absent path. No line number appears because no line was reached.
    for (const std::string& bad : {folder / "absent.cfg", folder.path()}) {
        const ParsedConfig result = readConfigFile(bad);
        ASSERT_TRUE(std::holds_alternative<ConfigError>(result));
        EXPECT_EQ(std::get<ConfigError>(result).message, bad + ": cannot read the configuration file");
    }
}

} // namespace
} // namespace desktop
