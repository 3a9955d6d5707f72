// The practice servers of one `hall` run: the login and game frame server, the lobby server and the picture server,
// on loopback ports of their own and under cipher keys made for this run. Their settings are handed to the library
// exactly as a --config file would give them, so the hall cannot tell them from real servers.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "FrameServer.h"
#include "LobbyServer.h"
#include "PictureServer.h"
#include "content/World.h"

namespace practice {

struct PracticeKeys {
    std::string game;  // 29 characters
    std::string lobby; // 16 characters
    // Printable keys from the seed (fixed with --seed), or from the system's randomness.
    static PracticeKeys make(std::optional<std::uint64_t> seed);
};

class PracticeServers {
public:
    // `pictures`: the folder of the pictures the picture server offers; `scenario`: how they should misbehave.
    PracticeServers(PracticeKeys keys, std::string pictures, const std::string& scenario = {});
    ~PracticeServers();

    // Starts all three; false (and none left running) when one cannot start.
    bool start();
    void stop();

    // name=value settings for the library: hosts, ports and keys.
    std::map<std::string, std::string> settings() const;

    FrameServer& game() { return game_; }
    LobbyServer& lobby() { return lobby_; }
    PictureServer& pictures() { return pictures_; }
    World& world() { return world_; }

private:
    PracticeKeys keys_;
    FrameServer game_;
    LobbyServer lobby_;
    PictureServer pictures_;
    World world_;
};

} // namespace practice
