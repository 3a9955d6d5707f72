// The practice lobby's answers for the menu bar over a real socket: the flags and the one notice of a session, the
// day's offer in each scenario, and the hidden task's reward paid into the practice player's gold.
#include <gtest/gtest.h>

#include <cjson/cJSON.h>

#include "PracticeFixture.h"

#include <memory>

namespace practice {
namespace {

using namespace hall::net;
using JsonPtr = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

class LobbyMenuServer : public testing::PracticeServersTest {
protected:
    LobbyMenuServer() : PracticeServersTest(5) {}

    // The answers to the requests, sent one after another on one connection.
    std::vector<JsonPtr> ask(const std::vector<std::string>& requests) {
        std::vector<JsonPtr> got;
        for (const std::string& text : askLobby(requests))
            got.emplace_back(cJSON_ParseWithLength(text.data(), text.size()), &cJSON_Delete);
        return got;
    }
    static std::string type(const JsonPtr& json) { return cJSON_GetObjectItem(json.get(), "type")->valuestring; }
    static int number(const JsonPtr& json, const char* name) {
        const cJSON* item = cJSON_GetObjectItem(json.get(), name);
        return item ? item->valueint : -1;
    }
    static constexpr const char* kFlags = R"({"type":"getEventNotifyReq","sid":"s","uid":80001})";
    static constexpr const char* kOffer = R"({"type":"getDailyPreReq","sid":"s","uuid":80001})";
};

TEST_F(LobbyMenuServer, TheFirstFlagRequestOfASessionIsFollowedByOneQuietNotice) {
    const std::vector<JsonPtr> got = ask({kFlags, kFlags});
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(type(got[0]), "getEventNotifyRsp");
    EXPECT_EQ(number(got[0], "task"), 1);
    EXPECT_EQ(type(got[1]), "SystemPostPush");
    EXPECT_EQ(number(got[1], "autoShow"), 0);
    EXPECT_GT(std::string(cJSON_GetObjectItem(got[1].get(), "info")->valuestring).size(), 20u);
    EXPECT_EQ(type(got[2]), "getEventNotifyRsp");
}

TEST_F(LobbyMenuServer, TheScenarioDarkensTheFlagsAndSilencesTheNotice) {
    choose("flags=none notice=none");
    const std::vector<JsonPtr> got = ask({kFlags});
    ASSERT_EQ(got.size(), 1u);
    for (const char* flag : {"activity", "gift", "hasExchangableItem", "task", "vip"})
        EXPECT_EQ(number(got[0], flag), 0);
}

TEST_F(LobbyMenuServer, TheDaysOfferIsUnboughtBoughtOrRefused) {
    struct Case {
        const char* scenario;
        int succ, isBuy;
    };
    for (const Case& c : {Case{"", 0, 0}, Case{"discount=bought", 0, 1}, Case{"discount=fail", 1, -1}}) {
        choose(c.scenario);
        const std::vector<JsonPtr> got = ask({kOffer});
        ASSERT_EQ(got.size(), 1u) << c.scenario;
        EXPECT_EQ(number(got[0], "succ"), c.succ) << c.scenario;
        EXPECT_EQ(number(got[0], "isBuy"), c.isBuy) << c.scenario;
    }
}

TEST_F(LobbyMenuServer, AHiddenTaskRewardIsPaidIntoTheGoldAndANamelessOneRefused) {
    const std::vector<JsonPtr> got = ask(
        {R"({"type":"submitHiddenTaskReq","sid":"s","id":9})", R"({"type":"submitHiddenTaskReq","sid":"s","id":0})"});
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(number(got[0], "succ"), 0);
    EXPECT_STREQ(cJSON_GetObjectItem(got[0].get(), "gold")->valuestring, "130000");
    EXPECT_EQ(number(got[1], "succ"), 1);
    std::lock_guard lock(servers.world().mutex);
    EXPECT_EQ(servers.world().player.gold, 130000);
}

} // namespace
} // namespace practice
