// The drawn-hand tip's two halves.
#include "table/info/PlayTip.h"

#include <eng/action/Appearance.h>
#include <eng/action/Composite.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>
#include <eng/scene/Director.h>

#include "utils/ui/MyPixoUtils.h"

namespace hall::table {

namespace {
// Plays a two-part tip in the middle of the screen: gameEndLiuJuTip brings in the strip and the
// words and sets a timer on the node, and that timer starts gameEndLiuJuTipOver, which sends both
// away and clears the node.
const char* const kStrip = "game_bg_1.png";
const char* const kWords = "game_end_3.png";
const eng::Rect kStripInsets{0, 0, 16, 16};
} // namespace

bool PlayTip::init() {
    if (!eng::Node::init()) return false;
    visible_ = eng::Director::instance().getVisibleSize();
    return true;
}

void PlayTip::clear() {
    stopAllActions();
    removeAllChildren();
}

void PlayTip::gameEndLiuJuTip() {
    // Also stops the hold timer of a tip still running, which would otherwise end the new one
    // early.
    clear();
    const eng::Vec2 middle{visible_.width / 2, visible_.height / 2};
    if (eng::RefPtr<eng::Scale9Sprite> strip = MyPixoUtils::add9ImageWithFrameName(
            this, kStrip, middle, {kStripWidth, kStripHeight}, kStripInsets, {0.5f, 0.5f}, static_cast<int>(Z::Strip),
            static_cast<int>(Tag::Strip))) {
        strip->setOpacity(kStripStartOpacity);
        strip->runAction(eng::FadeTo::create(kStripFadeIn, 255));
    }
    if (eng::RefPtr<eng::Sprite> words = MyPixoUtils::addImageWithFrameName(
            this, kWords, {0, middle.y}, {0.5f, 0.5f}, static_cast<int>(Z::Words), static_cast<int>(Tag::Words)))
        words->runAction(eng::MoveTo::create(kWordsIn, middle));
    // The hold counts from the start, not from the words' arrival: they arrive at 0.5 and rest
    // until 1.8 seconds.
    runAction(eng::Sequence::create(eng::DelayTime::create(kHold),
                                    eng::CallFunc::create(this, [this] { gameEndLiuJuTipOver(); })));
}

void PlayTip::gameEndLiuJuTipOver() {
    if (eng::Node* strip = getChildByTag(Tag::Strip)) {
        strip->stopAllActions();
        // The strip's wait and fade take 0.6 seconds and the words need 0.5, so clearing here does
        // not cut the words short. Counted from the tip's start, the words are gone at 2.3 and the
        // node is empty at 2.4.
        strip->runAction(eng::Sequence::create(eng::DelayTime::create(kStripWait),
                                               eng::FadeTo::create(kStripFadeOut, 0),
                                               eng::CallFunc::create(this, [this] { clear(); })));
    }
    if (eng::Node* words = getChildByTag(Tag::Words)) {
        // Ends a slide still under way, so that two moves do not pull at the words together.
        words->stopAllActions();
        words->runAction(eng::Spawn::create(eng::MoveTo::create(kWordsOut, {visible_.width, visible_.height / 2}),
                                            eng::FadeTo::create(kWordsOut, 0)));
    }
}

} // namespace hall::table
