// The desk's phase plate and round clock.
#include "banker/view/desk/TTDeskInfo.h"

#include "banker/logic/TTZGameLogic.h"
#include "banker/view/BankerTable.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::banker {

const bets::DeskClock::Look TTDeskInfo::kClockLook{.picture = "ttz_clock.png",
                                                   .atlas = "fonts/ttz_num_clock.png",
                                                   .cellWidth = 15,
                                                   .cellHeight = 20,
                                                   .digitsY = 31,
                                                   .warnFrom = 3,
                                                   .tickSound = "ttz_time_run",
                                                   .lastSound = "ttz_time_out"};

bool TTDeskInfo::init(BankerTable& table) {
    if (!eng::Node::init()) return false;
    table_ = &table;
    visible_ = table.visible;
    // A clock that cannot be made does not fail init; the methods that use it look it up by tag
    // and check for null.
    if (eng::RefPtr<bets::DeskClock> clock = bets::DeskClock::create(kClockLook)) {
        clock->setAnchorPoint(anchor::kMiddleBottom);
        clock->setHome({kClockX, table.midY(kClockDy)});
        // The clock is given a question to ask, not a fixed answer, so the warning follows the
        // logic's betting state. The lambda holds the table by reference, so the table must
        // outlive the clock.
        clock->setWarns([&table] { return table.logic.isGameXZStatus(); });
        addChild(clock, eng::toNumber(Z::Clock), eng::toNumber(Tag::Clock));
    }
    // Must come after addChild, since setTimeClock finds the clock among the children.
    setTimeClock(kFirstSeconds);
    return true;
}

bets::DeskClock* TTDeskInfo::clock() const { return getChildByTag<bets::DeskClock>(eng::toNumber(Tag::Clock)); }

// No flag is kept here: the clock's own position tells whether the mid-round tip moved it. Without
// a clock the answer is false.
bool TTDeskInfo::getMiddleTip() const { return clock() && clock()->isAway(); }

void TTDeskInfo::setTimeClock(int seconds) {
    if (bets::DeskClock* shown = clock()) shown->setTimeClock(seconds);
}

const char* TTDeskInfo::statusPicture(std::int32_t phase, bool waiting) {
    // Waiting outranks the phase: the betting phase with waiting set still gives the waiting
    // plate, as does any phase outside 1 to 3.
    if (waiting) return kWaitingPlate;
    switch (phase) {
    case kStatusDeal:
        return "ttz_status_1.png";
    case kStatusBetting:
        return "ttz_status_2.png";
    case kStatusOpening:
        return "ttz_status_3.png";
    default:
        return kWaitingPlate;
    }
}

void TTDeskInfo::setGameStatus(std::int32_t phase, bool waiting) {
    // The old plate goes first because both would carry the same tag, and a lookup or removal by
    // tag expects a single plate.
    clearGameStatus();
    MyPixoUtils::addImageWithFrameName(this, statusPicture(phase, waiting), {kStatusX, table_->midY(kStatusDy)},
                                       anchor::kMiddleLeft, eng::toNumber(Z::Status), eng::toNumber(Tag::Status));
}

void TTDeskInfo::setGameStatusTime(std::int32_t phase, int seconds, bool waiting) {
    setGameStatus(phase, waiting);
    setTimeClock(seconds);
}

// Takes the phase from the round data, not from the caller. None and Opening share one tip, Deal
// has its own, and in any other phase the plate and clock stay as they are.
void TTDeskInfo::setEntryMiddleTip() {
    const Phase phase = table_->data().getStatus();
    const char* tip = phase == Phase::None || phase == Phase::Opening ? kOpeningTip
                      : phase == Phase::Deal                          ? kDealTip
                                                                      : nullptr;
    if (!tip) return;
    clearGameStatus();
    // The tip's right edge is at x 452 and the clock stands at 480, just beside it. It uses the
    // phase plate's tag, so the next setGameStatus replaces it and clearGameStatus removes it.
    MyPixoUtils::addImageWithFrameName(this, tip, {kMiddleTipX, visible_.height / 2}, anchor::kMiddleRight,
                                       eng::toNumber(Z::Status), eng::toNumber(Tag::Status));
    if (bets::DeskClock* shown = clock()) shown->standAt({kMiddleClockX, table_->midY(kMiddleClockDy)});
}

void TTDeskInfo::clearGameStatus() { removeChildByTag(eng::toNumber(Tag::Status)); }

void TTDeskInfo::clear() {
    if (bets::DeskClock* shown = clock()) shown->clear();
    clearGameStatus();
}

} // namespace hall::banker
