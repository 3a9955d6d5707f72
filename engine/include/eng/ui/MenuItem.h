// Buttons for menus: an item knows whether it is enabled and held, shows that, and runs its callback when the
// menu activates it. Pictures (normal, held, disabled), a label that swells while held, and a toggle of items.
#pragma once

#include <eng/base/Color.h>
#include <eng/scene/Node.h>

#include <functional>
#include <string>
#include <vector>

namespace eng {

class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem*)>;

    bool init() override { return init(nullptr); }
    bool init(Callback callback);
    // A picture-less item: an invisible touch area of the rectangle's size, placed at its origin.
    bool init(const Rect& area, Callback callback);
    static RefPtr<MenuItem> create(Callback callback = nullptr) { return make<MenuItem>(std::move(callback)); }
    static RefPtr<MenuItem> create(const Rect& area, Callback callback) {
        return make<MenuItem>(area, std::move(callback));
    }

    // Runs the callback (if enabled). The menu calls it on a release over the item.
    virtual void activate();
    // The finger is on the item / left it.
    virtual void selected();
    virtual void unselected();
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }
    void setCallback(Callback callback) { callback_ = std::move(callback); }

    // The item's area in its parent's space, where a touch counts as on it.
    Rect rect() const { return getBoundingBox(); }
    // Whether a point in world space lies on the item (its own rectangle from (0, 0) to its size).
    bool containsWorldPoint(Vec2 world) const;

protected:
    bool selected_ = false;

private:
    Callback callback_;
    bool enabled_ = true;
};

// An item drawn with pictures: the normal one, and optionally one while held and one while disabled (the normal
// picture stands in for a missing one). The item takes the normal picture's size.
class MenuItemSprite : public MenuItem {
public:
    using MenuItem::init;
    bool init(RefPtr<Node> normal, RefPtr<Node> selected, RefPtr<Node> disabled, Callback callback);
    bool init(RefPtr<Node> normal, RefPtr<Node> selected, Callback callback) {
        return init(std::move(normal), std::move(selected), nullptr, std::move(callback));
    }
    static RefPtr<MenuItemSprite> create(RefPtr<Node> normal, RefPtr<Node> selected, Callback callback) {
        return make<MenuItemSprite>(std::move(normal), std::move(selected), std::move(callback));
    }
    static RefPtr<MenuItemSprite> create(RefPtr<Node> normal, RefPtr<Node> selected, RefPtr<Node> disabled,
                                         Callback callback) {
        return make<MenuItemSprite>(std::move(normal), std::move(selected), std::move(disabled), std::move(callback));
    }

    void setNormalImage(RefPtr<Node> image);
    void setSelectedImage(RefPtr<Node> image);
    void setDisabledImage(RefPtr<Node> image);
    Node* getNormalImage() const { return normal_.get(); }
    Node* getSelectedImage() const { return held_.get(); }
    Node* getDisabledImage() const { return disabled_.get(); }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    // The picture on show.
    std::string describe() const override;

private:
    void replaceImage(RefPtr<Node>& slot, RefPtr<Node> image);
    void showImages();

    RefPtr<Node> normal_, held_, disabled_;
};

// The same from picture files found through the search paths. A missing file fails the item (the picture logs it).
class MenuItemImage : public MenuItemSprite {
public:
    using MenuItemSprite::init;
    bool init(const std::string& normal, const std::string& selected, const std::string& disabled, Callback callback);
    bool init(const std::string& normal, const std::string& selected, Callback callback) {
        return init(normal, selected, std::string(), std::move(callback));
    }
    static RefPtr<MenuItemImage> create(const std::string& normal, const std::string& selected, Callback callback) {
        return make<MenuItemImage>(normal, selected, std::move(callback));
    }
    static RefPtr<MenuItemImage> create(const std::string& normal, const std::string& selected,
                                        const std::string& disabled, Callback callback) {
        return make<MenuItemImage>(normal, selected, disabled, std::move(callback));
    }
};

// An item showing a label (any node, usually a text label): it swells to 1.2 times while held and greys out while
// disabled. Its size follows the label's.
class MenuItemLabel : public MenuItem {
public:
    static constexpr float kHeldScale = 1.2f;
    static constexpr float kSwellSeconds = 0.1f;
    static constexpr int kSwellTag = 0x4d494c; // the swell action, so that a new press replaces it

    using MenuItem::init;
    bool init(RefPtr<Node> label, Callback callback);
    static RefPtr<MenuItemLabel> create(RefPtr<Node> label, Callback callback) {
        return make<MenuItemLabel>(std::move(label), std::move(callback));
    }

    Node* getLabel() const { return label_.get(); }
    void setLabel(RefPtr<Node> label);
    void setDisabledColor(Color3B color) { disabledColor_ = color; }

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    std::string describe() const override { return label_ ? label_->describe() : std::string(); }

private:
    RefPtr<Node> label_;
    Color3B colorBackup_ = Color3B::white();
    Color3B disabledColor_{126, 126, 126};
    float originalScale_ = 1;
};

// Cycles through its items on each activation, then runs its callback; the item on show is the selected index.
class MenuItemToggle : public MenuItem {
public:
    using MenuItem::init;
    bool init(std::vector<RefPtr<MenuItem>> items, Callback callback);
    static RefPtr<MenuItemToggle> create(std::vector<RefPtr<MenuItem>> items, Callback callback) {
        return make<MenuItemToggle>(std::move(items), std::move(callback));
    }

    void addSubItem(RefPtr<MenuItem> item);
    const std::vector<RefPtr<MenuItem>>& getSubItems() const { return items_; }
    std::size_t getSelectedIndex() const { return index_; }
    // Shows the item at the index (kept within range); runs no callback.
    void setSelectedIndex(std::size_t index);
    MenuItem* getSelectedItem() const { return items_.empty() ? nullptr : items_[index_].get(); }

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    std::string describe() const override;

private:
    std::vector<RefPtr<MenuItem>> items_;
    std::size_t index_ = 0;
};

} // namespace eng
