// The tournament scene: its two layers, its logic and connection, the forwarding of the logic's dialogs, and its
// entry in the navigator's seams.
#include "tournament/scene/MatchScene.h"

#include <eng/sprite/SpriteFrame.h>

#include "app/nav/EventController.h"
#include "dialogs/shared/ComToastText.h"
#include "lobby/extras/GoldFallLayer.h"
#include "table/RoomLayer.h"
#include "tournament/scene/MatchBMLayer.h"
#include "tournament/scene/MatchBMRoomInfo.h"
#include "tournament/view/MatchGameLayer.h"
#include "utils/ui/AnimatePacker.h"

namespace hall::tournament {

namespace {

// The navigator makes the scene, shows the hall again on the live one, and starts the login of the live scene's
// logic once the tournament's connection is up; the scene makes the tournament table.
const bool kEntryHooked = [] {
    // This runs once, during static initialisation, and only stores the hooks; their bodies run
    // later, when the navigator calls them.
    GameEntry& entry = seams().game(GameScreen::Tournament);
    entry.create = []() -> eng::RefPtr<eng::Scene> { return MatchScene::create(); };
    entry.rebuildTable = [](eng::Scene& scene) {
        // A scene of another type fails the cast and is left as it is.
        if (auto* tournament = dynamic_cast<MatchScene*>(&scene)) tournament->enterMatchBM();
    };
    MatchScene::tableMaker() = [](MatchScene& scene) -> eng::RefPtr<table::RoomLayer> {
        // The table keeps the logic pointer it gets here, so initLogic must have run before a
        // table is made; with a null logic the table builds its views but sends no join request.
        eng::RefPtr<MatchGameLayer> table = MatchGameLayer::create(scene.getGameLogic());
        // The parent is set only after create has returned, so getParentScene() is still null
        // while the table initialises.
        if (table) table->setParentScene(&scene);
        return table;
    };
    seams().gameLogins[kConnectTournament] = [] {
        // The scene is looked up at the time of the login and not captured, so a login that
        // arrives after the scene has gone does nothing.
        MatchScene* scene = MatchScene::liveScene();
        if (MatchGameLogic* logic = scene ? scene->getGameLogic() : nullptr) logic->loginGame();
    };
    return true;
}();

// An empty action becomes a null callback instead of a wrapper, since calling an empty
// std::function throws. The menu item passed to the callback is dropped.
GameDialog::Callback menuCall(std::function<void()> action) {
    if (!action) return nullptr;
    return [action = std::move(action)](eng::MenuItem*) { action(); };
}

} // namespace

// The function-local static is built on first use, so a maker can be registered from any source's
// static initialiser, whatever order those run in.
MatchScene::TableMaker& MatchScene::tableMaker() {
    static TableMaker maker;
    return maker;
}

eng::RefPtr<MatchScene> MatchScene::create(LogicMaker logic) {
    (void)kEntryHooked;
    eng::RefPtr<MatchScene> scene(new MatchScene(std::move(logic)), eng::adopt);
    return scene->init() ? scene : nullptr;
}

MatchScene* MatchScene::liveScene() {
    EventController* nav = EventController::getInstance();
    return nav ? dynamic_cast<MatchScene*>(nav->getLiveScene(GameScreen::Tournament)) : nullptr;
}

bool MatchScene::init() {
    if (!eng::Scene::init()) return false;
    // Registered before the hall is made, so liveScene() can already find this scene while the
    // hall is being built.
    EventController::getInstance()->setLiveScene(GameScreen::Tournament, this);
    eng::SpriteFrameCache::instance().addSpriteFramesWithFile(kSheet);
    AnimatePacker::getInstance()->loadAnimations(kFlagAnimations);
    enterMatchBM();
    return true;
}

// The layers go before the logic they read; then the logic, closing its connection.
MatchScene::~MatchScene() {
    // With the mode at Switching, shown() gives null, so a dialog raised while the layers and the
    // logic go down reaches no half-destroyed layer.
    mode_ = MatchSceneMode::Switching;
    removeLayers();
    logic_.reset();
    // The entry is cleared only while it still names this scene; if another scene has registered
    // since, its entry stays.
    if (EventController* nav = EventController::getInstance(); nav && nav->getLiveScene(GameScreen::Tournament) == this)
        nav->setLiveScene(GameScreen::Tournament, nullptr);
    eng::SpriteFrameCache::instance().removeSpriteFramesFromFile(kSheet);
    AnimatePacker::getInstance()->freeAnimations(kFlagAnimations);
}

// --- the two layers ---

void MatchScene::removeLayers() {
    removeChildByTag(kHall);
    removeChildByTag(kTable);
}

void MatchScene::enterMatchBM() {
    // Until the new hall is in place the mode stays Switching, and calls meant for the shown layer
    // are dropped. The logic is not touched, so it and its connection carry over from hall to
    // table and back.
    mode_ = MatchSceneMode::Switching;
    removeLayers();
    if (eng::RefPtr<MatchBMLayer> hall = MatchBMLayer::create(this)) addChild(hall, 0, kHall);
    mode_ = MatchSceneMode::Hall;
}

void MatchScene::enterMatchGame() {
    mode_ = MatchSceneMode::Switching;
    removeLayers();
    // Without a registered maker, or when it returns null, the mode still becomes Table but no
    // child has the tag; shown() then gives null and the forwarded calls do nothing.
    if (tableMaker())
        if (eng::RefPtr<table::RoomLayer> table = tableMaker()(*this)) addChild(table, 0, kTable);
    mode_ = MatchSceneMode::Table;
}

MatchBMLayer* MatchScene::getBMLayer() const { return getChildByTag<MatchBMLayer>(kHall); }
table::RoomLayer* MatchScene::getGameLayer() const { return getChildByTag<table::RoomLayer>(kTable); }

// The mode decides, not which child exists. Callers must test for null, which comes back while
// switching and also when the layer of the current mode was never added.
table::RoomLayer* MatchScene::shown() const {
    switch (mode_) {
    case MatchSceneMode::Hall:
        return getBMLayer();
    case MatchSceneMode::Table:
        return getGameLayer();
    case MatchSceneMode::Switching:
        break;
    }
    return nullptr;
}

MatchTableView* MatchScene::builtTable() {
    table::RoomLayer* table = mode_ == MatchSceneMode::Table ? getGameLayer() : nullptr;
    // getInitFinish() here is the table's own flag, not the scene's, so the logic gets null until
    // the views are built. The cast is needed because a maker promises only a RoomLayer.
    return table && table->getInitFinish() ? dynamic_cast<MatchTableView*>(table) : nullptr;
}

// --- the logic and the connection ---

void MatchScene::initLogic() {
    // If making the logic failed, logic_ is still null and a later call tries again.
    if (logic_) return; // a scene binds one logic for its life
    logic_ = makeLogic_ ? makeLogic_(*this) : MatchGameLogic::create(*this);
    if (!logic_) return;
    // The logic gets its scene before the connection is asked for, so whatever connecting raises
    // already has a scene to go to.
    logic_->setParentScene(this);
    logic_->getGameMsg()->connect();
    // Set once connect() has been called; nothing here waits for the connection to be up.
    initFinish_ = true;
}

void MatchScene::freeConnect() {
    // The logic and initFinish_ stay as they are, so a later initLogic returns at once and does
    // not connect again.
    if (initFinish_ && logic_) logic_->getGameMsg()->close();
}

// --- passed to the layer shown ---

void MatchScene::displayLoading() {
    if (table::RoomLayer* layer = shown()) layer->displayLoading();
}

void MatchScene::loadingDismiss() {
    if (table::RoomLayer* layer = shown()) layer->loadingDismiss();
}

void MatchScene::dialogDismiss() {
    if (table::RoomLayer* layer = shown()) layer->dialogDismiss();
}

void MatchScene::displayDialog(const std::string& text) { displayDialog(text, nullptr, true); }

void MatchScene::displayDialog(const std::string& text, std::function<void()> action, bool keyCanClose) {
    // With no layer shown the text and the action are dropped, not queued, so the action never
    // runs.
    if (table::RoomLayer* layer = shown()) layer->displayDialog(text, menuCall(std::move(action)), keyCanClose);
}

void MatchScene::displayDialog(const std::string& text, std::function<void()> left, std::function<void()> right,
                               bool keyCanClose) {
    if (table::RoomLayer* layer = shown())
        layer->displayDialog(text, menuCall(std::move(left)), menuCall(std::move(right)), keyCanClose);
}

void MatchScene::displayGoldNotEnoughDialog(const std::string& text) {
    if (table::RoomLayer* layer = shown()) layer->displayGoldNotEnoughDialog(text);
}

void MatchScene::displayGemNotEnoghDialog(const std::string& text) {
    if (table::RoomLayer* layer = shown()) layer->displayGemNotEnoghDialog(text);
}

void MatchScene::displayInOtherGameDialog(const std::string& text) {
    if (table::RoomLayer* layer = shown()) layer->displayInOtherGameDialog(text);
}

void MatchScene::displayGameBackDialog(const std::string& text) {
    if (table::RoomLayer* layer = shown()) layer->displayGameBackDialog(text);
}

void MatchScene::displayReEntryLobbyDialog(const std::string& text) {
    if (table::RoomLayer* layer = shown()) layer->displayReEntryLobbyDialog(text);
}

void MatchScene::displayExitAllDialog(const std::string& text) {
    if (table::RoomLayer* layer = shown()) layer->displayExitAllDialog(text);
}

void MatchScene::displayBackToLobbyConfirm() {
    if (table::RoomLayer* layer = shown()) layer->displayBackToLobbyConfirm();
}

// Toasts and the gold fall bypass shown(), so they are not dropped while the layers are being
// switched.
void MatchScene::toast(const std::string& text, int fontSize) { ComToastText::getInstance()->display(text, fontSize); }

void MatchScene::displayGoldFall(std::int32_t gold) { GoldFallLayer::getInstance()->display(gold); }

void MatchScene::hallDisplayGamePlayingDialog() {
    if (MatchBMLayer* hall = mode_ == MatchSceneMode::Hall ? getBMLayer() : nullptr) hall->displayGamePlayingDialog();
}

void MatchScene::hallDisplayRoomNum() {
    MatchBMLayer* hall = mode_ == MatchSceneMode::Hall ? getBMLayer() : nullptr;
    // The panel is checked apart from the hall, as a hall may be shown without one.
    if (MatchBMRoomInfo* panel = hall ? hall->getRoomInfo() : nullptr) panel->displayRoomNum();
}

} // namespace hall::tournament
