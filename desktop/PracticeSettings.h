// The configuration the hall runs with when no --config names real servers: every host is loopback, where the
// practice servers listen, and the connection keys are made afresh for each run (from the seed when one is given),
// so no key is written in the code or on disk.
#pragma once

#include "LaunchOptions.h"

#include <cstdint>
#include <optional>

namespace desktop {

// Lengths the hall requires of its connection keys.
inline constexpr std::size_t kPracticeGameKeyLength = 29;
inline constexpr std::size_t kPracticeLobbyKeyLength = 16;

Settings practiceSettings(std::optional<std::uint64_t> seed);

} // namespace desktop
