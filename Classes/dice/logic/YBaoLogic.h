// The dice table's logic, one for the life of its main layer (the layer makes it with `create(view)` and owns it). It
// is the many-area tables' shared logic with the dice table's own: the stage tests of the betting and reveal records,
// the cup roll at a stage's start, my result of the round, the banker-cover room the chip tray checks, the history of
// rolls, the red-packet voices and the gate that holds every message until the layer's start has finished.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "dice/logic/DiceGame.h"
#include "dice/logic/YBaoMsg.h"
#include "dice/logic/YBaoSubDataMgr.h"
#include "table/bets/logic/AreaRoomLogic.h"

namespace hall::dice {

class YBaoLogic : public bets::AreaRoomLogic<DiceGame> {
public:
    // A whole number from 0 to `below` − 1; the hall's seeded source in the game, a fixed one in tests.
    using Random = std::function<std::uint32_t(std::uint32_t below)>;

    // The logic of a main layer, on the hall's services; the layer keeps it for its own life.
    static std::unique_ptr<YBaoLogic> create(DiceTableView& view);
    YBaoLogic(DiceTableView& view, Setup setup, Random random);
    ~YBaoLogic() override;

    DiceTableView* getYBaoLayer() const { return getParentLayer(); }
    YBaoSubDataMgr& getYBaoSubDataMgr() { return getSubDataMgr(); }
    bool getIsExitYBao() const { return getGameMsg().getLeftGame(); }

    // --- the gate: nothing passes before the layer's start has finished ---
    bool getIsInitYBaoFinish() const { return initFinished_; }
    void setIsInitYBaoFinish(bool finished) { initFinished_ = finished; }
    bool acceptsMessages() const override { return initFinished_ && RoomLogic::acceptsMessages(); }

    // --- the round ---
    bool getIsXZByMyself() const { return getMyXZGold() > 0; } // I bet this round
    std::int64_t getMySelfLWGold() const { return myResult_; } // my result of the last reveal
    // What the banker can still cover: its gold / the cover divisor − the table's bets, 64-bit and truncated toward
    // zero; none while the divisor is 0 or below (the cover check is off).
    std::optional<std::int64_t> getBankerCoverRoom() const;

    // --- history: the last rolls, oldest first, each die 1 to 6 ---
    const std::vector<Roll>& getHistoryData() const { return history_; }

    // --- the dice table's own handlers ---
    void bettingMsg(const MSG_SC_YBao_XZData& record) override;
    void revealMsg(const MSG_SC_YBao_KPData& record) override;
    void waitingMsg(const MSG_SC_YBao_WaitData& record) override;
    void historyMsg(const std::vector<Roll>& record) override;

private:
    void afterLoginSuccess() override;
    void afterRedPacket(const MSG_SC_YBao_FHBSucc& record) override;
    std::string music() const override { return "ybao_bg.mp3"; }

    Random random_;
    bool initFinished_ = false;
    std::int64_t myResult_ = 0;
    std::vector<Roll> history_;
};

} // namespace hall::dice
