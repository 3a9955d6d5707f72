// What the logic of a table that bets on many areas (the wheel and the dice tables) asks of its main layer, whatever
// the game: the own seat and the seats, the banker seat, the chips and the areas' labels, the chips flying onto the
// cloth, the wait tip and the banker queue dialog. Each game's view adds its own widgets (the wheel's ring, the dice
// table's cup and dealers). Every call is made after the logic has taken the record, so a widget reads the logic's
// data rather than being handed it.
#pragma once

#include <cstdint>
#include <span>

#include "table/bets/logic/RoomView.h"

namespace hall::bets {

class AreaTableView : public RoomView {
public:
    // --- the own seat and the seats ---
    virtual void showOwnPlayer() = 0;                                               // my game info arrived
    virtual void changePlayerGoldLabel(std::int32_t userId, std::int64_t gold) = 0; // a seat's gold label
    virtual void changePlayerGemLabel(std::int32_t userId, std::int64_t gems) = 0;  // a seat's gem label
    virtual void showOtherPlayers() = 0;         // the seated players were replaced (chairs 0 to 7)
    virtual void showZJPlayer(bool waiting) = 0; // the banker seat shows the current banker

    // --- chips and areas ---
    virtual void setChipGoldVec() = 0;  // the room's chip values arrived (the chip buttons rebuild)
    virtual void showTableAreaBL() = 0; // the areas' multipliers arrived
    virtual void showTableChips() = 0;  // the chip sets by gold arrived
    virtual void chipsEnable(bool enable) = 0;
    virtual void setAreaTotalGold() = 0; // the area labels take the logic's totals

    // --- chips onto the cloth ---
    virtual void showOtherPlayersXZChips() = 0; // the seated players' bets, from the seat-bet record
    virtual void showOutPlayerXZChips() = 0;    // the rest of each area's total, as chips of players without a seat
    // The totals grew by these amounts per area beyond the bets already shown: chips of players without a seat.
    virtual void outPlayersXZChipRun(std::span<const std::int64_t> increase) = 0;
    virtual void xzChipRun(std::int64_t amount, int area) = 0; // my accepted bet flies to its area
    virtual void otherPlayersXZChipRun(std::int32_t userId, std::int64_t amount, int area) = 0;
    // What my seat holds back of the gold the server tells, for the round's count-up to give back: nothing as
    // betting begins, then my bets as they are accepted, and from the reveal my settlement of the round too.
    virtual void ownRoundStarts() = 0;
    virtual void ownRoundSettles(std::int64_t settlement) = 0;

    // --- the wait between rounds ---
    virtual void showWaitTip(std::int32_t seconds) = 0;
    virtual void removeWaitTip() = 0;

    // --- the banker queue dialog ---
    virtual void showSZLayer() = 0;             // opens the banker queue dialog
    virtual bool isSZLayerOpen() const = 0;     // the queue's answers show only while it is open
    virtual void showSZUserListTableView() = 0; // the queue arrived: the dialog's buttons and list follow it
};

} // namespace hall::bets
