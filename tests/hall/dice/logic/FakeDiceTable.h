// A dice table that records every call its logic makes on it, for the logic's tests and its fuzz target.
#pragma once

#include "dice/logic/YBaoLogic.h"
#include "hall/support/RecordingAreaTable.h"

namespace hall::dice::testing {

class FakeDiceTable : public hall::testing::RecordingAreaTable<DiceTableView> {
public:
    void initXZRound() override { log("initXZRound"); }
    void rollDice() override { log("rollDice"); }
    void startXZ(std::int32_t seconds) override { log("startXZ", seconds); }
    void humanWait() override { log("humanWait"); }
    void showStopXZTip() override { log("showStopXZTip"); }
    void showHistory() override { log("showHistory"); }
};

} // namespace hall::dice::testing
