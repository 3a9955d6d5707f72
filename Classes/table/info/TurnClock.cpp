// The turn clock's digits over its count.
#include "table/info/TurnClock.h"

#include <cstdio>

#include "utils/ui/MyPixoUtils.h"

namespace hall::table {

// Runs a visible countdown on a label kept among the owner's children. Starting ends any running
// count, reuses the label found by its tag or creates it, then passes the seconds to the count,
// whose reports return through tick. The last value shown is remembered, so a repeated report
// neither redraws nor calls back.
std::string TurnClock::text(int seconds) {
    char line[16];
    std::snprintf(line, sizeof line, "%02d", seconds);
    return line;
}

eng::AtlasLabel* TurnClock::digits() const { return owner_.getChildByTag<eng::AtlasLabel>(digits_.tag); }

void TurnClock::start(int seconds, OnTick onTick) {
    stop();
    if (eng::AtlasLabel* label = digits()) {
        label->setText(text(seconds));
        label->setVisible(true);
    } else {
        MyPixoUtils::addLabelAtlas(&owner_, text(seconds), digits_.atlas, digits_.cellWidth, digits_.cellHeight, U'0',
                                   digits_.at, {0.5f, 0.5f}, digits_.z, digits_.tag);
    }
    shown_ = seconds;
    onTick_ = std::move(onTick);
    count_.start(seconds, false, [this](int remaining) { tick(remaining); });
}

void TurnClock::hide() {
    stop();
    setRemaining(0);
    if (eng::AtlasLabel* label = digits()) label->setVisible(false);
}

void TurnClock::tick(int remaining) {
    // A count already at 0 (set so from outside) only stops.
    if (remaining == shown_) return;
    // Stored before the callback runs, so a setRemaining made inside it is not overwritten.
    shown_ = remaining;
    if (eng::AtlasLabel* label = digits()) label->setText(text(remaining));
    if (onTick_) onTick_(remaining);
}

} // namespace hall::table
