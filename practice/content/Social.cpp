// The practice lobby's social answers: a handful of friends (one of them at a table), recommended players, the
// profile of anyone by id, the own profile's edit, private messages that the friends answer (a voice clip comes back
// to be played), gold gifts and the SMS invitation text. The people are the roster's (content/Roster.h): a friend's
// gold, face and gender are theirs, the same at a table, in a ranking and in their profile. Head pictures are the
// picture server's.
//
// Scenario: "chat=fail" refuses private messages; "profile=fail" refuses the profile edit; "gift=fail" refuses
// gifts; "friends=many" lists 1,000 friends; "friends=rude" gives the friends nicknames and signatures that are
// format texts, quotes, broken UTF-8 and broken emoji tags.
#include "LobbyServer.h"
#include "PracticeServers.h"
#include "content/JsonReply.h"
#include "content/World.h"
#include "content/mahjong/Levels.h"

#include <cjson/cJSON.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace practice {

namespace {

using json::answer;
using json::print;
using json::refusal;
using json::requestInt;
using json::requestText;

constexpr int kHelpDesk = 0;
constexpr int kGiftGold = 3000;
constexpr int kManyFriends = 1000;
constexpr std::int32_t kManyFriendsFrom = 95000;

// The gift between a friend and the player: 1 done for today, 2 the player may send one, 3 one waits to be taken.
enum GiftStatus : int { kGiftNone = 0, kGiftDone = 1, kGiftToSend = 2, kGiftToTake = 3 };

// What the social side keeps between messages, under the world's lock: who the player's friends are (by roster id,
// in the order added), the gift with each, and the recommended players.
struct SocialState {
    std::vector<std::int32_t> friends;
    std::map<std::int32_t, int> gifts;
    std::vector<std::int32_t> recommended;
};

// The friends the scenario adds to the roster and the list: "rude" ones with names and signatures that are format
// texts, quotes, broken UTF-8 and broken emoji tags, or a thousand ordinary ones.
void addScenarioFriends(World& world, SocialState& state) {
    std::vector<std::pair<Person, int>> added;
    if (world.scenario.is("friends", "rude")) {
        added.emplace_back(Person{.id = 80006,
                                  .nickname = "%s%d%n\"'<b>",
                                  .gender = kMale,
                                  .gold = 1200,
                                  .sign = "%s 引号\"' 超长签名超长签名超长签名超长签名超长签名超长签名超长签名",
                                  .city = "%s"},
                           kGiftToTake);
        added.emplace_back(Person{.id = 80007,
                                  .nickname = std::string("\xE4\xBD\xA0\xFF\xFE\xE5", 6),
                                  .gender = kFemale,
                                  .faceId = 9,
                                  .gold = -5,
                                  .sign = "/korsa_emoji:9",
                                  .city = "\xC3"},
                           kGiftNone);
    }
    if (world.scenario.is("friends", "many"))
        for (int i = 0; i < kManyFriends; ++i)
            added.emplace_back(Person{.id = kManyFriendsFrom + i,
                                      .nickname = "雀友" + std::to_string(i),
                                      .gender = i % 2,
                                      .faceId = i % 3,
                                      .gold = 1000LL * i,
                                      .city = "上海",
                                      .seatedAt = i % 7 == 0 ? mahjong::kTwoPlayerLevels[0].gameId : 0},
                               kGiftToSend);
    for (auto& [person, gift] : added) {
        state.friends.push_back(person.id);
        state.gifts[person.id] = gift;
        world.roster.put(std::move(person));
    }
}

bool isFriend(const SocialState& state, std::int32_t id) {
    return std::find(state.friends.begin(), state.friends.end(), id) != state.friends.end();
}

// The name of the level whose table a player sits at; empty when none.
std::string roomOf(const Person& p) {
    for (const mahjong::TwoPlayerLevel& level : mahjong::kTwoPlayerLevels)
        if (level.gameId == p.seatedAt) return level.name;
    return {};
}

// The friend list and the gift list: every friend as both name one, with what the list adds of its own.
template <class Fill>
std::string listOfFriends(const World& world, const SocialState& state, const char* type, Fill fill) {
    cJSON* json = answer(type);
    cJSON* list = cJSON_AddArrayToObject(json, "list");
    for (std::int32_t id : state.friends) {
        const Person* p = world.roster.find(id);
        if (!p) continue;
        cJSON* item = cJSON_CreateObject();
        cJSON_AddNumberToObject(item, "userId", p->id);
        cJSON_AddStringToObject(item, "nickname", p->nickname.c_str());
        cJSON_AddNumberToObject(item, "gender", p->gender);
        cJSON_AddNumberToObject(item, "faceid", p->faceId);
        fill(item, *p);
        cJSON_AddItemToArray(list, item);
    }
    return print(json);
}

std::string friendList(const World& world, const SocialState& state) {
    return listOfFriends(world, state, "getFriendListRsp", [](cJSON* item, const Person& p) {
        cJSON_AddStringToObject(item, "gold", std::to_string(p.gold).c_str());
        const std::string room = roomOf(p);
        cJSON_AddNumberToObject(item, "inv", room.empty() ? 0 : 1);
        if (room.empty()) return;
        cJSON* where = cJSON_AddObjectToObject(item, "whereis");
        cJSON_AddStringToObject(where, "roomname", room.c_str());
        cJSON_AddNumberToObject(where, "roomid", 1);
        cJSON_AddNumberToObject(where, "gameid", p.seatedAt);
    });
}

std::string recommended(const World& world, const SocialState& state) {
    cJSON* json = answer("getRecomUserRsp");
    cJSON* list = cJSON_AddArrayToObject(json, "list");
    for (std::int32_t id : state.recommended) {
        const Person* p = world.roster.find(id);
        if (!p) continue;
        cJSON* item = cJSON_CreateObject();
        cJSON_AddNumberToObject(item, "uid", p->id);
        cJSON_AddStringToObject(item, "name", p->nickname.c_str());
        cJSON_AddNumberToObject(item, "ged", p->gender);
        cJSON_AddNumberToObject(item, "faceID", p->faceId);
        cJSON_AddStringToObject(item, "gold", std::to_string(p->gold).c_str());
        cJSON_AddNumberToObject(item, "gem", p->gems);
        cJSON_AddNumberToObject(item, "isf", isFriend(state, id) ? 1 : 0);
        cJSON_AddStringToObject(item, "lp", p->city.c_str());
        cJSON_AddItemToArray(list, item);
    }
    return print(json);
}

// Anybody of the roster may become a friend, found by id (the recommended players, or an id typed in).
std::string changeFriend(const World& world, SocialState& state, const std::string& request, bool add) {
    const int id = requestInt(request, "friendUserId");
    const char* type = add ? "addFriendRsp" : "removeFriendRsp";
    if (!world.roster.find(id)) return print(refusal(type, "没有找到这位玩家"));
    const auto listed = std::find(state.friends.begin(), state.friends.end(), id);
    if (add && listed != state.friends.end()) return print(refusal(type, "你们已经是好友了"));
    if (add) {
        state.friends.push_back(id);
        state.gifts.try_emplace(id, kGiftToSend);
    }
    if (!add && listed != state.friends.end()) state.friends.erase(listed);
    cJSON* json = answer(type);
    cJSON_AddNumberToObject(json, "friendUserId", id);
    return print(json);
}

// Anybody's profile, the player's own included, from the one entry the world keeps of them.
std::string profile(const World& world, const SocialState& state, const std::string& request) {
    const int id = requestInt(request, "friendUserID");
    const std::optional<Person> shown = personOf(world, id);
    if (!shown) return print(refusal("getUserInfoRsp", "这位玩家的资料暂时无法查看"));
    cJSON* json = answer("getUserInfoRsp");
    if (id == int(world.player.userId)) {
        cJSON_AddNumberToObject(json, "tikt", world.player.tickets);
        cJSON_AddNumberToObject(json, "head", 0);
        cJSON_AddNumberToObject(json, "headAward", 500);
    } else {
        cJSON_AddNumberToObject(json, "isFriend", isFriend(state, id) ? 1 : 0);
    }
    cJSON_AddNumberToObject(json, "userId", shown->id);
    cJSON_AddStringToObject(json, "nickname", shown->nickname.c_str());
    cJSON_AddNumberToObject(json, "gender", shown->gender);
    cJSON_AddNumberToObject(json, "faceid", shown->faceId);
    cJSON_AddStringToObject(json, "gold", std::to_string(shown->gold).c_str());
    cJSON_AddNumberToObject(json, "gem", shown->gems);
    cJSON_AddNumberToObject(json, "vip", shown->vip);
    cJSON_AddStringToObject(json, "underWrite", shown->sign.c_str());
    cJSON_AddStringToObject(json, "location", shown->city.c_str());
    cJSON_AddNumberToObject(json, "allCount", shown->record.games);
    cJSON_AddNumberToObject(json, "winCount", shown->record.wins);
    cJSON_AddNumberToObject(json, "maxFun", shown->record.maxFans);
    cJSON_AddNumberToObject(json, "clearUser", shown->record.cleared);
    cJSON* props = cJSON_AddObjectToObject(json, "daoju");
    for (std::size_t i = 0; i < kPropKinds; ++i) cJSON_AddNumberToObject(props, kPropKeys[i], shown->props[i]);
    return print(json);
}

std::string modifyProfile(World& world, const std::string& request) {
    if (world.scenario.is("profile", "fail")) return print(refusal("modifyProfileRsp", "昵称含有不允许的词语"));
    const std::string nickname = requestText(request, "nickname");
    if (!nickname.empty()) world.player.nickname = nickname;
    world.player.gender = requestInt(request, "gender");
    world.player.sign = requestText(request, "sign");
    return print(answer("modifyProfileRsp"));
}

// The friend's reply: text for text, the same clip for a voice message, so that it can be fetched and played.
std::string replyTo(const World& world, int from, const std::string& content) {
    cJSON* push = cJSON_CreateObject();
    cJSON_AddStringToObject(push, "type", "UserMessagePush");
    cJSON* list = cJSON_AddArrayToObject(push, "list");
    cJSON* item = cJSON_CreateObject();
    cJSON_AddNumberToObject(item, "id", 1);
    const bool voice = content.rfind("isiOSAudio&", 0) == 0;
    const std::string text = from == kHelpDesk ? "您好，客服已收到您的留言，会尽快回复。"
                             : voice           ? content
                                               : "收到：" + content;
    const Person* sender = world.roster.find(from);
    cJSON_AddStringToObject(item, "content", text.c_str());
    cJSON_AddNumberToObject(item, "receiver", world.player.userId);
    cJSON_AddNumberToObject(item, "sender", from);
    cJSON_AddNumberToObject(item, "faceid", sender ? sender->faceId : 0);
    cJSON_AddItemToArray(list, item);
    return print(push);
}

void userMessage(LobbyServer::LobbySession& session, World& world, const std::string& request) {
    const int to = requestInt(request, "friendUserId");
    const char* type = to == kHelpDesk ? "sendHelpMessageRsp" : "sendUserMessageRsp";
    std::lock_guard lock(world.mutex);
    if (world.scenario.is("chat", "fail")) return session.send(print(refusal(type, "消息发送失败，请稍后再试")));
    session.send(print(answer(type)));
    session.send(replyTo(world, to, requestText(request, "content")));
}

std::string giftList(const World& world, const SocialState& state) {
    return listOfFriends(world, state, "getGiftingListRsp", [&state](cJSON* item, const Person& p) {
        const auto gift = state.gifts.find(p.id);
        cJSON_AddNumberToObject(item, "gold", kGiftGold);
        cJSON_AddNumberToObject(item, "giftingStatus", gift == state.gifts.end() ? kGiftNone : gift->second);
    });
}

// A gift sent leaves the sender's gold as it is and adds to the friend's; a gift taken moves the friend's gold into
// the player's. Either ends the day's gift with that friend.
std::string sendOrAccept(World& world, SocialState& state, const std::string& request) {
    const int id = requestInt(request, "friendId");
    if (world.scenario.is("gift", "fail")) return print(refusal("sendOrAcceptRsp", "今天的赠送次数已用完"));
    Person* other = world.roster.find(id);
    const auto gift = state.gifts.find(id);
    if (!other || !isFriend(state, id) || gift == state.gifts.end() ||
        (gift->second != kGiftToSend && gift->second != kGiftToTake))
        return print(refusal("sendOrAcceptRsp", "今天已经赠送过了"));
    if (gift->second == kGiftToTake) {
        world.player.gold += kGiftGold;
        other->gold = std::max<std::int64_t>(other->gold - kGiftGold, 0);
    } else {
        other->gold += kGiftGold;
    }
    gift->second = kGiftDone;
    cJSON* json = answer("sendOrAcceptRsp");
    cJSON_AddStringToObject(json, "gold", std::to_string(world.player.gold).c_str());
    return print(json);
}

std::string smsShare() {
    cJSON* json = answer("smsShareInitRsp");
    cJSON_AddStringToObject(json, "smscontent", "我在玩麻将大厅，快来一起打牌吧！下载地址：%s");
    cJSON_AddStringToObject(json, "downurl", "http://127.0.0.1/share");
    return print(json);
}

using Session = LobbyServer::LobbySession;
using Message = hall::net::LobbyMessage;

// Registers a handler that answers from the world and the social state, under the world's lock.
template <class Answerer>
void answerLocked(LobbyServer& lobby, World& world, const std::shared_ptr<SocialState>& state, const char* type,
                  Answerer answerer) {
    lobby.on(type, [&world, state, answerer](Session& session, const Message& message) {
        std::lock_guard lock(world.mutex);
        session.send(answerer(world, *state, message.text));
    });
}

} // namespace

