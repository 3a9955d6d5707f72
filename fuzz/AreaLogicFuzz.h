// The harness of the wheel's and the dice's logic fuzzers: streams of received messages through the game's message
// node as the hub hands them over, with the heartbeat stepped between them and the widgets' own calls into the logic
// mixed in. My login is accepted first, so that the round's records reach the logic's data and the recording table.
// The input is a list of chunks: a selector byte, a 16-bit length and that many payload bytes. The selector picks the
// message id among the 36 the game registers; kRaw takes the id from the chunk's first four bytes; kWidgets makes the
// calls the widgets make; kAdvance steps the clock by half a second. Whatever the stream, the logic must neither crash
// nor read or write outside its arrays (the sanitizers watch), and its data must stay whole: chip values above 0,
// seated players each at one chair, a banker queue of players only, my bets of the round adding up to my total.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <set>

#include "TableMessageStream.h"
#include "hall/support/RecordingRoom.h"

namespace hall::fuzz {

inline constexpr std::int32_t kAreaFuzzMe = 5001;
inline constexpr std::uint8_t kWidgets = 253;
inline constexpr std::uint8_t kRaw = 254;
inline constexpr std::uint8_t kAdvance = 255;

inline void require(bool ok) {
    if (!ok) std::abort();
}

// `Game` supplies the logic's making (`make`), the widgets' calls (`widgets`) and its own checks (`check`).
template <class Game>
struct AreaLogicRun {
    using Logic = typename Game::Logic;

    eng::Scheduler scheduler;
    typename Game::Table table;
    testing::RecordingRoom room;
    std::unique_ptr<Logic> logic;

    AreaLogicRun() {
        bets::RoomSetup setup = room.roomSetup(scheduler, nullptr, kAreaFuzzMe, 1);
        logic = Game::make(table, std::move(setup));
        typename Logic::MyInfo me{};
        me.userId = kAreaFuzzMe;
        me.gold = 100000;
        logic->getGameMsg().receive(Game::kLoginSuccess, me.write());
    }
    void advance() {
        for (int i = 0; i < 10; ++i) scheduler.update(0.05f);
        // Keep the call logs from growing without bound over a long stream.
        table.calls.clear();
        room.chat.calls.clear();
        room.requests.clear();
    }
    void check() const {
        const Logic& l = *logic;
        for (std::int64_t chip : l.getChipGoldVec()) require(chip > 0);
        std::set<std::int32_t> seated;
        for (const auto& chair : l.getDeskPlayers()) {
            if (!chair) continue;
            require(chair->userId > 0);
            require(seated.insert(chair->userId).second);
        }
        for (const auto& entry : l.getSZUserList()) require(bets::isPlayerUser(entry.userId));
        const auto& mine = l.getMyAreaXZGold();
        std::int64_t sum = 0;
        bool saturated = false;
        for (std::int64_t amount : mine) {
            require(amount >= 0);
            saturated |= __builtin_add_overflow(sum, amount, &sum);
        }
        require(saturated || sum == l.getMyXZGold());
        require(l.getBeiLv(Logic::kAreas) == 0);
        Game::check(l);
    }
    void feed(const std::uint8_t* data, std::size_t size) {
        forEachChunk(data, size, [&](std::uint8_t selector, net::Bytes payload) {
            if (selector == kAdvance) {
                advance();
            } else if (selector == kWidgets) {
                Game::widgets(*logic, table, payload.empty() ? 0 : payload[0]);
            } else if (selector == kRaw) {
                if (payload.size() < 4) return;
                const std::uint32_t id = net::loadU32le(payload.data());
                logic->getGameMsg().receive(id, net::ByteSpan(payload).subspan(4));
            } else {
                const auto registered = Game::ids().registered;
                logic->getGameMsg().receive(registered[selector % registered.size()], payload);
            }
            check();
        });
        advance();
        check();
    }
};

} // namespace hall::fuzz
