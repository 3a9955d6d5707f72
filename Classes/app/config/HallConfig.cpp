// Checking the host's settings: keys of the exact length, ports in range, a partner key that is base64.
#include "app/config/HallConfig.h"

#include <eng/data/Base64.h>

#include <charconv>

namespace hall {

namespace {

// Turns the name=value settings into a HallConfig or a list of problems. The helpers append to one
// shared list and parse goes on after a failure, so a refused start reports all it found together.
// Hosts and the voice app id are taken as given, empty when absent, while ports and keys are
// checked. The accepted configuration lives in one static object, filled by setCurrent and read
// through current.
std::string valueOf(const std::map<std::string, std::string>& settings, const char* name) {
    auto found = settings.find(name);
    return found == settings.end() ? std::string() : found->second;
}

// A value of the wrong length still lands in `out`; that has no effect, because parse gives back
// no configuration once a problem is listed.
void readKey(const std::map<std::string, std::string>& settings, const char* name, std::size_t length, std::string& out,
             std::vector<std::string>& problems) {
    out = valueOf(settings, name);
    if (out.empty())
        problems.push_back(std::string("the setting ") + name + " is missing");
    else if (out.size() != length)
        problems.push_back(std::string("the setting ") + name + " must have " + std::to_string(length) +
                           " characters, not " + std::to_string(out.size()));
}

void readPort(const std::map<std::string, std::string>& settings, const char* name, std::optional<int>& out,
              std::vector<std::string>& problems) {
    auto found = settings.find(name);
    // An absent port stays unset, which lets MyGameConfig fall back to its own default.
    if (found == settings.end()) return;
    const std::string& text = found->second;
    int port = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    // from_chars stops at the first character it cannot use, so the end check is what refuses
    // "8080x", read as 8080 with the x left over. An empty text or a number too big for int comes
    // back as an error, and 0 or 70000 fails the range.
    if (error != std::errc() || end != text.data() + text.size() || port < 1 || port > 65535)
        problems.push_back(std::string("the setting ") + name + " is not a port number from 1 to 65535");
    else
        out = port;
}

HallConfig& stored() {
    static HallConfig config;
    return config;
}

} // namespace

HallConfig::Parsed HallConfig::parse(const std::map<std::string, std::string>& settings) {
    HallConfig config;
    std::vector<std::string> problems;
    config.lobbyHost = valueOf(settings, config::kLobbyHost);
    config.loginHost = valueOf(settings, config::kLoginHost);
    config.testHost = valueOf(settings, config::kTestHost);
    config.resourceHost = valueOf(settings, config::kResourceHost);
    readPort(settings, config::kLobbyPort, config.lobbyPort, problems);
    readPort(settings, config::kLoginPort, config.loginPort, problems);
    readPort(settings, config::kResourcePort, config.resourcePort, problems);
    readKey(settings, config::kGameKey, config::kGameKeyLength, config.gameKey, problems);
    readKey(settings, config::kLobbyKey, config::kLobbyKeyLength, config.lobbyKey, problems);
    config.voiceAppId = valueOf(settings, config::kVoiceAppId);
    config.partnerKey = valueOf(settings, config::kPartnerKey);
    // The key is optional, so an empty one passes; the length is compared first and only a text of
    // 848 characters is decoded.
    if (!config.partnerKey.empty() &&
        (config.partnerKey.size() != config::kPartnerKeyLength || !eng::base64Decode(config.partnerKey)))
        problems.push_back(std::string("the setting ") + config::kPartnerKey + " must be base64 text of " +
                           std::to_string(config::kPartnerKeyLength) + " characters");
    if (!problems.empty()) return problems;
    return config;
}

const HallConfig& HallConfig::current() { return stored(); }

// Assigns into the same static object, so references handed out earlier by current() show the new
// values.
void HallConfig::setCurrent(HallConfig config) { stored() = std::move(config); }

} // namespace hall
