// Show, hide, place, flip, remove and call.
#include <eng/action/Instant.h>
#include <eng/scene/Node.h>
#include <eng/sprite/Sprite.h>

namespace eng {

// Applies one-step changes to a node, or calls a function, whenever update runs; the time passed
// in is ignored. Without a target the node actions do nothing, whereas CallFunc needs none and
// depends only on its owner, if it was given one.
RefPtr<Action> Show::reverse() const { return Hide::create(); }

void Show::update(float) {
    if (target_) target_->setVisible(true);
}

void Hide::update(float) {
    if (target_) target_->setVisible(false);
}

void ToggleVisibility::update(float) {
    if (target_) target_->setVisible(!target_->isVisible());
}

void Place::update(float) {
    if (target_) target_->setPosition(position_);
}

void FlipX::update(float) {
    // The cast yields null both for a missing target and for a node that is not a sprite, so
    // either case is skipped.
    if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setFlippedX(flipped_);
}

void FlipY::update(float) {
    if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setFlippedY(flipped_);
}

void RemoveSelf::update(float) {
    if (target_) target_->removeFromParent(true);
}

bool CallFunc::init(Function fn, Ref* owner) {
    fn_ = std::move(fn);
    owner_ = WeakRef<Ref>(owner);
    // Remembered separately because an expired weak reference looks the same as one that was never
    // set: the first must suppress the call, the second must not.
    owned_ = owner != nullptr;
    return bool(fn_);
}

RefPtr<Action> CallFunc::clone() const {
    RefPtr<CallFunc> copy = create(fn_);
    copy->owner_ = owner_;
    copy->owned_ = owned_;
    return copy;
}

void CallFunc::update(float) {
    if (!owned_) {
        fn_();
        return;
    }
    // Hold the owner for the length of the call: the callback may remove it from its parent.
    if (RefPtr<Ref> owner = owner_.lock()) fn_();
}

void CallFuncN::update(float) {
    if (target_) fn_(target_);
}

} // namespace eng
