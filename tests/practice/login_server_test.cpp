// The practice login server over a real socket: a visitor's series of replies ending with the login record, the rooms
// of every game, the account check, and what each scenario answers instead.
#include <gtest/gtest.h>

#include <cjson/cJSON.h>

#include <set>

#include "PracticeFixture.h"

namespace practice {
namespace {

using namespace hall::net;
using testing::intAt;

constexpr const char* kDevice = "device-login-test";

// The hall's 397-byte login request, as far as the server reads it.
Bytes loginRequest(std::uint8_t type, std::string_view account, std::string_view password) {
    Bytes out(397, 0);
    out[4] = 1;
    out[53] = type;
    std::copy(account.begin(), account.end(), out.begin() + 82);
    std::copy(password.begin(), password.end(), out.begin() + 114);
    std::string_view device = kDevice;
    std::copy(device.begin(), device.end(), out.begin() + 259);
    return out;
}

std::string textAt(const Bytes& message, std::size_t offset, std::size_t size) {
    ByteReader in(ByteSpan(message).subspan(offset));
    return in.text(size);
}

struct Json {
    explicit Json(std::string_view text) : root(cJSON_ParseWithLength(text.data(), text.size())) {}
    ~Json() { cJSON_Delete(root); }
    int number(const cJSON* object, const char* name) const {
        const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, name);
        return cJSON_IsNumber(item) ? item->valueint : -1;
    }
    cJSON* root;
};

class LoginServer : public testing::PracticeServersTest {
protected:
    LoginServer() : PracticeServersTest(3) {}

    // One login on a fresh connection: every message the server answers with.
    std::vector<GameMessage> login(const Bytes& request, int waitMs = 2000) { return askGame(1001, request, waitMs); }
    static std::vector<std::uint32_t> numbers(const std::vector<GameMessage>& messages) {
        std::vector<std::uint32_t> out;
        out.reserve(messages.size());
        for (const GameMessage& m : messages) out.push_back(m.w1);
        return out;
    }
    static const GameMessage* find(const std::vector<GameMessage>& messages, std::uint32_t number) {
        for (const GameMessage& m : messages)
            if (m.w1 == number) return &m;
        return nullptr;
    }
};

TEST_F(LoginServer, AVisitorGetsThePlayerTheRoomsAndAnAccountEndingWithTheLogin) {
    const std::vector<GameMessage> got = login(loginRequest(4, "", ""));
    EXPECT_EQ(numbers(got), (std::vector<std::uint32_t>{1102, 1104, 1108, 1112, 1111, 1114, 1110, 1105}));
    ASSERT_EQ(got.size(), 8u);

    const Bytes& user = got[0].message;
    ASSERT_EQ(user.size(), 87u);
    EXPECT_EQ(static_cast<std::uint32_t>(intAt(user, 0)), 80001u);
    EXPECT_EQ(textAt(user, 4, 32), PracticePlayer{}.nickname);

    // Rooms of every kind; the two-player levels, with their table keys, are the two the lobby's level page lists.
    const Bytes& rooms = got[1].message;
    ASSERT_EQ(rooms.size() % 304, 0u);
    std::set<int> kinds, mahjongIds;
    for (std::size_t at = 0; at < rooms.size(); at += 304) {
        const int kind = intAt(rooms, at);
        kinds.insert(kind);
        Json config(textAt(rooms, at + 48, 256));
        ASSERT_TRUE(cJSON_IsObject(config.root)) << "room at " << at;
        EXPECT_FALSE(textAt(rooms, at + 16, 32).empty());
        if (kind == 0) {
            mahjongIds.insert(intAt(rooms, at + 8));
            for (const char* key : {"eg", "beilv", "qhf", "jb", "people"})
                EXPECT_GE(config.number(config.root, key), 0) << key;
        } else if (kind == 8) {
            for (const char* key : {"eg", "qhf", "beilv", "lw"}) EXPECT_GT(config.number(config.root, key), 0) << key;
            EXPECT_EQ(cJSON_GetArraySize(cJSON_GetObjectItem(config.root, "jb")), 4);
        } else if (kind == 6) {
            for (const char* key : {"dg", "beilv", "MinFan", "MaxFan", "WaitTime"})
                EXPECT_GT(config.number(config.root, key), 0) << key;
        } else if (kind == 3 || kind == 5 || kind == 7) {
            EXPECT_GT(cJSON_GetArraySize(cJSON_GetObjectItem(config.root, "bs")), 0);
        }
    }
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 3, 5, 6, 7, 8}));
    EXPECT_EQ(mahjongIds, (std::set<int>{40, 41}));

    for (std::size_t list : {2u, 3u}) {
        ASSERT_GT(got[list].message.size(), 8u);
        EXPECT_EQ(textAt(got[list].message, 8, got[list].message.size() - 8), "[]");
    }

    Json buttons(asText(got[4].message));
    ASSERT_TRUE(cJSON_IsArray(buttons.root));
    std::vector<int> ids;
    const cJSON* button = nullptr;
    cJSON_ArrayForEach(button, buttons.root) {
        ids.push_back(buttons.number(button, "id"));
        EXPECT_EQ(buttons.number(button, "sort"), static_cast<int>(ids.size()));
        EXPECT_EQ(buttons.number(button, "rec"), ids.back() == 5 ? 1 : 0);
    }
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 4, 6, 5}));

    // The visitor's account, told once and carried again by the login record.
    const Bytes& account = got[6].message;
    ASSERT_EQ(account.size(), 78u);
    EXPECT_EQ(textAt(account, 12, 32), "yk80001");
    const std::string password = textAt(account, 44, 33);
    EXPECT_FALSE(password.empty());
    const Bytes& record = got[7].message;
    ASSERT_EQ(record.size(), 111u);
    EXPECT_FALSE(textAt(record, 4, 33).empty());
    EXPECT_EQ(textAt(record, 37, 32), "yk80001");
    EXPECT_EQ(textAt(record, 69, 33), password);

    // The stored visitor login works next time: no new account, the same one logged in.
    const std::vector<GameMessage> again = login(loginRequest(5, "yk80001", password));
    EXPECT_EQ(find(again, 1110), nullptr);
    ASSERT_NE(find(again, 1105), nullptr);
    EXPECT_EQ(textAt(find(again, 1105)->message, 37, 32), "yk80001");
    const std::vector<GameMessage> asAccount = login(loginRequest(2, "yk80001", password));
    ASSERT_NE(find(asAccount, 1105), nullptr);
}

