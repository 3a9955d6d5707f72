// Sorting a received message by a game's id table.
#include "table/mahjong/protocol/MessageTable.h"

#include <algorithm>

namespace hall::mjtable {

namespace {

constexpr std::size_t kGameRecordHead = 8; // a word nobody reads, then the kind

bool holds(std::span<const std::uint32_t> ids, std::uint32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

// The first entry with the role wins, should a table list it twice.
std::optional<std::uint32_t> MsgTable::idOf(Role role) const {
    auto found = std::find_if(roles.begin(), roles.end(), [role](const RoleId& entry) { return entry.role == role; });
    return found == roles.end() ? std::nullopt : std::optional{found->id};
}

// An empty result is normal for a registered id without a role; route passes such a message on as
// Top with no role.
std::optional<Role> MsgTable::roleOf(std::uint32_t id) const {
    auto found = std::find_if(roles.begin(), roles.end(), [id](const RoleId& entry) { return entry.id == id; });
    return found == roles.end() ? std::nullopt : std::optional{found->role};
}

std::optional<std::uint32_t> gameRecordKind(net::ByteSpan payload) {
    if (payload.size() < kGameRecordHead) return std::nullopt;
    net::ByteReader in(payload);
    in.skip(4);
    return in.u32();
}

std::optional<Routed> route(const MsgTable& table, std::uint32_t channel, std::uint32_t id, net::ByteSpan payload) {
    // The side-channel list is tested first: an id found in both lists is taken as a red-packet
    // message, and dropped if it is none, without trying the common list.
    if (holds(table.sub, id)) {
        auto message = redPacketMessage(channel, id, payload);
        if (!message) return std::nullopt;
        return Routed{.kind = Routed::RedPacket, .id = id, .role = std::nullopt, .redPacket = *message};
    }
    if (!holds(table.common, id)) return std::nullopt;
    const std::optional<Role> role = table.roleOf(id);
    // An empty role compares unequal to Role::Game, so an id without a role goes on to the Top
    // return.
    if (role == Role::Game) {
        auto kind = gameRecordKind(payload);
        if (!kind) return std::nullopt;
        // The record's kind replaces the message id here, so `id` must be read together with
        // Routed::kind.
        return Routed{.kind = Routed::GameRecord, .id = *kind, .role = role};
    }
    return Routed{.kind = Routed::Top, .id = id, .role = role};
}

} // namespace hall::mjtable
