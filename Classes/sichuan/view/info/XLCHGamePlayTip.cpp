// The Sichuan hand-over words.
#include "sichuan/view/info/XLCHGamePlayTip.h"

#include <eng/action/Actions.h>
#include <eng/render/Renderer.h>

#include "utils/audio/Audio.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::sichuan {

// Clears the node, then lays the words with a glowing echo and a light at the same point above the
// middle, and plays the sound once. Each picture runs its own sequence, and a picture that can't
// be made is skipped without stopping the rest. Words and light remove themselves when they end.
void XLCHGamePlayTip::gameEndTip() {
    clear();
    const eng::Vec2 at{visible_.width / 2, visible_.height / 2 + kEndLift};
    const int z = static_cast<int>(Z::Words), tag = static_cast<int>(Tag::Words);
    if (eng::RefPtr<eng::Sprite> words =
            MyPixoUtils::addImageWithFrameName(this, kEndWords, at, anchor::kMiddle, z, tag)) {
        // The words last 0.1 + 0.1 + 0.15 + 0.6 = 0.95 seconds. Their removal takes the echo
        // along, whose fades are over after 0.7.
        words->runAction(eng::Sequence::create(eng::DelayTime::create(0.1f), eng::ScaleTo::create(0.1f, 1.1f),
                                               eng::ScaleTo::create(0.15f, 1), eng::DelayTime::create(0.6f),
                                               eng::RemoveSelf::create()));
        // As a child of the words, the echo follows their pop in scale without actions of its own
        // for it.
        if (eng::RefPtr<eng::Sprite> echo =
                MyPixoUtils::addImageWithFrameName(words.get(), kEndWords, {0, 0}, anchor::kBottomLeft, 0, -1)) {
            echo->setBlendFunc(eng::blend::kAddAll);
            echo->setOpacity(0);
            echo->runAction(eng::Sequence::create(eng::FadeTo::create(0.2f, 255), eng::FadeTo::create(0.5f, 0)));
        }
    }
    if (eng::RefPtr<eng::Sprite> light =
            MyPixoUtils::addImageWithFrameName(this, kEndLight, at, anchor::kMiddle, z, -1)) {
        light->setBlendFunc(eng::blend::kAddAll);
        light->setOpacity(0);
        light->runAction(
            eng::Sequence::create(eng::FadeTo::create(0.1f, 255),
                                  eng::Spawn::create(eng::ScaleTo::create(0.5f, 1.3f), eng::FadeTo::create(0.5f, 0)),
                                  eng::RemoveSelf::create()));
    }
    Audio::getInstance()->playEffect(kEndSound, false);
}

} // namespace hall::sichuan
