// The two-player mahjong scene: it holds the table layer under its tag, registers itself with the navigator while
// it lives, and builds a new table for every entry.
#pragma once

#include <eng/scene/Scene.h>

namespace hall::mahjong {

class GameScene : public eng::Scene {
public:
    static eng::RefPtr<GameScene> create() { return eng::make<GameScene>(); }
    bool init() override;
    ~GameScene() override;
    // Replaces the table layer with a new one.
    void enterGame();
};

} // namespace hall::mahjong
