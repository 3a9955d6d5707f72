// The practice login server: it answers the hall's login request (1001) on the frame server with the series of
// replies a real login server sends, ending with the login record (1105): the player, the rooms of every game, the
// lists of skipped and hidden games, the room grid's buttons and the open private room. A visitor gets the practice
// player under a visitor account of this device (told once with 1110, so that the stored visitor login works the
// next time); an account login must name the practice account or that visitor account. The scenario's choices:
//   login=stopped | prohibited   the service-stopped (1100) or account-prohibited (1106) text, nothing else
//   login=failed | wrong         failure code 1 or 2 (wrong account or password) in 1103
//   login=wrong-once             code 2 for the first login only; later ones are judged as usual
//   login=short                  the whole series, but a login record cut to 50 bytes
//   login=silent                 reads the request and answers nothing
//   login=refuse                 closes every new connection at once
//   login=restricted             adds 1113, the restricted display mode, before the login record
//   update=optional | forced     an update offer (1101) first; a forced one is all the answer
#include "PracticeServers.h"
#include "content/World.h"
#include "content/banker/BankerRoom.h"
#include "content/dice/DiceTable.h"
#include "content/mahjong/Levels.h"
#include "content/tournament/Ladder.h"
#include "content/wheel/WheelTable.h"

#include <cjson/cJSON.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "net/wire/ByteIo.h"
#include "utils/text/Printed.h"

namespace practice {
namespace {

using hall::net::ByteReader;
using hall::net::ByteWriter;

enum Reply : std::uint32_t {
    kRequest = 1001,
    kStopped = 1100,
    kVersion = 1101,
    kUser = 1102,
    kFailure = 1103,
    kRooms = 1104,
    kSession = 1105,
    kProhibited = 1106,
    kSkipGames = 1108,
    kAccount = 1110,
    kRoomButtons = 1111,
    kHiddenGames = 1112,
    kRestricted = 1113,
    kPrivateRoom = 1114,
};

// Login types of the request.
enum LoginType : std::uint8_t { kNoStored = 1, kAccountLogin = 2, kPartner = 3, kNewVisitor = 4, kVisitor = 5 };
constexpr int kFailureCode = 1, kWrongPasswordCode = 2;
constexpr std::size_t kShortSessionSize = 50; // the "short" scenario's cut login record

constexpr const char* kVisitorAccount = "yk80001";
constexpr const char* kStoppedText = "服务器正在维护，请稍后再来。";
constexpr const char* kProhibitedText = "您的账号已被禁止登录，如有疑问请联系客服。";
constexpr const char* kNewVersion = "2.2.0";
constexpr const char* kUpdateText = "新版本2.2.0：新增四川麻将房间，牌桌更流畅，修复若干问题。";
constexpr const char* kUpdatePath = "/practice/hall-update.apk";

// What the server reads of the 397-byte request.
struct Request {
    std::uint8_t type = 0;
    std::string account;
    std::string password;
    std::string deviceId;
};

std::optional<Request> readRequest(const Bytes& message) {
    ByteReader in(message);
    Request request;
    in.skip(53);
    request.type = in.u8();
    in.skip(12 + 16); // platform, project, user id, version
    request.account = in.text(32);
    request.password = in.text(33);
    in.skip(32 + 16 + 64);
    request.deviceId = in.text(128);
    in.skip(10);
    return in.ok() ? std::optional{request} : std::nullopt;
}

// The visitor account's password, made from the device id, so that it stays the same from run to run.
std::string visitorPassword(const std::string& deviceId) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : deviceId) hash = (hash ^ c) * 16777619u;
    char text[16];
    std::snprintf(text, sizeof text, "v%08x", hash);
    return text;
}

Bytes textReply(const char* text) {
    ByteWriter out;
    out.text(text, 128);
    return out.take();
}

Bytes failureReply(int code) {
    ByteWriter out;
    out.i32(code);
    return out.take();
}

Bytes versionReply(std::uint8_t flag, std::uint16_t resourcePort) {
    ByteWriter out;
    out.u8(flag);
    out.text(kNewVersion, 16);
    out.text(kUpdateText, 255);
    out.text("http://127.0.0.1:" + std::to_string(resourcePort) + kUpdatePath, 259);
    return out.take();
}

Bytes userReply(const PracticePlayer& player, bool registered) {
    ByteWriter out;
    out.u32(player.userId);
    out.text(player.nickname, 32);
    out.u8(static_cast<std::uint8_t>(player.gender));
    out.i32(player.faceId);
    out.zeros(8);
    out.i32(player.gems);
    out.i64(player.gold);
    out.i32(player.tickets);
    out.i32(player.record.games);
    out.zeros(8);
    out.u8(1); // the newcomer tutorial is done
    out.u8(registered ? 1 : 0);
    out.i32(player.xlchGamesPlayed);
    out.zeros(4);
    return out.take();
}

