// The lit slot, its highlight and the end-of-run effect.
#include "wheel/view/ring/LightCarNode.h"

#include <eng/action/Appearance.h>
#include <eng/action/Composite.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>

#include "utils/audio/Audio.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::wheel {

// Keeps a bright cell and its tile invisible until they are highlighted, and plays the closing
// effect on the slot where the light stops. init builds the sprites and setCarHighlight switches
// them; showEffectStart begins a chain of pause, crown and result that ends by giving the slot's
// code to onResult_. cancelEffect breaks that chain before the result.
eng::RefPtr<LightCarNode> LightCarNode::create(CAR_TYPE type) { return eng::make<LightCarNode>(type); }

bool LightCarNode::init(CAR_TYPE type) {
    if (!eng::Node::init()) return false;
    type_ = type;
    cell_ = MyPixoUtils::addImageWithFrameName(this, kCell, {0, 0}, anchor::kMiddle, 0, kCellTag);
    if (!cell_) return false;
    const eng::Size size = cell_->getContentSize();
    // The tile is named by the server's code: an unknown code or a missing picture leaves the cell alone.
    if (const CarKind* kind = carKind(type)) {
        tile_ = MyPixoUtils::addImageWithFrameName(cell_.get(), kind->lit, {size.width / 2, size.height / 2},
                                                   anchor::kMiddle, kTileZ, kTileTag);
        if (tile_ && kind->small) tile_->setScale(kSmallTileScale);
    }
    cell_->setOpacity(0);
    if (tile_) tile_->setOpacity(0);
    setContentSize(size);
    return true;
}

void LightCarNode::setCarHighlight(bool on) {
    for (eng::Sprite* sprite : {cell_.get(), tile_.get()}) {
        if (!sprite) continue;
        // Without this, a fade left from the last unlighting could still run and hide a slot that
        // has just been lit again.
        sprite->stopAllActions();
        sprite->setOpacity(on ? kLit : kUnlit);
        if (!on) sprite->runAction(eng::FadeOut::create(kUnlitFade));
    }
}

void LightCarNode::showEffectStart() {
    runAction(eng::Sequence::create(eng::DelayTime::create(kEffectDelay),
                                    eng::CallFunc::create(this, [this] { showEffect1(); })));
}

// Runs 0.75 seconds after showEffectStart and turns the crown for 2 more, so the result follows
// about 2.75 seconds after the light stops.
void LightCarNode::showEffect1() {
    Audio::getInstance()->playEffect(kCrownSound, false);
    if (crown_) crown_->removeFromParent();
    const eng::Size size = cell_->getContentSize();
    crown_ = MyPixoUtils::addImageWithFrameName(cell_.get(), kCrown, {size.width / 2, size.height / 2}, anchor::kMiddle,
                                                kCrownZ, kCrownTag);
    auto done = eng::CallFunc::create(this, [this] { showResultEffect(); });
    if (crown_)
        crown_->runAction(eng::Sequence::create(eng::RotateBy::create(kCrownTurnTime, kCrownTurn), done));
    else // without its picture the crown's turn is still waited for, so the result comes at the same moment
        runAction(eng::Sequence::create(eng::DelayTime::create(kCrownTurnTime), done));
}

// The pause and the crownless wait run on this node, but the turn runs on the crown itself, so
// both must be ended. The highlight is left as it is.
void LightCarNode::cancelEffect() {
    stopAllActions();
    if (crown_) crown_->removeFromParent();
    crown_ = nullptr;
}

void LightCarNode::showResultEffect() {
    if (crown_) crown_->removeFromParent();
    crown_ = nullptr;
    // Called last, when the crown is already gone, so the listener finds the effect finished.
    if (onResult_) onResult_(type_);
}

} // namespace hall::wheel
