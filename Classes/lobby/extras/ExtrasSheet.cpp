// Adding the extras' sheet.
#include "lobby/extras/ExtrasSheet.h"

#include "dialogs/base/DialogParts.h"

#include <eng/sprite/SpriteFrame.h>

namespace hall {

void loadExtrasSheet() {
    loadDialogSheets();
    eng::SpriteFrameCache& frames = eng::SpriteFrameCache::instance();
    frames.addSpriteFramesWithFile(kExtrasSheet);
    // The private room's edit-box ground and paste button are the account dialogs' own, on the login sheet.
    frames.addSpriteFramesWithFile(kLoginSheet);
}

} // namespace hall
