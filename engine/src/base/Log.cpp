// The log sink (stderr unless replaced) and the missing-resource report that script runs turn into failures.
#include <eng/base/Log.h>

#include <atomic>
#include <cstdio>
#include <mutex>

namespace eng {

namespace {

// Loader threads report missing pictures too, so sink and hook are guarded.
struct LogState {
    std::recursive_mutex mutex; // recursive: a sink may itself log
    LogSink sink;
    MissingResourceHook hook;
    std::atomic<std::int64_t> missing{0};
};

LogState& state() {
    static LogState* s = new LogState; // never destroyed: nodes may log during static destruction
    return *s;
}

const char* levelMark(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "I";
    case LogLevel::Warning:
        return "W";
    case LogLevel::Error:
        return "E";
    }
    return "?";
}

} // namespace

void log(LogLevel level, const std::string& line) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.sink) {
        s.sink(level, line);
        return;
    }
    std::fprintf(stderr, "[%s] %s\n", levelMark(level), line.c_str());
}

void reportMissingResource(const std::string& kind, const std::string& name, const std::string& reason) {
    LogState& s = state();
    s.missing.fetch_add(1, std::memory_order_relaxed);
    log(LogLevel::Error, "missing " + kind + " \"" + name + "\": " + reason);
    MissingResourceHook hook;
    {
        std::lock_guard lock(s.mutex);
        hook = s.hook;
    }
    // Called outside the lock so that a hook may log.
    if (hook) hook(kind, name, reason);
}

void setLogSink(LogSink sink) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.sink = std::move(sink);
}

void setMissingResourceHook(MissingResourceHook hook) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.hook = std::move(hook);
}

std::int64_t missingResourceCount() { return state().missing.load(std::memory_order_relaxed); }
void resetMissingResourceCount() { state().missing.store(0, std::memory_order_relaxed); }

} // namespace eng
