// The --config file: one `name=value` setting a line, for real servers and whatever else is configuration.
#pragma once

#include "LaunchOptions.h"

#include <string>
#include <variant>

namespace desktop {

// A failed line: "FILE:LINE: reason".
struct ConfigError {
    std::string message;
};

using ParsedConfig = std::variant<Settings, ConfigError>;

// Blank lines and lines starting with '#' are skipped. Names are lower-case letters, digits and '_'; spaces
// around the name and the value are dropped; a name may appear once and needs a value. `source` names the
// file in errors.
ParsedConfig parseConfig(const std::string& text, const std::string& source);

// Reads and parses a file; an unreadable file is an error too.
ParsedConfig readConfigFile(const std::string& path);

} // namespace desktop
