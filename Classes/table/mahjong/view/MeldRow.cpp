// A meld row laid out by its slot table.
#include "table/mahjong/view/MeldRow.h"

#include <eng/action/Transform.h>

#include <algorithm>

#include "utils/audio/Audio.h"

namespace hall::mjtable {

// Places melds along a row: each slot's point is summed from the steps before it, so with step 40
// and shrink 0.1 slot 2 lies 40 + 36 = 76 along at scale 0.8. The number is clamped to
// 0..capacity, so asking for the next point of a full row gives the place just past its last meld.
MeldSlots::Slot MeldSlots::at(int k) const {
    const int n = std::clamp(k, 0, std::max(capacity, 0));
    eng::Vec2 point = first;
    for (int i = 0; i < n; ++i) point += step * (1 - shrink * static_cast<float>(i));
    return {point, 1 - shrink * static_cast<float>(n), z0 + zStep * n};
}

// A null meld or a full row changes nothing and plays no sound. The resting point is recorded at
// once, even while the meld is still dropping towards it.
int MeldRow::addMeld(const eng::RefPtr<eng::Node>& meld, const std::string& sound, float dropLift, float dropSeconds) {
    if (!meld || count_ >= slots_.capacity) return -1;
    const int k = count_;
    const MeldSlots::Slot slot = slots_.at(k);
    meld->setAnchorPoint(slots_.anchor);
    if (slot.scale != 1) meld->setScale(slot.scale);
    const bool drop = dropLift > 0 && dropSeconds > 0;
    meld->setPosition(drop ? slot.point + eng::Vec2(0, dropLift) : slot.point);
    addChild(meld, slot.z, kFirstTag + k);
    if (drop) meld->runAction(eng::MoveTo::create(dropSeconds, slot.point));
    last_ = slot.point;
    ++count_;
    if (!sound.empty()) Audio::getInstance()->playEffect(sound);
    return k;
}

void MeldRow::clear() {
    count_ = 0;
    last_ = slots_.first;
    removeAllChildren();
}

} // namespace hall::mjtable
