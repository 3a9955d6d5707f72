// The dice game's scene: the table scene holding the dice table's main layer under tag 0. The navigator keeps it as
// the live dice scene; every entry builds a new main layer on it, and with it a new logic.
#pragma once

#include "dice/scene/YBaoLayer.h"
#include "table/TableScene.h"

namespace hall::dice {

class YBaoScene : public table::TableScene<YBaoLayer, GameScreen::Dice, 0> {
public:
    static eng::RefPtr<YBaoScene> create() { return eng::make<YBaoScene>(); }
    // A new main layer in place of the one shown.
    void enterYBaoScene() { enterGame(); }
};

} // namespace hall::dice
