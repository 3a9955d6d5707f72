// The people at the wheel table: eight seats in two columns, the banker above the areas and my own corner. The
// wheel greets a player banker at every betting message while he stays banker, and me once for my turn; a house
// banker, or the waiting message, just takes the place.
#pragma once

#include "table/bets/seats/AreaRoomSeats.h"
#include "wheel/logic/BenzLogic.h"
#include "wheel/view/seats/BenzPlayer.h"

namespace hall::wheel {

inline constexpr bets::SlotSeatLayout kBenzSeats{
    .seats = bets::twoColumnSeats(),
    .banker = {376, 118, bets::ScreenPoint::From::Middle},
    .own = {73, 32},
    .ownScale = 0.85f,
    .bankerZ = -1,
    .buttons = {453, 88, bets::ScreenPoint::From::Middle},
    .applyButton = "sgj_sz_bt1.png",
    .applyButtonOff = "sgj_sz_bt2.png",
    .bankerButton = "sgj_sz_bt3.png",
    .firstSeatedId = 1,
    .goldOnStay = false,
    .look = kBenzSeatLook,
};

class BenzSeatLayer : public bets::AreaSlotSeatLayer<BenzLogic> {
public:
    // Bound to the table's logic; `extra` may answer hooks of its own (the profile with the seat's gold).
    static eng::RefPtr<BenzSeatLayer> create(BenzLogic& logic, bets::SlotSeatHooks extra = {},
                                             bets::SeatServices services = {});
    // Unbound, on hooks alone.
    static eng::RefPtr<BenzSeatLayer> create(bets::SlotSeatHooks hooks, bets::SeatServices services = {}) {
        return eng::make<BenzSeatLayer>(std::move(hooks), std::move(services));
    }
    using bets::SlotSeatLayer::init;
    bool init(bets::SlotSeatHooks hooks, bets::SeatServices services) {
        return init(kBenzSeats, std::move(hooks), std::move(services));
    }

    // From the bound logic: my game info, the seated players by chair and the banker condition of the limits.
    void showOwnPlayer() { showOwnFromLogic(); }
    void showOtherPlayers() { showChairsFromLogic(); }
    void showSZItem();
    using bets::SlotSeatLayer::showSZItem;

    // A player's profile, asked for from the chat panel's list.
    void requestUserInfo(std::int32_t userId) { requestPlayerInfo(userId); }

    // The banker of a betting message (`waiting` false) or of the waiting message (true).
    void showZJPlayer(bool waiting);
    bool ownEntryShown() const { return ownEntryShown_; }

private:
    bool ownEntryShown_ = false;
};

} // namespace hall::wheel
