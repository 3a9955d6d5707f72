// The Sichuan table's fixed buttons.
#include "sichuan/view/seats/XLCHDeskMenu.h"

#include <eng/scene/Director.h>
#include <eng/ui/Menu.h>

#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::sichuan {

namespace {
using anchor::kMiddle;
using anchor::kTopLeft;
constexpr float kBackX = 8, kBackBelowTop = 10, kShopInset = 34, kShopBelowTop = 25;
const eng::Vec2 kFlowAt{32, 40};
} // namespace

bool XLCHDeskMenu::init() {
    if (!eng::Node::init()) return false;
    initMenuCommon();
    return true;
}

void XLCHDeskMenu::initMenuCommon() {
    removeAllChildren();
    const eng::Size size = eng::Director::instance().getVisibleSize();
    auto run = [this](std::function<void()> Actions::*action) {
        return [this, action](eng::MenuItem*) {
            if (actions_.*action) (actions_.*action)();
        };
    };
    eng::RefPtr<eng::Menu> menu = eng::Menu::create();
    menu->setPosition(0, 0);
    if (eng::RefPtr<eng::MenuItem> back = MyPixoUtils::addMenuItemSprite(
            kBackPicture, kTopLeft, {kBackX, size.height - kBackBelowTop}, run(&Actions::back))) {
        back->setTag(kBack);
        menu->addItem(back);
    }
    if (eng::RefPtr<eng::MenuItem> shop = MyPixoUtils::addMenuItemSprite(
            kShopPicture, kMiddle, {size.width - kShopInset, size.height - kShopBelowTop}, run(&Actions::shop))) {
        if (shop->getContentSize().height > 0) shop->setScale(kShopHeight / shop->getContentSize().height);
        shop->setTag(kShop);
        menu->addItem(shop);
    }
    MyPixoUtils::addImageWithFrameName(this, kSocketPicture, kFlowAt, kMiddle, kZSocket, 0);
    if (eng::RefPtr<eng::MenuItem> flow =
            MyPixoUtils::addMenuItemSprite(kFlowPicture, kMiddle, kFlowAt, run(&Actions::gameFlow))) {
        flow->setTag(kGameFlow);
        menu->addItem(flow);
    }
    addChild(menu, kZMenu, kMenu);
}

} // namespace hall::sichuan
