// Reading the counters from the engine's and the hub's own tallies, and the descriptors from /proc: each socket's
// inode is looked up in the process's TCP and Unix socket tables to tell whose it is.
#include "memory/LiveCounters.h"

#include "net/hub/MsgControl.h"
#include "utils/notify/Notification.h"

#include <eng/action/Action.h>
#include <eng/input/EventDispatcher.h>
#include <eng/render/Texture2D.h>
#include <eng/scene/Director.h>
#include <eng/scene/Node.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace hall::memory {
namespace {

struct Field {
    const char* name;
    std::int64_t LiveCounters::*value;
    bool checked;
};

constexpr Field kFields[] = {
    {"nodes", &LiveCounters::nodes, true},
    {"timers", &LiveCounters::timers, true},
    {"hub-callbacks", &LiveCounters::hubCallbacks, true},
    {"notification-listeners", &LiveCounters::notificationListeners, true},
    {"input-listeners", &LiveCounters::inputListeners, true},
    {"actions", &LiveCounters::actions, true},
    {"descriptors", &LiveCounters::descriptors, true},
    {"picture-client-sockets", &LiveCounters::pictureClientSockets, false},
    {"server-sockets", &LiveCounters::serverSockets, false},
    {"font-files", &LiveCounters::fontFiles, false},
    {"objects", &LiveCounters::objects, false},
    {"textures", &LiveCounters::textures, false},
};

enum class Owner { Hall, PictureClient, Server, FontCache };

// The text renderer keeps a font file open for each pixel size it has drawn in: a cache bounded by the sizes the hall
// uses, which a later trip may widen by a label of a size the first did not show.
bool isFontFile(const std::string& target) {
    for (const char* suffix : {".ttf", ".ttc", ".otf"})
        if (target.size() > 4 && target.compare(target.size() - 4, 4, suffix) == 0) return true;
    return false;
}

struct TcpEnds {
    int local = 0;
    int remote = 0;
};

int portOf(const std::string& address) { // "0100007F:D58C"
    const std::size_t colon = address.rfind(':');
    return colon == std::string::npos ? 0 : static_cast<int>(std::strtol(address.c_str() + colon + 1, nullptr, 16));
}

// inode -> ends, from /proc/self/net/tcp and tcp6 ("sl local remote st ... uid timeout inode").
std::map<std::string, TcpEnds> tcpSockets() {
    std::map<std::string, TcpEnds> sockets;
    for (const char* table : {"/proc/self/net/tcp", "/proc/self/net/tcp6"}) {
        std::ifstream in(table);
        std::string line;
        std::getline(in, line); // the heading
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
            fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >> timeout >> inode;
            sockets[inode] = {portOf(local), portOf(remote)};
        }
    }
    return sockets;
}

// The inodes of the Unix sockets that have no path: the picture client's wake-up pairs.
std::set<std::string> anonymousUnixSockets() {
    std::set<std::string> inodes;
    std::ifstream in("/proc/self/net/unix");
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string num, refs, protocol, flags, type, state, inode, path;
        fields >> num >> refs >> protocol >> flags >> type >> state >> inode >> path;
        if (path.empty()) inodes.insert(inode);
    }
    return inodes;
}

// Every open descriptor with its target and its owner. The listing's own directory descriptor is left out.
std::map<int, std::pair<std::string, Owner>> listDescriptors(const SocketRoles& roles) {
    const std::map<std::string, TcpEnds> tcp = tcpSockets();
    const std::set<std::string> anonymous = anonymousUnixSockets();
    std::map<int, std::pair<std::string, Owner>> result;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
        if (error || target.find("/fd") != std::string::npos) continue;
        Owner owner = isFontFile(target) ? Owner::FontCache : Owner::Hall;
        if (target.rfind("socket:[", 0) == 0) {
            const std::string inode = target.substr(8, target.size() - 9);
            if (auto found = tcp.find(inode); found != tcp.end()) {
                if (roles.serverPorts.contains(found->second.local))
                    owner = Owner::Server;
                else if (found->second.remote == roles.picturePort)
                    owner = Owner::PictureClient;
            } else if (anonymous.contains(inode)) {
                owner = Owner::PictureClient;
            }
        }
        result[std::atoi(entry.path().filename().c_str())] = {target, owner};
    }
    return result;
}

} // namespace

LiveCounters LiveCounters::read(const SocketRoles& roles) {
    eng::Director& director = eng::Director::instance();
    LiveCounters counters;
    counters.nodes = eng::Node::liveNodeCount();
    counters.timers = static_cast<std::int64_t>(director.getScheduler().timerCount());
    counters.hubCallbacks = static_cast<std::int64_t>(MsgControl::getInstance()->callbackCount());
    counters.notificationListeners = static_cast<std::int64_t>(NotificationWrapper::getInstance()->listenerCount());
    counters.inputListeners = static_cast<std::int64_t>(director.getEventDispatcher().listenerCount());
    counters.actions = static_cast<std::int64_t>(director.getActionManager().actionCount());
    for (const auto& [number, described] : listDescriptors(roles)) {
        switch (described.second) {
        case Owner::Hall:
            ++counters.descriptors;
            break;
        case Owner::PictureClient:
            ++counters.pictureClientSockets;
            break;
        case Owner::Server:
            ++counters.serverSockets;
            break;
        case Owner::FontCache:
            ++counters.fontFiles;
            break;
        }
    }
    counters.objects = eng::Ref::liveCount();
    counters.textures = eng::Texture2D::liveCount();
    return counters;
}

std::vector<CounterChange> changedCounters(const LiveCounters& before, const LiveCounters& after) {
    std::vector<CounterChange> changes;
    for (const Field& field : kFields)
        if (field.checked && before.*field.value != after.*field.value)
            changes.push_back({field.name, before.*field.value, after.*field.value});
    return changes;
}

std::map<int, std::string> hallDescriptors(const SocketRoles& roles) {
    std::map<int, std::string> hall;
    for (const auto& [number, described] : listDescriptors(roles))
        if (described.second == Owner::Hall) hall[number] = described.first;
    return hall;
}

std::string describe(const LiveCounters& counters) {
    std::ostringstream out;
    for (const Field& field : kFields)
        out << (&field == kFields ? "" : " ") << field.name << ' ' << counters.*field.value;
    return out.str();
}

} // namespace hall::memory
