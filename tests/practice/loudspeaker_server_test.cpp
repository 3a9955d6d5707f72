// The practice lobby's loudspeaker over real sockets: sitting down at a mahjong table or at a betting room brings, when
// the scenario asks for it, the system's, a player's and a VIP player's broadcast (this one with an emoji tag) as
// lobby pushes; without the choice the lobby stays quiet. A loudspeaker message of mine is answered and broadcast.
#include <gtest/gtest.h>

#include <cjson/cJSON.h>

#include "MahjongTableClient.h"
#include "content/wheel/WheelTable.h"
#include "wheel/protocol/Requests.h"

namespace practice {
namespace {

using namespace hall::mahjong;
using namespace hall::net;
using namespace practice::testing;

// One reply or push from the lobby, cut down to what the tests compare. The -1 defaults mean that
// no list entry was read; 0 could not serve for that, because the system's notice really carries
// sender 0 and class 0.
struct Broadcast {
    std::string type;
    int sender = -1;
    std::string senderName;
    int messageClass = -1;
    std::string content;
};

class Loudspeaker : public MahjongGameServerTest {
public:
    // The lobby pushes that reach a connected hall within the time.
    std::vector<Broadcast> pushes(Client& lobby, std::size_t wanted, int waitMs) {
        LobbyReader reader(*AesCipher::fromText(keys.lobby));
        std::vector<Broadcast> got;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        // The count and the deadline are checked only between reads. A single read may complete
        // several messages, so the result can be longer than wanted, and the tests check its exact
        // size before they index it.
        while (got.size() < wanted && std::chrono::steady_clock::now() < deadline)
            reader.feed(lobby.read(200), [&](std::string_view text) { got.push_back(read(std::string(text))); });
        return got;
    }
    static Broadcast read(const std::string& text) {
        Broadcast line;
        cJSON* json = cJSON_Parse(text.c_str());
        line.type = cJSON_GetStringValue(cJSON_GetObjectItem(json, "type"));
        // cJSON lookups accept a null object, so a message with no list, or an empty one, gives a
        // null item here and keeps the defaults. Only the first entry of a list is read.
        const cJSON* item = cJSON_GetArrayItem(cJSON_GetObjectItem(json, "list"), 0);
        if (item) {
            line.sender = cJSON_GetObjectItem(item, "sender")->valueint;
            line.senderName = cJSON_GetStringValue(cJSON_GetObjectItem(item, "senderName"));
            line.messageClass = cJSON_GetObjectItem(item, "class")->valueint;
            line.content = cJSON_GetStringValue(cJSON_GetObjectItem(item, "content"));
        }
        // The strings taken above belong to the JSON tree; they have been copied into the line by
        // now, so the tree can be freed.
        cJSON_Delete(json);
        return line;
    }
    std::unique_ptr<Client> lobby() {
        auto client = std::make_unique<Client>(servers.lobby().port());
        // The connection counts only once the server has registered its session, otherwise a push
        // sent right after could miss it. The wait gives up after 100 rounds of 10 ms, about a
        // second, without failing by itself.
        for (int i = 0; i < 100 && servers.lobby().sessionCount() < 1; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return client;
    }
};

TEST_F(Loudspeaker, SittingDownBringsTheThreeClassesOfBroadcastOneWithAnEmoji) {
    choose("speaker", "0.2");
    // The hall connects before anyone sits down, because sitting down is what sets off the pushes.
    auto hall = lobby();
    auto t = seated();
    const std::vector<Broadcast> got = pushes(*hall, 3, 5000);
    ASSERT_EQ(got.size(), 3u);
    // The comparison is by position, so it fixes the order of arrival as well: system 0, player 1,
    // VIP player 101.
    const int classes[] = {0, 1, 101};
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].type, "SpeakerMessagePush");
        EXPECT_EQ(got[i].messageClass, classes[i]);
        EXPECT_FALSE(got[i].content.empty());
    }
    EXPECT_EQ(got[0].sender, 0) << "the notice is the system's";
    // The roster belongs to the running server's world, so the lock is held to the end of the
    // test, for as long as the pointers from find are used.
    std::lock_guard lock(servers.world().mutex);
    for (const Broadcast& player : {got[1], got[2]}) {
        const Person* who = servers.world().roster.find(player.sender);
        ASSERT_TRUE(who) << player.sender;
        EXPECT_EQ(player.senderName, who->nickname);
    }
    EXPECT_NE(got[2].content.find("/korsa_emoji:05"), std::string::npos) << got[2].content;
}

TEST_F(Loudspeaker, WithoutTheChoiceTheLobbyStaysQuiet) {
    auto hall = lobby();
    auto t = seated();
    // Asking for one push makes the test fail at the first that arrives, while a quiet lobby costs
    // the whole 1500 ms.
    EXPECT_TRUE(pushes(*hall, 1, 1500).empty());
}

TEST_F(Loudspeaker, SittingDownAtABettingRoomBringsTheBroadcastsToo) {
    choose("speaker", "0.2");
    auto hall = lobby();
    GameConnection table(servers.game().port(), keys.game);
    table.send(hall::wheel::BenzRequests::login("PS80001-1", wheel::kWheelRoomId));
    // The login has to finish first, as it stands here for sitting down at the mahjong table.
    ASSERT_TRUE(table.upTo(hall::wheel::Msg::kLoginFinish, 3000));
    const std::vector<Broadcast> got = pushes(*hall, 3, 5000);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].messageClass, 0);
}

TEST_F(Loudspeaker, MyOwnMessageIsAnsweredAndBroadcastUnderMyName) {
    auto hall = lobby();
    const std::string request = R"({"sid":"s","type":"sendSpeakerMessageReq","paid":0,"content":"语音转的文字"})";
    std::optional<AesCipher> cipher = AesCipher::fromText(keys.lobby);
    hall->send(*encodeLobbyFrame(request, *cipher));
    // No speaker scenario is chosen here, so the two messages awaited are the answer to the
    // request and its broadcast, in that order.
    const std::vector<Broadcast> got = pushes(*hall, 2, 3000);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].type, "sendSpeakerMessageRsp");
    EXPECT_EQ(got[1].type, "SpeakerMessagePush");
    EXPECT_EQ(got[1].sender, 80001);
    EXPECT_EQ(got[1].senderName, "雀友八零零一");
    EXPECT_EQ(got[1].messageClass, 2) << "a player's message, which the tables copy into the chat";
    EXPECT_EQ(got[1].content, "语音转的文字");
}

} // namespace
} // namespace practice
