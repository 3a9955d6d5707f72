// The people at the dice table: eight seats in two columns for the real players the server picks, the banker at
// the top and my own corner. A banker is greeted when he differs from the last one shown; a banker of mine who is
// replaced is told so once.
#pragma once

#include "dice/logic/YBaoLogic.h"
#include "dice/view/seats/YBaoPlayer.h"
#include "table/bets/seats/AreaRoomSeats.h"

namespace hall::dice {

inline constexpr bets::SlotSeatLayout kYBaoSeats{
    .seats = bets::twoColumnSeats(),
    .banker = {519, -32, bets::ScreenPoint::From::Top},
    .own = {73, 32},
    .ownScale = 0.85f,
    .bankerZ = 0,
    .buttons = {657, -35, bets::ScreenPoint::From::Top},
    .applyButton = "ttz_bt_sz.png",
    .applyButtonOff = "ttz_bt_sz0.png",
    .bankerButton = "ttz_bt_sz4.png",
    .firstSeatedId = 101,
    .goldOnStay = true,
    .look = kYBaoSeatLook,
};

class YBaoPlayerLayer : public bets::AreaSlotSeatLayer<YBaoLogic> {
public:
    // Bound to the table's logic; `extra` answers what the logic does not (the banker queue, the profile with the
    // seat's gold).
    static eng::RefPtr<YBaoPlayerLayer> create(YBaoLogic& logic, bets::SlotSeatHooks extra = {},
                                               bets::SeatServices services = {});
    static eng::RefPtr<YBaoPlayerLayer> create(bets::SlotSeatHooks hooks, bets::SeatServices services = {}) {
        return eng::make<YBaoPlayerLayer>(std::move(hooks), std::move(services));
    }
    using bets::SlotSeatLayer::init;
    bool init(bets::SlotSeatHooks hooks, bets::SeatServices services) {
        return init(kYBaoSeats, std::move(hooks), std::move(services));
    }

    // From the bound logic: my game info and the seated players by chair.
    void showMySelf() { showOwnFromLogic(); }
    void showChairPlayer() { showChairsFromLogic(); }
    using bets::SlotSeatLayer::showChairPlayer;
    using bets::SlotSeatLayer::showMySelf;

    // The banker of the betting and the waiting messages.
    void showZJ();
    const bets::BetPlayer& lastBanker() const { return lastBanker_; }

private:
    bets::BetPlayer lastBanker_;
};

} // namespace hall::dice
