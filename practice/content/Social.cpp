// The practice lobby's social answers: a handful of friends (one of them at a table), recommended players, the
// profile of anyone by id, the own profile's edit, private messages that the friends answer (a voice clip comes back
// to be played), gold gifts and the SMS invitation text. Head pictures are the picture server's.
//
// Scenario: "chat=fail" refuses private messages; "profile=fail" refuses the profile edit; "gift=fail" refuses
// gifts; "friends=many" lists 1,000 friends; "friends=rude" gives the friends nicknames and signatures that are
// format texts, quotes, broken UTF-8 and broken emoji tags.
#include "LobbyServer.h"
#include "PracticeServers.h"
#include "content/JsonReply.h"
#include "content/World.h"

#include <cjson/cJSON.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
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

struct Person {
    int id = 0;
    std::string nickname;
    int gender = 0;
    int faceId = 0;
    long long gold = 0;
    std::string sign;
    std::string city;
    std::string room; // where the friend plays; empty when offline
    int giftStatus = 0;
};

// What the social side keeps between messages; its own lock, since handlers run on the servers' threads.
struct SocialState {
    std::mutex mutex;
    std::vector<Person> friends;
    std::vector<Person> recommended;
    std::map<int, Person> everyone;
};

std::vector<Person> startingFriends(const Scenario& scenario) {
    std::vector<Person> people{
        {80002, "牌友小青", 1, 1, 2350000, "今天手气不错", "杭州", "新手场", 2},
        {80003, "老李头", 0, 2, 99999, "和牌看缘分", "成都", "", 3},
        {80004, "阿芳", 1, 0, 100000000, "清一色爱好者", "广州", "", 1},
        {80005, "东风不败", 0, 1, 56000, "", "北京", "", 2},
    };
    if (scenario.is("friends", "rude")) {
        people.push_back({80006, "%s%d%n\"'<b>", 0, 0, 1200,
                          "%s 引号\"' 超长签名超长签名超长签名超长签名超长签名超长签名超长签名", "%s", "", 3});
        people.push_back(
            {80007, std::string("\xE4\xBD\xA0\xFF\xFE\xE5", 6), 1, 9, -5, "/korsa_emoji:9", "\xC3", "", 0});
    }
    if (scenario.is("friends", "many"))
        for (int i = 0; i < kManyFriends; ++i)
            people.push_back({90000 + i, "雀友" + std::to_string(i), i % 2, i % 3, 1000L * i, "", "上海",
                              i % 7 == 0 ? "初级场" : "", 2});
    return people;
}

std::vector<Person> startingRecommended() {
    return {
        {81001, "张三丰", 0, 0, 88000, "以和为贵", "武汉", "", 0}, {81002, "小桃红", 1, 2, 12000, "", "苏州", "", 0},
        {81003, "杠上开花", 0, 1, 560000, "", "长沙", "", 0},      {81004, "海底捞月", 1, 0, 9000, "", "重庆", "", 0},
        {81005, "双龙会", 0, 2, 43000, "", "南京", "", 0},         {81006, "七对子", 1, 1, 77000, "", "西安", "", 0},
    };
}

// The friend list and the gift list: every friend as both name one, with what the list adds of its own.
template <class Fill>
std::string listOfFriends(SocialState& state, const char* type, Fill fill) {
    cJSON* json = answer(type);
    cJSON* list = cJSON_AddArrayToObject(json, "list");
    std::lock_guard lock(state.mutex);
    for (const Person& p : state.friends) {
        cJSON* item = cJSON_CreateObject();
        cJSON_AddNumberToObject(item, "userId", p.id);
        cJSON_AddStringToObject(item, "nickname", p.nickname.c_str());
        cJSON_AddNumberToObject(item, "gender", p.gender);
        cJSON_AddNumberToObject(item, "faceid", p.faceId);
        fill(item, p);
        cJSON_AddItemToArray(list, item);
    }
    return print(json);
}

std::string friendList(SocialState& state) {
    return listOfFriends(state, "getFriendListRsp", [](cJSON* item, const Person& p) {
        cJSON_AddStringToObject(item, "gold", std::to_string(p.gold).c_str());
        cJSON_AddNumberToObject(item, "inv", p.room.empty() ? 0 : 1);
        if (p.room.empty()) return;
        cJSON* where = cJSON_AddObjectToObject(item, "whereis");
        cJSON_AddStringToObject(where, "roomname", p.room.c_str());
        cJSON_AddNumberToObject(where, "roomid", 1);
        cJSON_AddNumberToObject(where, "gameid", 1);
    });
}

