// Amount groups typed and shown, trimming and splitting, HTTP dates in any time zone, and the text table.
#include "utils/text/MYStringUtils.h"
#include "utils/text/StringLoader.h"

#include "engine/services/TempFolder.h"

#include <eng/base/Log.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace hall {
namespace {

// Negative amounts are shown as 0, not with a minus sign, so this suits balances and not
// differences. The largest 64-bit value checks that grouping does not overflow.
TEST(TextUtils, FormatNumberGroupsByThree) {
    const struct {
        std::int64_t amount;
        const char* shown;
    } cases[] = {{1234567, "1,234,567"},
                 {123, "123"},
                 {1000, "1,000"},
                 {0, "0"},
                 {-5, "0"},
                 {9223372036854775807, "9,223,372,036,854,775,807"}};
    for (const auto& c : cases) {
        // The mark at the front must survive, because the function appends to the string it is
        // given. Callers who want only the number have to pass an empty string.
        std::string out = "=";
        MYStringUtils::formatNumber(out, c.amount);
        EXPECT_EQ(out, std::string("=") + c.shown) << c.amount;
    }
}

// Commas are skipped wherever they stand, so both an empty text and ",," read as 0 and succeed.
// Results stop at 2147483647 although the type is 64 bits wide, so a larger amount shown by
// formatNumber does not read back unchanged.
TEST(TextUtils, FormatStringReadsGroupedDigitsOnly) {
    const struct {
        const char* text;
        bool ok;
        std::int64_t value;
    } cases[] = {{"1,234,567", true, 1234567},
                 {"", true, 0},
                 {"12a", false, -1},
                 {"-5", false, -1},
                 {"1 000", false, -1},
                 {"1.5", false, -1},
                 {"3,000,000,000", true, 2147483647},
                 {",,", true, 0},
                 {"99999999999999999999999", true, 2147483647}};
    for (const auto& c : cases) {
        // Starting from -1 shows that a refused text leaves the caller's value as it was.
        std::int64_t value = -1;
        EXPECT_EQ(MYStringUtils::formatString(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(TextUtils, TrimAndSplitKeepUtf8Whole) {
    std::string text = " \t\r\n\v\f金币 x\f\n";
    // trim changes its argument and also returns the text, so both are checked. The space between
    // the words stays.
    EXPECT_EQ(MYStringUtils::trim(text), "金币 x");
    EXPECT_EQ(text, "金币 x");

    std::vector<std::string> parts{"before"};
    // Pieces are added after what the vector already holds. Each is trimmed and blank ones are
    // dropped, so positions in the result need not match positions in the text.
    MYStringUtils::splitStr(parts, " a , , b ", ",");
    EXPECT_EQ(parts, (std::vector<std::string>{"before", "a", "b"}));

    parts.clear();
    MYStringUtils::splitStr(parts, "  只有一段 ", "&");
    EXPECT_EQ(parts, std::vector<std::string>{"只有一段"});
    parts.clear();
    // The separator is matched as a whole string: "&&" cuts once at each pair and leaves no empty
    // piece between the two signs.
    MYStringUtils::splitStr(parts, "url&&text&&12", "&&");
    EXPECT_EQ(parts, (std::vector<std::string>{"url", "text", "12"}));
    parts.clear();
    MYStringUtils::splitStr(parts, "   ", ",");
    EXPECT_TRUE(parts.empty());
}

// Groups are counted from the right, so the short one comes first: "1234" by three becomes "1" and
// "234". A negative number comes back without any separators.
TEST(TextUtils, IntsertGroupsFromTheRight) {
    EXPECT_EQ(StringFormat::intsert(std::int64_t{1234567}, 3, ","), "1,234,567");
    EXPECT_EQ(StringFormat::intsert(std::int64_t{0}, 3, ","), "0");
    EXPECT_EQ(StringFormat::intsert(std::int64_t{-1234}, 3, ","), "-1234");
    EXPECT_EQ(StringFormat::intsert(std::int64_t{123456}, 2, " "), "12 34 56");
    EXPECT_EQ(StringFormat::intsert(std::string("123456"), 3, ","), "123,456");
    EXPECT_EQ(StringFormat::intsert(std::string("1234"), 3, ","), "1,234");
    EXPECT_EQ(StringFormat::intsert(std::string("12"), 3, ","), "12");
    EXPECT_EQ(StringFormat::intsert(std::string(""), 3, ","), "");
    EXPECT_EQ(StringFormat::intsert(std::string("1234"), 0, ","), "1234") << "no group size, no groups";
}

// Runs `body` with the process's time zone set to `zone`, then restores it.
template <class Body>
void inZone(const char* zone, Body body) {
    const char* old = std::getenv("TZ");
    // Copied before setenv, which may invalidate the pointer from getenv. The pointer is still
    // tested later, because an unset variable must be unset again and not left as an empty one.
    const std::string saved = old ? old : "";
    setenv("TZ", zone, 1);
    // The C library takes up the changed variable here; without the second call at the end, later
    // tests could keep working in this zone.
    tzset();
    body();
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST(TextUtils, HttpDatesAreUtcInEveryZone) {
    // The zones lie on both sides of UTC, and Chatham's offset is not a whole number of hours, so
    // a correction that handles only whole hours would show.
    for (const char* zone : {"UTC", "Asia/Shanghai", "America/New_York", "Pacific/Chatham"}) {
        inZone(zone, [zone] {
            // The two directions use different units: this one takes milliseconds, and the one
            // below returns seconds. 784887151123 therefore comes back as 784887151, without the
            // last 123.
            EXPECT_EQ(UrlEscape::utcTimeToLocal(784887151123), "Tue, 15 Nov 1994 08:12:31 GMT") << zone;
            EXPECT_EQ(UrlEscape::LocalTimeToutc("Tue, 15 Nov 1994 08:12:31 GMT"), 784887151) << zone;
            // A summer date, where a zone with daylight saving is an hour further off.
            EXPECT_EQ(UrlEscape::LocalTimeToutc(UrlEscape::utcTimeToLocal(1719835200000)), 1719835200) << zone;
            // A text that can't be read gives 0, which is also the value of the first second of
            // 1970, so callers can't tell the two apart.
            EXPECT_EQ(UrlEscape::LocalTimeToutc("not a date"), 0) << zone;
            EXPECT_EQ(UrlEscape::LocalTimeToutc(""), 0) << zone;
        });
    }
}

// The loader is one shared object, so its table is cleared after each test; otherwise texts loaded
// by one test would still be found by the next.
class TextTable : public ::testing::Test {
protected:
    void TearDown() override { ResourceLoader::cleanup(); }
    bool load(const std::string& body) {
        const std::string file = folder_.write("strings.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + body);
        return ResourceLoader::getInstance()->loadStringResource(file.c_str());
    }
    std::string text(const char* key) { return ResourceLoader::getInstance()->getStringByKey(key); }

    eng::testing::TempFolder folder_;
};

// The key is the value of the first attribute, whatever that attribute is called, so key="other"
// works like name. Elements named string are found at any depth, while those without an attribute
// and those with other names are left out.
TEST_F(TextTable, EntriesByFirstAttributeLaterWinsEmptyNotStored) {
    EXPECT_EQ(text("greeting"), "") << "before loading";
    ASSERT_TRUE(load(R"(<resources>
  <string name="greeting" note="x">你好</string>
  <string key="other">第一个属性是键</string>
  <string>没有属性</string>
  <string name="dup">旧</string>
  <string name="dup">新</string>
  <string name="empty"></string>
  <string name="amp">金币 &amp; 钻石</string>
  <group><string name="nested">嵌套</string></group>
  <other name="not_text">不是文本</other>
</resources>)"));
    EXPECT_EQ(text("greeting"), "你好");
    EXPECT_EQ(text("other"), "第一个属性是键");
    EXPECT_EQ(text("dup"), "新");
    EXPECT_EQ(text("empty"), "");
    EXPECT_EQ(text("amp"), "金币 & 钻石");
    EXPECT_EQ(text("nested"), "嵌套");
    EXPECT_EQ(text("not_text"), "");
}

// These are raw strings, so the file holds a backslash followed by n. There is no way to escape
// the backslash itself: in \\n the first one is kept and the second joins the n, giving a
// backslash and a line break.
TEST_F(TextTable, EscapedLineBreaksBecomeRealOnes) {
    ASSERT_TRUE(load(R"(<resources>
  <string name="ab">a\nb</string>
  <string name="back">\\n</string>
  <string name="end">x\n</string>
  <string name="lone">\</string>
</resources>)"));
    EXPECT_EQ(text("ab"), "a\nb");
    EXPECT_EQ(text("back"), "\\\n");
    EXPECT_EQ(text("end"), "x\n");
    EXPECT_EQ(text("lone"), "\\");
}

TEST_F(TextTable, MissingKeysAreEmptyAndReportedOnce) {
    ASSERT_TRUE(load("<resources><string name=\"a\">甲</string></resources>"));
    // The count belongs to the whole process, so only its growth is compared. The repeated key
    // adds one and the null key another, which makes two for three lookups.
    const std::int64_t before = eng::missingResourceCount();
    EXPECT_EQ(text("no_such_key"), "");
    EXPECT_EQ(text("no_such_key"), "");
    EXPECT_EQ(text(nullptr), "");
    EXPECT_EQ(eng::missingResourceCount() - before, 2);
}

TEST_F(TextTable, ABrokenFileKeepsWhatWasReadBeforeTheFault) {
    // The text breaks off inside the closing tag of b. Loading reports failure, yet a, which was
    // complete by then, stays available, so false does not mean an empty table.
    EXPECT_FALSE(load("<resources><string name=\"a\">甲</string><string name=\"b\">乙</strin"));
    EXPECT_EQ(text("a"), "甲");
    // A file that can't be opened fails too, and leaves the entries of the earlier load in place.
    EXPECT_FALSE(ResourceLoader::getInstance()->loadStringResource("no/such/strings.xml"));
    EXPECT_EQ(text("a"), "甲");
}

} // namespace
} // namespace hall
