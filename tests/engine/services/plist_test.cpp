// Property lists: every element kind, nesting, files through the search paths, and corrupt lists that give a null
// value with one log line naming the file.
#include "FileUtilsTest.h"
#include "LogCapture.h"

#include <eng/data/Value.h>

namespace eng::testing {
namespace {

// Wraps one element in the declaration, doctype and root a property list needs, so a case holds
// just the part under test. The body goes in unescaped: a case that wants a literal < writes &lt;
// itself.
std::string plist(const std::string& body) {
    // An XML declaration may stand only at the very start of a document, so the raw string begins
    // with it, with no newline or indent before.
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">)" +
           body + "</plist>";
}

TEST(Plist, EveryKindOfValue) {
    struct Case {
        const char* body;
        Value expected;
    };
    // AP/+ stands for the 6-bit values 0, 15, 63 and 62, which join into the bytes 00 ff fe; the
    // expected string passes its length, 3, because a plain C string would end at the leading zero
    // byte. 9000000000 does not fit 32 bits, and the blanks around it must not spoil the number. A
    // date stays the text it was.
    const Case cases[] = {
        {"<string>牌桌 &lt;1&gt;</string>", Value("牌桌 <1>")},
        {"<string></string>", Value("")},
        {"<string/>", Value("")},
        {"<integer>-42</integer>", Value(std::int64_t(-42))},
        {"<integer> 9000000000 </integer>", Value(std::int64_t(9000000000))},
        {"<real>0.95</real>", Value(0.95)},
        {"<real>-1e3</real>", Value(-1000.0)},
        {"<real>3</real>", Value(3.0)},
        {"<true/>", Value(true)},
        {"<false/>", Value(false)},
        {"<data>AP/+</data>", Value(std::string("\0\xff\xfe", 3))},
        {"<data>\n  Zm9v\n  YmFy\n</data>", Value("foobar")},
        {"<date>2016-03-07T12:00:00Z</date>", Value("2016-03-07T12:00:00Z")},
        {"<array/>", Value(ValueVector{})},
        {"<dict/>", Value(ValueMap{})},
        {"<array><integer>1</integer><string>a</string><array><true/></array></array>",
         Value(ValueVector{Value(1), Value("a"), Value(ValueVector{Value(true)})})},
    };
    for (const auto& c : cases) EXPECT_EQ(parsePlistData(plist(c.body), "case"), c.expected) << c.body;
}

TEST(Plist, SheetLikeDictionary) {
    // The line breaks and indents between elements reach the parser as well, and must not upset
    // the pairing of keys and values.
    const std::string document = plist(R"(
<dict>
    <key>frames</key>
    <dict>
        <key>lob_btn.png</key>
        <dict>
            <key>frame</key><string>{{2,2},{120,48}}</string>
            <key>rotated</key><false/>
        </dict>
    </dict>
    <key>metadata</key>
    <dict><key>format</key><integer>2</integer><key>textureFileName</key><string>lobby_menu.png</string></dict>
    <key>format</key><integer>3</integer>
</dict>)");
    Value root = parsePlistData(document, "lobby_menu.plist");
    ASSERT_TRUE(root.isMap());
    EXPECT_EQ(root["frames"]["lob_btn.png"]["frame"].asString(), "{{2,2},{120,48}}");
    EXPECT_FALSE(root["frames"]["lob_btn.png"]["rotated"].asBool());
    EXPECT_EQ(root["metadata"]["textureFileName"].asString(), "lobby_menu.png");
    // A later duplicate key wins.
    EXPECT_EQ(root["format"].asInt(), 3);
    // A missing key gives null and indexing that null gives null again, so a chain of lookups
    // needs no check at every step.
    EXPECT_TRUE(root["nothing"]["deeper"].isNull());
}

TEST(Plist, CorruptListsGiveNullAndOneLineNamingTheFile) {
    // plist() still appends its closing tag, so the body cut short fails on a tag that does not
    // match the open dict. The other bodies are well-formed XML and break the rules of property
    // lists instead.
    const char* cases[] = {
        "<dict><key>a</key><integer>1</integer>",       // cut short
        "<dict><key>a</key></dict>",                    // key without a value
        "<dict><integer>1</integer></dict>",            // value without a key
        "<dict><key>a</key><key>b</key><true/></dict>", // two keys in a row
        "<array><key>a</key></array>",                  // key outside a dict
        "<integer>12abc</integer>",                     // not a number
        "<integer></integer>",                          //
        "<real>fast</real>",                            //
        "<data>Zm9v!</data>",                           // not base64
        "<dict><key>a</key><widget/></dict>",           // unknown element
        "<string>a<b/></string>",                       // element inside text
        "<string>a</string><string>b</string>",         // two values at the top
    };
    for (const char* body : cases) {
        LogCapture log;
        std::vector<std::string> reported;
        setMissingResourceHook(
            [&](const std::string&, const std::string& name, const std::string&) { reported.push_back(name); });
        EXPECT_TRUE(parsePlistData(plist(body), "particles/broken.plist").isNull()) << body;
        // The hook refers to this round's vector, so it is cleared before the checks: a failing
        // ASSERT returns from the test at once and would leave the hook pointing at a dead object.
        setMissingResourceHook(nullptr);
        EXPECT_EQ(reported, std::vector<std::string>{"particles/broken.plist"}) << body;
        ASSERT_EQ(log.lines().size(), 1u) << body;
        EXPECT_NE(log.lines()[0].find("particles/broken.plist"), std::string::npos);
    }
}

using PlistFiles = FileUtilsFixture;

TEST_F(PlistFiles, FromAFileAndAMissingFile) {
    temp.write("480x800/action/p.plist", plist("<dict><key>maxParticles</key><integer>64</integer></dict>"));
    FileUtils::instance().setSearchPaths({"480x800"});
    EXPECT_EQ(parsePlistFile("action/p.plist")["maxParticles"].asInt(), 64);

    // Capturing starts after the good load, so the one line counted below belongs to the missing
    // file.
    LogCapture log;
    EXPECT_TRUE(parsePlistFile("action/none.plist").isNull());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("action/none.plist"), std::string::npos);
}

TEST(Value, ConversionsNeverThrowAndFallBack) {
    EXPECT_EQ(Value("12").asInt(), 12);
    // Blanks are skipped and the fraction is cut off, not rounded: 2.9 gives 2.
    EXPECT_EQ(Value(" 2.9 ").asInt(), 2);
    EXPECT_EQ(Value("abc").asInt(), 0);
    // Values out of range stop at the nearest limit; a plain cast of such a double would be
    // undefined behaviour.
    EXPECT_EQ(Value(1e300).asInt64(), INT64_MAX);
    EXPECT_EQ(Value(-1e300).asInt64(), INT64_MIN);
    EXPECT_DOUBLE_EQ(Value("0.5").asDouble(), 0.5);
    EXPECT_EQ(Value(0.1).asString(), "0.1");
    EXPECT_EQ(Value(std::int64_t(-7)).asString(), "-7");
    EXPECT_EQ(Value(true).asString(), "true");
    EXPECT_TRUE(Value("TRUE").asBool());
    EXPECT_TRUE(Value("1").asBool());
    EXPECT_FALSE(Value("false").asBool());
    EXPECT_FALSE(Value("").asBool());
    EXPECT_TRUE(Value(ValueMap{}).asVector().empty());
    EXPECT_TRUE(Value(5)["key"].isNull());
    EXPECT_EQ(Value().asString(), "");
}

} // namespace
} // namespace eng::testing
