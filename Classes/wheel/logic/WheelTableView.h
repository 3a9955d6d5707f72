// What the wheel table's logic asks of its main layer, beyond what every many-area table asks: the ring, the phase
// banners, the repeat-bets button, the banker buttons, the bettor's gold label and the reveal's result effects. The
// layer implements it by handing each call to the child under its tag (ring, betting table, tips, seats).
#pragma once

#include <cstdint>

#include "table/bets/logic/AreaTableView.h"

namespace hall::wheel {

class WheelTableView : public bets::AreaTableView {
public:
    // --- the ring ---
    virtual void showCars() = 0;                             // the ring builds its 28 slots from the logic's kinds
    virtual void runLightCars(int winSlot) = 0;              // the light runs about three turns and stops on the slot
    virtual std::int32_t getZJCardType() const = 0;          // the kind of the slot the light stands on; 0 with no ring
    virtual void showResultEffect(std::int32_t carType) = 0; // the table's effects for the slot's kind

    // --- phase banners and countdowns ---
    virtual void showXZTip() = 0; // betting: the banner when joined at the phase's start, the countdown
    virtual void showKPTip() = 0; // reveal: the banner when joined at the phase's start (its hide runs the ring)

    // --- the betting table ---
    virtual void setXYState() = 0;               // the repeat-bets button follows the last reveal's own bets
    virtual void xzBlinkTip() = 0;               // the areas blink once
    virtual std::int64_t getOwnGold() const = 0; // my gold as the own seat shows it

    // --- seats ---
    virtual void showOwnXZSYGold(std::int32_t userId, std::int64_t gold) = 0; // a bettor's gold after the bet

    // --- the banker buttons and the queue dialog ---
    virtual void showSZItem() = 0;    // the apply button follows the banker condition of the limits
    virtual void showSZIngItem() = 0; // the banker button follows my place: banker, queued or neither
};

} // namespace hall::wheel
