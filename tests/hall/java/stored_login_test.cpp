// The stored login information: its exact stored form, the 512-byte limit, damaged records, and the three loaders
// with their fall-backs between the preferences and what the Java side keeps; no password or key in the log.
#include "ScriptedJavaSide.h"

#include "app/config/Settings.h"
#include "app/data/UserData.h"
#include "engine/services/LogCapture.h"
#include "engine/services/TempFolder.h"
#include "java/StoredLogin.h"
#include "java/VelkUtils.h"
#include "net/wire/Ciphers.h"

#include <eng/data/Base64.h>
#include <eng/storage/UserDefault.h>

#include <gtest/gtest.h>

namespace hall::testing {
namespace {

// Sixteen characters, a length the cipher accepts; with the five-letter key used further down,
// both enciphering and deciphering give nothing.
const std::string kKey = "K3yF0rTh3L0bby!!";

// A phone that keeps what it is given, as the Java side does.
class KeepingSide : public ScriptedJavaSide {
public:
    // Saving sets the two answers that the loaders ask for later, so a saved record can be read
    // back in the same test. The base class still records the call and checks its arguments.
    std::optional<JavaValue> call(const JavaMethod& method, std::span<const JavaValue> args) override {
        if (std::string_view(method.name) == "saveLoginInfo") {
            answers["getLoginJiamiInfo"] = std::get<std::string>(args[0]);
            answers["getHasJiamiFile"] = 1;
        }
        return ScriptedJavaSide::call(method, args);
    }
};

// The form is checked byte by byte because records already kept on a phone must stay readable. The
// JSON here is 65 bytes in UTF-8, so it is padded with 15 zeros to 80, five whole blocks.
TEST(StoredLogin, StoredFormIsZeroPaddedAesEcbUnderTheLobbyKeyInBase64) {
    const LoginInfo info{100234, "qf100234", "密码🔑"};
    const std::string json = stored_login::json(info);
    EXPECT_EQ(json, R"({"userId":100234,"userAccount":"qf100234","userPwd":"密码🔑"})");
    const std::optional<std::string> stored = stored_login::encipher(info, kKey);
    ASSERT_TRUE(stored);
    // Decipher by hand: the plain text, then zeros to the next whole block.
    std::optional<std::string> bytes = eng::base64Decode(*stored);
    ASSERT_TRUE(bytes);
    ASSERT_EQ(bytes->size(), stored_login::paddedLength(json.size()));
    auto cipher = net::AesCipher::fromText(kKey);
    net::Bytes block(bytes->begin(), bytes->end());
    ASSERT_TRUE(cipher->decrypt(block));
    std::string expected = json;
    // The padding is part of the comparison, so a different filler would fail even if the JSON
    // itself were right.
    expected.resize(block.size(), '\0');
    EXPECT_EQ(std::string(block.begin(), block.end()), expected);
    EXPECT_EQ(stored_login::decipher(*stored, kKey), info);
}

// A text that already fills its blocks gets a whole extra one: 48 becomes 64, while 47 needs a
// single zero to reach 48.
TEST(StoredLogin, PaddingAddsOneToSixteenZeroBytes) {
    EXPECT_EQ(stored_login::paddedLength(48), 64u);
    EXPECT_EQ(stored_login::paddedLength(47), 48u);
    EXPECT_EQ(stored_login::paddedLength(0), 16u);
}

// The limit applies to the padded length and includes 512 itself; the next possible length, 528,
// gives no record.
TEST(StoredLogin, APaddedTextOver512BytesIsNotStoredAtAll) {
    const std::string base = stored_login::json({1, "", ""}); // the text without account and password
    for (std::size_t padded : {496u, 512u, 528u}) {
        // An account that brings the padded text to exactly `padded` bytes.
        const std::string account(padded - 1 - base.size(), 'a');
        ASSERT_EQ(stored_login::paddedLength(stored_login::json({1, account, ""}).size()), padded);
        EXPECT_EQ(stored_login::encipher({1, account, ""}, kKey).has_value(), padded <= 512) << padded;
    }
}

TEST(StoredLogin, DamagedOrForeignRecordsReadAsNone) {
    // This JSON is 48 bytes, so its padded form is 64 and the last block holds nothing but zeros.
    const std::string good = *stored_login::encipher({7, "acc", "pwd"}, kKey);
    std::string flipped = *eng::base64Decode(good);
    // In ECB mode each block is deciphered alone, so this damage spoils the padding and leaves the
    // JSON in the earlier blocks intact. The record must be refused all the same.
    flipped[flipped.size() - 3] ^= 0x40; // the last block no longer deciphers to zeros
    const std::string cases[] = {
        "",
        "not base64!",
        good.substr(0, good.size() - 4),   // a block cut short
        eng::base64Encode(flipped),        // damage in the last block
        eng::base64Encode("0123456789ab"), // not whole blocks
    };
    for (const std::string& stored : cases) EXPECT_FALSE(stored_login::decipher(stored, kKey)) << stored;
    // This key has a valid length but is the wrong one, so the cipher runs and its result has to
    // be rejected. The short key below fails before that.
    EXPECT_FALSE(stored_login::decipher(good, "AnotherKey012345"));
    EXPECT_FALSE(stored_login::decipher(good, "short"));
    EXPECT_FALSE(stored_login::encipher({7, "acc", "pwd"}, "short"));
}

// Member names match in any letter case. A member of the wrong type or a number out of range, such
// as 1e20, gives its default without spoiling the others. Only text that is not a JSON object
// reads as none.
TEST(StoredLogin, PlainJsonReadsAbsentAndMistypedMembersAsDefaults) {
    EXPECT_EQ(stored_login::parse(R"({"userId":5})"), (LoginInfo{5, "", ""}));
    EXPECT_EQ(stored_login::parse(R"({"USERID":5,"useraccount":"a","userPwd":7})"), (LoginInfo{5, "a", ""}));
    EXPECT_EQ(stored_login::parse(R"({"userId":"5","userAccount":"a"})"), (LoginInfo{0, "a", ""}));
    EXPECT_EQ(stored_login::parse(R"({"userId":1e20})"), (LoginInfo{0, "", ""}));
    EXPECT_FALSE(stored_login::parse("[1,2]"));
    EXPECT_FALSE(stored_login::parse("{broken"));
}

// The loaders work on three stores: the preferences, the Java side and the shared player data. The
// first two are new for each test; the third is a single object and is dropped in TearDown.
class Loaders : public ::testing::Test {
protected:
    Loaders() : store_(folder_ / "preferences.txt"), settings_(store_, kKey, [] { return std::string("2024/05/01"); }) {
        settings_.init();
    }
    void TearDown() override { UserData::desInstance(); }
    // Each call builds a new helper, so nothing passes from a save to a load except through those
    // stores.
    VelkUtils utils() { return VelkUtils(java_, settings_, *UserData::getInstance(), kKey); }
    // Puts an enciphered record in place without going through the save path. The info must fit
    // the size limit, as the result is used unchecked.
    void keepInJava(const LoginInfo& info) {
        side_.answers["getHasJiamiFile"] = 1;
        side_.answers["getLoginJiamiInfo"] = *stored_login::encipher(info, kKey);
    }
    void keepInPreferences(int id, const std::string& account, const std::string& password) {
        settings_.setUserId(id);
        settings_.setUserAccout(account);
        settings_.setUserPwd(password);
    }
    UserData& user() { return *UserData::getInstance(); }

