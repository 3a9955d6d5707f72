// One-line diagnostics. Under a script run, errors about missing resources are also counted as failures.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace eng {

enum class LogLevel { Info, Warning, Error };

void log(LogLevel level, const std::string& line);
inline void logInfo(const std::string& line) { log(LogLevel::Info, line); }
inline void logWarning(const std::string& line) { log(LogLevel::Warning, line); }
inline void logError(const std::string& line) { log(LogLevel::Error, line); }

// A missing or unreadable resource (picture, sheet, font, particle file, sound, text key). Logged as an error and
// reported to the resource-failure hook, which the script driver turns into a failed run.
void reportMissingResource(const std::string& kind, const std::string& name, const std::string& reason);

using LogSink = std::function<void(LogLevel, const std::string&)>;
using MissingResourceHook =
    std::function<void(const std::string& kind, const std::string& name, const std::string& reason)>;
void setLogSink(LogSink sink); // null restores stderr
void setMissingResourceHook(MissingResourceHook hook);

// How many missing resources were reported since start (or the last reset); the script driver fails on any.
std::int64_t missingResourceCount();
void resetMissingResourceCount();

} // namespace eng
