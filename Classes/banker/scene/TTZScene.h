// The banker game's scene: the table scene holding the banker table's main layer under tag 6. The navigator keeps
// it as the live banker scene; every entry (from the lobby, or from the table itself to its next room) builds a
// new main layer on it, and with it a new logic.
#pragma once

#include "banker/scene/TTZGameLayer.h"
#include "table/TableScene.h"

namespace hall::banker {

class TTZScene : public table::TableScene<TTZGameLayer, GameScreen::Banker> {
public:
    static eng::RefPtr<TTZScene> create() { return eng::make<TTZScene>(); }
    // A new main layer in place of the one shown.
    void enterTTZ() { enterGame(); }
};

} // namespace hall::banker
