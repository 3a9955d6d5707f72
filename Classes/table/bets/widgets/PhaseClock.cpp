// The phase clock's pictures, count, pulses and sounds.
#include "table/bets/widgets/PhaseClock.h"

#include <eng/action/Composite.h>
#include <eng/action/Transform.h>
#include <eng/scene/Director.h>
#include <eng/text/BitmapLabel.h>

#include "table/bets/widgets/TableRandom.h"
#include "utils/audio/Audio.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::bets {

namespace {
// Draws a phase's pictures and seconds and counts them down on one scheduled timer. showTime wipes
// the node, rebuilds its children and starts the timer; tick then lowers the count, renews the
// digits and adds the betting phase's pulses and sounds. Once the count passes 0, removeTime
// clears everything. The digits are looked up by tag on every tick, so no pointer to them is kept.
constexpr const char* kTickKey = "phase_clock";
}

bool PhaseClock::init() {
    if (!eng::Node::init()) return false;
    visible_ = eng::Director::instance().getVisibleSize();
    return true;
}

const std::string& PhaseClock::wordsFor(PhaseKind kind) const {
    switch (kind) {
    case PhaseKind::Betting:
        return look_.bettingWords;
    case PhaseKind::Reveal:
        return look_.revealWords;
    default:
        return look_.otherWords;
    }
}

void PhaseClock::addWords(float y) {
    MyPixoUtils::addImageWithFrameName(this, wordsFor(kind_), {look_.wordsX, y + look_.wordsLift}, anchor::kMiddle, 0,
                                       kWords);
}

void PhaseClock::showTime(PhaseKind kind, int count) {
    // Must come before the two assignments below, because it resets the count and the phase. It
    // also drops an earlier timer, so a restart does not count twice as fast.
    removeTime();
    count_ = count;
    kind_ = kind;
    const float middle = visible_.height / 2;
    int tag = kFirstGround;
    for (const Picture& ground : look_.grounds)
        MyPixoUtils::addImageWithFrameName(this, ground.name, {ground.x, middle + look_.wordsLift}, anchor::kMiddle, 0,
                                           tag++);
    if (!look_.wordsOverDigits) addWords(middle);
    MyPixoUtils::addLabelBMFont(this, std::to_string(count_), kFont, {look_.digitsX, middle + look_.digitsLift},
                                anchor::kMiddle, 0, kDigits);
    if (look_.wordsOverDigits) addWords(middle);
    schedule([this](float) { tick(); }, 1.0f, kTickKey);
}

void PhaseClock::setVoiceCue(std::optional<int> second, Voice voice) {
    cue_ = second;
    voice_ = std::move(voice);
}

void PhaseClock::tick() {
    // Lowered before anything is drawn: a start at 5 shows 4, 3, 2, 1 and 0 on five ticks, and the
    // sixth reaches -1 and clears the clock.
    --count_;
    const bool betting = kind_ == PhaseKind::Betting;
    if (count_ < 0) {
        if (betting) Audio::getInstance()->playEffect(kEndSound, false);
        removeTime();
        return;
    }
    auto* label = dynamic_cast<eng::BitmapLabel*>(digits());
    if (label) label->setText(std::to_string(count_));
    if (!betting) return;
    if (count_ <= kWarnFrom) {
        if (label) {
            label->stopAllActions();
            label->runAction(eng::Sequence::create(eng::ScaleTo::create(kPulseUp, kPulseScale),
                                                   eng::ScaleTo::create(kPulseDown, 1.0f)));
        }
        Audio::getInstance()->playEffect(kTickSound, false);
    }
    // A cue equal to the starting count does not play, since the first tick has already lowered
    // it. With no variants the random range would run from 1 down to 0, which the distribution
    // does not allow.
    if (cue_ && count_ == *cue_ && voice_.variants > 0) {
        Audio::getInstance()->playEffect(voice_.prefix + std::to_string(tableRandomBetween(1, voice_.variants)), false);
    }
}

void PhaseClock::removeTime() {
    unschedule(kTickKey);
    stopAllActions();
    removeAllChildren();
    count_ = 0;
    kind_ = PhaseKind::None;
}

} // namespace hall::bets