// One room of every game the lobby shows, as the room configuration's JSON.
struct Room {
    int kind;
    int level;
    int gameId;
    int online;
    const char* name;
    const char* config;
};

// Kinds: 0 two-player levels, 1 the tournament, 3 the banker room, 5 wheel and 7 dice (written first, from the game
// servers' own tables), 6 Sichuan levels, 8 private room.
const Room kRoomList[] = {
    {6, 1, 10, 742, "血流新手场", R"({"dg":2000,"ug":100000,"beilv":100,"MinFan":1,"MaxFan":8,"WaitTime":15})"},
    {6, 2, 11, 365, "血流初级场", R"({"dg":20000,"ug":500000,"beilv":500,"MinFan":1,"MaxFan":16,"WaitTime":15})"},
    {6, 3, 12, 121, "血流高级场", R"({"dg":100000,"ug":0,"beilv":2000,"MinFan":2,"MaxFan":32,"WaitTime":12})"},
    {8, 1, 801, 0, "私人房", R"({"eg":5000,"qhf":100,"jb":[1,2,4,8],"beilv":100,"lw":50000})"},
};

void writeRoom(ByteWriter& out, const Room& room) {
    out.i32(room.kind);
    out.i32(room.level);
    out.i32(room.gameId);
    out.i32(room.online);
    out.text(room.name, 32);
    out.text(room.config, 256);
}

Bytes roomsReply() {
    ByteWriter out;
    for (const mahjong::TwoPlayerLevel& level : mahjong::kTwoPlayerLevels) {
        const std::string config =
            hall::printed(R"({"people":2,"eg":%lld,"beilv":%d,"qhf":%d,"jb":%d})",
                          static_cast<long long>(level.entryGold), level.fanGold, level.tableFee, level.doubleBase);
        writeRoom(out, Room{0, level.level, level.gameId, level.online, level.name, config.c_str()});
    }
    // The tournament, with the champion's prize its game server names too.
    const std::string final = hall::printed(R"({"fa":[101,5,102,%d]})", tournament::kFinalPrize);
    writeRoom(out, Room{1, 1, tournament::kTournamentGameId, 312, "比赛场", final.c_str()});
    // The banker room, with the multiples it pays by the winning hand, which its help shows.
    const std::string bankerRoom =
        hall::printed(R"({"eg":%d,"bs":%s})", banker::kBankerEntryGold, banker::multiplesJson().c_str());
    writeRoom(out, Room{3, 1, banker::kBankerRoomId, 96, banker::kBankerRoomName, bankerRoom.c_str()});
    // The wheel and dice rooms, with their entry gold and their chips.
    const auto areaRoom = [](std::int64_t entry, const std::vector<std::uint32_t>& chips) {
        return hall::printed(R"({"eg":%lld,"bs":%s})", static_cast<long long>(entry),
                             hall::bets::writeIntegerList({chips.begin(), chips.end()}).c_str());
    };
    const std::string wheelRoom = areaRoom(wheel::kWheelEntryGold, wheel::wheelRules().chips);
    writeRoom(out, Room{5, 1, wheel::kWheelRoomId, 158, wheel::kWheelRoomName, wheelRoom.c_str()});
    const std::string diceRoom = areaRoom(dice::kDiceEntryGold, dice::diceRules().chips);
    writeRoom(out, Room{7, 1, dice::kDiceRoomId, 204, dice::kDiceRoomName, diceRoom.c_str()});
    for (const Room& room : kRoomList) writeRoom(out, room);
    return out.take();
}

// 8 bytes the hall does not read, then the JSON text.
Bytes afterEight(const std::string& json) {
    ByteWriter out;
    out.zeros(8);
    out.bytes(hall::net::asBytes(json));
    return out.take();
}

std::string printed(cJSON* json) {
    char* text = cJSON_PrintUnformatted(json);
    std::string out = text ? text : "";
    cJSON_free(text);
    cJSON_Delete(json);
    return out;
}

// The room grid: two-player, tournament, the entertainment page and Sichuan first, the wheel recommended after them.
std::string roomButtons() {
    struct Button {
        int sort, id, hot, add, rec;
    };
    constexpr Button kButtons[] = {{1, 1, 1, 0, 0}, {2, 2, 0, 0, 0}, {3, 4, 1, 0, 0}, {4, 6, 0, 1, 0}, {5, 5, 0, 0, 1}};
    cJSON* list = cJSON_CreateArray();
    for (const Button& button : kButtons) {
        cJSON* item = cJSON_CreateObject();
        cJSON_AddNumberToObject(item, "sort", button.sort);
        cJSON_AddNumberToObject(item, "id", button.id);
        cJSON_AddNumberToObject(item, "open", 1);
        cJSON_AddNumberToObject(item, "add", button.add);
        cJSON_AddNumberToObject(item, "hot", button.hot);
        cJSON_AddNumberToObject(item, "rec", button.rec);
        cJSON_AddItemToArray(list, item);
    }
    return printed(list);
}

