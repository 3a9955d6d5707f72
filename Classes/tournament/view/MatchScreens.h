// Where the tournament table gets its own screens that other parts of the tournament build: the pairing screen, the
// match result, the prize draw and the in-table shop. Each is a factory that the screen's own source fills (a
// static registrar will do); the table adds what a factory returns under the screen's tag. While a factory is
// empty the table opens nothing there (the shop and the prize draw show the shared toast kComingSoonText), and the
// hand goes on as far as it can without that screen.
#pragma once

#include <eng/scene/Node.h>

#include <cstdint>
#include <functional>

namespace hall::tournament {

class MatchGameLayer;

struct MatchScreenHooks {
    using Screen = eng::RefPtr<eng::Node>;
    using Close = std::function<void()>;

    // The pairing screen on this table; it calls the table's matchEntry when its last effect ends.
    std::function<Screen(MatchGameLayer& table)> pairing;
    // The opponent has arrived: the pairing screen reveals them.
    std::function<void(eng::Node& pairing)> pairingFoundOpponent;
    // The result of the grade just played.
    std::function<Screen(MatchGameLayer& table)> matchResult;
    // The prize draw, and its answer told to it: whether it succeeded, the prize kind and the amount.
    std::function<Screen(MatchGameLayer& table)> prizeDraw;
    std::function<void(eng::Node& draw, bool success, std::int32_t kind, std::int32_t amount)> prizeDrawResult;
    // The shop on its page of a title type, closing through `close`; it remembers the offer last chosen for a
    // payment that completes while it is open.
    std::function<Screen(MatchGameLayer& table, int titleType, Close close)> shop;
    std::function<std::int32_t(eng::Node& shop)> shopOfferId;
    // The shop's gold-short offer: the gold packs under the grades still to play and the final prize.
    std::function<Screen(MatchGameLayer& table, Close close)> goldShortShop;
};

// The process's hooks.
MatchScreenHooks& matchScreenHooks();

} // namespace hall::tournament
