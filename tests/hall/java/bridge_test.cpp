// The bridge's defaults when Java cannot be reached, the arguments it hands over, result conversions and the clip
// text helpers.
#include "ScriptedJavaSide.h"

#include "app/data/UserData.h"
#include "java/CppCallJava.h"

#include <gtest/gtest.h>

namespace hall::testing {
namespace {

// No answers are set, so each call comes back empty and the bridge must supply its own value.
// These defaults are not uniform: some flags fall back to 1, others to 0.
TEST(Bridge, UnreachableJavaGivesEachMethodsDefault) {
    ScriptedJavaSide side;
    CppCallJava java(side);
    EXPECT_EQ(java.getRealseMode(), 1);
    EXPECT_EQ(java.getPlatformId(), 11);
    EXPECT_EQ(java.getProjectId(), 0);
    EXPECT_EQ(java.getUseNetType(), 1);
    EXPECT_EQ(java.getNeedStringFee(), 1);
    EXPECT_EQ(java.getNeedSetFee(), 1);
    EXPECT_EQ(java.getShowVersion(), 1);
    EXPECT_EQ(java.getVersionCode(), 10);
    // These are the flags whose default is 0, checked together.
    for (int flag : {java.getSimTypeId(), java.getNeedSdkInit(), java.getNeedSdkLogin(), java.getNeedExit(),
                     java.getNeedPopBang(), java.getHaveQQWXLogin(), java.hasJiami()})
        EXPECT_EQ(flag, 0);
    EXPECT_EQ(java.getVersionName(), "2.1.7");
    EXPECT_EQ(java.getDeviceName(), "androidMechine");
    EXPECT_EQ(java.getDeviceUUID(), "");
    EXPECT_EQ(java.getFilterWords("任何"), "");
    EXPECT_EQ(java.getFilelastModifiedTime("/x"), 0);
    EXPECT_FALSE(java.startUpdateGame("http://x/a.apk"));
    EXPECT_FALSE(java.isReadyForInstall());
    EXPECT_EQ(java.getFileAllLen(), 0);
}

TEST(Bridge, TheVmsSideWithoutAVmAnswersDefaults) {
    CppCallJava java; // the process's side: the VM's, and there is none here
    EXPECT_EQ(java.getPlatformId(), 11);
    EXPECT_EQ(java.getVersionName(), "2.1.7");
    EXPECT_FALSE(java.stopRecoder());
}

// Only a flag of exactly 1 lets Java's text through; 0 and 2 give the built-in 2.1.7. With the
// flag unreachable its default of 1 applies, so Java's text is used again.
TEST(Bridge, VersionTextComesFromJavaOnlyWhenItsShowFlagIsOne) {
    ScriptedJavaSide side;
    CppCallJava java(side);
    side.answers["getCurrentVersion"] = std::string("3.0.1");
    struct Case {
        std::optional<JavaValue> show;
        std::string expected;
    } cases[] = {{JavaValue(1), "3.0.1"}, {JavaValue(0), "2.1.7"}, {JavaValue(2), "2.1.7"}, {std::nullopt, "3.0.1"}};
    for (const Case& c : cases) {
        if (c.show)
            side.answers["getShowVersion"] = *c.show;
        else
            side.answers.erase("getShowVersion"); // unreachable flag: its default is 1
        EXPECT_EQ(java.getVersionName(), c.expected);
    }
    // A result of another kind than the signature's counts as none.
    side.answers["getPlatformId"] = std::string("12");
    // Java answers with a text where the signature promises an int, so the bridge gives 11, not
    // 12.
    EXPECT_EQ(java.getPlatformId(), 11);
}

// The caller passes six values and Java receives seven, as the bridge puts the id from the player
// data in front.
TEST(Bridge, PaymentPassesThePlayersIdFirstThenTheCallersValuesInOrder) {
    ScriptedJavaSide side;
    CppCallJava java(side);
    UserData::getInstance()->setId(700123);
    java.thirdPay(0, 6, 3, 4, 600, "6.00");
    const JavaCall* pay = side.last("velkPay");
    ASSERT_NE(pay, nullptr);
    EXPECT_EQ(pay->args, (std::vector<JavaValue>{700123, 0, 6, 3, 4, 600, std::string("6.00")}));
    // The player data is one shared object; dropping it keeps this id out of later tests.
    UserData::desInstance();
}

// The two sizes are returned as 32-bit values, so 0x100000010 becomes 0x10 while 5,000,000 fits
// unchanged. The modification time keeps all its bits.
TEST(Bridge, LongSizesAreCutToTheirLow32Bits) {
    ScriptedJavaSide side;
    CppCallJava java(side);
    side.answers["getApkAllSize"] = std::int64_t(0x1'0000'0010);
    side.answers["getApkDownSize"] = std::int64_t(5'000'000);
    side.answers["getFilelastModifiedTime"] = std::int64_t(0x1'2345'6789);
    EXPECT_EQ(java.getFileAllLen(), 0x10);
    EXPECT_EQ(java.getFileDownLen(), 5'000'000);
    EXPECT_EQ(java.getFilelastModifiedTime("/a"), 0x1'2345'6789);
}

// The stamp is what follows "timestamp:", up to ",base64" or the end of the text. The info is
// everything before ",base64", or the whole text without that marker.
TEST(Bridge, ClipTextsSplitAtTheirMarkers) {
    struct Case {
        std::string text, stamp, info;
    } cases[] = {
        {"amr timestamp:1700000000,base64AAAA", "1700000000", "amr timestamp:1700000000"},
        {"timestamp:12", "12", "timestamp:12"},
        {"no markers", "", "no markers"},
        {",base64xyz", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CppCallJava::getAudioTimeStamp(c.text), c.stamp) << c.text;
        EXPECT_EQ(CppCallJava::getAudioInfo(c.text), c.info) << c.text;
    }
}

// The signature asks for six ints and a text. Six values are too few, and a text does not pass for
// an int. The result letter is the one after the closing bracket, so the L of an argument is not
// mistaken for it.
TEST(Bridge, SignaturesAreReadForArgumentsAndResults) {
    const JavaValue payArgs[] = {1, 2, 3, 4, 5, 6, std::string("t")};
    EXPECT_TRUE(argumentsFit("(IIIIIILjava/lang/String;)V", payArgs));
    EXPECT_FALSE(argumentsFit("(IIIIIILjava/lang/String;)V", std::span(payArgs).first(6)));
    const JavaValue wrong[] = {std::string("1")};
    EXPECT_FALSE(argumentsFit("(I)V", wrong));
    EXPECT_TRUE(argumentsFit("()I", {}));
    EXPECT_EQ(resultLetter("(Ljava/lang/String;)J"), 'J');
    EXPECT_EQ(resultLetter("(I)Ljava/lang/Object;"), 'L');
}

} // namespace
} // namespace hall::testing
