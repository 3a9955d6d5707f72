// The seats' touch areas and the profile they open.
#include "table/seats/SeatTouchAreas.h"

#include <eng/ui/Menu.h>

#include "app/data/GameData.h"

namespace hall::table {

// Lays one menu of pictureless buttons over the seats and turns a touch into a view, then a user
// id, then an opened profile. The view travels in the button's tag: initAreas writes kArea + view
// and requestPlayerInfo subtracts kArea again, so view 3 is tag 13. Both callbacks are looked up
// at the touch, so they may be set after initAreas.
bool SeatTouchAreas::initAreas(std::span<const eng::Vec2> points, eng::Size size) {
    if (GameData::getInstance()->getOffLine()) return true;
    eng::RefPtr<eng::Menu> menu = eng::Menu::create();
    menu->setPosition(0, 0);
    for (std::size_t view = 0; view < points.size(); ++view) {
        eng::RefPtr<eng::MenuItem> area =
            eng::MenuItem::create([this](eng::MenuItem* item) { requestPlayerInfo(item); });
        area->setContentSize(size);
        area->setAnchorPoint({0.5f, 0.5f});
        area->setPosition(points[view]);
        area->setTag(kArea + static_cast<int>(view));
        menu->addItem(area);
    }
    addChild(menu, 0, kMenu);
    return true;
}

// Null offline, where initAreas returns before it adds the menu, and for a view without a point;
// changeMenuPos then does nothing.
eng::MenuItem* SeatTouchAreas::getArea(int view) const {
    eng::Node* menu = getChildByTag(kMenu);
    return menu ? menu->getChildByTag<eng::MenuItem>(kArea + view) : nullptr;
}

void SeatTouchAreas::changeMenuPos(int view, eng::Vec2 point) {
    if (eng::MenuItem* area = getArea(view)) area->setPosition(point);
}

void SeatTouchAreas::requestPlayerInfo(eng::MenuItem* item) {
    if (!item || !occupant_) return;
    const std::int32_t userId = occupant_(item->getTag() - kArea);
    if (userId != 0 && openProfile_) openProfile_(userId);
}

} // namespace hall::table