TEST_F(LoginServer, AnAccountLoginNeedsThePracticeAccountsPassword) {
    const std::vector<GameMessage> good = login(loginRequest(2, "practice", "mahjong8"));
    ASSERT_FALSE(good.empty());
    EXPECT_EQ(good.back().w1, 1105u);
    EXPECT_EQ(find(good, 1110), nullptr);
    EXPECT_EQ(textAt(good.back().message, 37, 32), "practice");
    EXPECT_EQ(good[0].message[78], 1); // a registered player

    for (const Bytes& wrong : {loginRequest(2, "practice", "mahjong9"), loginRequest(2, "nobody", "mahjong8")}) {
        const std::vector<GameMessage> got = login(wrong);
        ASSERT_EQ(numbers(got), std::vector<std::uint32_t>{1103});
        EXPECT_EQ(intAt(got[0].message, 0), 2);
    }
}

TEST_F(LoginServer, ScenariosAnswerInsteadOfTheLogin) {
    struct Case {
        const char* scenario;
        std::vector<std::uint32_t> numbers; // the whole answer, or its start when `more`
        bool more = false;
    };
    const Case cases[] = {
        {"login=stopped", {1100}}, {"login=prohibited", {1106}}, {"login=failed", {1103}},
        {"login=wrong", {1103}},   {"update=forced", {1101}},    {"update=optional", {1101, 1102}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        choose(c.scenario);
        std::vector<std::uint32_t> got = numbers(login(loginRequest(4, "", "")));
        if (c.more) {
            EXPECT_EQ(got.back(), 1105u);
            got.resize(std::min(got.size(), c.numbers.size()));
        }
        EXPECT_EQ(got, c.numbers);
    }

    choose("login=failed");
    EXPECT_EQ(intAt(login(loginRequest(4, "", ""))[0].message, 0), 1);
    choose("login=stopped");
    EXPECT_FALSE(textAt(login(loginRequest(4, "", ""))[0].message, 0, 128).empty());

    choose("update=forced");
    const Bytes version = login(loginRequest(4, "", ""))[0].message;
    ASSERT_EQ(version.size(), 531u);
    EXPECT_EQ(version[0], 2);
    EXPECT_FALSE(textAt(version, 17, 255).empty());
    EXPECT_EQ(textAt(version, 272, 259),
              "http://127.0.0.1:" + std::to_string(servers.pictures().port()) + "/practice/hall-update.apk");
}

TEST_F(LoginServer, BrokenLoginsShortSilentRefusedAndRestricted) {
    choose("login=short");
    std::vector<GameMessage> got = login(loginRequest(4, "", ""));
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.back().w1, 1105u);
    EXPECT_EQ(got.back().message.size(), 50u);

    choose("login=silent");
    EXPECT_TRUE(login(loginRequest(4, "", ""), 300).empty());

    choose("login=restricted");
    got = login(loginRequest(4, "", ""));
    const std::vector<std::uint32_t> order = numbers(got);
    auto restricted = std::find(order.begin(), order.end(), 1113u);
    ASSERT_NE(restricted, order.end());
    EXPECT_EQ(order.back(), 1105u);

    choose("login=refuse");
    testing::Client client(servers.game().port());
    ASSERT_TRUE(client.connected());
    EXPECT_TRUE(client.read(1000).empty());
    EXPECT_TRUE(client.closed());
}

} // namespace
} // namespace practice
