// Loading of the bars' pictures: the login's preload normally has them in the caches already; a bar built without
// it (a test, a lobby reached another way) loads them here once. Also the steps the bars share.
#include "lobby/bars/BarsArt.h"

#include "dialogs/base/DialogParts.h"
#include "utils/ui/AnimatePacker.h"

#include <eng/action/Actions.h>
#include <eng/action/Animation.h>
#include <eng/scene/Director.h>
#include <eng/sprite/SpriteFrame.h>

namespace hall::barsart {

void ensureLoaded() {
    loadDialogSheets();
    eng::SpriteFrameCache& frames = eng::SpriteFrameCache::instance();
    if (!frames.isSheetLoaded(kSheet)) frames.addSpriteFramesWithFile(kSheet);
    if (!eng::AnimationCache::instance().getAnimation(kDrawLotsAnim))
        AnimatePacker::getInstance()->loadAnimations(kAnimations);
}

void prepare(eng::Size& visibleSize, eng::Vec2& visibleOrigin) {
    ensureLoaded();
    const eng::Director& director = eng::Director::instance();
    visibleSize = director.getVisibleSize();
    visibleOrigin = director.getVisibleOrigin();
}

void cascade(eng::Node* node) {
    node->setCascadeColorEnabled(true);
    node->setCascadeOpacityEnabled(true);
}

void showFadingIn(eng::Node& node, float seconds) {
    node.stopAllActions();
    node.setVisible(true);
    node.runAction(eng::FadeIn::create(seconds));
}

void fadeOutHiding(eng::Node& node, float seconds) {
    node.stopAllActions();
    node.runAction(eng::Sequence::create(eng::FadeOut::create(seconds), eng::Hide::create()));
}

} // namespace hall::barsart