    eng::testing::TempFolder folder_;
    eng::UserDefault store_;
    Settings settings_;
    KeepingSide side_;
    CppCallJava java_{side_};
};

TEST_F(Loaders, SavedInformationComesBackAfterTheSettingsAreCleared) {
    eng::testing::LogCapture log;
    utils().saveUserInfoToFile(4242, "player88", "s3cret-密码");
    // With the preferences emptied, the load can only succeed from what Java kept.
    keepInPreferences(0, "", "");
    EXPECT_EQ(utils().getUserInfoFromFile(), 2);
    EXPECT_EQ(user().getId(), 4242u);
    EXPECT_EQ(user().getAccount(), "player88");
    EXPECT_EQ(user().getPassWord(), "s3cret-密码");
    // A load from Java also writes the credentials back to the preferences.
    EXPECT_EQ(settings_.getUserPwd(), "s3cret-密码");
    // The log covers both the save and the load, and neither the password nor the key may appear
    // in any of its lines.
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
        EXPECT_EQ(line.find(kKey), std::string::npos) << line;
    }
}

TEST_F(Loaders, AnOversizedRecordLeavesTheEarlierOneInJava) {
    utils().saveUserInfoToFile(1, "first", "pw");
    const JavaValue earlier = side_.answers["getLoginJiamiInfo"];
    // An account of 600 characters is over the 512-byte limit by itself, so there is nothing to
    // hand over and the first record must stay as it was.
    utils().saveUserInfoToFile(2, std::string(600, 'x'), "pw");
    EXPECT_EQ(side_.answers["getLoginJiamiInfo"], earlier);
    keepInPreferences(0, "", "");
    EXPECT_EQ(utils().getUserInfoFromFile(), 2);
    EXPECT_EQ(user().getAccount(), "first");
}

// Both places hold a record with a different account, so the account loaded shows which one was
// used. Without a password the preferences do not count as whole, and Java's record then replaces
// them, id included.
TEST_F(Loaders, PreferencesWinWhenWholeAndAreIgnoredWithoutAPassword) {
    keepInJava({9, "stored", "storedpw"});
    keepInPreferences(3, "prefs", "prefspw");
    EXPECT_EQ(utils().getUserInfoFromFile(), 2);
    EXPECT_EQ(user().getAccount(), "prefs");
    keepInPreferences(3, "prefs", "");
    EXPECT_EQ(utils().getUserInfoFromFile(), 2);
    EXPECT_EQ(user().getAccount(), "stored");
    EXPECT_EQ(settings_.getUserId(), 9);
}

// Both loaders report that nothing was found, 1 from the one and 4 from the other, and the
// remembered id and account are cleared.
TEST_F(Loaders, NothingFoundClearsThePreferencesCredentials) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
    } cases[] = {{"nothing kept", [] {}},
                 {"damaged record",
                  [this] {
                      side_.answers["getHasJiamiFile"] = 1;
                      // Decodes to three bytes, which is not a whole cipher block.
                      side_.answers["getLoginJiamiInfo"] = std::string("AAAA");
                  }},
                 {"record without password",
                  [this] {
                      // This record deciphers well but is refused for its empty password.
                      keepInJava({9, "stored", ""});
                  }},
                 {"plain record of an older edition, no id", [this] {
                      side_.answers.erase("getHasJiamiFile");
                      // Without the flag for an enciphered record the plain one is read. Its
                      // missing id becomes 0, which is not accepted.
                      side_.answers["getLoginInfo"] = std::string(R"({"userAccount":"a","userPwd":"b"})");
                  }}};
    for (const Case& c : cases) {
        side_.answers.clear();
        c.arrange();
        // The password is left empty so that the preferences cannot satisfy the loader themselves.
        keepInPreferences(3, "prefs", "");
        EXPECT_EQ(utils().getUserInfoFromFile(), 1) << c.what;
        EXPECT_EQ(utils().getYKInfoFromFile(), 4) << c.what;
        EXPECT_EQ(settings_.getUserId(), 0) << c.what;
        EXPECT_EQ(settings_.getUserAccout(), "") << c.what;
    }
}

