// A wheel table that records every call its logic makes on it, for the logic's tests and its fuzz target.
#pragma once

#include "hall/support/RecordingAreaTable.h"
#include "wheel/logic/BenzLogic.h"

namespace hall::wheel::testing {

class FakeWheelTable : public hall::testing::RecordingAreaTable<WheelTableView> {
public:
    std::int32_t standingKind = 0; // the kind of the slot the ring stands on

    void showCars() override { log("showCars"); }
    void runLightCars(int winSlot) override { log("runLightCars", winSlot); }
    std::int32_t getZJCardType() const override { return standingKind; }
    void showResultEffect(std::int32_t carType) override { log("resultEffect", carType); }
    void showXZTip() override { log("showXZTip"); }
    void showKPTip() override { log("showKPTip"); }
    void setXYState() override { log("setXYState"); }
    void xzBlinkTip() override { log("xzBlinkTip"); }
    std::int64_t getOwnGold() const override { return 0; }
    void showOwnXZSYGold(std::int32_t userId, std::int64_t gold) override { log("bettorGold", userId, gold); }
    void showSZItem() override { log("showSZItem"); }
    void showSZIngItem() override { log("showSZIngItem"); }
};

} // namespace hall::wheel::testing
