// The round clock's count, warnings and moves.
#include "table/bets/widgets/DeskClock.h"

#include <eng/action/Composite.h>
#include <eng/action/Transform.h>

#include "utils/audio/Audio.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::bets {

// Puts the seconds of a TurnClock on a picture, and handles the warnings of the count and the
// clock's moves. setTimeClock() starts a count whose ticks come to onTick(), and it also ends a
// stay begun with standAt(), sliding the clock back to home_.
bool DeskClock::init() {
    if (!eng::Node::init()) return false;
    eng::RefPtr<eng::Sprite> picture =
        MyPixoUtils::addImageWithFrameName(this, look_.picture, {0, 0}, anchor::kBottomLeft, 0, kPicture);
    const eng::Size size = picture ? picture->getContentSize() : eng::Size{};
    setContentSize(size);
    clock_.setDigitsPosition({size.width / 2, look_.digitsY});
    clock_.start(0, nullptr);
    return true;
}

eng::Node* DeskClock::digits() const { return getChildByTag(kDigits); }

void DeskClock::setHome(eng::Vec2 at) {
    home_ = at;
    // While the clock is away only the new home is remembered; the next count moves it there.
    if (!away_) setPosition(at);
}

void DeskClock::standAt(eng::Vec2 at) {
    // A slide home still under way would otherwise pull the clock off its new place.
    stopAllActions();
    away_ = true;
    setPosition(at);
}

void DeskClock::setTimeClock(int seconds) {
    // Stopping comes before the range check, so a count of 100 freezes the digits already shown,
    // while -3 is taken as 0.
    clock_.stop();
    if (away_) {
        away_ = false;
        stopAllActions();
        runAction(eng::MoveTo::create(kHomeMove, home_));
    }
    if (seconds > kMaxShown) return;
    clock_.start(std::max(0, seconds), [this](int remaining) { onTick(remaining); });
}

void DeskClock::clear() { clock_.start(0, nullptr); }

void DeskClock::onTick(int remaining) {
    // With warnFrom at 3, the ticks at 3, 2 and 1 play the tick sound and the one at 0 the last
    // sound. With no warns_ set the count stays silent.
    if (remaining > look_.warnFrom || !warns_ || !warns_()) return;
    if (eng::Node* number = digits()) {
        // Ending the previous pulse and resetting the scale makes each pulse start from the same
        // size.
        number->stopAllActions();
        number->setScale(1);
        number->runAction(
            eng::Sequence::create(eng::ScaleTo::create(kPulseUp, kPulseScale), eng::ScaleTo::create(kPulseDown, 1)));
    }
    Audio::getInstance()->playEffect(remaining > 0 ? look_.tickSound : look_.lastSound, false);
}

} // namespace hall::bets
