// Adding the extras' sheet.
#include "lobby/extras/ExtrasSheet.h"

#include "dialogs/base/DialogParts.h"

#include <eng/sprite/SpriteFrame.h>

namespace hall {

void loadExtrasSheet() {
    loadDialogSheets();
    eng::SpriteFrameCache::instance().addSpriteFramesWithFile(kExtrasSheet);
}

} // namespace hall
