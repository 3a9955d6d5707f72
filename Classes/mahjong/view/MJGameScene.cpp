// The two-player scene's entry in the navigator's seams.
#include "mahjong/view/MJGameScene.h"

#include "mahjong/logic/MJGameLogic.h"

namespace hall::mahjong {

namespace {
const bool kEntryHooked = [] {
    table::registerTableScene<GameScene, GameScreen::Mahjong>();
    seams().gameLogins[kConnectMahjong] = [] { MJGameLogic::getInstance()->loginGame(); };
    return true;
}();
} // namespace

} // namespace hall::mahjong
