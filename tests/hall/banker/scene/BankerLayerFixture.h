// The banker table on the offscreen surface with the built pictures: a banker scene in the running scene whose
// layer makes its logic on the director's scheduler with a connection that keeps every request, the game server's
// records handed to that logic as the hub would, the hall's record of me as the logic writes it, and the
// navigator's ways out recorded instead of taken (the banker game's own rebuild stays real).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../dialogs/DialogFixture.h"
#include "../../support/NodeFinders.h"
#include "../../support/RecordedNavigation.h"
#include "app/Texts.h"
#include "app/data/UserData.h"
#include "app/nav/EventController.h"
#include "app/nav/Seams.h"
#include "banker/protocol/MessageIds.h"
#include "banker/scene/TTZGameLayer.h"
#include "banker/scene/TTZScene.h"
#include "hall/banker/logic/BankerLogicFixture.h"
#include "utils/audio/Audio.h"

namespace hall::banker::testing {

inline constexpr std::int32_t kTableMe = kMe;

class BankerLayerTest : public hall::testing::DialogTest {
protected:
    using Tag = TTZGameLayer::Tag;

    void SetUp() override {
        DialogTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        savedMaker_ = TTZGameLayer::logicMaker();
        navigation_ = std::make_unique<hall::testing::RecordedNavigation>(
            shellScenes, games, std::initializer_list<GameScreen>{GameScreen::Banker});
        TTZGameLayer::logicMaker() = [this](BankerTableView& view) {
            TTZGameLogic::Setup setup;
            setup.scheduler = &director().getScheduler();
            setup.transport = std::make_unique<FakeTransport>(requests);
            setup.session = [] { return std::string("session"); };
            setup.text = [](const std::string& key) { return textFor(key); };
            setup.myUserId = kTableMe;
            setup.loginSlot = &loginSlot_;
            setup.roomId = [] { return 301; };
            setup.myGold = [](std::int64_t gold, std::int32_t gems) {
                UserData::getInstance()->setGold(gold);
                UserData::getInstance()->setGem(gems);
            };
            setup.hallBalance = [] {
                UserData* me = UserData::getInstance();
                return std::pair<std::int64_t, std::int32_t>{me->getGold(), me->getGem()};
            };
            ++logicsMade;
            return std::make_unique<TTZGameLogic>(view, std::move(setup));
        };
        Audio::getInstance()->setPlayHookForTests([this](const std::string& name) { played.push_back(name); });
        UserData::getInstance()->setId(kTableMe);
    }
    void TearDown() override {
        Audio::getInstance()->setPlayHookForTests(nullptr);
        if (scene) scene->removeFromParent();
        scene = nullptr;
        waitForSoundPreload();
        if (!res_.empty()) TTZGameLayer::logicMaker() = savedMaker_;
        navigation_.reset();
        DialogTest::TearDown();
    }

    // The banker scene, as a child of the running scene so that it draws and hears touches; the navigator's live
    // banker scene.
    TTZScene& makeScene() {
        scene = TTZScene::create();
        EXPECT_NE(scene, nullptr);
        scene_->addChild(scene);
        return *scene;
    }
    TTZGameLayer* layer() const { return scene ? scene->getGameLayer() : nullptr; }
    TTZGameLogic& logic() const { return *layer()->getGameLogic(); }
    // The table past its delayed start.
    TTZGameLayer& startedTable() {
        if (!scene) makeScene();
        step(0.3f);
        EXPECT_TRUE(layer() && layer()->getInitFinish());
        return *layer();
    }

    void receive(std::uint32_t id, const net::Bytes& payload) { logic().getGameMsg().receive(id, payload); }
    template <class Record>
    void send(std::uint32_t id, const Record& record) {
        receive(id, record.write());
    }
    // Logged in with this gold and gems, the table ready and the room configured: bet cap 5,000, least gold 1,000,
    // multiplier 3, banker minimum 200,000.
    void logIn(std::int64_t gold = 50000, std::int32_t gems = 20) {
        MSG_SC_TTZ_MyGameInfo me;
        me.userId = kTableMe;
        me.nickname = "我";
        me.gems = gems;
        me.gold = gold;
        send(Msg::kLoginSuccess, me);
        MSG_SC_TTZ_LoginFinish finish;
        finish.roomId = 77;
        finish.roomName = "娱乐场一";
        send(Msg::kLoginFinish, finish);
        MSG_SC_TTZ_RoomConfig config;
        config.bankerMinGold = 200000;
        config.betCap = 5000;
        config.betMinGold = 1000;
        config.multiplier = 3;
        config.chips = {100, 500, 1000, 5000, 10000};
        send(Msg::kRoomConfig, config);
    }
    static UserTTZData player(std::int32_t id, std::int64_t gold = 100000, std::string name = "玩家") {
        return user(id, gold, std::move(name));
    }
    // The betting phase with `left` of 20 seconds, the system banker 7; my bets as given.
    void betting(std::int32_t left = 20, PerArea<std::int32_t> mine = {}) {
        MSG_SC_TTZ_StartXZ r;
        r.phase = 2;
        r.totalSeconds = 20;
        r.leftSeconds = left;
        r.round = 2;
        r.banker = player(7, 10000000, "福星庄家");
        r.tiles = {1, 2, 3, 4, 5, 6, 7, 8};
        r.myBets = mine;
        send(Msg::kStartXZ, r);
    }

    std::size_t sentOf(std::uint32_t id) const {
        return static_cast<std::size_t>(
            std::count_if(requests.begin(), requests.end(), [id](const bets::GameRequest& r) { return r.id == id; }));
    }
    const bets::GameRequest* lastSent(std::uint32_t id) const {
        for (auto it = requests.rbegin(); it != requests.rend(); ++it)
            if (it->id == id) return &*it;
        return nullptr;
    }
    bool heard(const std::string& sound) const { return std::count(played.begin(), played.end(), sound) > 0; }
    bool entered(ShellScene which) const { return std::count(shellScenes.begin(), shellScenes.end(), which) > 0; }
    eng::Node* child(Tag tag) const { return layer() ? layer()->getChildByTag(static_cast<int>(tag)) : nullptr; }
    eng::Node* dialog() const { return child(Tag::Dialog); }
    bool dialogSays(const std::string& text) const {
        return dialog() && hall::testing::findShown(dialog(), text) != nullptr;
    }
    void backKey() {
        layer()->onKeyReleased(eng::KeyCode::Back);
        step();
    }

    eng::RefPtr<TTZScene> scene;
    std::vector<bets::GameRequest> requests;
    std::vector<ShellScene> shellScenes;
    std::vector<GameScreen> games;
    std::vector<std::string> played;
    int logicsMade = 0;

private:
    TTZGameLayer::LogicMaker savedMaker_;
    std::unique_ptr<hall::testing::RecordedNavigation> navigation_;
    std::function<void()> loginSlot_;
};

} // namespace hall::banker::testing
