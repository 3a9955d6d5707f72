// The practice servers' private rooms and hidden-task offer. On a game connection, request 3001 creates a private
// room: the answer is 3017 with a new six-digit room number, unless the scenario's "siren" says otherwise (gold:
// not enough gold; stake: the stake is below the room's minimum; fail: the server could not create it; busy: the
// player has an unfinished game elsewhere; short: a 3017 cut to two bytes). On the lobby connection, the first
// heartbeat of a session (the hall sends it as soon as its lobby connection is up) is followed by a hidden-task
// offer shown at the banker game's entry.
#include "FrameServer.h"
#include "LobbyServer.h"
#include "PracticeServers.h"
#include "content/World.h"
#include "net/wire/ByteIo.h"

#include <cjson/cJSON.h>

#include <string>

namespace practice {

namespace {

using hall::net::ByteReader;
using hall::net::ByteWriter;

enum Message : std::uint32_t {
    kCreate = 3001,
    kOtherGame = 110,
    kCreateFailed = 3004,
    kCreated = 3017,
    kRefused = 3018,
};

constexpr std::size_t kRequestHead = 45;
constexpr std::int32_t kRefusedMinimum = 20000;
constexpr std::int32_t kOtherGameKind = 0; // two-player mahjong
constexpr std::int32_t kOtherGameId = 102;
constexpr const char* kOtherGameName = "二人麻将";
constexpr int kHiddenTaskTrigger = 104; // the banker game's entry
constexpr int kHiddenTaskCmd = 104;
constexpr int kHiddenTaskId = 9;
constexpr const char* kOfferedKey = "hiddenTaskOffered";

struct CreateRequest {
    std::int32_t gameId = 0;
    std::int32_t room = 0;
    std::int32_t stake = 0;
    std::int32_t multiple = 0;
};

std::optional<CreateRequest> readCreate(const hall::net::Bytes& message) {
    ByteReader in(message);
    in.skip(4); // the private-room marker
    CreateRequest request;
    request.gameId = in.i32();
    in.skip(kRequestHead);
    request.room = in.i32();
    request.stake = in.i32();
    request.multiple = in.i32();
    return in.ok() ? std::optional{request} : std::nullopt;
}

// A new room number of six digits, different from the last one handed out.
int newRoomId(int previous) {
    static unsigned counter = 0;
    int id = previous;
    while (id == previous) id = 100000 + static_cast<int>((++counter * 7919u + 271828u) % 900000u);
    return id;
}

hall::net::Bytes words(std::int32_t first, std::int32_t second) {
    ByteWriter out;
    out.i32(first);
    out.i32(second);
    return out.take();
}

void answerCreate(FrameServer::FrameSession& session, World& world, const CreateRequest& request) {
    std::string siren;
    std::int64_t gold = 0;
    {
        std::lock_guard lock(world.mutex);
        siren = world.scenario.get("siren");
        gold = world.player.gold;
    }
    if (siren == "gold") {
        const std::int64_t need = std::max<std::int64_t>(gold + 1, std::int64_t(request.stake) * 4);
        return session.send(0, kRefused, words(static_cast<std::int32_t>(need), 0));
    }
    if (siren == "stake") return session.send(0, kRefused, words(0, kRefusedMinimum));
    if (siren == "fail") return session.send(0, kCreateFailed, words(request.gameId, 0));
    if (siren == "busy") {
        ByteWriter out;
        out.i32(kOtherGameKind);
        out.i32(0);
        out.i32(kOtherGameId);
        out.bytes(hall::net::asBytes(kOtherGameName));
        return session.send(0, kOtherGame, out.take());
    }
    if (siren == "short") return session.send(0, kCreated, hall::net::Bytes{0x01, 0x02});
    int id = 0;
    {
        std::lock_guard lock(world.mutex);
        id = newRoomId(world.player.privateRoomId);
        world.player.privateRoomId = id;
    }
    session.send(0, kCreated, words(request.gameId, id));
}

std::string hiddenTaskOffer() {
    cJSON* json = cJSON_CreateObject();
    cJSON_AddStringToObject(json, "type", "HiddenTaskPush1");
    cJSON_AddNumberToObject(json, "succ", 0);
    cJSON* task = cJSON_AddObjectToObject(json, "task");
    cJSON_AddStringToObject(task, "tgrs", std::to_string(kHiddenTaskTrigger).c_str());
    cJSON_AddNumberToObject(task, "cmd", kHiddenTaskCmd);
    cJSON_AddNumberToObject(task, "gold", kHiddenTaskGold);
    cJSON_AddNumberToObject(task, "tik", 0);
    cJSON_AddNumberToObject(task, "id", kHiddenTaskId);
    char* text = cJSON_PrintUnformatted(json);
    std::string printed = text ? text : "";
    cJSON_free(text);
    cJSON_Delete(json);
    return printed;
}

} // namespace

void installLobbyExtras(PracticeServers& servers, World& world) {
    servers.game().on(kCreate, [&world](FrameServer::FrameSession& session, const hall::net::GameMessage& message) {
        if (std::optional<CreateRequest> request = readCreate(message.message))
            answerCreate(session, world, *request);
        else
            session.send(0, kCreateFailed, words(0, 0));
    });
    servers.lobby().on("Heartbeat", [](LobbyServer::LobbySession& session, const hall::net::LobbyMessage&) {
        if (!session.state.try_emplace(kOfferedKey, std::size_t{1}, '1').second) return;
        session.send(hiddenTaskOffer());
    });
}

} // namespace practice
