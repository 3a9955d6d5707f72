// Preferences: first-start defaults, the daily reset, values that survive a restart (two stores over one folder),
// the remembered password's stored form, and no password in the file or the log.
#include "app/config/Settings.h"
#include "engine/services/LogCapture.h"
#include "engine/services/TempFolder.h"

#include <eng/data/Base64.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace hall {
namespace {

// Tests here drive a Settings object over a real file in a temporary folder and check both what it
// returns and what lands on the disk. A Run stands for one start of the hall: leaving its scope
// and building another over the same path is the restart, with only the file carried across. Day
// and key come from the test, so the reset and the cipher do not depend on the real date. Reading
// the raw file shows what has been written as opposed to what is held in memory.
const std::string kLobbyKey = "Q7mX2pL9vR4tZ8wK";

class Preferences : public ::testing::Test {
protected:
    std::string file() const { return folder_ / "preferences.txt"; }
    // A file that does not exist yet gives an empty text, so a "not found" check also holds before
    // the first write.
    std::string fileText() const {
        std::ifstream in(file());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // One run of the hall: a store over the folder's file, the settings loaded on the given day.
    struct Run {
        // The clock lambda keeps its own copy of the day, since it is called after the
        // constructor's arguments may be gone. init() comes last because it needs both members
        // built.
        Run(const std::string& path, const std::string& day, const std::string& key = kLobbyKey)
            : store(path), settings(store, key, [day] { return day; }) {
            settings.init();
        }
        // Declared before settings, which is built on it: members are constructed in this order
        // and destroyed in reverse, so the store outlives its user.
        eng::UserDefault store;
        Settings settings;
    };

    eng::testing::TempFolder folder_;
};

TEST_F(Preferences, FirstStartGivesTheDefaults) {
    Run run(file(), "2024/05/01");
    Settings& s = run.settings;
    EXPECT_TRUE(s.getReceiveVoice());
    EXPECT_TRUE(s.getReceiveSpeaker());
    EXPECT_FALSE(s.getClickMode());
    EXPECT_EQ(s.getEnteredPlayerNum(), 5);
    EXPECT_EQ(s.getUserId(), 0);
    EXPECT_EQ(s.getUserPwd(), "");
    EXPECT_EQ(s.getSysPostPush(), Settings::kDefaultSysPostPush);
    // Compared with the literal as well as with the constant, so that a change to the constant
    // itself also fails the test.
    EXPECT_EQ(s.getSysPostPush(),
              R"({"actionI":0,"actionName":"确定","autoShow":false,"hideWhen":1,"info":"无公告！","postId":0,)"
              R"("tips":"点击确定退出","type":"SystemPostPush"})");
    // "1970/01/01" is never today, so the first start runs the daily reset and stores the day.
    EXPECT_EQ(s.getSlotTipDay(), "2024/05/01");
}

// The first run sits in its own block so that it is destroyed before the second opens the file.
// The voice and click flags are set to the opposite of their defaults, so a lost value cannot pass
// for a stored one.
TEST_F(Preferences, ValuesSurviveARestart) {
    {
        Run run(file(), "2024/05/01");
        run.settings.setUserId(880021);
        run.settings.setUserNick("雀神小王🀄");
        run.settings.setUserAccout("wang01");
        run.settings.setUserPwd("密码pass1");
        run.settings.setReceiveVoice(false);
        run.settings.setClickMode(true);
        run.settings.setEnteredGameId(1203);
        run.settings.setEnteredXLCHGameId(6101);
        run.settings.setExchageGetNum(3);
        run.settings.setHaveBigCardType(true);
    }
    Run again(file(), "2024/05/01");
    Settings& s = again.settings;
    EXPECT_EQ(s.getUserId(), 880021);
    EXPECT_EQ(s.getUserNick(), "雀神小王🀄");
    EXPECT_EQ(s.getUserAccout(), "wang01");
    EXPECT_EQ(s.getUserPwd(), "密码pass1");
    EXPECT_FALSE(s.getReceiveVoice());
    EXPECT_TRUE(s.getClickMode());
    EXPECT_EQ(s.getEnteredGameId(), 1203);
    EXPECT_EQ(s.getEnteredXLCHGameId(), 6101);
    EXPECT_EQ(s.getExchageGetNum(), 3);
    EXPECT_TRUE(s.getHaveBigCardType());
}

TEST_F(Preferences, TheSystemNoticeReachesTheDiskWithTheNextFlush) {
    {
        Run run(file(), "2024/05/01");
        run.settings.setSysPostPush(R"({"type":"SystemPostPush","info":"维护通知"})");
        // The setter alone leaves the file untouched; the text appears there once setUserId has
        // been called and the run has ended.
        EXPECT_EQ(fileText().find("维护通知"), std::string::npos);
        run.settings.setUserId(5);
    }
    EXPECT_NE(fileText().find("维护通知"), std::string::npos);
}

TEST_F(Preferences, TheDailyResetRunsOnceADay) {
    {
        Run run(file(), "2024/05/01");
        run.settings.setSlotTipByDayWinGold(true);
        run.settings.setSlotTipDayWinGold(9000);
    }
    {
        // The stored day equals today, so the values set by the first run must still be there; a
        // reset would turn them into false and 0.
        Run sameDay(file(), "2024/05/01");
        EXPECT_TRUE(sameDay.settings.getSlotTipByDayWinGold());
        EXPECT_EQ(sameDay.settings.getSlotTipDayWinGold(), 9000);
    }
    Run nextDay(file(), "2024/05/02");
    EXPECT_FALSE(nextDay.settings.getSlotTipByDayWinGold());
    EXPECT_EQ(nextDay.settings.getSlotTipDayWinGold(), 0);
    EXPECT_EQ(nextDay.settings.getSlotTipDay(), "2024/05/02");
}

TEST_F(Preferences, TheTodayTextHasTheSlashedForm) {
    const std::string today = Settings::getcurrDay();
    // Fatal on failure, because the next lines index positions 4 and 7. A fitting text is
    // "2024/05/01".
    ASSERT_EQ(today.size(), 10u);
    EXPECT_EQ(today[4], '/');
    EXPECT_EQ(today[7], '/');
}

TEST_F(Preferences, ThePasswordIsStoredEncipheredAndNeverLogged) {
    // Capturing starts before the first run, so the lines checked at the end cover storing as well
    // as loading.
    eng::testing::LogCapture log;
    const std::string password = "Secr3t-密码";
    {
        Run run(file(), "2024/05/01");
        run.settings.setUserPwd(password);
    }
    EXPECT_EQ(fileText().find(password), std::string::npos);
    EXPECT_EQ(fileText().find(kLobbyKey), std::string::npos);
    Run again(file(), "2024/05/01");
    // Reading the password back proves that something was stored; without it, the searches above
    // would also succeed on a file with no password in it.
    EXPECT_EQ(again.settings.getUserPwd(), password);
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find(password), std::string::npos) << line;
        EXPECT_EQ(line.find(kLobbyKey), std::string::npos) << line;
    }
}

