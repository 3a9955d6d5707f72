// What a trip away from the lobby must give back: the live nodes, the scheduled timers, the message hub's and the
// notification registry's callbacks, the touch and key listeners, the running actions and the hall's open
// descriptors. The live objects and textures as a whole are read too, for the record: caches keep some on purpose.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace hall::memory {

// How the process's sockets are told apart. The practice servers run in the same process, but their sockets are
// the fixture's, not the hall's; the picture client keeps, per worker, a wake-up socket pair and its connection to
// the picture server for the next request: a cache of bounded size, counted on its own.
struct SocketRoles {
    std::set<int> serverPorts; // every port a practice server listens on
    int picturePort = 0;       // the one the picture server listens on
};

struct LiveCounters {
    std::int64_t nodes = 0;
    std::int64_t timers = 0;
    std::int64_t hubCallbacks = 0;
    std::int64_t notificationListeners = 0;
    std::int64_t inputListeners = 0;
    std::int64_t actions = 0;
    std::int64_t descriptors = 0; // the hall's own: files, pipes, its connections to the servers; not the fonts
    // Reported only.
    std::int64_t pictureClientSockets = 0;
    std::int64_t serverSockets = 0;
    std::int64_t fontFiles = 0; // the text renderer's open fonts, one per file and pixel size
    std::int64_t objects = 0;
    std::int64_t textures = 0;

    // Main thread only, between two frames.
    static LiveCounters read(const SocketRoles& roles);
};

struct CounterChange {
    std::string name;
    std::int64_t before = 0;
    std::int64_t after = 0;
};

// The checked counters whose value differs between the two readings, in the order above.
std::vector<CounterChange> changedCounters(const LiveCounters& before, const LiveCounters& after);

// The hall's own open descriptors, by number, with what each refers to ("socket:[1234]", a file's path): to name
// the ones a trip left open.
std::map<int, std::string> hallDescriptors(const SocketRoles& roles);

// "nodes 812 timers 40 ..." for a log line.
std::string describe(const LiveCounters& counters);

} // namespace hall::memory
