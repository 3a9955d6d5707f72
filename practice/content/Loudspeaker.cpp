// The practice lobby's loudspeaker: while the player sits at a table, the lobby pushes the broadcasts other
// players and the system sent from the lobby ("SpeakerMessagePush", one message each): a notice of the system
// (class 0), a player's loudspeaker (class 1) and a paid one of the VIP class (101) that carries an emoji tag. A
// loudspeaker message the player sends is answered and broadcast to every hall as a player's message (class 2).
//
// The scenario's choice:
//   speaker=S   S seconds (of real time) after each sitting down at a two-player, Sichuan or tournament table, or
//               at a banker, wheel or dice room, the three broadcasts go out, one a second; without it the lobby
//               broadcasts nothing
#include "LobbyServer.h"
#include "PracticeServers.h"
#include "content/JsonReply.h"
#include "content/TaggedGame.h"
#include "content/World.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <optional>

namespace practice {

namespace {

struct Broadcast {
    int messageClass;
    std::int32_t sender; // 0: the system; otherwise a roster id
    const char* content;
};

constexpr int kSystemClass = 0;
constexpr int kPlayerClass = 1;
constexpr int kVipClass = 101;
constexpr int kOwnClass = 2; // what the practice player sends from a table

// The opponents' ids are those of the roster (content/Roster.h).
std::array<Broadcast, 3> broadcasts() {
    const std::vector<std::int32_t>& people = opponentIds();
    return {Broadcast{kSystemClass, 0, "欢迎来到雀友大厅，文明游戏，快乐竞技！"},
            Broadcast{kPlayerClass, people.at(1), "今晚八点比赛场见，谁来跟我比一比？"},
            Broadcast{kVipClass, people.at(2), "手气真好 /korsa_emoji:05"}};
}

// One broadcast as the lobby pushes it: who sent it (0 for the system), of which class, saying what.
std::string pushOf(std::int32_t sender, const std::string& senderName, int faceId, int messageClass,
                   const std::string& content) {
    cJSON* push = cJSON_CreateObject();
    cJSON_AddStringToObject(push, "type", "SpeakerMessagePush");
    cJSON* item = cJSON_CreateObject();
    cJSON_AddNumberToObject(item, "sender", sender);
    cJSON_AddStringToObject(item, "senderName", senderName.c_str());
    cJSON_AddNumberToObject(item, "faceid", faceId);
    cJSON_AddNumberToObject(item, "class", messageClass);
    cJSON_AddStringToObject(item, "content", content.c_str());
    cJSON_AddItemToArray(cJSON_AddArrayToObject(push, "list"), item);
    return json::print(push);
}

std::string pushOf(const World& world, const Broadcast& line) {
    const Person* sender = world.roster.find(line.sender);
    return pushOf(line.sender, sender ? sender->nickname : "", sender ? sender->faceId : 0, line.messageClass,
                  line.content);
}

// The player's own loudspeaker message (a betting table sends a recognised voice text so): answered, and broadcast
// to every hall as a player's message of its own class.
std::string ownBroadcast(World& world, const std::string& request) {
    std::lock_guard lock(world.mutex);
    return pushOf(static_cast<std::int32_t>(world.player.userId), world.player.nickname, world.player.faceId, kOwnClass,
                  json::requestText(request, "content"));
}

// Watches the seatings the tables count and sends the broadcasts when they are due.
class Loudspeaker {
public:
    Loudspeaker(LobbyServer& lobby, World& world) : lobby_(lobby), world_(world) {}

    void tick() {
        std::vector<std::string> due;
        {
            std::lock_guard lock(world_.mutex);
            const double wait = std::atof(world_.scenario.get("speaker", "-1").c_str());
            if (world_.tableSeatings != seen_) {
                seen_ = world_.tableSeatings;
                if (wait >= 0) {
                    start_ = world_.clock.seconds() + wait;
                    sent_ = 0;
                }
            }
            if (!start_) return;
            const std::array<Broadcast, 3> lines = broadcasts();
            while (sent_ < lines.size() && world_.clock.seconds() >= *start_ + static_cast<double>(sent_))
                due.push_back(pushOf(world_, lines[sent_++]));
            if (sent_ == lines.size()) start_.reset();
        }
        for (const std::string& push : due) lobby_.pushToAll(push);
    }

private:
    LobbyServer& lobby_;
    World& world_;
    int seen_ = 0;
    std::optional<double> start_; // on the world's clock
    std::size_t sent_ = 0;
};

constexpr int kTickMs = 10; // the tables' own tick, which this one wraps

} // namespace

void countSeating(World& world) {
    std::lock_guard lock(world.mutex);
    ++world.tableSeatings;
}

void installLoudspeaker(PracticeServers& servers, World& world) {
    LobbyServer& lobby = servers.lobby();
    lobby.on("sendSpeakerMessageReq",
             [&world, &lobby](LobbyServer::LobbySession& session, const hall::net::LobbyMessage& message) {
                 session.send(json::print(json::answer("sendSpeakerMessageRsp")));
                 lobby.pushToAll(ownBroadcast(world, message.text));
             });
    auto speaker = std::make_shared<Loudspeaker>(lobby, world);
    addTick(
        servers.game(), [speaker] { speaker->tick(); }, kTickMs);
}

} // namespace practice
