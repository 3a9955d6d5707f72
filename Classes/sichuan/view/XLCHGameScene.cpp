// The Sichuan scene's entry in the navigator's seams: the scene, the rebuild of its table, and the login of the live
// table's logic, which the navigator starts once the game connection is up.
#include "sichuan/view/XLCHGameScene.h"

#include "sichuan/logic/XLCHGameLogic.h"

namespace hall::sichuan {

namespace {
const bool kEntryHooked = [] {
    table::registerTableScene<XLCHGameScene, GameScreen::Sichuan>();
    seams().gameLogins[kConnectSichuan] = [] {
        XLCHGameLayer* table = XLCHGameScene::liveTable();
        if (XLCHGameLogic* logic = table ? table->getGameLogic() : nullptr) logic->loginGame();
    };
    return true;
}();
} // namespace

} // namespace hall::sichuan
