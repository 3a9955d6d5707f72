// The host's settings: keys checked at start-up without their values reaching a message; endpoints by release
// mode; cached-picture paths and the search path order.
#include "app/config/HallConfig.h"
#include "app/config/MyGameConfig.h"
#include "engine/services/TempFolder.h"

#include <eng/platform/FileUtils.h>

#include <gtest/gtest.h>

#include <array>
#include <fstream>

namespace hall {
namespace {

const std::string kGameKey = "k8Rw2ZpQ4tLm9Xc3Vb7Nf1Hs6Jd0Y"; // 29 characters
const std::string kLobbyKey = "Q7mX2pL9vR4tZ8wK";             // 16 characters

// The smallest set that parses: both keys and the four hosts, with no port and no partner_key. A
// case that spoils one entry therefore gives exactly one problem. The map is returned by value, so
// a test may change its copy freely.
std::map<std::string, std::string> goodSettings() {
    return {{"game_key", kGameKey},          {"lobby_key", kLobbyKey},      {"lobby_host", "lobby.example"},
            {"login_host", "login.example"}, {"test_host", "test.example"}, {"resource_host", "res.example"}};
}

TEST(HallConfig, AcceptsKeysOfTheirLengthsAndOptionalPorts) {
    auto settings = goodSettings();
    settings["lobby_port"] = "40001";
    auto parsed = HallConfig::parse(settings);
    // parse returns either a HallConfig or a list of problems. The assertion stops the test first,
    // because std::get on the alternative not held throws.
    ASSERT_TRUE(std::holds_alternative<HallConfig>(parsed));
    const HallConfig& config = std::get<HallConfig>(parsed);
    EXPECT_EQ(config.gameKey, kGameKey);
    EXPECT_EQ(config.lobbyKey, kLobbyKey);
    EXPECT_EQ(config.lobbyPort, 40001);
    // An unset port stays an empty optional instead of becoming a number here; the fixed port is
    // filled in later by setMyGameConfig, which gives 55000 for the login server.
    EXPECT_FALSE(config.loginPort.has_value());
}

TEST(HallConfig, RefusesMissingAndMisshapenValuesWithoutShowingThem) {
    struct Case {
        const char* name;
        std::optional<std::string> value; // nullopt: removed
        const char* says;
    };
    // It has the length asked for but a character outside the base64 alphabet, so a check of
    // length alone would let it through. The other partner_key case is the reverse: permitted
    // characters, wrong length.
    const std::string longPartner(848, '!');
    // The port cases sit just outside the range 1 to 65535 at both ends, and "80x" shows that
    // trailing characters are refused and not cut off. The key messages give lengths alone: 29 + 1
    // = 30 for the lengthened game_key, 12 for the short lobby_key.
    const Case cases[] = {
        {"game_key", std::nullopt, "game_key is missing"},
        {"lobby_key", std::nullopt, "lobby_key is missing"},
        {"game_key", kGameKey + "X", "game_key must have 29 characters, not 30"},
        {"lobby_key", "short-secret", "lobby_key must have 16 characters, not 12"},
        {"lobby_port", "0", "lobby_port is not a port"},
        {"login_port", "65536", "login_port is not a port"},
        {"resource_port", "80x", "resource_port is not a port"},
        {"partner_key", "c2VjcmV0", "partner_key must be base64 text of 848"},
        {"partner_key", longPartner, "partner_key must be base64 text of 848"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.says);
        auto settings = goodSettings();
        if (c.value)
            settings[c.name] = *c.value;
        else
            settings.erase(c.name);
        auto parsed = HallConfig::parse(settings);
        ASSERT_TRUE(std::holds_alternative<std::vector<std::string>>(parsed));
        const auto& problems = std::get<std::vector<std::string>>(parsed);
        // One spoiled setting must give one problem; the assertion also guards the index below
        // against an empty list.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find(c.says), std::string::npos) << problems[0];
        // A removed setting has no value to look for. When adding a case, choose a value that does
        // not occur in the fixed wording of the message, or this check fails with nothing
        // disclosed: "0" works for lobby_port because that message holds no digit.
        if (c.value) {
            EXPECT_EQ(problems[0].find(*c.value), std::string::npos) << "the value reached the message";
        }
    }
}

// For settings known to be good. If parse reports problems, std::get throws
// std::bad_variant_access and the calling test fails there.
HallConfig configOf(const std::map<std::string, std::string>& settings) {
    return std::get<HallConfig>(HallConfig::parse(settings));
}

// Mode 1 takes lobby_host and login_host from the settings, while 0 and 2 put test_host in both
// places. The lobby port moves with the mode, 51566 against 53566. What stays the same in the
// three modes is compared with literals in the loop, not with a field of Case.
TEST(MyGameConfig, ReleaseModeChoosesTheServersButNotTheResourceUrls) {
    struct Case {
        int mode;
        const char* lobbyHost;
        int lobbyPort;
        const char* loginHost;
    };
    const Case cases[] = {{1, "lobby.example", 51566, "login.example"},
                          {0, "test.example", 53566, "test.example"},
                          {2, "test.example", 53566, "test.example"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // A new object for each mode, so that a value left from the previous round cannot satisfy
        // an expectation.
        MyGameConfig config;
        Edition edition;
        edition.releaseMode = c.mode;
        config.setMyGameConfig(edition, configOf(goodSettings()));
        EXPECT_EQ(config.getMdServerIP(), c.lobbyHost);
        EXPECT_EQ(config.getMdServerPort(), c.lobbyPort);
        EXPECT_EQ(config.getLoginServerIP(), c.loginHost);
        EXPECT_EQ(config.getLoginServerPort(), 55000);
        EXPECT_EQ(config.getUpPicUrl(), "http://res.example:51520/MJImgServer/fm/");
        EXPECT_EQ(config.getDownPicUrl(), "http://res.example:51520/ponqres/");
        EXPECT_EQ(config.getDownResIP(), "http://res.example:51520/ponqres/res/gameRes.zip");
        EXPECT_EQ(config.getDownVersionIP(), "http://res.example:51520/ponqres/res/version.html");
        EXPECT_EQ(config.getStatisticsIP(), "http://res.example:51520/quorvel-server/ttrace");
        EXPECT_EQ(config.getLoginSDKVerifyUrl(), "");
        EXPECT_EQ(config.getVersionName(), "2.1.7");
        EXPECT_EQ(config.getPlatformId(), 11);
    }
}

TEST(MyGameConfig, ConfiguredPortsTakeThePlaceOfTheFixedOnes) {
    auto settings = goodSettings();
    settings["lobby_port"] = "41000";
    settings["login_port"] = "41001";
    settings["resource_port"] = "41002";
    MyGameConfig config;
    // The mode of a default Edition does not matter here, as the expectations look at ports and at
    // the resource address, not at the lobby or login host.
    config.setMyGameConfig(Edition{}, configOf(settings));
    EXPECT_EQ(config.getMdServerPort(), 41000);
    EXPECT_EQ(config.getLoginServerPort(), 41001);
    EXPECT_EQ(config.getDownPicUrl(), "http://res.example:41002/ponqres/");
}

// Points the shared FileUtils instance at a temporary folder. The search paths belong to that one
// instance, so they are saved before a test and put back after it; otherwise the paths set by one
// test would reach the next.
class WritableFolder : public ::testing::Test {
protected:
    void SetUp() override {
        files_.setWritablePath(folder_.path());
        savedPaths_ = files_.getSearchPaths();
    }
    void TearDown() override { files_.setSearchPaths(savedPaths_); }

    void writeHead(int userId, std::size_t size) {
        // The stream is a temporary, so the file is flushed and closed at the end of the
        // statement, before a test reads it. An ofstream does not create folders: the user folder
        // has to exist by the time the path is returned. Size 0 still leaves an empty file.
        std::ofstream(MyGameConfig::getLocalUserImagePath(userId), std::ios::binary) << std::string(size, 'j');
    }

    eng::testing::TempFolder folder_;
    eng::FileUtils& files_ = eng::FileUtils::instance();
    std::vector<std::string> savedPaths_;
};

TEST_F(WritableFolder, PicturePathsAndNames) {
    EXPECT_EQ(MyGameConfig::getLocalUserImage(123), "user_id_123.jpg");
    EXPECT_EQ(MyGameConfig::getLocalUserImagePath(123), folder_.path() + "/user/user_id_123.jpg");
    EXPECT_EQ(MyGameConfig::getLocalActImagePath(7), folder_.path() + "/act/act_id_7.png");
    EXPECT_EQ(MyGameConfig::getLocalActDetailImagePath(7), folder_.path() + "/actDetail/act_detail_id_7.png");
    EXPECT_TRUE(eng::FileUtils::isDirectoryExist(folder_.path() + "/actDetail"));
}

TEST_F(WritableFolder, HeadPictureIsReadWholeOrNotAtAll) {
    std::vector<std::uint8_t> buffer(MyGameConfig::kHeadPictureCapacity);
    struct Case {
        std::optional<std::size_t> fileSize; // nullopt: no file
        bool read;
    };
    // 51200 bytes is the largest picture accepted and one byte more is refused, not cut short. An
    // empty file counts as read with length 0, unlike a file that does not exist.
    const Case cases[] = {{std::nullopt, false}, {0, true}, {1000, true}, {51200, true}, {51201, false}};
    int userId = 500;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileSize.value_or(-1));
        // Each case gets its own user, 501 to 505, so no case finds the file of an earlier one.
        ++userId;
        if (c.fileSize) writeHead(userId, *c.fileSize);
        // A length no read can give. It must still be there after a refusal, which shows that the
        // function writes the length on success alone.
        int length = -7;
        EXPECT_EQ(MyGameConfig::getLocalUserImageData(userId, buffer, length), c.read);
        EXPECT_EQ(length, c.read ? static_cast<int>(*c.fileSize) : -7);
    }
}

TEST_F(WritableFolder, StartUpPathsPutGameResFirstThenTheResourceFolder) {
    // A known entry to start from. It ends up last in the expected list, so the two calls together
    // put their folders in front of the existing paths and drop none.
    files_.setSearchPaths({"earlier"});
    MyGameConfig::setDefaultResourcePath();
    MyGameConfig::setDownPicPaths();
    const std::string w = folder_.path() + "/";
    const std::vector<std::string> expected{w + "gameRes", w + "actDetail", w + "act",
                                            w + "user",    "480x800",       "earlier"};
    EXPECT_EQ(files_.getSearchPaths(), expected);
}

} // namespace
} // namespace hall
