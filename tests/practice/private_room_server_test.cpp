// The practice game server's private-room creation and the lobby server's hidden-task offer, over real sockets: the
// ordinary answer, each scenario's answer instead, and the offer once per lobby session.
#include <gtest/gtest.h>

#include <cjson/cJSON.h>

#include "PracticeFixture.h"

namespace practice {
namespace {

using namespace hall::net;
using testing::intAt;

// Sends room requests to the game server and heartbeats to the lobby server through the shared
// fixture, then checks the replies. Each creation test builds its request with one helper and
// compares the reply's number, length and integers. Where it matters, the test also reads the room
// id kept in the servers' world, so a reply and the stored state are checked against each other.
constexpr std::int32_t kGameId = 801;
constexpr std::int32_t kStake = 50000;

// The hall's 73-byte request 3001, as far as the server reads it.
Bytes createRequest(std::int32_t stake, std::int32_t multiple) {
    // Field order and widths are the layout: 4 + 4 + 33 + 12 + 4 puts the stake at byte 57 and the
    // multiple at byte 61.
    ByteWriter out;
    out.i32(8);
    out.i32(kGameId);
    out.text("session-of-the-test", 33);
    out.zeros(12);
    out.i32(0);
    out.i32(stake);
    out.i32(multiple);
    out.zeros(8);
    return out.take();
}

class PrivateRoomServer : public testing::PracticeServersTest {
protected:
    PrivateRoomServer() : PracticeServersTest(5) {}

    std::vector<GameMessage> create(const Bytes& request) { return askGame(3001, request); }
    int privateRoomId() {
        // The world is shared with the servers, so its mutex is held while the id is copied out.
        std::lock_guard lock(servers.world().mutex);
        return servers.world().player.privateRoomId;
    }
};

TEST_F(PrivateRoomServer, CreatesANewSixDigitRoomEachTimeAndKeepsItAsThePlayers) {
    std::vector<int> ids;
    // The first room is still the player's when the second is asked for, so the second round also
    // shows that a new id replaces the old one.
    for (int round = 0; round < 2; ++round) {
        const std::vector<GameMessage> got = create(createRequest(kStake, 2));
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].w1, 3017u);
        // Stops here on another length, since the id is read from bytes 4 to 7.
        ASSERT_EQ(got[0].message.size(), 8u);
        const int id = intAt(got[0].message, 4);
        EXPECT_GE(id, 100000);
        EXPECT_LE(id, 999999);
        EXPECT_EQ(privateRoomId(), id);
        ids.push_back(id);
    }
    EXPECT_NE(ids[0], ids[1]);
}

TEST_F(PrivateRoomServer, EachScenarioAnswersInItsOwnWay) {
    struct Case {
        const char* scenario;
        std::uint32_t number;
        std::size_t size;
    };
    // The busy answer is 12 bytes and then the name: four characters of three UTF-8 bytes make 24
    // in all.
    for (const Case& c : {Case{"siren=gold", 3018, 8}, Case{"siren=stake", 3018, 8}, Case{"siren=fail", 3004, 8},
                          Case{"siren=busy", 110, 12 + std::string("二人麻将").size()}, Case{"siren=short", 3017, 2}}) {
        choose(c.scenario);
        const std::vector<GameMessage> got = create(createRequest(kStake, 4));
        ASSERT_EQ(got.size(), 1u) << c.scenario;
        EXPECT_EQ(got[0].w1, c.number) << c.scenario;
        EXPECT_EQ(got[0].message.size(), c.size) << c.scenario;
        const Bytes& m = got[0].message;
        // The gold and stake scenarios share number 3018 and differ only in which of the two
        // integers is above zero.
        if (std::string(c.scenario) == "siren=gold") {
            EXPECT_GT(intAt(m, 0), 128000); // more than the practice player holds
            EXPECT_EQ(intAt(m, 4), 0);
        }
        if (std::string(c.scenario) == "siren=stake") {
            EXPECT_EQ(intAt(m, 0), 0);
            EXPECT_GT(intAt(m, 4), 0);
        }
        if (std::string(c.scenario) == "siren=busy") {
            EXPECT_EQ(std::string(m.begin() + 12, m.end()), "二人麻将");
        }
    }
    // This covers the short scenario too, which answers with the success number 3017 but leaves no
    // id behind.
    EXPECT_EQ(privateRoomId(), 0); // no scenario made a room
}

TEST_F(PrivateRoomServer, ACutRequestIsAFailedCreation) {
    Bytes request = createRequest(kStake, 2);
    // Forty bytes end inside the session text, 32 of its 33 bytes in, so the stake and multiple
    // are gone.
    request.resize(40);
    const std::vector<GameMessage> got = create(request);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].w1, 3004u);
}

TEST_F(PrivateRoomServer, TheLobbyOffersTheHiddenTaskOnceASessionAfterTheFirstHeartbeat) {
    // The hall's own heartbeat, in the single-quoted form the lobby server reads.
    const std::string heartbeat = "{'type':'Heartbeat','sid':'s'}";
    const std::vector<std::string> got = askLobby({heartbeat, heartbeat});
    // Two heartbeats went out, so a single message means the second brought no further offer.
    ASSERT_EQ(got.size(), 1u);
    cJSON* json = cJSON_Parse(got[0].c_str());
    ASSERT_TRUE(json);
    EXPECT_STREQ(cJSON_GetObjectItem(json, "type")->valuestring, "HiddenTaskPush1");
    const cJSON* task = cJSON_GetObjectItem(json, "task");
    ASSERT_TRUE(cJSON_IsObject(task));
    EXPECT_STREQ(cJSON_GetObjectItem(task, "tgrs")->valuestring, "104");
    EXPECT_GT(cJSON_GetObjectItem(task, "gold")->valueint, 0);
    // The task belongs to this tree and is freed with it.
    cJSON_Delete(json);
}

} // namespace
} // namespace practice
