// The scene of a game table: it holds the table layer under its tag, registers itself with the navigator while it
// lives, builds a new table for every entry, and takes the pictures that only it loaded with it when it goes. A game's
// scene is this with its layer, its screen and the layer's tag.
#pragma once

#include <eng/scene/Scene.h>

#include "app/nav/EventController.h"
#include "table/TablePictures.h"

namespace hall::table {

// The tag the mahjong and banker tables' layers take in their scenes.
inline constexpr int kTableLayerTag = 6;

template <class Layer, GameScreen kScreen, int kLayerTag = kTableLayerTag>
class TableScene : public eng::Scene {
public:
    bool init() override {
        if (!eng::Scene::init()) return false;
        EventController::getInstance()->setLiveScene(kScreen, this);
        enterGame();
        return true;
    }
    ~TableScene() override {
        if (EventController* nav = EventController::getInstance(); nav && nav->getLiveScene(kScreen) == this)
            nav->setLiveScene(kScreen, nullptr);
    }
    // Replaces the table layer with a new one.
    void enterGame() {
        removeChildByTag(kLayerTag);
        addChild(Layer::create(), 0, kLayerTag);
    }
    Layer* getGameLayer() const { return getChildByTag<Layer>(kLayerTag); }

    // The live scene's table, if there is one.
    static Layer* liveTable() {
        EventController* nav = EventController::getInstance();
        auto* scene = nav ? dynamic_cast<TableScene*>(nav->getLiveScene(kScreen)) : nullptr;
        return scene ? scene->getGameLayer() : nullptr;
    }

private:
    TablePictures pictures_;
};

// Hands the navigator the game's scene and the rebuild of its table.
template <class GameScene, GameScreen kScreen>
void registerTableScene() {
    GameEntry& entry = seams().game(kScreen);
    entry.create = []() -> eng::RefPtr<eng::Scene> { return eng::make<GameScene>(); };
    entry.rebuildTable = [](eng::Scene& scene) {
        if (auto* table = dynamic_cast<GameScene*>(&scene)) table->enterGame();
    };
}

} // namespace hall::table
