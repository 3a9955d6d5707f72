// The turn clock's count and its digits.
#include "table/info/TurnClock.h"

#include <cstdio>

#include "utils/ui/MyPixoUtils.h"

namespace hall::table {

namespace {
const char* const kTickKey = "turn_clock";
}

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
    remaining_ = seconds;
    onTick_ = std::move(onTick);
    if (seconds >= 1) owner_.schedule([this](float) { tick(); }, kTickSeconds, kTickKey);
}

void TurnClock::stop() { owner_.unschedule(kTickKey); }

void TurnClock::hide() {
    stop();
    remaining_ = 0;
    if (eng::AtlasLabel* label = digits()) label->setVisible(false);
}

void TurnClock::tick() {
    if (remaining_ > 0) {
        --remaining_;
        if (eng::AtlasLabel* label = digits()) label->setText(text(remaining_));
        if (onTick_) onTick_(remaining_);
    }
    if (remaining_ <= 0) stop();
}

} // namespace hall::table
