// A menu: a full-screen layer holding menu items that turns touches into item callbacks. A touch that begins on
// an enabled, visible item holds it; moving the finger holds whichever item is under it (or none); lifting the
// finger activates the held item. By default the menu swallows the touches it takes, so nothing under it sees them.
// Subclasses may leave touches to what lies beneath (setSwallowsTouches) or refuse some (acceptsTouch).
#pragma once

#include <eng/scene/Scene.h>

#include <vector>

namespace eng {

class MenuItem;

class Menu : public Layer {
public:
    static constexpr float kDefaultPadding = 5;

    bool init() override { return init(std::vector<RefPtr<MenuItem>>{}); }
    bool init(const std::vector<RefPtr<MenuItem>>& items);
    static RefPtr<Menu> create() { return make<Menu>(); }
    static RefPtr<Menu> create(const std::vector<RefPtr<MenuItem>>& items) { return make<Menu>(items); }
    template <class... Items>
    requires(sizeof...(Items) >= 1) static RefPtr<Menu> create(Items&&... items) {
        return make<Menu>(std::vector<RefPtr<MenuItem>>{RefPtr<MenuItem>(std::forward<Items>(items))...});
    }

    void addItem(RefPtr<MenuItem> item);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isSwallowingTouches() const { return swallow_; }
    void setSwallowsTouches(bool swallow);
    // The item under the finger, or null.
    MenuItem* getHeldItem() const { return held_; }

    // Layouts around the menu's origin, in the order the items were added, `padding` apart.
    void alignItemsVertically(float padding = kDefaultPadding);
    void alignItemsHorizontally(float padding = kDefaultPadding);
    // Rows of items, top to bottom; each number says how many items the row holds. Rows are `padding` apart
    // and each row's items share its width evenly.
    void alignItemsInColumns(const std::vector<int>& itemsPerRow, float padding = kDefaultPadding);
    // Columns of items, left to right; each number says how many items the column holds.
    void alignItemsInRows(const std::vector<int>& itemsPerColumn, float padding = kDefaultPadding);

    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override;
    void onExit() override;

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;

protected:
    // Whether this touch may start a press at all; the hall's menus limit touches to an area.
    virtual bool acceptsTouch(const Touch& touch) const;
    // The topmost visible, enabled item under the touch.
    virtual MenuItem* itemForTouch(const Touch& touch) const;
    bool isTracking() const { return tracking_; }

private:
    void hold(MenuItem* item);
    void forgetTouch();
    void alignInGroups(const std::vector<int>& counts, float padding, bool rows);
    std::vector<MenuItem*> items() const;

    MenuItem* held_ = nullptr; // a child; forgotten when it is removed
    bool tracking_ = false;
    int touchId_ = -1;
    bool enabled_ = true;
    bool swallow_ = true;
};

} // namespace eng