TEST_F(Preferences, StoredPasswordForms) {
    eng::UserDefault store(file());
    Settings settings(store, kLobbyKey, [] { return std::string("2024/05/01"); });
    struct Case {
        std::string stored;
        std::string reads;
    };
    const std::string sealed16 = settings.encipherPassword("exactly16chars!!"); // one whole block, no zero after it
    // The second store and its settings live only inside the lambda; just the enciphered text
    // leaves it. It has its own file, so it does not touch the one under test.
    const std::string otherKey = [&] {
        eng::UserDefault other(folder_ / "other.txt");
        return Settings(other, "ZZZZZZZZZZZZZZZZ", [] { return std::string(); }).encipherPassword("abc");
    }();
    // Decides between three outcomes: deciphered text, the stored text itself, or nothing. What
    // cannot be an enciphered form is handed back as it stands, while whole blocks that do not
    // decipher give an empty password and not garbage.
    const Case cases[] = {
        {"", ""},                                     // an empty password stays empty
        {settings.encipherPassword("abc"), "abc"},    // the stored form deciphers back
        {sealed16, "exactly16chars!!"},               //
        {"plain-old-password", "plain-old-password"}, // not base64: an older plain value
        {"YWJj", "YWJj"},                             // base64, but not of whole blocks: plain too
        {otherKey, ""},                               // whole blocks under another key: damaged, reads as none
    };
    // Sixteen bytes in, sixteen out: the input fills its block exactly, so this case shows that
    // deciphering does not depend on a closing zero.
    EXPECT_EQ(eng::base64Decode(sealed16)->size(), 16u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(settings.decipherPassword(c.stored), c.reads);
    }
    EXPECT_EQ(settings.encipherPassword(""), "");
}

TEST_F(Preferences, ADamagedFileReadsAsFirstStart) {
    // The temporary stream is closed at the end of this statement, so the bytes are on the disk
    // before the store opens the file.
    std::ofstream(file()) << "\x01\x02 this is not a preferences file {{{";
    Run run(file(), "2024/05/01");
    EXPECT_EQ(run.settings.getUserId(), 0);
    EXPECT_TRUE(run.settings.getReceiveVoice());
    EXPECT_EQ(run.settings.getUserAccout(), "");
}

} // namespace
} // namespace hall
