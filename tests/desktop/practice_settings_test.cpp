// The settings for the practice servers: loopback only, keys of the lengths the hall takes, fixed by the seed.
#include "PracticeSettings.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

TEST(PracticeSettings, LoopbackHostsAndKeysOfTheRightLength) {
    const Settings settings = practiceSettings(7);
    for (const char* host : {"lobby_host", "login_host", "test_host", "resource_host"})
        EXPECT_EQ(settings.at(host), "127.0.0.1") << host;
    EXPECT_EQ(settings.at("game_key").size(), kPracticeGameKeyLength);
    EXPECT_EQ(settings.at("lobby_key").size(), kPracticeLobbyKeyLength);
}

TEST(PracticeSettings, TheSeedFixesTheKeysAndEachRunWithoutOneHasItsOwn) {
    EXPECT_EQ(practiceSettings(7), practiceSettings(7));
    EXPECT_NE(practiceSettings(7).at("game_key"), practiceSettings(8).at("game_key"));
    EXPECT_NE(practiceSettings(std::nullopt).at("lobby_key"), practiceSettings(std::nullopt).at("lobby_key"));
}

} // namespace
} // namespace desktop