void installSocial(PracticeServers& servers, World& world) {
    auto state = std::make_shared<SocialState>();
    state->friends = startingFriendIds();
    state->recommended = recommendedIds();
    state->gifts = {{80002, kGiftToSend}, {80003, kGiftToTake}, {80004, kGiftDone}, {80005, kGiftToSend}};
    {
        std::lock_guard lock(world.mutex);
        addScenarioFriends(world, *state);
    }
    LobbyServer& lobby = servers.lobby();
    using Text = const std::string&;
    answerLocked(lobby, world, state, "getFriendListReq",
                 [](World& w, SocialState& s, Text) { return friendList(w, s); });
    answerLocked(lobby, world, state, "getRecomUserReq",
                 [](World& w, SocialState& s, Text) { return recommended(w, s); });
    answerLocked(lobby, world, state, "addFriendReq",
                 [](World& w, SocialState& s, Text m) { return changeFriend(w, s, m, true); });
    answerLocked(lobby, world, state, "removeFriendReq",
                 [](World& w, SocialState& s, Text m) { return changeFriend(w, s, m, false); });
    answerLocked(lobby, world, state, "getUserInfoReq",
                 [](World& w, SocialState& s, Text m) { return profile(w, s, m); });
    answerLocked(lobby, world, state, "modifyProfileReq",
                 [](World& w, SocialState&, Text m) { return modifyProfile(w, m); });
    answerLocked(lobby, world, state, "getGiftingListReq",
                 [](World& w, SocialState& s, Text) { return giftList(w, s); });
    answerLocked(lobby, world, state, "sendOrAcceptReq",
                 [](World& w, SocialState& s, Text m) { return sendOrAccept(w, s, m); });
    lobby.on("sendUserMessageReq", [&world](Session& s, const Message& m) { userMessage(s, world, m.text); });
    lobby.on("smsShareInitReq", [](Session& s, const Message&) { s.send(smsShare()); });
}

} // namespace practice
