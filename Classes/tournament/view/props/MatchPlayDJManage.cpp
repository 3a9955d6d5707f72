// The tournament's props bar: two slots, the see-through and the block prop.
#include "tournament/view/props/MatchPlayDJManage.h"

#include "tournament/view/MatchCard.h"

namespace hall::tournament {

namespace Prop = mahjong::Prop;

MatchPlayDJManage::MatchPlayDJManage()
    : MJGamePlayDJManage(table::PropSlots{{Prop::kXRay, Prop::kBlock}, {Prop::kXRay, Prop::kBlock}}) {}

bool MatchPlayDJManage::init() {
    if (!MJGamePlayDJManage::init()) return false;
    setTileSet(kMatchTiles);
    return true;
}

} // namespace hall::tournament
