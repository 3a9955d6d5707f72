// The hall's configuration as the host hands it over (name=value settings): server hosts and ports, the two cipher
// keys of the connections, the voice kit's app id and the partner SDK's private key. The library holds none of these
// values itself; start-up refuses to go on when a key is missing or has the wrong length.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace hall {

// The setting names, shared with the host's --config files and the practice servers.
namespace config {
inline constexpr const char* kLobbyHost = "lobby_host";       // release lobby server
inline constexpr const char* kLoginHost = "login_host";       // release login (and game) server
inline constexpr const char* kTestHost = "test_host";         // lobby and login server outside release mode
inline constexpr const char* kResourceHost = "resource_host"; // pictures, resources, statistics
inline constexpr const char* kLobbyPort = "lobby_port";       // optional: overrides the release mode's lobby port
inline constexpr const char* kLoginPort = "login_port";       // optional: overrides 55000
inline constexpr const char* kResourcePort = "resource_port"; // optional: overrides 51520
inline constexpr const char* kGameKey = "game_key";           // initial key text of the login and game frames
inline constexpr const char* kLobbyKey = "lobby_key";         // AES-128 key text of the lobby frames and stored logins
inline constexpr const char* kVoiceAppId = "voice_app_id";    // optional: the voice kit's app id
inline constexpr const char* kPartnerKey = "partner_key";     // optional: the partner SDK's private key (base64)

inline constexpr std::size_t kGameKeyLength = 29;
inline constexpr std::size_t kLobbyKeyLength = 16;
inline constexpr std::size_t kPartnerKeyLength = 848;
} // namespace config

struct HallConfig {
    std::string lobbyHost, loginHost, testHost, resourceHost;
    std::optional<int> lobbyPort, loginPort, resourcePort;
    std::string gameKey;
    std::string lobbyKey;
    std::string voiceAppId;
    std::string partnerKey;

    // The checked configuration, or one line per problem. The lines name the setting and what is wrong with it,
    // never its value, so that a key cannot reach a log through them.
    using Parsed = std::variant<HallConfig, std::vector<std::string>>;
    static Parsed parse(const std::map<std::string, std::string>& settings);

    // The configuration of this run, set once by start-up.
    static const HallConfig& current();
    static void setCurrent(HallConfig config);
};

} // namespace hall
