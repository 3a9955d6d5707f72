// The end-of-hand panels' shared parts.
#include "table/EndPanelParts.h"

#include <eng/action/Appearance.h>
#include <eng/action/Composite.h>
#include <eng/action/Instant.h>
#include <eng/sprite/Sprite.h>

#include <cstdlib>

#include "table/RoomLayer.h"
#include "utils/audio/Audio.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::table {

// These helpers hold no state of their own: each works on the record, room or panel it is given,
// and a running tip is found again by its child tag.
void EndPanelParts::playResult(bool won) {
    Audio::getInstance()->playEffect(won ? kWonSounds[lrand48() % 2] : kLostSound);
}

bool EndPanelParts::bankruptShop(const mjtable::BankruptInfo& record, RoomLayer* room) {
    // Any other count answers true, even when room is null and no shop can open.
    if (record.reliefsAllowed == 0) return false;
    if (room) room->displayDialogShopLayer(kShopBankrupt);
    return true;
}

void EndPanelParts::flashTip(eng::Node& panel, const char* frame, eng::Vec2 at, eng::Vec2 anchor, int z, int tag) {
    auto* tip = panel.getChildByTag<eng::Sprite>(tag);
    if (tip) {
        // The earlier sequence still ends in RemoveSelf and would take the tip away in the middle
        // of its new showing.
        tip->stopAllActions();
        tip->setOpacity(255);
    } else {
        tip = MyPixoUtils::addImageWithFrameName(&panel, frame, at, anchor, z, tag).get();
        if (!tip) return;
    }
    tip->runAction(eng::Sequence::create(eng::DelayTime::create(kTipShown), eng::FadeOut::create(kTipFade),
                                         eng::RemoveSelf::create()));
}

} // namespace hall::table
