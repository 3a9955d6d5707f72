// The check box: its two pictures and its tap.
#include <eng/input/EventDispatcher.h>
#include <eng/scene/Director.h>
#include <eng/sprite/Sprite.h>
#include <eng/ui/CheckBox.h>

#include "Visibility.h"

namespace eng {

// Stacks the on picture over the off picture and lets a tap flip the state. The off picture is
// never hidden; setSelected only shows or hides the one above it. A touch claimed in onBegan
// counts only if it also ends inside the box while the box is enabled. The listener hears of taps
// alone: a direct setSelected call changes the state silently.
bool CheckBox::init(RefPtr<Node> off, RefPtr<Node> on) {
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    off_ = std::move(off);
    on_ = std::move(on);
    for (Node* picture : {off_.get(), on_.get()}) {
        if (!picture) continue;
        picture->setAnchorPoint({0.5f, 0.5f});
        addChild(RefPtr<Node>(picture));
    }
    // The off picture decides the size; the on picture does so only when there is no off one.
    const Size size = off_ ? off_->getContentSize() : on_ ? on_->getContentSize() : Size();
    setContentSize(size);
    for (Node* picture : {off_.get(), on_.get()})
        if (picture) picture->setPosition(size.width / 2, size.height / 2);
    setSelected(false);

    // The listener lives with the box (the dispatcher drops a node's listeners when it goes).
    touch_ = TouchListener::create();
    touch_->swallow = true;
    touch_->onBegan = [this](Touch& t) {
        return enabled_ && ui_detail::visibleUpTheTree(this) && contains(t.getLocation());
    };
    touch_->onEnded = [this](Touch& t) {
        if (!enabled_ || !contains(t.getLocation())) return;
        RefPtr<CheckBox> keep(this); // the listener may remove the box
        setSelected(!selected_);
        // The local copy keeps the callable alive if the listener replaces itself while it runs.
        if (Listener listener = listener_) listener(this, selected_ ? Event::Selected : Event::Unselected);
    };
    Director::instance().getEventDispatcher().addTouchListener(touch_, this);
    return true;
}

RefPtr<CheckBox> CheckBox::createWithFrameNames(const std::string& off, const std::string& on) {
    RefPtr<Sprite> offPicture = Sprite::createWithSpriteFrameName(off);
    RefPtr<Sprite> onPicture = Sprite::createWithSpriteFrameName(on);
    if (!offPicture || !onPicture) return nullptr;
    return create(offPicture, onPicture);
}

void CheckBox::setSelected(bool selected) {
    selected_ = selected;
    if (on_) on_->setVisible(selected);
}

bool CheckBox::contains(Vec2 world) const { return Rect({0, 0}, getContentSize()).contains(convertToNodeSpace(world)); }

} // namespace eng
