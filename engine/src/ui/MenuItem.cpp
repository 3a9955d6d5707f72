// Menu items: the base's enabled and held states, picture items, label items and toggles.
#include <eng/action/Transform.h>
#include <eng/sprite/Sprite.h>
#include <eng/ui/MenuItem.h>

#include <algorithm>

namespace eng {

// --- MenuItem ---

bool MenuItem::init(Callback callback) {
    callback_ = std::move(callback);
    setAnchorPoint({0.5f, 0.5f});
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

bool MenuItem::init(const Rect& area, Callback callback) {
    init(std::move(callback));
    // Replaces the centred anchor set by the other init, so that the area's origin is where the
    // item's corner lies.
    setAnchorPoint({0, 0});
    setContentSize(area.size);
    setPosition(area.origin);
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // The callback may remove the item (and its menu): both stay alive until it returns.
    RefPtr<MenuItem> keep(this);
    // Calling a copy keeps the running callable intact if it changes the item's own callback.
    Callback callback = callback_;
    callback(this);
}

void MenuItem::selected() { selected_ = true; }
void MenuItem::unselected() { selected_ = false; }
void MenuItem::setEnabled(bool enabled) { enabled_ = enabled; }

bool MenuItem::containsWorldPoint(Vec2 world) const {
    const Vec2 local = convertToNodeSpace(world);
    return Rect({0, 0}, getContentSize()).contains(local);
}

// --- MenuItemSprite ---

bool MenuItemSprite::init(RefPtr<Node> normal, RefPtr<Node> selected, RefPtr<Node> disabled, Callback callback) {
    MenuItem::init(std::move(callback));
    setNormalImage(std::move(normal));
    setSelectedImage(std::move(selected));
    setDisabledImage(std::move(disabled));
    return true;
}

void MenuItemSprite::replaceImage(RefPtr<Node>& slot, RefPtr<Node> image) {
    // Setting the same picture again must not remove it with cleanup and add it back.
    if (slot == image) return;
    if (slot) removeChild(slot.get(), true);
    slot = std::move(image);
    if (slot) {
        slot->setAnchorPoint({0, 0});
        slot->setPosition(0, 0);
        addChild(slot);
    }
    // A new picture arrives with its own visibility, so the choice is made afresh.
    showImages();
}

void MenuItemSprite::setNormalImage(RefPtr<Node> image) {
    // Only the normal picture sets the item's size and thus its touch area; clearing it keeps the
    // last size.
    if (image) setContentSize(image->getContentSize());
    replaceImage(normal_, std::move(image));
}

void MenuItemSprite::setSelectedImage(RefPtr<Node> image) { replaceImage(held_, std::move(image)); }
void MenuItemSprite::setDisabledImage(RefPtr<Node> image) { replaceImage(disabled_, std::move(image)); }

// Falls back to the normal picture when the state has none of its own. A disabled item without a
// disabled picture shows the normal one, even while held.
void MenuItemSprite::showImages() {
    Node* shown = normal_.get();
    if (!isEnabled() && disabled_)
        shown = disabled_.get();
    else if (isEnabled() && selected_ && held_)
        shown = held_.get();
    for (Node* image : {normal_.get(), held_.get(), disabled_.get()})
        if (image) image->setVisible(image == shown);
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    showImages();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    showImages();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showImages();
}

std::string MenuItemSprite::describe() const {
    // showImages leaves at most one picture visible, so this describes the one on show, or gives
    // an empty string.
    for (Node* image : {held_.get(), disabled_.get(), normal_.get()})
        if (image && image->isVisible()) return image->describe();
    return {};
}

// --- MenuItemImage ---

bool MenuItemImage::init(const std::string& normal, const std::string& selected, const std::string& disabled,
                         Callback callback) {
    // An empty name means no picture for that state. Only the normal one is required; the others
    // may be null.
    auto load = [](const std::string& name) { return name.empty() ? nullptr : Sprite::create(name); };
    RefPtr<Sprite> n = load(normal);
    if (!n) return false;
    return MenuItemSprite::init(n, load(selected), load(disabled), std::move(callback));
}

// --- MenuItemLabel ---

bool MenuItemLabel::init(RefPtr<Node> label, Callback callback) {
    MenuItem::init(std::move(callback));
    setLabel(std::move(label));
    return true;
}

void MenuItemLabel::setLabel(RefPtr<Node> label) {
    if (label_) removeChild(label_.get(), true);
    label_ = std::move(label);
    if (!label_) return;
    label_->setAnchorPoint({0, 0});
    label_->setPosition(0, 0);
    colorBackup_ = label_->getColor();
    setContentSize(label_->getContentSize());
    addChild(label_);
}

void MenuItemLabel::activate() {
    if (!isEnabled()) return;
    stopActionByTag(kSwellTag);
    // Menu calls unselected just before activate, which starts the shrink; it is cut short here so
    // the callback finds the item at its resting scale.
    setScale(originalScale_);
    MenuItem::activate();
}

void MenuItemLabel::selected() {
    if (!isEnabled()) return;
    // Read before the base call sets the flag. The resting scale is recorded only when the item is
    // neither held nor in the middle of a swell: pressed again at 1.1 while shrinking to 1, it
    // keeps 1 as its resting scale and does not grow a little more with each press.
    const bool wasHeld = isSelected();
    MenuItem::selected();
    if (Action* swell = getActionByTag(kSwellTag))
        stopAction(swell);
    else if (!wasHeld)
        originalScale_ = getScale();
    RefPtr<Action> grow = ScaleTo::create(kSwellSeconds, originalScale_ * kHeldScale);
    grow->setTag(kSwellTag);
    runAction(grow);
}

void MenuItemLabel::unselected() {
    if (!isEnabled()) return;
    MenuItem::unselected();
    stopActionByTag(kSwellTag);
    RefPtr<Action> shrink = ScaleTo::create(kSwellSeconds, originalScale_);
    shrink->setTag(kSwellTag);
    runAction(shrink);
}

void MenuItemLabel::setEnabled(bool enabled) {
    // Without this return, disabling twice would save the disabled colour as the one to restore.
    if (isEnabled() == enabled) return;
    if (label_) {
        if (!enabled) colorBackup_ = label_->getColor();
        label_->setColor(enabled ? colorBackup_ : disabledColor_);
    }
    MenuItem::setEnabled(enabled);
}

// --- MenuItemToggle ---

bool MenuItemToggle::init(std::vector<RefPtr<MenuItem>> items, Callback callback) {
    MenuItem::init(std::move(callback));
    for (auto& item : items) addSubItem(std::move(item));
    setSelectedIndex(0);
    return true;
}

void MenuItemToggle::addSubItem(RefPtr<MenuItem> item) {
    if (!item) return;
    items_.push_back(std::move(item));
    // The first item is put on show at once, which also gives the toggle its size.
    if (items_.size() == 1) setSelectedIndex(0);
}

void MenuItemToggle::setSelectedIndex(std::size_t index) {
    if (items_.empty()) return;
    // An index past the end picks the last item: 7 among three items becomes 2.
    index = std::min(index, items_.size() - 1);
    // Done before index_ changes, while the old item can still be looked up. It is removed without
    // cleanup because items_ keeps it for its next turn, and the parent test covers the first
    // call, when no item has been added yet.
    if (MenuItem* shown = getSelectedItem(); shown && shown->getParent() == this) removeChild(shown, false);
    index_ = index;
    MenuItem* item = items_[index_].get();
    addChild(RefPtr<Node>(item));
    const Size size = item->getContentSize();
    setContentSize(size);
    item->setPosition(size.width / 2, size.height / 2);
}

void MenuItemToggle::activate() {
    if (!isEnabled() || items_.empty()) return;
    // Steps on before the callback runs, so the callback sees the new index; after the last item
    // it wraps to 0. The sub-items' own callbacks are not called.
    setSelectedIndex((index_ + 1) % items_.size());
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (MenuItem* item = getSelectedItem()) item->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (MenuItem* item = getSelectedItem()) item->unselected();
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    // Reaches the items not on show too, so that one shown later has the right state.
    for (auto& item : items_) item->setEnabled(enabled);
}

std::string MenuItemToggle::describe() const {
    MenuItem* item = getSelectedItem();
    return item ? item->describe() : std::string();
}

} // namespace eng
