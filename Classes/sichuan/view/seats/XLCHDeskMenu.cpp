// The Sichuan table's fixed buttons.
#include "sichuan/view/seats/XLCHDeskMenu.h"

#include <eng/scene/Director.h>
#include <eng/ui/Menu.h>

#include "table/shop/WealthMeter.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::sichuan {

namespace {
using anchor::kMiddle;
using anchor::kTopLeft;
// Builds the fixed buttons as items of one menu and sends each press to the action the item was
// made for. init builds them all; the state changes and the picture lookup then find their item by
// tag and hold no pointers of their own. Positions at the top and right are measured from the
// visible size, those at the lower left are fixed.
constexpr float kBackX = 8, kBackBelowTop = 10, kRightInset = 34, kShopBelowTop = 25, kWealthBelowTop = 80;
} // namespace

bool XLCHDeskMenu::init() {
    if (!eng::Node::init()) return false;
    initMenuCommon();
    return true;
}

eng::RefPtr<eng::MenuItem> XLCHDeskMenu::addMenuItemSprite(const char* name, eng::Vec2 anchor, eng::Vec2 at,
                                                           std::function<void()> Actions::*action, int tag) {
    // The item remembers which member to call, not the function in it. So setActions may come
    // after init or replace the actions later, and a press with no action set does nothing.
    auto run = [this, action](eng::MenuItem*) {
        if (actions_.*action) (actions_.*action)();
    };
    const std::string frame = name;
    // The one picture serves all three states of the item; the loop below then sets the pressed
    // and disabled ones apart by opacity.
    eng::RefPtr<eng::MenuItem> item = frame.empty()
                                          ? MyPixoUtils::addMenuItemSprite(frame, anchor, at, run)
                                          : MyPixoUtils::addMenuItemSprite(frame, frame, frame, anchor, at, run);
    if (!item) return item;
    // An item without pictures fails this cast and is left as it is.
    if (auto* pictures = dynamic_cast<eng::MenuItemSprite*>(item.get()))
        for (eng::Node* dimmed : {pictures->getSelectedImage(), pictures->getDisabledImage()})
            if (dimmed) dimmed->setOpacity(MyPixoUtils::kPressedOpacity);
    item->setTag(tag);
    return item;
}

void XLCHDeskMenu::initMenuCommon() {
    removeAllChildren();
    const eng::Size size = eng::Director::instance().getVisibleSize();
    eng::RefPtr<eng::Menu> menu = eng::Menu::create();
    // With the menu at the origin, the items' positions are this node's own coordinates.
    menu->setPosition(0, 0);
    if (auto back =
            addMenuItemSprite(kBackPicture, kTopLeft, {kBackX, size.height - kBackBelowTop}, &Actions::back, kBack))
        menu->addItem(back);
    if (auto shop = addMenuItemSprite(kShopPicture, kMiddle, {size.width - kRightInset, size.height - kShopBelowTop},
                                      &Actions::shop, kShop)) {
        // Scales any picture to a height of 40: one 80 high gets 0.5. The check keeps an item
        // without a size from dividing by zero.
        if (shop->getContentSize().height > 0) shop->setScale(kShopHeight / shop->getContentSize().height);
        menu->addItem(shop);
    }
    if (auto wealth =
            addMenuItemSprite(kWealthPicture, kMiddle, {size.width - kRightInset, size.height - kWealthBelowTop},
                              &Actions::wealth, kWealth)) {
        wealth->setScale(kWealthScale);
        // Hidden but still added to the menu, so that getItem finds it when changeCSBtnState turns
        // it on.
        wealth->setVisible(false);
        wealth->setEnabled(false);
        menu->addItem(wealth);
    }
    if (auto chat = addMenuItemSprite(kChatPicture, kMiddle, kChatAt, &Actions::chat, kChat)) menu->addItem(chat);
    // The socket belongs to this node and not to the menu; its z of 0 keeps it under the menu's 5
    // and so under the flow button.
    MyPixoUtils::addImageWithFrameName(this, kSocketPicture, kFlowAt, kMiddle, kZSocket, 0);
    if (auto flow = addMenuItemSprite(kFlowPicture, kMiddle, kFlowAt, &Actions::gameFlow, kGameFlow))
        menu->addItem(flow);
    addChild(menu, kZMenu, kMenu);
}

// Null before the menu exists or when the item's picture couldn't be made.
eng::MenuItem* XLCHDeskMenu::getItem(Tag tag) const {
    eng::Node* menu = getChildByTag(kMenu);
    return menu ? menu->getChildByTag<eng::MenuItem>(tag) : nullptr;
}

void XLCHDeskMenu::changeCSBtnState(bool on) { table::WealthMeter::changeCSBtnState(getItem(kWealth), on); }

void XLCHDeskMenu::changeChatBtnState(bool on) {
    if (eng::MenuItem* chat = getItem(kChat)) chat->setEnabled(on);
}

eng::Sprite* XLCHDeskMenu::getCSSprite() const { return table::WealthMeter::buttonPicture(getItem(kWealth)); }

} // namespace hall::sichuan
