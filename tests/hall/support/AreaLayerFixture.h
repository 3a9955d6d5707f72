// A many-area table (the wheel's or the dice table's) on the offscreen surface with the built pictures: its scene in
// the running scene, whose layer makes its logic on the director's scheduler with a recording connection, the game
// server's records handed to that logic as the hub would, the sounds played and the navigator's ways out recorded
// instead of taken.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../dialogs/DialogFixture.h"
#include "app/Texts.h"
#include "app/data/UserData.h"
#include "hall/support/NodeFinders.h"
#include "hall/support/RecordedNavigation.h"
#include "hall/support/RecordingRoom.h"
#include "utils/audio/Audio.h"

namespace hall::testing {

inline constexpr std::int32_t kTableMe = 5001;

template <class Scene, class Layer, GameScreen kScreen>
class AreaLayerTest : public DialogTest {
protected:
    using Logic = std::remove_pointer_t<decltype(std::declval<Layer>().getLogic())>;
    using View = typename Layer::View;

    // The game's logic on the room's recorders.
    virtual std::unique_ptr<Logic> makeLogic(View& view, bets::RoomSetup setup) = 0;

    void SetUp() override {
        DialogTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        savedMaker_ = Layer::logicMaker();
        navigation_ =
            std::make_unique<RecordedNavigation>(shellScenes, games, std::initializer_list<GameScreen>{kScreen});
        Layer::logicMaker() = [this](View& view) {
            bets::RoomSetup setup = room.roomSetup(director().getScheduler(), nullptr, kTableMe, 301);
            setup.text = [](const std::string& key) { return textFor(key); };
            return makeLogic(view, std::move(setup));
        };
        Audio::getInstance()->setPlayHookForTests([this](const std::string& name) { played.push_back(name); });
        UserData::getInstance()->setId(kTableMe);
    }
    void TearDown() override {
        Audio::getInstance()->setPlayHookForTests(nullptr);
        if (scene) scene->removeFromParent();
        scene = nullptr;
        waitForSoundPreload();
        if (!res_.empty()) Layer::logicMaker() = savedMaker_;
        navigation_.reset();
        DialogTest::TearDown();
    }

    Scene& makeScene() {
        scene = Scene::create();
        EXPECT_NE(scene, nullptr);
        scene_->addChild(scene);
        return *scene;
    }
    Layer* layer() const { return scene ? scene->getGameLayer() : nullptr; }
    Logic& logic() const { return *layer()->getLogic(); }
    // The table past its delayed start.
    Layer& startedTable() {
        if (!scene) makeScene();
        step(0.2f);
        EXPECT_TRUE(layer() && layer()->getInitFinish());
        return *layer();
    }

    void receive(std::uint32_t id, const net::Bytes& payload) { logic().getGameMsg().receive(id, payload); }
    template <class Record>
    void send(std::uint32_t id, const Record& record) {
        receive(id, record.write());
    }
    std::size_t sentOf(std::uint32_t id) const {
        return static_cast<std::size_t>(std::count_if(room.requests.begin(), room.requests.end(),
                                                      [id](const mjtable::GameRequest& r) { return r.id == id; }));
    }
    template <class Tag>
    eng::Node* child(Tag tag) const {
        return layer() ? layer()->getChildByTag(static_cast<int>(tag)) : nullptr;
    }
    eng::Node* dialog() const { return child(Layer::Tag::Dialog); }
    bool dialogSays(const std::string& key) const { return dialog() && findShown(dialog(), textFor(key)) != nullptr; }
    void backKey() {
        layer()->onKeyReleased(eng::KeyCode::Back);
        step();
    }
    bool heard(const std::string& sound) const { return std::count(played.begin(), played.end(), sound) > 0; }
    bool shows(eng::Node* node) const { return node && node->isVisible(); }

    eng::RefPtr<Scene> scene;
    RecordingRoom room;
    std::vector<ShellScene> shellScenes;
    std::vector<GameScreen> games;
    std::vector<std::string> played;

private:
    typename Layer::LogicMaker savedMaker_;
    std::unique_ptr<RecordedNavigation> navigation_;
};

} // namespace hall::testing