Bytes privateRoomReply(int roomId) {
    ByteWriter out;
    out.i32(roomId);
    return out.take();
}

Bytes accountReply(std::uint32_t userId, const std::string& account, const std::string& password) {
    ByteWriter out;
    out.zeros(8);
    out.u32(userId);
    out.text(account, 32);
    out.text(password, 33);
    out.zeros(1);
    return out.take();
}

Bytes sessionReply(std::uint32_t userId, const std::string& session, const std::string& account,
                   const std::string& password) {
    ByteWriter out;
    out.u32(userId);
    out.text(session, 33);
    out.text(account, 32);
    out.text(password, 33);
    out.u8(0); // no first-login hint
    out.i32(0);
    out.zeros(4);
    return out.take();
}

// Who the request logs in as; nothing when an account login names an unknown account or a wrong password.
struct Identity {
    std::string account;
    std::string password;
    bool newVisitor = false; // told its account with 1110
    bool registered = false;
};

std::optional<Identity> identify(const Request& request, const PracticePlayer& player) {
    const std::string visitorPass = visitorPassword(request.deviceId);
    const bool isVisitor = request.account == kVisitorAccount && request.password == visitorPass;
    switch (request.type) {
    case kAccountLogin:
    case kPartner:
        if (request.account == player.account && request.password == player.password)
            return Identity{player.account, player.password, false, true};
        if (isVisitor) return Identity{kVisitorAccount, visitorPass, false, false};
        return std::nullopt;
    case kVisitor:
        // A stored visitor account of another device, or a damaged one, gets this device's account again.
        return Identity{kVisitorAccount, visitorPass, !isVisitor, false};
    default: // no stored account, or a new visitor
        return Identity{kVisitorAccount, visitorPass, true, false};
    }
}

void answerLogin(PracticeServers& servers, World& world, FrameServer::FrameSession& session, const Request& request) {
    PracticePlayer player;
    std::string login, update;
    {
        std::lock_guard lock(world.mutex);
        player = world.player;
        login = world.scenario.get("login");
        update = world.scenario.get("update");
        if (login == "wrong-once") {
            world.scenario.set("login", "");
            login = "wrong";
        }
    }
    if (login == "silent") return;
    if (login == "stopped") return session.send(0, kStopped, textReply(kStoppedText));
    if (login == "prohibited") return session.send(0, kProhibited, textReply(kProhibitedText));
    if (login == "failed") return session.send(0, kFailure, failureReply(kFailureCode));
    if (login == "wrong") return session.send(0, kFailure, failureReply(kWrongPasswordCode));
    if (update == "forced") return session.send(0, kVersion, versionReply(2, servers.pictures().port()));
    const std::optional<Identity> who = identify(request, player);
    if (!who) return session.send(0, kFailure, failureReply(kWrongPasswordCode));

    if (update == "optional") session.send(0, kVersion, versionReply(1, servers.pictures().port()));
    session.send(0, kUser, userReply(player, who->registered));
    session.send(0, kRooms, roomsReply());
    session.send(0, kSkipGames, afterEight("[]"));
    session.send(0, kHiddenGames, afterEight("[]"));
    const std::string buttons = roomButtons();
    session.send(0, kRoomButtons, Bytes(buttons.begin(), buttons.end()));
    session.send(0, kPrivateRoom, privateRoomReply(player.privateRoomId));
    if (login == "restricted") session.send(0, kRestricted, {});
    if (who->newVisitor) session.send(0, kAccount, accountReply(player.userId, who->account, who->password));
    Bytes record =
        sessionReply(player.userId, "PS" + std::to_string(player.userId) + "-" + std::to_string(session.id()),
                     who->account, who->password);
    if (login == "short") record.resize(kShortSessionSize);
    session.send(0, kSession, record);
}

} // namespace

void installLogin(PracticeServers& servers, World& world) {
    servers.game().onConnect([&world](FrameServer::FrameSession& session) {
        std::lock_guard lock(world.mutex);
        if (world.scenario.is("login", "refuse")) session.close();
    });
    servers.game().on(kRequest,
                      [&servers, &world](FrameServer::FrameSession& session, const hall::net::GameMessage& message) {
                          if (std::optional<Request> request = readRequest(message.message))
                              answerLogin(servers, world, session, *request);
                      });
}

} // namespace practice
