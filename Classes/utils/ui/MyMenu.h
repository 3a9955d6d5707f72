// The hall's own menu: an engine menu that leaves the touches it handles to the nodes beneath (so that buttons in a
// scrolling list leave the list scrollable) and that can limit its touches to the area of another node (the list's
// visible window). A touch that ends or is cancelled with no item held only ends the press.
#pragma once

#include <eng/ui/Menu.h>
#include <eng/ui/MenuItem.h>

namespace hall {

class MyMenu : public eng::Menu {
public:
    bool init(const std::vector<eng::RefPtr<eng::MenuItem>>& items);
    bool init() override { return init(std::vector<eng::RefPtr<eng::MenuItem>>{}); }
    static eng::RefPtr<MyMenu> create() { return eng::make<MyMenu>(); }
    static eng::RefPtr<MyMenu> createWithArray(const std::vector<eng::RefPtr<eng::MenuItem>>& items) {
        return eng::make<MyMenu>(items);
    }
    template <class... Items>
    requires(sizeof...(Items) >= 1) static eng::RefPtr<MyMenu> create(Items&&... items) {
        return createWithArray({eng::RefPtr<eng::MenuItem>(std::forward<Items>(items))...});
    }

    // Touches outside `node`'s area (its content rectangle, as it shows on screen) are refused from now on. The node
    // is not owned; once it is gone the limit no longer holds.
    void setTouchlimit(eng::Node* node);
    // True when the limit is on and the touch falls outside the limit node: the touch is refused.
    bool isInTouchLimit(const eng::Touch& touch) const;

protected:
    bool acceptsTouch(const eng::Touch& touch) const override { return !isInTouchLimit(touch); }

private:
    eng::WeakRef<eng::Node> limit_;
    bool limited_ = false;
};

} // namespace hall