// The plain record is used because no enciphered one is reported. Here 5 means found, against the
// 4 of the test above.
TEST_F(Loaders, PlainRecordsOfOlderEditionsAreRead) {
    side_.answers["getLoginInfo"] = std::string(R"({"userId":12,"userAccount":"old","userPwd":"pw"})");
    EXPECT_EQ(utils().getYKInfoFromFile(), 5);
    EXPECT_EQ(user().getAccount(), "old");
}

// An account with "qf" anywhere in it gives 1, any other account gives 2, and none gives 0. The id
// and account are also copied to the player data, even when the account is empty.
TEST_F(Loaders, DefaultLoginTypeClassifiesTheRememberedAccount) {
    struct Case {
        std::string account;
        int expected;
    } cases[] = {{"qf123456", 1}, {"abqfcd", 1}, {"player", 2}, {"", 0}};
    for (const Case& c : cases) {
        side_.answers.clear();
        // An earlier round may have left credentials in the preferences, which would count in the
        // round without a Java record.
        keepInPreferences(0, "", "");
        if (!c.account.empty()) keepInJava({77, c.account, ""}); // the password may be empty here
        EXPECT_EQ(utils().getDefaultLoginType(), c.expected) << c.account;
        EXPECT_EQ(user().getAccount(), c.account);
    }
    // The preferences count when Java keeps nothing.
    side_.answers.clear();
    keepInPreferences(5, "fromprefs", "x");
    EXPECT_EQ(utils().getDefaultLoginType(), 2);
    EXPECT_EQ(user().getId(), 5u);
}

