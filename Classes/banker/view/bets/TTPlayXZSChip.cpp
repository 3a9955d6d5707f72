// A chip lying on a betting area of the banker table.
#include "banker/view/bets/TTPlayXZSChip.h"

#include <eng/action/Actions.h>
#include <eng/action/Ease.h>

#include "banker/view/cards/TTAdaa.h"

namespace hall::banker {

// Builds a chip from a denomination index or from gold, keeps its origin and its worth, and moves
// it with one eased flight at a time.
eng::RefPtr<TTPlayXZSChip> TTPlayXZSChip::createByGold(std::int64_t gold, eng::Vec2 from) {
    return eng::make<TTPlayXZSChip>(TTAdaa::chipIndexByGold(gold), from);
}

eng::RefPtr<TTPlayXZSChip> TTPlayXZSChip::createByIndx(int index, eng::Vec2 from) {
    return eng::make<TTPlayXZSChip>(index, from);
}

bool TTPlayXZSChip::init(int index, eng::Vec2 from) {
    if (!initWithSpriteFrameName(TTAdaa::getSmallChipPngByIndx(index))) return false;
    from_ = from;
    // The chip is worth its denomination, not the gold asked for: 3000 gold gives index 3, so 2000
    // here.
    gold_ = TTAdaa::getChipGold(index);
    return true;
}

void TTPlayXZSChip::xzRun(float seconds, eng::Vec2 to) {
    // A chip still in flight turns from where it is instead of following two moves at once.
    stopAllActions();
    runAction(eng::EaseOut::create(eng::MoveTo::create(seconds, to), kFlyRate));
}

void TTPlayXZSChip::collectToPoint(eng::Vec2 to) {
    stopAllActions();
    runAction(eng::EaseOut::create(eng::MoveTo::create(kCollectTime, to), kCollectRate));
}

} // namespace hall::banker
