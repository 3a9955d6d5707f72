// The two-player scene and its entry in the navigator's seams.
#include "mahjong/view/MJGameScene.h"

#include "app/nav/EventController.h"
#include "mahjong/logic/MJGameLogic.h"
#include "mahjong/view/MJGameLayer.h"

namespace hall::mahjong {

namespace {
const bool kEntryHooked = [] {
    GameEntry& entry = seams().game(GameScreen::Mahjong);
    entry.create = []() -> eng::RefPtr<eng::Scene> { return GameScene::create(); };
    entry.rebuildTable = [](eng::Scene& scene) {
        if (auto* table = dynamic_cast<GameScene*>(&scene)) table->enterGame();
    };
    seams().gameLogins[kConnectMahjong] = [] { MJGameLogic::getInstance()->loginGame(); };
    return true;
}();
} // namespace

bool GameScene::init() {
    if (!eng::Scene::init()) return false;
    EventController::getInstance()->setLiveScene(GameScreen::Mahjong, this);
    enterGame();
    return true;
}

GameScene::~GameScene() {
    if (EventController* nav = EventController::getInstance(); nav && nav->getLiveScene(GameScreen::Mahjong) == this)
        nav->setLiveScene(GameScreen::Mahjong, nullptr);
}

void GameScene::enterGame() {
    removeChildByTag(kTableLayerTag);
    addChild(MJGameLayer::create(), 0, kTableLayerTag);
}

} // namespace hall::mahjong
