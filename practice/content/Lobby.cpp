// The practice lobby's answers for the lobby root: the session with its switches (lucky draw, God-of-Wealth draw and
// first-recharge offer on) followed by the day's settings and the daily reward, the player's assets, a top list of
// believable players, the account-binding question, the exit dialog's figures and game invitations with a practice
// friend who accepts.
//
// Scenario: "lobby=authfail" answers the session with AuthFailRsp (the lobby then offers only the way back to the
// login); "lobby=rateme" asks the exit dialog to offer the rating before leaving; "lobby=invited" has the practice
// friend invite the player as soon as the session starts; "invite=refused" makes the friend refuse; "daily=new"
// sends a daily reward not yet collected (otherwise today's is collected already).
#include "LobbyServer.h"
#include "PracticeServers.h"
#include "content/JsonReply.h"
#include "content/World.h"

#include <cjson/cJSON.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>

namespace practice {

namespace {

using json::answer;
using json::print;
using json::requestInt;

constexpr int kFriendId = 80002;
constexpr const char* kFriendName = "牌友小青";
constexpr int kInviteWaitSeconds = 30;
constexpr int kInviteId = 4411;
constexpr int kFreeDrawGapMs = 2 * 3600 * 1000 + 17 * 60 * 1000; // the next free lucky draw in 2 h 17 min
constexpr int kGamesForFullDraw = 30;                            // games to a full God-of-Wealth bar

std::string sessionAnswer() {
    cJSON* json = answer("initSessionRsp");
    for (auto [name, value] : {std::pair{"showGift", 1},
                               {"monthCard", 0},
                               {"weekCard", 0},
                               {"fct", 0},
                               {"lct", 0},
                               {"zct", 0},
                               {"spkrPrice", 50000},
                               {"flopGap", kFreeDrawGapMs},
                               {"nofee", 1},
                               {"showFlop", 1},
                               {"showBcs", 1},
                               {"showAcc", 1}})
        cJSON_AddNumberToObject(json, name, value);
    addStoreSession(json);
    return print(json);
}

std::string otherMessage() {
    cJSON* json = answer("OtherMessagePush");
    cJSON_AddNumberToObject(json, "nofee", 1);
    cJSON_AddNumberToObject(json, "spkrPrice", 50000);
    cJSON_AddNumberToObject(json, "dailyRewardGold", 3000);
    cJSON_AddNumberToObject(json, "onlineRewardDelay", 300);
    cJSON_AddNumberToObject(json, "nvip", 0);
    cJSON_AddStringToObject(json, "cn", "客服热线 400-800-0000");
    cJSON_AddStringToObject(json, "qq", "800080001");
    cJSON_AddStringToObject(json, "qg", "60001888");
    cJSON_AddStringToObject(json, "pn", "huanle-majiang");
    cJSON* lianxu = cJSON_AddObjectToObject(json, "lianxu");
    cJSON_AddNumberToObject(lianxu, "count", 3);
    cJSON* heads = cJSON_AddArrayToObject(json, "headConfig");
    for (auto [min, max, level] :
         {std::tuple{0, 99999, 0}, {100000, 999999, 1}, {1000000, 9999999, 2}, {10000000, -1, 3}}) {
        cJSON* item = cJSON_CreateObject();
        cJSON_AddNumberToObject(item, "min", min);
        cJSON_AddNumberToObject(item, "max", max);
        cJSON_AddNumberToObject(item, "level", level);
        cJSON_AddItemToArray(heads, item);
    }
    return print(json);
}

std::string assets(const PracticePlayer& player) {
    cJSON* json = answer("getUserAssetsRsp");
    cJSON_AddStringToObject(json, "gold", std::to_string(player.gold).c_str());
    cJSON_AddNumberToObject(json, "gem", player.gems);
    cJSON_AddNumberToObject(json, "ticket", player.tickets);
    return print(json);
}

// One row of the top list; the value ranked is the day's winnings.
cJSON* rankRow(int index, int userId, const char* name, long long gold, int won, int gender, int vip) {
    cJSON* row = cJSON_CreateObject();
    cJSON_AddNumberToObject(row, "userID", userId);
    cJSON_AddStringToObject(row, "nickName", name);
    cJSON_AddNumberToObject(row, "num", won);
    cJSON_AddNumberToObject(row, "index", index);
    cJSON_AddStringToObject(row, "gold", std::to_string(gold).c_str());
    cJSON_AddNumberToObject(row, "faceID", 1 + index % 6);
    cJSON_AddNumberToObject(row, "vipType", vip > 0 ? 1 : 0);
    cJSON_AddNumberToObject(row, "nvip", vip);
    cJSON_AddNumberToObject(row, "ged", gender);
    return row;
}

std::string topList(const PracticePlayer& player) {
    struct Row {
        const char* name;
        long long gold;
        int won;
        int gender;
        int vip;
    };
    constexpr Row kRows[] = {
        {"清一色大师", 38600000, 2860000, 1, 6}, {"杠上开花", 21400000, 1730000, 2, 4},
        {"九莲宝灯", 9800000, 964000, 1, 3},     {"小青梅", 7200000, 712000, 2, 2},
        {"东风不败", 5150000, 488000, 1, 1},     {"海底捞月", 3380000, 301000, 2, 0},
        {"碰碰胡", 2010000, 187000, 1, 0},       {"一条龙", 1640000, 126000, 1, 0},
        {"自摸达人", 980000, 84000, 2, 0},       {"七对子", 720000, 51000, 1, 0},
    };
    cJSON* json = answer("getTopListRsp");
    cJSON_AddNumberToObject(json, "topId", 1);
    cJSON* list = cJSON_AddArrayToObject(json, "list");
    int index = 0;
    for (const Row& row : kRows) {
        ++index;
        cJSON_AddItemToArray(list, rankRow(index, 90000 + index, row.name, row.gold, row.won, row.gender, row.vip));
    }
    cJSON_AddItemToObject(
        json, "myData", rankRow(0, int(player.userId), player.nickname.c_str(), player.gold, 12800, player.gender, 0));
    return print(json);
}

std::string bindPopup() {
    cJSON* json = answer("checkBindPopupRsp");
    cJSON_AddStringToObject(json, "msg", "绑定账号后，换手机也能找回您的金币和道具，现在就去绑定吧！");
    return print(json);
}

std::string leavingFigures(const PracticePlayer& player, bool rateMe) {
    cJSON* json = answer("desSessionRsp");
    cJSON_AddNumberToObject(json, "dailyGold", 3000);
    cJSON_AddNumberToObject(json, "percent", std::min(100, player.gamesPlayed * 100 / kGamesForFullDraw));
    cJSON_AddNumberToObject(json, "nextFlop", kFreeDrawGapMs / 1000);
    cJSON_AddNumberToObject(json, "pop-up", rateMe ? 1 : 0);
    return print(json);
}

std::string invitationFromFriend() {
    cJSON* json = answer("InvitationPush");
    cJSON_AddNumberToObject(json, "inviter", kFriendId);
    cJSON_AddStringToObject(json, "invName", kFriendName);
    return print(json);
}

// The answer to an invitation, an acceptance or a refusal; after an invitation, the friend's decision follows.
void answerInvitation(LobbyServer::LobbySession& session, const std::string& request, bool refused) {
    const int agree = requestInt(request, "agree");
    cJSON* json = answer("sendGameInviteRsp");
    cJSON_AddStringToObject(json, "invName", kFriendName);
    cJSON_AddNumberToObject(json, "agree", agree);
    cJSON_AddNumberToObject(json, "gap", kInviteWaitSeconds);
    session.send(print(json));
    if (agree != 0) return;
    cJSON* result = answer("InvitationResultPush", refused ? 1 : 0);
    cJSON_AddNumberToObject(result, "inviter", kFriendId);
    cJSON_AddStringToObject(result, "invName", kFriendName);
    cJSON_AddNumberToObject(result, "status", refused ? 2 : 0);
    cJSON_AddNumberToObject(result, "invid", kInviteId);
    if (refused) cJSON_AddStringToObject(result, "emsg", "牌友小青暂时不方便，下次再约吧");
    session.send(print(result));
}

Scenario scenarioOf(World& world) {
    std::lock_guard lock(world.mutex);
    return world.scenario;
}

} // namespace

void installLobby(PracticeServers& servers, World& world) {
    LobbyServer& lobby = servers.lobby();
    lobby.on("initSessionReq", [&world](LobbyServer::LobbySession& session, const hall::net::LobbyMessage&) {
        const Scenario scenario = scenarioOf(world);
        if (scenario.is("lobby", "authfail")) return session.send(print(answer("AuthFailRsp", 1)));
        session.send(sessionAnswer());
        session.send(otherMessage());
        {
            std::lock_guard lock(world.mutex);
            session.send(dailyAwardPush(world));
        }
        if (scenario.is("lobby", "invited")) session.send(invitationFromFriend());
    });
    lobby.on("getUserAssetsReq", [&world](LobbyServer::LobbySession& session, const hall::net::LobbyMessage&) {
        std::lock_guard lock(world.mutex);
        session.send(assets(world.player));
    });
    lobby.on("getTopListReq", [&world](LobbyServer::LobbySession& session, const hall::net::LobbyMessage&) {
        std::lock_guard lock(world.mutex);
        session.send(topList(world.player));
    });
    lobby.on("checkBindPopupReq",
             [](LobbyServer::LobbySession& session, const hall::net::LobbyMessage&) { session.send(bindPopup()); });
    lobby.on("desSessionReq", [&world](LobbyServer::LobbySession& session, const hall::net::LobbyMessage&) {
        std::lock_guard lock(world.mutex);
        session.send(leavingFigures(world.player, world.scenario.is("lobby", "rateme")));
    });
    lobby.on("sendGameInviteReq", [&world](LobbyServer::LobbySession& session, const hall::net::LobbyMessage& m) {
        answerInvitation(session, m.text, scenarioOf(world).is("invite", "refused"));
    });
}

} // namespace practice
