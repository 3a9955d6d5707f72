// What the host tells the hall at start: the random seed and the configuration settings, read by the library.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace hall {

struct StartSettings {
    // Fixes every shuffle and random choice when set; otherwise they follow the clock.
    std::optional<std::uint64_t> seed;
    // name=value configuration (server hosts, keys...); the library holds none of its own.
    std::map<std::string, std::string> config;
    // Keeps the restricted display mode on for the whole run. When false the launcher switches the mode off through
    // the player data's setter once that data exists.
    bool restricted = false;
};

// Set once by the start hook, before the delegate launches.
void setStartSettings(StartSettings settings);
const StartSettings& startSettings();

} // namespace hall
