// The player record's amount texts, head-frame levels and name colours, and the usage counters' read-out and the
// flush of the preferences when they go.
#include "app/data/DataStatistics.h"
#include "app/data/UserData.h"
#include "engine/services/TempFolder.h"

#include <gtest/gtest.h>

#include <tuple>

namespace hall {
namespace {

TEST(UserData, StartsRestrictedWithThePartsStartValues) {
    UserData user;
    EXPECT_TRUE(user.getisCheck());
    EXPECT_TRUE(user.getFirstLobby());
    EXPECT_EQ(user.getGender(), 1);
    EXPECT_EQ(user.getSpeakerPrice(), 50000);
    EXPECT_EQ(user.getLobCurPage(), 1);
    EXPECT_EQ(user.getLobbyLayer(), nullptr);
    user.setisCheck(false); // only the launcher does this, through the setter
    EXPECT_FALSE(user.getisCheck());
}

// setGold updates the number and its text together. The text has neither separators nor units, and
// the first amount does not fit in 32 bits, so gold has to stay a 64-bit value throughout.
TEST(UserData, GoldKeepsItsDisplayText) {
    UserData user;
    user.setGold(1234567890123);
    EXPECT_EQ(user.getGold(), 1234567890123);
    EXPECT_EQ(user.getGoldDisplay(), "1234567890123");
    user.setGold(-5);
    EXPECT_EQ(user.getGoldDisplay(), "-5");
}

// Below 100000 the amount is written out with thousands commas, and negative amounts keep that
// form whatever their size. From 100000 it is counted in whole 万 (10000) and from 100000000 in
// whole 亿, cut off and not rounded: 123456 / 10000 gives 12万, and 250000000 gives 2亿.
TEST(UserData, LongDisplay) {
    const std::pair<long long, const char*> cases[] = {
        {0, "0"},           {999, "999"},        {1000, "1,000"},
        {99999, "99,999"},  {-12345, "-12,345"}, {-123456, "-123,456"},
        {100000, "10万"},   {123456, "12万"},    {99999999, "9999万"},
        {100000000, "1亿"}, {250000000, "2亿"},  {1234567890123, "12345亿"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(UserData::getStringDisplayByWanOrYi(amount), text) << amount;
}

// Amounts below 100000, negative ones included, stay plain digits. Above that the number of
// decimals depends on the size: one for w up to 1000w, none from there to 1y, two up to 100y and
// one beyond. Decimals are cut, not rounded, and ending zeros vanish: 100999 is 10.09w, cut to
// 10.0 and shown as 10w, while 105000000 is shown as 1.05y.
TEST(UserData, ShortDisplayWithAndWithoutTheLetter) {
    const std::pair<long long, const char*> cases[] = {
        {99999, "99999"},        {-200000, "-200000"},    {100000, "10w"},         {100999, "10w"},
        {101000, "10.1w"},       {123456, "12.3w"},       {1200000, "120w"},       {1234567, "123.4w"},
        {9999999, "999.9w"},     {10000000, "1000w"},     {12345678, "1234w"},     {99999999, "9999w"},
        {100000000, "1y"},       {100500000, "1y"},       {105000000, "1.05y"},    {9999999999, "99.99y"},
        {10000000000, "100y"},   {10050000000, "100.5y"}, {10090000000, "100.9y"}, {10100000000, "101y"},
        {10110000000, "101.1y"}, {12345678901, "123.4y"},
    };
    for (const auto& [amount, text] : cases) {
        EXPECT_EQ(UserData::getFormatDisplayByWanOrYi(amount, true), text) << amount;
        // The text without the letter is derived from the same case. Plain digits have no letter
        // to remove, so there both settings of the flag must agree.
        std::string bare = text;
        if (bare.back() == 'w' || bare.back() == 'y') bare.pop_back();
        EXPECT_EQ(UserData::getFormatDisplayByWanOrYi(amount, false), bare) << amount;
    }
}

TEST(UserData, HeadFrameLevelByGold) {
    UserData user;
    EXPECT_EQ(user.getPlayerHeadLvlByGold(5000), 0); // no ranges yet
    // A GoldMax of -1 leaves the range open at the top: 1000000000000 still gets level 2. Both
    // ends belong to a range, so 9999 gives 1 and 10000 gives 2. A gold of -1 falls in neither
    // range and gives 0, the same answer as with no ranges at all.
    for (auto [low, high, level] : {std::tuple{0, 9999, 1}, std::tuple{10000, -1, 2}}) {
        HeadConfigItem item;
        item.GoldMin = low;
        item.GoldMax = high;
        item.Level = level;
        user.otherMessagePush.headConfigs.push_back(item);
    }
    const std::pair<long long, int> cases[] = {{5000, 1}, {0, 1}, {9999, 1}, {10000, 2}, {1000000000000, 2}, {-1, 0}};
    for (const auto& [gold, level] : cases) EXPECT_EQ(user.getPlayerHeadLvlByGold(gold), level) << gold;
}

TEST(UserData, NameColours) {
    EXPECT_EQ(UserData::getPlayerNameColorByGoldLvl(0), (eng::Color3B{216, 216, 216}));
    EXPECT_EQ(UserData::getPlayerNameColorByGoldLvl(3), (eng::Color3B{201, 148, 255}));
    EXPECT_EQ(UserData::getPlayerNameColorByGoldLvl(7), (eng::Color3B{254, 152, 91}));
    // A negative level still gets a colour, the same one as level 7.
    EXPECT_EQ(UserData::getPlayerNameColorByGoldLvl(-2), (eng::Color3B{254, 152, 91}));
    EXPECT_EQ(UserData::getPlayerNameColorByVipLvl(2), (eng::Color3B{255, 235, 103}));
    EXPECT_EQ(UserData::getPlayerNameColorByVipLvl(0), eng::Color3B::white());
}

TEST(UserData, OrderIdsAndContacts) {
    // rfind with start 0 can match at the very beginning alone, so this tests the prefix. The part
    // after it is left unchecked, as is the ending when the suffix is -1.
    EXPECT_EQ(UserData::getOrderIDByUserID(77, -1).rfind("77-", 0), 0u);
    const std::string withSuffix = UserData::getOrderIDByUserID(77, 3);
    EXPECT_EQ(withSuffix.substr(withSuffix.size() - 2), "-3");
    UserData user;
    // The record takes over the contact through the unique_ptr, and clearContacts ends its life; a
    // pointer taken from getContacts must not be used after that.
    user.addContacts(std::make_unique<Contact>("张三", "13800000000"));
    ASSERT_EQ(user.getContacts().size(), 1u);
    EXPECT_EQ(user.getContacts()[0]->getPhone(), "13800000000");
    user.clearContacts();
    EXPECT_TRUE(user.getContacts().empty());
}

// Usage records copy their figures from the UserData singleton, so it is discarded before and
// after each test to keep one player's values out of the next.
class Statistics : public ::testing::Test {
protected:
    void SetUp() override { UserData::desInstance(); }
    void TearDown() override { UserData::desInstance(); }
    // The order of these three members matters. The store opens a file in the folder and the
    // statistics write to the store; destruction runs the other way round, so the flush of the
    // statistics still finds both.
    eng::testing::TempFolder folder_;
    eng::UserDefault store_{folder_ / "preferences.txt"};
    DataStatistics stats_{store_};
};

TEST_F(Statistics, NothingRecordedReadsAsTheEmptyText) {
    // Four calls that must leave no record: pay types 0, 3 and -1, and type 1 with a second
    // argument of 0. Pay type 2 with 7 is recorded in the next test.
    stats_.addPayTypeCount(0, 8);
    stats_.addPayTypeCount(3, 1);
    stats_.addPayTypeCount(-1, 1);
    stats_.addPayTypeCount(1, 0);
    EXPECT_EQ(stats_.getAllDataStatistics(), "");
}

TEST_F(Statistics, RecordsKeepTheirOwnMomentAndListOrder) {
    UserData* user = UserData::getInstance();
    user->setId(42);
    user->setGold(1000);
    user->setGem(3);
    user->setGameCount(9);
    stats_.addLobBtnCount(5);
    // The gold changes between the two records and the gem after both. The button entry must
    // therefore show 1000 coins, the pay entry 2500, and both 3 gems; reading the player at
    // read-out time would give 2500 and 10 in both.
    user->setGold(2500);
    stats_.addPayTypeCount(2, 7);
    user->setGem(10);
    // The pay entry comes first although it was recorded second: the read-out goes list by list,
    // not by time. The two raw literals join into one string.
    EXPECT_EQ(stats_.getAllDataStatistics(), R"([{"userid":42,"name":"mpay_7","gcount":9,"coins":2500,"gem":3},)"
                                             R"({"userid":42,"name":"lbtn_5","gcount":9,"coins":1000,"gem":3}])");
    // The read-out does not empty the lists; cleaning does.
    EXPECT_NE(stats_.getAllDataStatistics(), "");
    stats_.cleanAllDataStatistics();
    EXPECT_EQ(stats_.getAllDataStatistics(), "");
}

TEST_F(Statistics, GoingFlushesThePreferencesStore) {
    // A separate object on the heap, so that the test can choose the moment of its destruction;
    // stats_ of the fixture lives on past the checks.
    auto stats = std::make_unique<DataStatistics>(store_);
    store_.setString("sys_post_push", "kept");
    ASSERT_TRUE(store_.hasPendingChanges());
    stats.reset();
    EXPECT_FALSE(store_.hasPendingChanges());
    // A second store opened on the same path has to read the file, which proves that the text was
    // written and not just that the pending mark was removed.
    EXPECT_EQ(eng::UserDefault(store_.path()).getString("sys_post_push"), "kept");
}

} // namespace
} // namespace hall
