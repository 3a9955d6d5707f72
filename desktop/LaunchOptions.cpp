// Parsing of `hall`'s command line into LaunchOptions, with one-line errors for anything it does not understand.
#include "LaunchOptions.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <functional>
#include <set>

namespace desktop {

namespace {

// Turns the argument list into a filled LaunchOptions or a single UsageError, stopping at the
// first problem. One static table drives both sides: parseLaunchOptions looks each name up in it
// and runs the entry's function on the options being built, and usageText prints the same entries
// as help. The writable folder is settled last, from the environment passed in, when the arguments
// left it empty.
constexpr const char* kDataFolderName = "gamehall";

using ApplyOption = std::function<std::optional<std::string>(LaunchOptions&, const std::string&)>; // returns an error

// One option of the table below: its name, whether it takes a value, and what it sets.
struct OptionSpec {
    const char* name;
    const char* valueName; // null for a flag
    const char* help;
    ApplyOption apply;
};

// The returned function holds just the pointer to member, so one handler serves every option that
// stores plain text. It checks nothing itself: parseLaunchOptions refuses an empty value before
// calling it, which lets an empty field mean "not given".
ApplyOption setText(std::string LaunchOptions::*field) {
    return [field](LaunchOptions& o, const std::string& v) -> std::optional<std::string> {
        o.*field = v;
        return std::nullopt;
    };
}

ApplyOption setFlag(bool LaunchOptions::*field) {
    return [field](LaunchOptions& o, const std::string&) -> std::optional<std::string> {
        o.*field = true;
        return std::nullopt;
    };
}

std::optional<std::string> setSeed(LaunchOptions& o, const std::string& v) {
    // The seed stays optional, so --seed 0 is a real seed and differs from no seed at all.
    o.seed = parseUnsigned(v);
    if (!o.seed) return "--seed needs a whole number from 0 to 18446744073709551615, not '" + v + "'";
    return std::nullopt;
}

std::optional<std::string> setShake(LaunchOptions& o, const std::string& v) {
    o.shakeSteps = parseUnsigned(v);
    // The null test comes first, so the dereference is reached only with a parsed number.
    if (!o.shakeSteps || *o.shakeSteps == 0) return "--shake needs a number of steps from 1 up, not '" + v + "'";
    // Nothing sets this flag back to false, so --shake implies headless wherever it stands among
    // the arguments.
    o.headless = true;
    return std::nullopt;
}

const std::vector<OptionSpec>& optionTable() {
    // Built on the first call and never changed afterwards, so the pointers findOption returns
    // into it stay valid.
    static const std::vector<OptionSpec> table = {
        {"--config", "FILE", "use the servers named in FILE (name=value lines) and start none",
         setText(&LaunchOptions::configFile)},
        {"--restricted", nullptr, "keep the restricted display mode on", setFlag(&LaunchOptions::restricted)},
        {"--data", "DIR", "the writable folder (default: $XDG_DATA_HOME/gamehall or ~/.local/share/gamehall)",
         setText(&LaunchOptions::dataDir)},
        {"--seed", "N", "fix every shuffle and random choice", setSeed},
        {"--headless", nullptr, "no window and no sound device; frames are stepped, not waited for",
         setFlag(&LaunchOptions::headless)},
        {"--script", "FILE", "play the steps in FILE, then exit (0 when every step passed)",
         setText(&LaunchOptions::scriptFile)},
        {"--shots", "DIR", "where a script's shots are written (default: the script's folder)",
         setText(&LaunchOptions::shotDir)},
        {"--shake", "STEPS",
         "headless, play STEPS random taps, drags, texts, back keys, trips to the background and cut connections; "
         "a fault prints the seed and step that replay it",
         setShake},
        {"--help", nullptr, "show this text", setFlag(&LaunchOptions::help)},
    };
    return table;
}

const OptionSpec* findOption(const std::string& name) {
    for (const OptionSpec& spec : optionTable())
        if (name == spec.name) return &spec;
    return nullptr;
}

} // namespace

Environment Environment::current() {
    Environment env;
    // An unset variable leaves its field null, while one set to nothing gives an empty string;
    // defaultDataDir treats both as absent.
    if (const char* v = std::getenv("XDG_DATA_HOME")) env.xdgDataHome = v;
    if (const char* v = std::getenv("HOME")) env.home = v;
    return env;
}

std::optional<std::uint64_t> parseUnsigned(const std::string& text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    // from_chars accepts no sign and no spaces, which is what we want; it refuses values past 64 bits.
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The end pointer catches trailing text: "12x" parses as 12 but stops at the x, so it is
    // refused.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::string defaultDataDir(const Environment& env) {
    // The XDG rules ignore a relative $XDG_DATA_HOME.
    if (env.xdgDataHome && !env.xdgDataHome->empty() && env.xdgDataHome->front() == '/')
        return *env.xdgDataHome + "/" + kDataFolderName;
    // Reached also when $XDG_DATA_HOME is relative: with "data" there and a home of /home/u, the
    // result is /home/u/.local/share/gamehall.
    if (env.home && !env.home->empty()) return *env.home + "/.local/share/" + kDataFolderName;
    return {};
}

ParsedOptions parseLaunchOptions(const std::vector<std::string>& args, const Environment& env) {
    LaunchOptions options;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Splits at the first '=' only, so "--config=a=b" gives the name "--config" and the value
        // "a=b". The value is copied out before the name is cut short, as the cut drops it.
        if (const auto eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name.resize(eq);
        }
        const OptionSpec* spec = findOption(name);
        if (!spec) {
            if (!name.starts_with("-")) return UsageError{"unexpected argument '" + name + "' (see --help)"};
            return UsageError{"unknown option '" + name + "' (see --help)"};
        }
        // The name is already without its value here, so "--seed=1 --seed 2" counts as a repeat.
        if (!seen.insert(name).second) return UsageError{name + " given twice"};
        std::string value;
        if (spec->valueName) {
            if (inlineValue) {
                value = *inlineValue;
            } else if (i + 1 < args.size()) {
                // Moving the index on makes the loop skip the value instead of reading it as the
                // next option.
                value = args[++i];
            } else {
                // Built once, on the way out of the loop.
                // NOLINTNEXTLINE(performance-inefficient-string-concatenation)
                return UsageError{name + " needs a value: " + name + " " + spec->valueName};
            }
            if (value.empty()) return UsageError{name + " needs a non-empty " + spec->valueName};
        } else if (inlineValue) {
            // Even an empty inline value is refused, as in "--headless=".
            return UsageError{name + " takes no value"};
        }
        if (auto error = spec->apply(options, value)) return UsageError{*error};
    }
    // Checked after the loop, so the order of the two options does not matter.
    if (options.shakeSteps && !options.scriptFile.empty()) return UsageError{"--shake and --script exclude each other"};
    if (options.dataDir.empty()) {
        options.dataDir = defaultDataDir(env);
        if (options.dataDir.empty())
            return UsageError{"no writable folder: set HOME or XDG_DATA_HOME, or pass --data DIR"};
    }
    return options;
}

std::string usageText() {
    std::string text = "usage: hall [options]\n"
                       "Starts the game hall with its practice servers, or with the servers of --config.\n\n";
    for (const OptionSpec& spec : optionTable()) {
        std::string left = std::string("  ") + spec.name + (spec.valueName ? std::string(" ") + spec.valueName : "");
        // Pads the left column to 20 characters, or to two spaces past a longer entry: "  --seed
        // N" has 10 characters and gets 10 spaces.
        left.resize(std::max<std::size_t>(left.size() + 2, 20), ' ');
        text += left + spec.help + "\n";
    }
    text += "\nEscape is the back key.\n";
    return text;
}

} // namespace desktop
