// The two-player mahjong scene: the mahjong tables' scene with the two-player table layer.
#pragma once

#include "mahjong/view/MJGameLayer.h"
#include "table/TableScene.h"

namespace hall::mahjong {

class GameScene : public table::TableScene<MJGameLayer, GameScreen::Mahjong> {
public:
    static eng::RefPtr<GameScene> create() { return eng::make<GameScene>(); }
};

} // namespace hall::mahjong
