// The text table: entries by their first attribute, escaped line breaks, and loud misses.
#include "app/Texts.h"
#include "engine/services/LogCapture.h"
#include "engine/services/TempFolder.h"

#include <eng/base/Log.h>

#include <gtest/gtest.h>

namespace hall {
namespace {

// Tests write a small XML table to a temporary folder, load it with loadTexts and look entries up
// through textFor. The table is shared by the whole process, so each test loads its own before its
// first lookup.
TEST(Texts, ReadsEntriesByTheirFirstAttribute) {
    eng::testing::TempFolder folder;
    const std::string file = folder.write("strings.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<resources>
  <!-- a comment -->
  <string name="greeting" note="ignored">你好</string>
  <string name="two_lines">第一行\n第二行</string>
  <string name="escaped">金币 &amp; 钻石</string>
  <other name="greeting">不是文本</other>
</resources>
)");
    ASSERT_TRUE(loadTexts(file));
    // The other element carries the same name but is not a string entry, so it must not replace
    // this one.
    EXPECT_EQ(textFor("greeting"), "你好");
    // In the raw literal the file holds a backslash and an n; the lookup returns a real line
    // break.
    EXPECT_EQ(textFor("two_lines"), "第一行\n第二行");
    EXPECT_EQ(textFor("escaped"), "金币 & 钻石");
}

TEST(Texts, AMissingKeyIsReportedOnceAndAnsweredWithItself) {
    eng::testing::TempFolder folder;
    ASSERT_TRUE(loadTexts(folder.write("strings.xml", "<resources><string name=\"a\">甲</string></resources>")));
    eng::testing::LogCapture log;
    // The counter runs on across tests, so only the difference is compared.
    const std::int64_t before = eng::missingResourceCount();
    EXPECT_EQ(textFor("no_such_key"), "no_such_key");
    EXPECT_EQ(textFor("no_such_key"), "no_such_key");
    EXPECT_EQ(eng::missingResourceCount() - before, 1);
    EXPECT_EQ(log.count("no_such_key"), 1u);
}

TEST(Texts, ABrokenTableIsReportedAndLeavesItEmpty) {
    eng::testing::TempFolder folder;
    // A good table is loaded first, so that the last check can show it was dropped.
    ASSERT_TRUE(loadTexts(folder.write("good.xml", "<resources><string name=\"a\">甲</string></resources>")));
    eng::testing::LogCapture log;
    const std::int64_t before = eng::missingResourceCount();
    EXPECT_FALSE(loadTexts(folder.write("broken.xml", "<resources><string name=\"a\">甲</resources>")));
    EXPECT_FALSE(loadTexts(folder / "absent.xml"));
    // One miss for each failed load. Counted before the lookup below, which may add its own.
    EXPECT_EQ(eng::missingResourceCount() - before, 2);
    EXPECT_EQ(log.count("broken.xml"), 1u);
    EXPECT_EQ(log.count("absent.xml"), 1u);
    EXPECT_EQ(textFor("a"), "a"); // the earlier table is gone, not half-kept
}

} // namespace
} // namespace hall
