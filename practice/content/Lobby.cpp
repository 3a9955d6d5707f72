// The practice lobby's answers for the lobby root: the session with its switches (lucky draw, God-of-Wealth draw and
// first-recharge offer on) followed by the day's settings and the daily reward, the player's assets, a top list of
// players of the roster, the account-binding question, the exit dialog's figures and game invitations: a friend who
// sits at a table accepts the player's invitation, and an accepted invitation either way is kept in the world, so
// that the table login it leads to seats that friend.
//
// Scenario: "lobby=authfail" answers the session with AuthFailRsp (the lobby then offers only the way back to the
// login); "lobby=rateme" asks the exit dialog to offer the rating before leaving; "lobby=invited" has the first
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

constexpr int kInvitingFriend = 80002; // who invites under "lobby=invited"
constexpr int kInviteWaitSeconds = 30;
constexpr int kFirstInviteId = 4411;
// What the lobby's invitation request asks: invite, accept or refuse.
enum Agree : int { kInvite = 0, kAccept = 1, kRefuse = 2 };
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
cJSON* rankRow(int index, const Person& who, std::int64_t won) {
    cJSON* row = cJSON_CreateObject();
    cJSON_AddNumberToObject(row, "userID", who.id);
    cJSON_AddStringToObject(row, "nickName", who.nickname.c_str());
    cJSON_AddNumberToObject(row, "num", double(won));
    cJSON_AddNumberToObject(row, "index", index);
    cJSON_AddStringToObject(row, "gold", std::to_string(who.gold).c_str());
    cJSON_AddNumberToObject(row, "faceID", who.faceId);
    cJSON_AddNumberToObject(row, "vipType", who.vip > 0 ? 1 : 0);
    cJSON_AddNumberToObject(row, "nvip", who.vip);
    cJSON_AddNumberToObject(row, "ged", who.gender);
    return row;
}

constexpr std::int64_t kOwnWinnings = 12800; // the practice player's winnings of the day

std::string topList(const World& world) {
    cJSON* json = answer("getTopListRsp");
    cJSON_AddNumberToObject(json, "topId", 1);
    cJSON* list = cJSON_AddArrayToObject(json, "list");
    int index = 0;
    for (const Ranked& row : topListOfTheDay())
        if (const Person* who = world.roster.find(row.id))
            cJSON_AddItemToArray(list, rankRow(++index, *who, row.amount));
    if (std::optional<Person> me = personOf(world, std::int32_t(world.player.userId)))
        cJSON_AddItemToObject(json, "myData", rankRow(0, *me, kOwnWinnings));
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
    cJSON_AddNumberToObject(json, "percent", std::min(100, player.record.games * 100 / kGamesForFullDraw));
    const int nextFlopSeconds = kFreeDrawGapMs / 1000; // whole seconds
    cJSON_AddNumberToObject(json, "nextFlop", nextFlopSeconds);
    cJSON_AddNumberToObject(json, "pop-up", rateMe ? 1 : 0);
    return print(json);
}

std::string invitationFromFriend(const World& world) {
    const Person* from = world.roster.find(kInvitingFriend);
    cJSON* json = answer("InvitationPush");
    cJSON_AddNumberToObject(json, "inviter", kInvitingFriend);
    cJSON_AddStringToObject(json, "invName", from ? from->nickname.c_str() : "");
    return print(json);
}

// An invitation both sides agreed to: kept for the table login, and pushed so that the hall goes to the table.
std::string agreed(World& world, const Person& with) {
    const std::int32_t id = world.invitation ? world.invitation->id + 1 : kFirstInviteId;
    world.invitation = PracticeInvitation{.id = id, .friendId = with.id};
    cJSON* result = answer("InvitationResultPush");
    cJSON_AddNumberToObject(result, "inviter", with.id);
    cJSON_AddStringToObject(result, "invName", with.nickname.c_str());
    cJSON_AddNumberToObject(result, "status", 0);
    cJSON_AddNumberToObject(result, "invid", id);
    return print(result);
}

std::string refusedBy(const Person& who) {
    cJSON* result = answer("InvitationResultPush", 1);
    cJSON_AddNumberToObject(result, "inviter", who.id);
    cJSON_AddStringToObject(result, "invName", who.nickname.c_str());
    cJSON_AddNumberToObject(result, "status", 2);
    cJSON_AddStringToObject(result, "emsg", (who.nickname + "暂时不方便，下次再约吧").c_str());
    return print(result);
}

// The answer to an invitation, an acceptance or a refusal. Only a friend at a table can be invited; the friend's
// decision follows the answer, and an acceptance of the friend's invitation is followed by the way to the table.
void answerInvitation(LobbyServer::LobbySession& session, World& world, const std::string& request) {
    const int agree = requestInt(request, "agree");
    std::lock_guard lock(world.mutex);
    const Person* other = world.roster.find(requestInt(request, "fid"));
    if (agree == kInvite && (!other || other->seatedAt == 0))
        return session.send(print(json::refusal("sendGameInviteRsp", "这位好友现在不在牌桌上，无法邀请")));
    cJSON* json = answer("sendGameInviteRsp");
    cJSON_AddStringToObject(json, "invName", other ? other->nickname.c_str() : "");
    cJSON_AddNumberToObject(json, "agree", agree);
    cJSON_AddNumberToObject(json, "gap", kInviteWaitSeconds);
    session.send(print(json));
    if (!other) return;
    if (agree == kInvite)
        return session.send(world.scenario.is("invite", "refused") ? refusedBy(*other) : agreed(world, *other));
    if (agree == kAccept) session.send(agreed(world, *other));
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
        if (!scenario.is("lobby", "invited")) return;
        std::lock_guard lock(world.mutex);
        session.send(invitationFromFriend(world));
    });
    lobby.on("getUserAssetsReq", [&world](LobbyServer::LobbySession& session, const hall::net::LobbyMessage&) {
        std::lock_guard lock(world.mutex);
        session.send(assets(world.player));
    });
    lobby.on("getTopListReq", [&world](LobbyServer::LobbySession& session, const hall::net::LobbyMessage&) {
        std::lock_guard lock(world.mutex);
        session.send(topList(world));
    });
    lobby.on("checkBindPopupReq",
             [](LobbyServer::LobbySession& session, const hall::net::LobbyMessage&) { session.send(bindPopup()); });
    lobby.on("desSessionReq", [&world](LobbyServer::LobbySession& session, const hall::net::LobbyMessage&) {
        std::lock_guard lock(world.mutex);
        session.send(leavingFigures(world.player, world.scenario.is("lobby", "rateme")));
    });
    lobby.on("sendGameInviteReq", [&world](LobbyServer::LobbySession& session, const hall::net::LobbyMessage& m) {
        answerInvitation(session, world, m.text);
    });
}

} // namespace practice
