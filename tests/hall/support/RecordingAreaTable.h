// A many-area table (the wheel's or the dice's view) that records every call its logic makes on it, one line each
// ("name arg ..."), so that tests and fuzz targets feed records in and read the calls out. Each game's recorder adds
// its own widgets' calls on top.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "hall/support/RecordingRoom.h"

namespace hall::testing {

template <class View>
class RecordingAreaTable : public RecordingRoomView<View> {
public:
    using CallLog::log;
    using CallLog::say;
    bool queueOpen = true; // whether the banker queue dialog is open

    // --- the many-area table ---
    void showOwnPlayer() override { log("showOwnPlayer"); }
    void changePlayerGoldLabel(std::int32_t userId, std::int64_t gold) override { log("goldLabel", userId, gold); }
    void changePlayerGemLabel(std::int32_t userId, std::int64_t gems) override { log("gemLabel", userId, gems); }
    void showOtherPlayers() override { log("showOtherPlayers"); }
    void showZJPlayer(bool waiting) override { log("showZJPlayer", waiting); }
    void setChipGoldVec() override { log("setChipGoldVec"); }
    void showTableAreaBL() override { log("showTableAreaBL"); }
    void showTableChips() override { log("showTableChips"); }
    void chipsEnable(bool enable) override { log("chipsEnable", enable); }
    void setAreaTotalGold() override { log("setAreaTotalGold"); }
    void showOtherPlayersXZChips() override { log("seatChips"); }
    void showOutPlayerXZChips() override { log("outChips"); }
    void outPlayersXZChipRun(std::span<const std::int64_t> increase) override {
        std::string line;
        for (std::int64_t amount : increase) line += (line.empty() ? "" : " ") + std::to_string(amount);
        say("outChipRun", line);
    }
    void xzChipRun(std::int64_t amount, int area) override { log("myChipRun", amount, area); }
    void otherPlayersXZChipRun(std::int32_t userId, std::int64_t amount, int area) override {
        log("otherChipRun", userId, amount, area);
    }
    void ownRoundStarts() override { log("ownRoundStarts"); }
    void ownRoundSettles(std::int64_t settlement) override { log("ownRoundSettles", settlement); }
    void showWaitTip(std::int32_t seconds) override { log("showWaitTip", seconds); }
    void removeWaitTip() override { log("removeWaitTip"); }
    void showSZLayer() override { log("showSZLayer"); }
    bool isSZLayerOpen() const override { return queueOpen; }
    void showSZUserListTableView() override { log("queueList"); }
};

} // namespace hall::testing
