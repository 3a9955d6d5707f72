// The banker table's desk information over the dais: the plate of the round's phase (dealing, betting, opening, or
// waiting) and the round clock beside it, which counts the phase's seconds down and warns in the betting phase's
// last seconds. A player who comes in mid-round sees the plate that says so in the middle of the table, with the
// clock beside it until the next phase brings the clock home.
#pragma once

#include <eng/scene/Node.h>

#include <cstdint>

#include "table/bets/widgets/DeskClock.h"

namespace hall::banker {

struct BankerTable;

// The phase a plate shows.
enum WRTTZSTATUS : std::int32_t { kStatusDeal = 1, kStatusBetting = 2, kStatusOpening = 3 };

class TTDeskInfo : public eng::Node {
public:
    enum class Tag : int { Clock = 6, Status = 8 };
    // The plate lies under the clock, so that the clock's picture and the plates, of one sheet, are drawn together
    // and the clock's digits after them.
    enum class Z : int { Clock = 6, Status = 5 };
    static constexpr float kClockX = 210, kClockDy = 50;
    static constexpr float kStatusX = 235, kStatusDy = 81;
    static constexpr float kMiddleTipX = 452;
    static constexpr float kMiddleClockX = 480, kMiddleClockDy = -30;
    static constexpr int kFirstSeconds = 20;
    static constexpr const char* kWaitingPlate = "ttz_status_4.png";
    static constexpr const char* kOpeningTip = "ttz_status_6.png"; // came in while the hands were open (or before)
    static constexpr const char* kDealTip = "ttz_status_5.png";    // came in while the hands were dealt
    static const bets::DeskClock::Look kClockLook;

    static eng::RefPtr<TTDeskInfo> create(BankerTable& table) { return eng::make<TTDeskInfo>(table); }
    using eng::Node::init;
    bool init(BankerTable& table);

    void setTimeClock(int seconds);
    void setGameStatus(std::int32_t phase, bool waiting);
    void setGameStatusTime(std::int32_t phase, int seconds, bool waiting);
    void setEntryMiddleTip();
    void clearGameStatus();
    void clear();

    bets::DeskClock* clock() const;
    bool getMiddleTip() const;
    // The plate shown, if any.
    eng::Node* statusPlate() const { return getChildByTag(Tag::Status); }
    static const char* statusPicture(std::int32_t phase, bool waiting);

private:
    BankerTable* table_ = nullptr;
    eng::Size visible_;
};

} // namespace hall::banker
