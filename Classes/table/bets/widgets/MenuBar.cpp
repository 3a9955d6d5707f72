// The table buttons' menu and touch areas.
#include "table/bets/widgets/MenuBar.h"

#include <eng/scene/Director.h>
#include <eng/ui/Menu.h>

#include "utils/ui/MyPixoUtils.h"

namespace hall::bets {

// Builds one screen-sized menu out of the buttons and touch areas given at creation, all sharing
// one press handler that passes the item's tag to menuCallback(), which looks up the action. Tags
// should therefore be unique across both lists.
bool MenuBar::init() {
    if (!eng::Node::init()) return false;
    const eng::Size visible = eng::Director::instance().getVisibleSize();
    setContentSize(visible);
    eng::RefPtr<eng::Menu> menu = eng::Menu::create();
    menu->setPosition(0, 0);
    addChild(menu, 0, kMenu);
    auto pressed = [this](eng::MenuItem* item) {
        if (item) menuCallback(item->getTag());
    };
    for (const Button& button : buttons_)
        if (eng::RefPtr<eng::MenuItem> item =
                MyPixoUtils::addMenuItemSprite(button.picture, button.anchor, button.place.on(visible), pressed)) {
            item->setTag(button.tag);
            menu->addChild(item, 0, button.tag);
        }
    // Areas join the same menu after the buttons and get their tag from addChild alone. A place
    // with x 40 from the right edge lands at 1240 on a screen 1280 wide.
    for (const Area& area : areas_) {
        eng::RefPtr<eng::MenuItem> item = MyPixoUtils::addMenuItemRect({{0, 0}, area.size}, pressed);
        item->setAnchorPoint(area.anchor);
        item->setPosition(area.place.on(visible));
        menu->addChild(item, 0, area.tag);
    }
    return true;
}

void MenuBar::menuCallback(int tag) {
    // Buttons are searched first, and the first match with an action ends the search; a button
    // without one is passed over.
    for (const Button& button : buttons_)
        if (button.tag == tag && button.action) return button.action();
    for (const Area& area : areas_)
        if (area.tag == tag && area.action) return area.action();
}

eng::Node* MenuBar::item(int tag) const {
    eng::Node* menu = getChildByTag(kMenu);
    return menu ? menu->getChildByTag(tag) : nullptr;
}

} // namespace hall::bets
