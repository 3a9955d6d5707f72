// The command line of `hall`: what the player or a test asked for, checked before anything starts.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace desktop {

// Settings read from a --config file: name to value, in name order.
using Settings = std::map<std::string, std::string>;

struct LaunchOptions {
    std::string configFile; // empty: start the practice servers instead of using real ones
    bool restricted = false;
    std::string dataDir; // the writable folder, always set after parsing (the XDG default when not given)
    std::optional<std::uint64_t> seed;
    bool headless = false;
    std::string scriptFile; // empty: no script, run until the hall ends
    std::string shotDir;    // where a script's `shot` steps write; empty: the script's own folder
    // --shake: random steps to play, headless, instead of a script.
    std::optional<std::uint64_t> shakeSteps;
    bool help = false;
};

// A one-line reason, ready to print after the program's name.
struct UsageError {
    std::string message;
};

using ParsedOptions = std::variant<LaunchOptions, UsageError>;

// Environment lookups, injected so tests can fix $XDG_DATA_HOME and $HOME.
struct Environment {
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
    static Environment current();
};

// Parses the arguments after the program name. Options may be written "--name value" or "--name=value".
ParsedOptions parseLaunchOptions(const std::vector<std::string>& args, const Environment& env);

// The default writable folder: $XDG_DATA_HOME/gamehall, or ~/.local/share/gamehall. Empty when neither is known.
std::string defaultDataDir(const Environment& env);

// The usage text printed by --help.
std::string usageText();

// A non-negative decimal that fits in 64 bits, with nothing around it.
std::optional<std::uint64_t> parseUnsigned(const std::string& text);

} // namespace desktop
