// The wheel game's scene: the table scene holding the wheel table's main layer under tag 0. The navigator keeps it
// as the live wheel scene; every entry builds a new main layer on it, and with it a new logic.
#pragma once

#include "table/TableScene.h"
#include "wheel/scene/BenzLayer.h"

namespace hall::wheel {

class BenzScene : public table::TableScene<BenzLayer, GameScreen::Wheel, 0> {
public:
    static eng::RefPtr<BenzScene> create() { return eng::make<BenzScene>(); }
    // A new main layer in place of the one shown.
    void enterBenzScene() { enterGame(); }
};

} // namespace hall::wheel
