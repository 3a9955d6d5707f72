// Reading `name=value` configuration files, refusing every line it cannot take as a setting.
#include "Config.h"

#include "TextLines.h"

#include <algorithm>

namespace desktop {

namespace {

bool isValidName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

} // namespace

ParsedConfig parseConfig(const std::string& text, const std::string& source) {
    Settings settings;
    for (const TextLine& line : splitLines(text)) {
        const std::string content = trim(line.text);
        if (content.empty() || content.front() == '#') continue;
        auto fail = [&](const std::string& reason) { return ConfigError{lineError(source, line, reason)}; };
        const auto eq = content.find('=');
        // The line is not repeated: it may be a key written the wrong way.
        if (eq == std::string::npos) return fail("expected name=value");
        const std::string name = trim(content.substr(0, eq));
        const std::string value = trim(content.substr(eq + 1));
        if (!isValidName(name)) return fail("bad setting name '" + name + "' (use a-z, 0-9 and _)");
        if (value.empty()) return fail("'" + name + "' has no value");
        if (!settings.emplace(name, value).second) return fail("'" + name + "' is set twice");
    }
    return settings;
}

ParsedConfig readConfigFile(const std::string& path) {
    const std::optional<std::string> text = readWholeFile(path);
    if (!text) return ConfigError{path + ": cannot read the configuration file"};
    return parseConfig(*text, path);
}

} // namespace desktop
