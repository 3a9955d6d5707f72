// The wheel table's logic, one for the life of its main layer (the layer makes it with `create(view)` and owns it, so
// a layer that goes leaves its successor's logic alone). It is the many-area tables' shared logic with the wheel's
// own: the ring's 28 slot kinds, the three phases (each acts at once: there is no step sequencer; the only chaining
// is the reveal banner's delay before the ring runs, and the ring's own run), and the history of the slots the ring
// stopped on, newest first and at most ten.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string_view>
#include <vector>

#include "table/bets/logic/AreaRoomLogic.h"
#include "wheel/logic/BenzCommon.h"
#include "wheel/logic/BenzMsg.h"
#include "wheel/logic/BenzSubDataMgr.h"
#include "wheel/logic/WheelGame.h"

namespace hall::wheel {

class BenzLogic : public bets::AreaRoomLogic<WheelGame> {
public:
    static constexpr std::size_t kHistoryItems = 10;

    // The logic of a main layer, on the hall's services; the layer keeps it for its own life.
    static std::unique_ptr<BenzLogic> create(WheelTableView& view);
    BenzLogic(WheelTableView& view, Setup setup);
    ~BenzLogic() override;

    WheelTableView* getBenzLayer() const { return getParentLayer(); }
    BenzSubDataMgr& getBenzSubDataMgr() { return getSubDataMgr(); }
    bool isExitBenz() const { return getGameMsg().getLeftGame(); }

    // --- the ring ---
    // The kind of each of the 28 slots, slot 0 first; empty until a chip record brings a whole ring.
    const std::vector<std::int32_t>& getCars() const { return cars_; }

    // --- multipliers: entry i of the JSON array is area i's; a text that does not parse changes nothing ---
    void setBeiLv(std::string_view json);

    // --- history ---
    // Newest first, at most ten.
    std::list<std::int32_t> getHistoryList() const { return history_; }
    // Rebuilds from a history record (its non-empty kinds, oldest first): the last is the newest entry.
    void setHistoryList(const std::vector<std::uint8_t>& oldestFirst);
    // The kind of the slot the ring stands on joins the history; an eleventh drops the oldest.
    void addHistoryData();
    // The ring's run and its end effect have played: the slot's result effects, and the history entry.
    void carRunFinished();

    // --- relays to the layer for the widgets that drive one another ---
    void runLightCars(int winSlot);
    std::int32_t getZJCardType() const;
    void showSZLayer();

    // --- the wheel's own handlers ---
    void bettingMsg(const MSG_SC_BZBM_XZData& record) override;
    void revealMsg(const MSG_SC_BZBM_KPData& record) override;
    void waitingMsg(const MSG_SC_BZBM_WaitData& record) override;
    void historyMsg(const std::vector<std::uint8_t>& record) override;

private:
    void afterLoginFinished() override;
    void afterLimits() override;
    void afterChipConfig(const MSG_SC_BZBM_CarConfig& record) override;
    void afterBet(const MSG_SC_BZBM_UserXZResult& record) override;
    std::string music() const override { return "benz_bg.mp3"; }

    std::vector<std::int32_t> cars_;
    std::list<std::int32_t> history_;
};

} // namespace hall::wheel
