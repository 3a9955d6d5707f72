// Loopback hosts and per-run keys for the practice servers.
#include "PracticeSettings.h"

#include <random>
#include <string_view>

namespace desktop {

namespace {

// Builds the practice settings from one random generator, so the same seed gives the same hosts
// and keys again.
constexpr const char* kLoopback = "127.0.0.1";
constexpr std::string_view kKeyAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string makeKey(std::mt19937_64& random, std::size_t length) {
    // Both bounds are inclusive, hence the minus one: 62 characters give indexes 0 to 61.
    std::uniform_int_distribution<std::size_t> pick(0, kKeyAlphabet.size() - 1);
    std::string key;
    for (std::size_t i = 0; i < length; ++i) key += kKeyAlphabet[pick(random)];
    return key;
}

} // namespace

Settings practiceSettings(std::optional<std::uint64_t> seed) {
    std::mt19937_64 random(seed ? *seed : std::random_device{}());
    Settings settings;
    for (const char* host : {"lobby_host", "login_host", "test_host", "resource_host"}) settings[host] = kLoopback;
    // Both keys draw from the same sequence, so swapping these two lines would change them for a
    // given seed.
    settings["game_key"] = makeKey(random, kPracticeGameKeyLength);
    settings["lobby_key"] = makeKey(random, kPracticeLobbyKeyLength);
    return settings;
}

} // namespace desktop
