// The room grid's reading of the room-button list: slot order with its fallback, the recommended button, the looks.
#include "lobby/rooms/RoomGridPlan.h"

#include "app/data/RoomInfo.h"

#include <algorithm>

namespace hall {

namespace {

// The default order doubles as the set of ids allowed in a main slot: 1, 2, 4 and 6 pass, while
// the betting games 3, 5 and 8 and the no-button id 7 do not.
bool isMainSlotGame(int gridId) {
    return std::find(kDefaultMainSlots.begin(), kDefaultMainSlots.end(), gridId) != kDefaultMainSlots.end();
}

bool isBettingGame(int gridId) { return gridId == kGridBanker || gridId == kGridWheel || gridId == kGridDice; }

// The steps every look starts with: no icon or a hidden game means no button.
const GameRoomIcon* visibleIcon(const IconList& icons, int gridId, const RoomGridContext& context) {
    const GameRoomIcon* icon = firstIconOf(icons, gridId);
    if (!icon) return nullptr;
    // The restricted display leaves grid id 1 alone visible, whatever noShow says about the
    // others.
    if (context.restricted && gridId != kGridMahjongLevels) return nullptr;
    // An unset noShow hides nothing; it is tested first because calling an empty std::function
    // throws.
    if (context.noShow && context.noShow(gridId)) return nullptr;
    return icon;
}

} // namespace

GameRoomIcon* getRoomBySortID(const IconList& icons, int sort) {
    // Null entries are skipped, and of several icons with the same sort the first in the list
    // wins.
    auto it =
        std::find_if(icons.begin(), icons.end(), [sort](GameRoomIcon* i) { return i && i->getRoomSort() == sort; });
    return it == icons.end() ? nullptr : *it;
}

GameRoomIcon* firstIconOf(const IconList& icons, int gridId) {
    auto it =
        std::find_if(icons.begin(), icons.end(), [gridId](GameRoomIcon* i) { return i && i->getRoomId() == gridId; });
    return it == icons.end() ? nullptr : *it;
}

bool isErrorRoomSort(const IconList& icons) {
    std::array<int, 4> ids{};
    for (int sort = 1; sort <= 4; ++sort) {
        const GameRoomIcon* icon = getRoomBySortID(icons, sort);
        // One missing or foreign game condemns the whole order, so past this loop all four ids are
        // filled.
        if (!icon || !isMainSlotGame(icon->getRoomId())) return true;
        ids[sort - 1] = icon->getRoomId();
    }
    // One button cannot stand in two slots: a game named twice would leave a slot empty.
    std::sort(ids.begin(), ids.end());
    // Sorting puts equal ids side by side: 6, 1, 4, 1 becomes 1, 1, 4, 6, and the pair of ones
    // reports an error.
    return std::adjacent_find(ids.begin(), ids.end()) != ids.end();
}

int getTJRoomID(const IconList& icons) {
    // Only the first icon with sort 5 counts; if it is not a betting game the answer is 0, even
    // when a later one is.
    const GameRoomIcon* icon = getRoomBySortID(icons, kRecommendedSort);
    return icon && isBettingGame(icon->getRoomId()) ? icon->getRoomId() : 0;
}

RoomGridPlan planRoomGrid(const IconList& icons) {
    RoomGridPlan plan;
    plan.fallback = isErrorRoomSort(icons);
    // The lookups below are dereferenced without a test because isErrorRoomSort has just found an
    // icon for each sort from 1 to 4 in this same list.
    if (!plan.fallback)
        for (int k = 0; k < 4; ++k) plan.mainSlots[k] = getRoomBySortID(icons, k + 1)->getRoomId();
    // Read apart from the main slots, so a recommended game survives the fallback order.
    plan.recommended = getTJRoomID(icons);
    return plan;
}

RoomButtonLook mainButtonLook(const IconList& icons, int gridId, const RoomGridContext& context) {
    const GameRoomIcon* icon = visibleIcon(icons, gridId, context);
    if (!icon) return {.shown = false};
    // The first match wins from here down: a shut room shows only the closed tag, and a room both
    // recommended and hot gets plain sparkles.
    if (!icon->getRoomIsOpen()) return {.enabled = false, .badge = RoomBadge::Closed};
    if (icon->getRoomIsRec()) return {.badge = RoomBadge::Sparkles};
    if (icon->getRoomIsHot()) return {.badge = RoomBadge::Hot};
    if (icon->getRoomIsAdd()) return {.badge = RoomBadge::New};
    return {};
}

RoomButtonLook recommendedButtonLook(const IconList& icons, int gridId, const RoomGridContext& context) {
    const GameRoomIcon* icon = visibleIcon(icons, gridId, context);
    if (!icon) return {.shown = false};
    return {.enabled = icon->getRoomIsOpen()};
}

PageButtonLook pageButtonLook(const IconList& icons, int gridId, const std::function<bool(int gridId)>& noShow) {
    const GameRoomIcon* icon = firstIconOf(icons, gridId);
    // Unlike mainButtonLook, a game without a record keeps its button shown and enabled here.
    if (!icon) return {};
    if (noShow && noShow(gridId)) return {.shown = false};
    if (!icon->getRoomIsOpen()) return {.enabled = false};
    if (icon->getRoomIsRec()) return {};
    if (icon->getRoomIsHot()) return {.badge = PageBadge::Hot};
    if (icon->getRoomIsAdd()) return {.badge = PageBadge::New};
    return {};
}

} // namespace hall
