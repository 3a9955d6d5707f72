// What the chip tray and the betting cloth ask of the table they lie on: the facts a bet is checked against, the
// requests, the toasts and sounds, the seats chips fly from and to, and my seat's gold while it counts up. The
// table's layer implements it from its round logic and its seats; points are in world coordinates.
#pragma once

#include <eng/base/Geometry.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "table/bets/protocol/AreaRecords.h"

namespace hall::bets {

// A seated player other than me, as the seat-bet record's rows know them: by chair number.
struct SeatedBettor {
    std::uint32_t userId = 0;
    std::int32_t chair = 0; // the row of the seat-bet record; rows outside 0 to 7 hold nothing of theirs
    eng::Vec2 point;
};

class ClothHost {
public:
    virtual ~ClothHost() = default;

    // --- facts ---
    virtual std::uint32_t myUserId() const = 0;
    virtual std::int64_t myGold() const = 0;
    virtual AreaLimits limits() const = 0;
    virtual std::int64_t bankerGold() const = 0;
    virtual std::int32_t multiplier(int area) const = 0;
    // The gold my own seat shows now (it drops by each bet of mine as it is accepted).
    virtual std::int64_t ownSeatGold() const = 0;
    // My bets on each area in the last round that was revealed, all zero before the first.
    virtual std::vector<std::int64_t> lastOwnBets() const = 0;

    // --- requests ---
    virtual void sendBet(std::int32_t chipIndex, int area) = 0;
    virtual void sendRepeat(const std::vector<std::int64_t>& bets) = 0;

    // --- feedback ---
    virtual void toast(const std::string& text, int fontSize) = 0;
    // The dialog whose second button opens the quick-buy shop.
    virtual void goldNotEnough(const std::string& text) = 0;
    virtual void sound(const std::string& name) = 0;
    virtual unsigned random() = 0;

    // --- seats ---
    // The seat among the eight that holds the player, if any.
    virtual std::optional<eng::Vec2> seatOf(std::uint32_t userId) const = 0;
    virtual std::optional<eng::Vec2> ownSeat() const = 0;
    virtual std::optional<eng::Vec2> bankerSeat() const = 0;
    virtual std::vector<SeatedBettor> seatedOthers() const = 0;
    // A seat reaches towards a chip it throws.
    virtual void seatGesture(std::uint32_t, eng::Vec2) {}
    // A seated player's bet was shown: the seat keeps it and shows its gold less it.
    virtual void seatBet(std::uint32_t, int, std::int64_t) {}
    // My seat's gold label shows this while my gold counts up (its gold so far and one step more); then the
    // count-up ends, and the label shows my real gold (`counted` false when I won nothing and no count ran).
    virtual void countUp(std::int64_t) {}
    virtual void countUpEnded(bool) {}
};

} // namespace hall::bets
