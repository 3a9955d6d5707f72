// The menu's touch tracking and its item layouts.
#include <eng/scene/Director.h>
#include <eng/ui/Menu.h>
#include <eng/ui/MenuItem.h>

#include "Visibility.h"

#include <algorithm>

namespace eng {

namespace {

Size scaledSize(const Node& n) {
    const Size s = n.getContentSize();
    return {s.width * n.getScaleX(), s.height * n.getScaleY()};
}

} // namespace

bool Menu::init(const std::vector<RefPtr<MenuItem>>& items) {
    if (!Layer::init()) return false;
    // The menu covers the screen with its origin at the centre, so item positions read from the middle.
    const Size win = Director::instance().getWinSize();
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(win);
    setPosition(win.width / 2, win.height / 2);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    int z = 0;
    for (auto& item : items)
        if (item) addChild(item, z++);
    listenToTouches(swallow_);
    return true;
}

void Menu::addItem(RefPtr<MenuItem> item) {
    if (item) addChild(std::move(item));
}

void Menu::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled && tracking_) {
        hold(nullptr);
        forgetTouch();
    }
}

void Menu::setSwallowsTouches(bool swallow) {
    swallow_ = swallow;
    listenToTouches(swallow);
}

std::vector<MenuItem*> Menu::items() const {
    // In drawing order, which a change of z-order leaves to be sorted at the next draw; sorting is no visible change.
    const_cast<Menu*>(this)->sortAllChildren();
    std::vector<MenuItem*> list;
    for (const auto& child : getChildren())
        if (auto* item = dynamic_cast<MenuItem*>(child.get())) list.push_back(item);
    return list;
}

// --- touches ---

void Menu::onExit() {
    // A press in progress ends without a callback.
    if (tracking_) {
        hold(nullptr);
        forgetTouch();
    }
    Layer::onExit();
}

bool Menu::acceptsTouch(const Touch&) const { return true; }

MenuItem* Menu::itemForTouch(const Touch& touch) const {
    const auto list = items();
    for (std::size_t i = list.size(); i-- > 0;) { // the topmost first
        MenuItem* item = list[i];
        if (item->isVisible() && item->isEnabled() && item->containsWorldPoint(touch.getLocation())) return item;
    }
    return nullptr;
}

void Menu::hold(MenuItem* item) {
    if (held_ == item) return;
    if (held_) held_->unselected();
    held_ = item;
    if (held_) held_->selected();
}

void Menu::forgetTouch() {
    tracking_ = false;
    touchId_ = -1;
}

bool Menu::onTouchBegan(Touch& touch) {
    if (tracking_ || !enabled_ || !ui_detail::visibleUpTheTree(this)) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item || !acceptsTouch(touch)) return false;
    tracking_ = true;
    touchId_ = touch.getId();
    hold(item);
    return true;
}

void Menu::onTouchMoved(Touch& touch) {
    if (!tracking_ || touch.getId() != touchId_) return;
    hold(itemForTouch(touch));
}

void Menu::onTouchEnded(Touch& touch) {
    if (!tracking_ || touch.getId() != touchId_) return;
    // The callback may remove this menu or replace the scene: keep everything alive until it returns.
    RefPtr<Menu> keepMenu(this);
    RefPtr<MenuItem> item(held_);
    forgetTouch();
    if (item) {
        item->unselected();
        held_ = nullptr;
        item->activate();
    }
}

void Menu::onTouchCancelled(Touch& touch) {
    if (!tracking_ || touch.getId() != touchId_) return;
    RefPtr<Menu> keep(this);
    hold(nullptr);
    forgetTouch();
}

void Menu::removeChild(Node* child, bool cleanup) {
    if (child && child == held_) {
        held_ = nullptr;
    }
    Layer::removeChild(child, cleanup);
}

void Menu::removeAllChildren(bool cleanup) {
    held_ = nullptr;
    Layer::removeAllChildren(cleanup);
}

// --- layouts ---

void Menu::alignItemsVertically(float padding) {
    const auto list = items();
    float height = -padding;
    for (MenuItem* item : list) height += scaledSize(*item).height + padding;
    float y = height / 2;
    for (MenuItem* item : list) {
        const float h = scaledSize(*item).height;
        item->setPosition(0, y - h / 2);
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally(float padding) {
    const auto list = items();
    float width = -padding;
    for (MenuItem* item : list) width += scaledSize(*item).width + padding;
    float x = -width / 2;
    for (MenuItem* item : list) {
        const float w = scaledSize(*item).width;
        item->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

void Menu::alignItemsInColumns(const std::vector<int>& itemsPerRow, float padding) {
    alignInGroups(itemsPerRow, padding, true);
}

void Menu::alignItemsInRows(const std::vector<int>& itemsPerColumn, float padding) {
    alignInGroups(itemsPerColumn, padding, false);
}

void Menu::alignInGroups(const std::vector<int>& counts, float padding, bool rows) {
    const auto list = items();
    // Rows stack downwards and spread their items across the width; columns stack rightwards and spread theirs
    // down the height. `thick` is a size along the stacking, `spread` across it.
    auto thick = [rows](const Node& n) { return rows ? scaledSize(n).height : scaledSize(n).width; };
    const float spread = rows ? getContentSize().width : getContentSize().height;
    std::vector<float> thickness;
    std::size_t next = 0;
    for (int count : counts) {
        float most = 0;
        for (int i = 0; i < count && next < list.size(); ++i, ++next) most = std::max(most, thick(*list[next]));
        thickness.push_back(most);
    }
    float total = -padding;
    for (float t : thickness) total += t + padding;
    float edge = total / 2; // the top of the next row, or minus the left of the next column
    next = 0;
    for (std::size_t group = 0; group < counts.size(); ++group) {
        const float cell = spread / float(std::max(1, counts[group]));
        const float middle = edge - thickness[group] / 2;
        for (int i = 0; i < counts[group] && next < list.size(); ++i, ++next) {
            const float across = cell * (float(i) + 0.5f) - spread / 2;
            if (rows)
                list[next]->setPosition(across, middle);
            else
                list[next]->setPosition(-middle, -across);
        }
        edge -= thickness[group] + padding;
    }
}

} // namespace eng