std::string recommended(SocialState& state) {
    cJSON* json = answer("getRecomUserRsp");
    cJSON* list = cJSON_AddArrayToObject(json, "list");
    std::lock_guard lock(state.mutex);
    for (const Person& p : state.recommended) {
        bool isFriend = false;
        for (const Person& f : state.friends) isFriend = isFriend || f.id == p.id;
        cJSON* item = cJSON_CreateObject();
        cJSON_AddNumberToObject(item, "uid", p.id);
        cJSON_AddStringToObject(item, "name", p.nickname.c_str());
        cJSON_AddNumberToObject(item, "ged", p.gender);
        cJSON_AddNumberToObject(item, "faceID", p.faceId);
        cJSON_AddStringToObject(item, "gold", std::to_string(p.gold).c_str());
        cJSON_AddNumberToObject(item, "isf", isFriend ? 1 : 0);
        cJSON_AddStringToObject(item, "lp", p.city.c_str());
        cJSON_AddItemToArray(list, item);
    }
    return print(json);
}

std::string changeFriend(SocialState& state, const std::string& request, bool add) {
    const int id = requestInt(request, "friendUserId");
    const char* type = add ? "addFriendRsp" : "removeFriendRsp";
    std::lock_guard lock(state.mutex);
    auto known = state.everyone.find(id);
    if (known == state.everyone.end()) return print(refusal(type, "没有找到这位玩家"));
    auto listed =
        std::find_if(state.friends.begin(), state.friends.end(), [id](const Person& p) { return p.id == id; });
    if (add && listed != state.friends.end()) return print(refusal(type, "你们已经是好友了"));
    if (add) state.friends.push_back(known->second);
    if (!add && listed != state.friends.end()) state.friends.erase(listed);
    cJSON* json = answer(type);
    cJSON_AddNumberToObject(json, "friendUserId", id);
    return print(json);
}

std::string profile(SocialState& state, World& world, const std::string& request) {
    const int id = requestInt(request, "friendUserID");
    cJSON* json = answer("getUserInfoRsp");
    std::lock_guard worldLock(world.mutex);
    std::lock_guard lock(state.mutex);
    const PracticePlayer& me = world.player;
    Person shown;
    if (id == int(me.userId)) {
        shown = {id, me.nickname, me.gender, me.faceId, me.gold, state.everyone[id].sign, "深圳", "", 0};
        cJSON_AddNumberToObject(json, "gem", me.gems);
        cJSON_AddNumberToObject(json, "tikt", me.tickets);
        cJSON_AddNumberToObject(json, "head", 0);
        cJSON_AddNumberToObject(json, "headAward", 500);
    } else if (auto found = state.everyone.find(id); found != state.everyone.end()) {
        shown = found->second;
        bool isFriend = false;
        for (const Person& f : state.friends) isFriend = isFriend || f.id == id;
        cJSON_AddNumberToObject(json, "isFriend", isFriend ? 1 : 0);
        cJSON_AddNumberToObject(json, "gem", 12);
    } else {
        cJSON_Delete(json);
        return print(refusal("getUserInfoRsp", "这位玩家的资料暂时无法查看"));
    }
    cJSON_AddNumberToObject(json, "userId", shown.id);
    cJSON_AddStringToObject(json, "nickname", shown.nickname.c_str());
    cJSON_AddNumberToObject(json, "gender", shown.gender);
    cJSON_AddNumberToObject(json, "faceid", shown.faceId);
    cJSON_AddStringToObject(json, "gold", std::to_string(shown.gold).c_str());
    cJSON_AddStringToObject(json, "underWrite", shown.sign.c_str());
    cJSON_AddStringToObject(json, "location", shown.city.c_str());
    cJSON_AddNumberToObject(json, "allCount", 27);
    cJSON_AddNumberToObject(json, "winCount", 11);
    cJSON_AddNumberToObject(json, "maxFun", 24);
    cJSON_AddNumberToObject(json, "clearUser", 3);
    cJSON* props = cJSON_AddObjectToObject(json, "daoju");
    cJSON_AddNumberToObject(props, "ts", 2);
    cJSON_AddNumberToObject(props, "zd", 1);
    return print(json);
}

std::string modifyProfile(SocialState& state, World& world, const std::string& request) {
    std::lock_guard worldLock(world.mutex);
    if (world.scenario.is("profile", "fail")) return print(refusal("modifyProfileRsp", "昵称含有不允许的词语"));
    const std::string nickname = requestText(request, "nickname");
    if (!nickname.empty()) world.player.nickname = nickname;
    world.player.gender = requestInt(request, "gender");
    std::lock_guard lock(state.mutex);
    state.everyone[int(world.player.userId)].sign = requestText(request, "sign");
    return print(answer("modifyProfileRsp"));
}

