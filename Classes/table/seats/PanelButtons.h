// The buttons of a table's waiting panels: each goes into the one menu of the node it stands on, which the first
// button creates, so that a panel's buttons are found, replaced and removed together.
#pragma once

#include <eng/ui/Menu.h>
#include <eng/ui/MenuItem.h>

namespace hall::table {

// Adds the item under `tag` to the menu under `menuTag` of `into` (made at (0, 0) and z-order `menuZ` when missing);
// the item added, or null without one.
inline eng::MenuItem* addPanelButton(eng::Node& into, const eng::RefPtr<eng::MenuItem>& item, int tag, int menuTag,
                                     int menuZ) {
    if (!item) return nullptr;
    item->setTag(tag);
    eng::Menu* menu = into.getChildByTag<eng::Menu>(menuTag);
    if (!menu) {
        eng::RefPtr<eng::Menu> made = eng::Menu::create();
        made->setPosition(0, 0);
        menu = made.get();
        into.addChild(made, menuZ, menuTag);
    }
    menu->addItem(item);
    return item.get();
}

} // namespace hall::table
