// The tile sprites of my own hand under their tags (first tag + index), shared by the mahjong tables' hand layers:
// collecting them in tag order and bringing them in line with the sorted tile list, each to its new slot and tag.
#pragma once

#include <eng/scene/Node.h>

#include <algorithm>
#include <vector>

#include "table/mahjong/hand/HandSlots.h"
#include "table/mahjong/hand/HandTile.h"

namespace hall::mjtable {

// The hand's tiles in the order of their tags; a tag may be held twice for a moment in the deal.
template <class Tile>
std::vector<Tile*> handTiles(const eng::Node& layer, int firstTag, int slots) {
    std::vector<Tile*> tiles;
    for (const auto& child : layer.getChildren())
        if (child->getTag() >= firstTag && child->getTag() < firstTag + slots)
            if (auto* tile = dynamic_cast<Tile*>(child.get())) tiles.push_back(tile);
    std::stable_sort(tiles.begin(), tiles.end(),
                     [](const Tile* a, const Tile* b) { return a->getTag() < b->getTag(); });
    return tiles;
}

// Each sprite finds its code in the list front to back: one no longer there is removed, the others go to their slot
// (at once, or moving in `seconds`, the drawn tile by its sort-in arc when it no longer ends the hand) and take the
// tag of their index.
template <class Tile, class List>
void sortHandSprites(eng::Node& layer, List& list, const HandSlots& slots, int firstTag, bool animate, float seconds) {
    list.initSearchData();
    const int last = list.getCurCardNum() - 1;
    for (Tile* tile : handTiles<Tile>(layer, firstTag, HandSlots::kMaxSlots)) {
        const int index = list.searchCardIndx(static_cast<std::uint8_t>(tile->getCardData()), -1);
        if (index < 0) {
            layer.removeChild(tile);
            continue;
        }
        tile->setFinalPosition(slots.slot(index), true);
        tile->setRotation(0); // a drop cut short leaves no tilt
        if (!animate)
            tile->moveEnd();
        else if (tile->getCatchCard() && index != last)
            tile->insertToFinalPosition();
        else
            tile->moveToFinalPosition(seconds > 0 ? seconds : HandTile::kMoveSeconds);
        if (index != last) tile->setCatchCard(false);
        tile->setTag(index + firstTag);
    }
}

} // namespace hall::mjtable
