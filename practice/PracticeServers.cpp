// Practice servers of one run.
#include "PracticeServers.h"

#include <memory>
#include <random>

#include "content/TaggedGame.h"

namespace practice {
namespace {

constexpr int kTickMs = 10; // as often as the tables tick

std::string randomText(std::mt19937_64& random, std::size_t length) {
    static constexpr char kAlphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz23456789";
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kAlphabet - 2);
    std::string text(length, ' ');
    for (char& c : text) c = kAlphabet[pick(random)];
    return text;
}

} // namespace

PracticeKeys PracticeKeys::make(std::optional<std::uint64_t> seed) {
    std::mt19937_64 random(seed ? *seed : std::random_device{}() ^ (std::uint64_t{std::random_device{}()} << 32));
    PracticeKeys keys;
    keys.game = randomText(random, 29);
    keys.lobby = randomText(random, 16);
    return keys;
}

PracticeServers::PracticeServers(PracticeKeys keys, std::string pictures, const std::string& scenario)
    : keys_(std::move(keys)), game_(keys_.game), lobby_(keys_.lobby), pictures_(std::move(pictures)) {
    world_.scenario = Scenario::parse(scenario);
    // A player's picture is the portrait of the face the world gives the player, so that it matches the gender.
    pictures_.portraitsFrom([this](std::uint32_t userId) -> std::optional<int> {
        std::lock_guard lock(world_.mutex);
        const std::optional<Person> who = personOf(world_, static_cast<std::int32_t>(userId));
        if (!who) return std::nullopt;
        return portraitOf(who->gender, who->faceId);
    });
    // Under a followed clock the hall waits for the tables each frame: the first tick notes the time they play up
    // to, and the last, after every table's, reports it played.
    world_.clock.setWaker([this] { game_.wake(); });
    auto playedTo = std::make_shared<double>(0);
    addTick(
        game_, [this, playedTo] { *playedTo = world_.clock.seconds(); }, kTickMs);
    installLogin(*this, world_);
    installLobby(*this, world_);
    installLobbyMenu(*this, world_);
    installLobbyExtras(*this, world_);
    installAccount(*this, world_);
    installStore(*this, world_);
    installSocial(*this, world_);
    installMahjongGame(*this, world_);
    installSichuanGame(*this, world_);
    installTournamentGame(*this, world_);
    installBankerGame(*this, world_);
    installWheelGame(*this, world_);
    installDiceGame(*this, world_);
    installRewards(*this, world_);
    installLoudspeaker(*this, world_);
    addTick(
        game_, [this, playedTo] { world_.clock.caughtUp(*playedTo); }, kTickMs);
}

PracticeServers::~PracticeServers() { stop(); }

bool PracticeServers::start() {
    if (game_.start() && lobby_.start() && pictures_.start()) {
        std::lock_guard lock(world_.mutex);
        world_.voiceClips = "http://127.0.0.1:" + std::to_string(pictures_.port()) + "/ponqres/";
        return true;
    }
    stop();
    return false;
}

void PracticeServers::stop() {
    pictures_.stop();
    lobby_.stop();
    game_.stop();
}

std::map<std::string, std::string> PracticeServers::settings() const {
    const std::string host = "127.0.0.1";
    return {
        {"lobby_host", host},
        {"login_host", host},
        {"test_host", host},
        {"resource_host", host},
        {"lobby_port", std::to_string(lobby_.port())},
        {"login_port", std::to_string(game_.port())},
        {"resource_port", std::to_string(pictures_.port())},
        {"game_key", keys_.game},
        {"lobby_key", keys_.lobby},
    };
}

} // namespace practice