// The friend's reply: text for text, the same clip for a voice message, so that it can be fetched and played.
std::string replyTo(int from, int to, const std::string& content) {
    cJSON* push = cJSON_CreateObject();
    cJSON_AddStringToObject(push, "type", "UserMessagePush");
    cJSON* list = cJSON_AddArrayToObject(push, "list");
    cJSON* item = cJSON_CreateObject();
    cJSON_AddNumberToObject(item, "id", 1);
    const bool voice = content.rfind("isiOSAudio&", 0) == 0;
    const std::string text = from == kHelpDesk ? "您好，客服已收到您的留言，会尽快回复。"
                             : voice           ? content
                                               : "收到：" + content;
    cJSON_AddStringToObject(item, "content", text.c_str());
    cJSON_AddNumberToObject(item, "receiver", to);
    cJSON_AddNumberToObject(item, "sender", from);
    cJSON_AddNumberToObject(item, "faceid", 1);
    cJSON_AddItemToArray(list, item);
    return print(push);
}

void userMessage(LobbyServer::LobbySession& session, World& world, const std::string& request) {
    const int to = requestInt(request, "friendUserId");
    const char* type = to == kHelpDesk ? "sendHelpMessageRsp" : "sendUserMessageRsp";
    int me = 0;
    {
        std::lock_guard lock(world.mutex);
        if (world.scenario.is("chat", "fail")) return session.send(print(refusal(type, "消息发送失败，请稍后再试")));
        me = int(world.player.userId);
    }
    session.send(print(answer(type)));
    session.send(replyTo(to, me, requestText(request, "content")));
}

std::string giftList(SocialState& state) {
    return listOfFriends(state, "getGiftingListRsp", [](cJSON* item, const Person& p) {
        cJSON_AddNumberToObject(item, "gold", kGiftGold);
        cJSON_AddNumberToObject(item, "giftingStatus", p.giftStatus);
    });
}

// Status 2 sends a gift (the sender's gold stays), status 3 takes one (the gold rises); either ends at status 1.
std::string sendOrAccept(SocialState& state, World& world, const std::string& request) {
    const int id = requestInt(request, "friendId");
    std::lock_guard worldLock(world.mutex);
    if (world.scenario.is("gift", "fail")) return print(refusal("sendOrAcceptRsp", "今天的赠送次数已用完"));
    std::lock_guard lock(state.mutex);
    auto found = std::find_if(state.friends.begin(), state.friends.end(), [id](const Person& p) { return p.id == id; });
    if (found == state.friends.end() || found->giftStatus == 1)
        return print(refusal("sendOrAcceptRsp", "今天已经赠送过了"));
    if (found->giftStatus == 3) world.player.gold += kGiftGold;
    found->giftStatus = 1;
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

} // namespace

void installSocial(PracticeServers& servers, World& world) {
    auto state = std::make_shared<SocialState>();
    {
        std::lock_guard lock(world.mutex);
        state->friends = startingFriends(world.scenario);
    }
    state->recommended = startingRecommended();
    for (const auto* people : {&state->friends, &state->recommended})
        for (const Person& p : *people) state->everyone[p.id] = p;
    LobbyServer& lobby = servers.lobby();
    lobby.on("getFriendListReq", [state](Session& s, const Message&) { s.send(friendList(*state)); });
    lobby.on("getRecomUserReq", [state](Session& s, const Message&) { s.send(recommended(*state)); });
    lobby.on("addFriendReq", [state](Session& s, const Message& m) { s.send(changeFriend(*state, m.text, true)); });
    lobby.on("removeFriendReq", [state](Session& s, const Message& m) { s.send(changeFriend(*state, m.text, false)); });
    lobby.on("getUserInfoReq",
             [state, &world](Session& s, const Message& m) { s.send(profile(*state, world, m.text)); });
    lobby.on("modifyProfileReq",
             [state, &world](Session& s, const Message& m) { s.send(modifyProfile(*state, world, m.text)); });
    lobby.on("sendUserMessageReq", [&world](Session& s, const Message& m) { userMessage(s, world, m.text); });
    lobby.on("getGiftingListReq", [state](Session& s, const Message&) { s.send(giftList(*state)); });
    lobby.on("sendOrAcceptReq",
             [state, &world](Session& s, const Message& m) { s.send(sendOrAccept(*state, world, m.text)); });
    lobby.on("smsShareInitReq", [](Session& s, const Message&) { s.send(smsShare()); });
}

} // namespace practice
