// The God-of-Wealth draw apart from its screen: which tiers are full, how far a tier's bar stands, the prizes of the
// shown tier in slot order, where the won prize goes for the ball the player picked, and the flags of one draw and
// its wait for the answer. The lobby's and the tables' draw and the tournament's twin share it; what differs between
// them is the table of prize kinds (PrizeKinds).
#pragma once

#include "net/records/rewards/WealthDraw.h"

#include <optional>
#include <string>
#include <vector>

namespace hall::rewards {

// How one prize kind looks and is named.
struct PrizeLook {
    const char* icon = "";       // on the wheel
    const char* unit = "";       // after the amount (may be empty)
    const char* nameKey = "";    // the text key naming it in the result, empty for none
    const char* flash = "";      // the picture the slot flashes when a draw starts
    const char* revealIcon = ""; // in the opened ball
    int popupKind = 0;           // ComGetProp's kind
    bool phoneCredit = false;    // the amount is in cents, shown in yuan
};
using PrizeKinds = PrizeLook (*)(int kind);

// The lobby's and the mahjong tables' prize kinds: 1 TS, 2 SP, 3 QT, 4 gold, 5 phone credit, 6 ZD, 7 HP.
PrizeLook lobbyPrizeLook(int kind);
// The tournament's prize kinds: 1 TS, 2 SP, 3 QT, 4 ZD, 5 HP, 102 phone credit; any other is gold (100 names it).
PrizeLook matchPrizeLook(int kind);

struct WealthPrize {
    int id = 0;
    int kind = 0;
    int amount = 0;
};

constexpr int kWealthSlots = 5;

// A tier is full when its counter has reached its need; a need of 0 or less is reached at once.
bool tierFull(const BCSconfig& tier);
// The bar's percent, 0 to 100, never dividing by a need of 0 or less.
int tierPercent(const BCSconfig& tier);
// The full tier numbers in list order, stopping at the first number below 1 or without a configuration.
std::vector<int> fullTiers(const GetBCSListInfoRsp* list);

// The prizes of the shown tier. Slot i shows prizes()[i]; at most five are shown.
class WealthPrizes {
public:
    void assign(const std::vector<BCSInfoItem>& items);
    const std::vector<WealthPrize>& prizes() const { return shown_; }
    std::size_t slots() const { return std::min<std::size_t>(shown_.size(), kWealthSlots); }
    // The prize of that id among the shown slots, or null.
    const WealthPrize* find(int id) const;
    // Puts the prize with the won id at `slot`, starting from the server's order each time; false (nothing moved)
    // when the slot is not shown or no shown prize has that id.
    bool placeWon(std::size_t slot, int wonId);

private:
    std::vector<WealthPrize> original_;
    std::vector<WealthPrize> shown_;
};

// The flags of the draw dialog and the wait of its animation.
struct WealthDrawState {
    static constexpr int kExtraWaits = 5; // answer checks after the first before the draw gives up

    bool answerArrived = false;  // BCSInfoOK
    bool idle = true;            // BCSActionOK: tabs and the draw button react
    bool won = false;            // BCSResult
    bool waitingForPick = false; // isGetResult
    bool autoPick = false;       // BCSActionType
    int speakType = -1;
    int waits = 0; // animtime

    // A draw request goes out: the last answer's flags and the wait are forgotten.
    void beginDraw() {
        answerArrived = false;
        won = false;
        waitingForPick = false;
        waits = 0;
        idle = false;
    }
    void answer(bool success) {
        answerArrived = true;
        won = success;
    }
    enum class Check { Won, Refused, TimedOut, KeepWaiting };
    // One check at the end of a waiting cycle; KeepWaiting counts the cycle.
    Check check() {
        if (answerArrived) return won ? Check::Won : Check::Refused;
        if (waits >= kExtraWaits) return Check::TimedOut;
        ++waits;
        return Check::KeepWaiting;
    }
};

// The slot an automatic pick takes from a random number: one of the balls present.
std::optional<std::size_t> autoPickSlot(unsigned random, std::size_t balls);

} // namespace hall::rewards
