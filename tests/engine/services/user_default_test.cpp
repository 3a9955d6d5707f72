// UserDefaults: typed values with defaults, what reaches the file and when, corrupt files set aside, and a writer
// killed in the middle of a flush.
#include "FileUtilsTest.h"
#include "LogCapture.h"

#include <eng/storage/UserDefault.h>

#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace eng::testing {
namespace {

class UserDefaults : public FileUtilsFixture {
protected:
    std::string file() const { return temp / "writable/preferences.txt"; }
};

TEST_F(UserDefaults, TypedValuesRoundTripThroughTheFile) {
    {
        UserDefault store(file());
        store.setBool("receive_voice", false);
        store.setInt("user_id", -123456);
        store.setInt64("gold", 9000000000123);
        store.setFloat("korsa_music_volume", 0.95f);
        store.setDouble("ratio", 0.1);
        store.setString("user_nick", "雀神 =\\ 99");
        store.setString("sys_post_push", "{\"info\":\"无公告！\"}\nline2\r\x01\x7f");
        store.setString("empty", "");
        EXPECT_TRUE(store.flush());
    }
    UserDefault store(file());
    EXPECT_FALSE(store.getBool("receive_voice", true));
    EXPECT_EQ(store.getInt("user_id"), -123456);
    EXPECT_EQ(store.getInt64("gold"), 9000000000123);
    EXPECT_EQ(store.getFloat("korsa_music_volume"), 0.95f);
    EXPECT_EQ(store.getDouble("ratio"), 0.1);
    EXPECT_EQ(store.getString("user_nick"), "雀神 =\\ 99");
    EXPECT_EQ(store.getString("sys_post_push"), "{\"info\":\"无公告！\"}\nline2\r\x01\x7f");
    EXPECT_TRUE(store.hasKey("empty"));
    EXPECT_EQ(store.getString("empty", "x"), "");
}

TEST_F(UserDefaults, MissingKeysAndWrongTypesGiveTheDefault) {
    UserDefault store(file());
    EXPECT_TRUE(store.getBool("receive_speaker", true));
    EXPECT_EQ(store.getInt("entered_player_num", 5), 5);
    EXPECT_EQ(store.getFloat("korsa_effect_volume", 0.95f), 0.95f);
    EXPECT_EQ(store.getString("slottip_day", "1970/01/01"), "1970/01/01");
    store.setString("user_nick", "abc");
    EXPECT_EQ(store.getInt("user_nick", 7), 7);
    EXPECT_TRUE(store.getBool("user_nick", true));
    store.setInt64("big", 9000000000);
    EXPECT_EQ(store.getInt("big", -1), -1); // does not fit an int: not cut to its low bits
    store.remove("user_nick");
    EXPECT_FALSE(store.hasKey("user_nick"));
}

TEST_F(UserDefaults, NothingReachesTheFileBeforeFlushAndFlushWritesOnlyChanges) {
    UserDefault store(file());
    store.setInt("user_id", 1);
    EXPECT_TRUE(store.hasPendingChanges());
    EXPECT_FALSE(std::filesystem::exists(file()));
    ASSERT_TRUE(store.flush());
    EXPECT_FALSE(store.hasPendingChanges());
    auto written = std::filesystem::last_write_time(file());
    std::filesystem::last_write_time(file(), written - std::chrono::hours(1));
    store.setInt("user_id", 1); // the same value is no change
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(std::filesystem::last_write_time(file()), written - std::chrono::hours(1));
    // A store that goes away flushes what it still holds.
    {
        UserDefault second(file());
        second.setInt("user_id", 2);
    }
    EXPECT_EQ(UserDefault(file()).getInt("user_id"), 2);
}

TEST_F(UserDefaults, AFailedFlushKeepsTheChangesPending) {
    UserDefault store(temp / "no-such-folder/preferences.txt");
    store.setInt("user_id", 3);
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(store.hasPendingChanges());
    FileUtils::createDirectories(temp / "no-such-folder");
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(UserDefault(temp / "no-such-folder/preferences.txt").getInt("user_id"), 3);
}

TEST_F(UserDefaults, CorruptFilesAreSetAsideNotOverwritten) {
    const std::string good = "hall-preferences 1\nuser_id=5\nend 1\n";
    const char* cases[] = {
        "",                                           // empty
        "garbage\n",                                  // no header
        "hall-preferences 1\nuser_id=5\n",            // cut short before the end line
        "hall-preferences 1\nuser_id=5\nend 2\n",     // count does not match
        "hall-preferences 1\nuser_id=5\nend 1",       // last line unterminated
        "hall-preferences 1\nuser_id\nend 1\n",       // no '='
        "hall-preferences 1\nuser_id=5\\q\nend 1\n",  // unknown escape
        "hall-preferences 1\nuser_id=5\x01\nend 1\n", // raw control byte
    };
    ASSERT_EQ(UserDefault(temp.write("writable/check.txt", good)).getInt("user_id"), 5);
    for (const char* content : cases) {
        std::filesystem::remove_all(temp / "writable");
        temp.write("writable/preferences.txt", content);
        temp.write("writable/preferences.txt.corrupt-1", "an earlier corrupt file");
        LogCapture log;
        {
            UserDefault store(file());
            EXPECT_EQ(store.getInt("user_id", -1), -1) << content;
            store.setInt("user_id", 9);
            EXPECT_TRUE(store.flush());
        }
        EXPECT_EQ(log.count("preferences.txt.corrupt-2"), 1u) << content;
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(TempFolder::read(temp / "writable/preferences.txt.corrupt-2"), content);
        EXPECT_EQ(TempFolder::read(temp / "writable/preferences.txt.corrupt-1"), "an earlier corrupt file");
        EXPECT_EQ(UserDefault(file()).getInt("user_id"), 9);
    }
}

// A child process writes a new value and is killed by SIGKILL between writing the temporary file and renaming it;
// the parent then finds the value of the earlier flush.
TEST_F(UserDefaults, AWriterKilledDuringFlushLosesNoEarlierValue) {
    {
        UserDefault store(file());
        store.setString("user_account", "old");
        store.setInt("user_id", 1);
        ASSERT_TRUE(store.flush());
    }
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FileUtils::setBeforeRenameHookForTests(
            [](const std::string&, const std::string&) { ::kill(::getpid(), SIGKILL); });
        UserDefault store(file());
        store.setString("user_account", "new");
        store.flush();
        ::_exit(0); // not reached
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    LogCapture log;
    UserDefault store(file());
    EXPECT_EQ(store.getString("user_account"), "old");
    EXPECT_EQ(store.getInt("user_id"), 1);
    EXPECT_TRUE(log.lines().empty()); // the file is whole, not corrupt
}

} // namespace
} // namespace eng::testing
