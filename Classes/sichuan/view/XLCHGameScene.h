// The Sichuan mahjong scene: the mahjong tables' scene with the Sichuan table layer.
#pragma once

#include "sichuan/view/XLCHGameLayer.h"
#include "table/TableScene.h"

namespace hall::sichuan {

class XLCHGameScene : public table::TableScene<XLCHGameLayer, GameScreen::Sichuan> {
public:
    static eng::RefPtr<XLCHGameScene> create() { return eng::make<XLCHGameScene>(); }
};

} // namespace hall::sichuan