// The binding flow is chosen only when the SDK login is needed and the login type is 4; the second
// and third rows each meet one of the two conditions and pay.
TEST_F(Loaders, PaymentsChooseTheBindingFlowOrTheFeesForm) {
    struct Case {
        int needSdkLogin, sdkLoginType, stringFee;
        std::string fee;
        // The last two values carry the fee as a number and as a text, and only one is filled in.
        // In number form "6.50" is cut to 6, and a text without digits gives 0.
        std::vector<JavaValue> payArgs; // empty: no payment, the binding flow instead
    } cases[] = {
        {1, 4, 1, "600", {}},
        {0, 4, 1, "600", {0, 0, 6, 0, 0, 0, std::string("600")}},
        {1, 1, 0, "600", {0, 0, 6, 0, 0, 600, std::string()}},
        {0, 0, 0, "6.50", {0, 0, 6, 0, 0, 6, std::string()}},
        {0, 0, 0, "元", {0, 0, 6, 0, 0, 0, std::string()}},
    };
    for (const Case& c : cases) {
        side_.calls.clear();
        // Replaces all answers, so no flag from the previous case remains.
        side_.answers = {{"getNeedSdkLogin", c.needSdkLogin}, {"getNeedStringFee", c.stringFee}};
        user().setSdkLoginType(c.sdkLoginType);
        utils().velkPay(0, 6, 0, 0, c.fee);
        const JavaCall* pay = side_.last("velkPay");
        if (c.payArgs.empty()) {
            EXPECT_EQ(pay, nullptr);
            ASSERT_NE(side_.last("visitorUserLogin"), nullptr);
            EXPECT_EQ(side_.last("visitorUserLogin")->args, std::vector<JavaValue>{std::string()});
        } else {
            ASSERT_NE(pay, nullptr) << c.fee;
            EXPECT_EQ(pay->args, c.payArgs) << c.fee;
        }
    }
    side_.calls.clear();
    utils().velkCommonPay(0, 9, 1, 2, "30");
    // The answers of the last case still stand, so the fee goes as the number 30 and the text
    // stays empty.
    EXPECT_EQ(side_.last("velkPay")->args, (std::vector<JavaValue>{0, 0, 9, 1, 2, 30, std::string()}));
}

} // namespace
} // namespace hall::testing
