// The seats' touch areas of the two-player table.
#include "mahjong/view/seats/MJGameUserInfoMenu.h"

#include <eng/scene/Director.h>
#include <eng/ui/Menu.h>

#include "app/data/GameData.h"
#include "mahjong/logic/MJGameLogic.h"

namespace hall::mahjong {

bool MJGameUserInfoMenu::init() {
    if (!eng::Node::init()) return false;
    visible_ = eng::Director::instance().getVisibleSize();
    if (GameData::getInstance()->getOffLine()) return true;
    eng::RefPtr<eng::Menu> menu = eng::Menu::create();
    menu->setPosition(0, 0);
    const eng::Vec2 starts[] = {{kStartX, kStartY}, {visible_.width - kStartX, visible_.height - kStartTop}};
    for (int view = 0; view < 2; ++view) {
        eng::RefPtr<eng::MenuItem> area =
            eng::MenuItem::create([this](eng::MenuItem* item) { requestPlayerInfo(item); });
        area->setContentSize({kAreaW, kAreaH});
        area->setAnchorPoint({0.5f, 0.5f});
        area->setPosition(starts[view]);
        area->setTag(kArea + view);
        menu->addItem(area);
    }
    addChild(menu, 0, kMenu);
    return true;
}

eng::MenuItem* MJGameUserInfoMenu::getArea(int view) const {
    eng::Node* menu = getChildByTag(kMenu);
    return menu ? menu->getChildByTag<eng::MenuItem>(kArea + view) : nullptr;
}

void MJGameUserInfoMenu::changeMenuPos(int view, eng::Vec2 point) {
    if (eng::MenuItem* area = getArea(view)) area->setPosition(point);
}

void MJGameUserInfoMenu::requestPlayerInfo(eng::MenuItem* item) {
    if (!item || !logic_) return;
    const int view = item->getTag() - kArea;
    if (!logic_->isViewIDOnDesk(view)) return;
    if (openProfile_) openProfile_(logic_->getUserIdByViewId(view));
}

} // namespace hall::mahjong
