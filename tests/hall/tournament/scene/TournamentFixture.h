// The tournament screens' test ground: the dialogs' fixture (offscreen surface, built resources, a running scene)
// with a tournament scene whose logic runs on the director's scheduler and writes its requests to a fake connection,
// the server's records handed to the logic as the hub would, a table the scene makes that only records what reaches
// it, and the navigator's ways out recorded instead of taken.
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
#include "net/wire/ByteIo.h"
#include "table/RoomLayer.h"
#include "tournament/logic/MatchGameLogic.h"
#include "tournament/protocol/MessageIds.h"
#include "tournament/scene/MatchBMLayer.h"
#include "tournament/scene/MatchScene.h"
#include "utils/audio/Audio.h"

namespace hall::tournament::testing {

// Keeps the id of every request sent, and counts the connections asked for and closed.
class KeptRequests : public mjtable::GameTransport {
public:
    struct Log {
        std::vector<std::uint32_t> sent;
        int connects = 0;
        int closes = 0;
    };
    explicit KeptRequests(Log& log) : log_(log) {}
    void connect() override { ++log_.connects; }
    void close() override { ++log_.closes; }
    bool send(const mjtable::GameRequest& request) override {
        log_.sent.push_back(request.id);
        return true;
    }

private:
    Log& log_;
};

// The table the scene makes in these tests: a room layer that shows the dialogs sent to it and leaves nowhere.
class StandInTable : public table::RoomLayer {
public:
    static table::RoomLayerConfig config() {
        table::RoomLayerConfig c;
        c.loadingTag = 37;
        c.loadingZ = 35;
        c.loadEntryTag = 38;
        c.loadEntryZ = 36;
        c.dialogTag = 39;
        c.dialogZ = 37;
        return c;
    }
    StandInTable() : RoomLayer(config()) {}
    // Whether the scene's logic was still there when the table went.
    ~StandInTable() override {
        if (scene && sawLogicAtEnd) *sawLogicAtEnd = scene->getGameLogic() != nullptr;
    }
    void displayShopLayer(int) override {}
    MatchScene* scene = nullptr;
    bool* sawLogicAtEnd = nullptr;

protected:
    bool logicBound() const override { return false; }
    void sendLeaveRequest() override {}
    void closeGameConnection() override {}
    mjtable::UserInOtherGame otherGameInfo() const override { return {}; }
    std::string quitConfirmText() const override { return "quit?"; }
    void navigate(table::TableExit, const mjtable::UserInOtherGame&) override {}
};

// Whether the node shows the text (or picture) somewhere in its visible branches.
inline bool showsText(eng::Node& node, const std::string& text) { return hall::testing::findShown(&node, text); }

class TournamentTest : public hall::testing::DialogTest {
protected:
    static constexpr std::int32_t kMe = 8001;
    static constexpr std::int32_t kOpponent = 9002;
    // A ladder of eight grades: entry gold 1000 × the grade, start chips 2000, grade 3 pairs across grades 3 to 5.
    static constexpr const char* kLadder = R"([{"g":1,"Award":[100,5000],"eg":1000,"l":2000},)"
                                           R"({"g":2,"Award":[100,8000,1,2],"eg":2000,"l":2000,"pz":[2,2]},)"
                                           R"({"g":3,"Award":[100,12000,4,1],"eg":3000,"l":2000,"pz":[3,5]},)"
                                           R"({"g":4,"Award":[100,20000,101,5],"eg":4000,"l":2000},)"
                                           R"({"g":5,"Award":[100,30000,102,500,103,1],"eg":5000,"l":2000},)"
                                           R"({"g":6,"Award":[100,50000],"eg":6000,"l":2000},)"
                                           R"({"g":7,"Award":[100,80000],"eg":7000,"l":2000},)"
                                           R"({"g":8,"Award":[102,5000],"eg":8000,"l":2000}])";

    void SetUp() override {
        DialogTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        savedTableMaker_ = MatchScene::tableMaker();
        navigation_ = std::make_unique<hall::testing::RecordedNavigation>(shellScenes, games);
        MatchScene::tableMaker() = [this](MatchScene& owner) -> eng::RefPtr<table::RoomLayer> {
            ++tablesMade;
            eng::RefPtr<StandInTable> table = eng::make<StandInTable>();
            table->scene = &owner;
            table->sawLogicAtEnd = &tableSawLogicAtEnd;
            return table;
        };
        Audio::getInstance()->setPlayHookForTests([this](const std::string& name) { played.push_back(name); });
    }
    void TearDown() override {
        Audio::getInstance()->setPlayHookForTests(nullptr);
        if (scene) scene->removeFromParent();
        scene = nullptr;
        waitForSoundPreload();
        if (!res_.empty()) MatchScene::tableMaker() = savedTableMaker_;
        navigation_.reset();
        DialogTest::TearDown();
    }

    // The tournament scene, as a layer of the running scene so that it draws and hears touches.
    MatchScene& makeScene() {
        scene = MatchScene::create([this](MatchSceneView& view) {
            MatchGameLogic::Setup setup;
            setup.scene = &view;
            setup.scheduler = &director().getScheduler();
            setup.transport = std::make_unique<KeptRequests>(requests);
            setup.text = [](const std::string& key) { return textFor(key); };
            setup.myUserId = kMe;
            // My balance goes to and comes from the hall's record of me, as in play.
            setup.myGold = [](std::int64_t gold, std::int32_t gems) {
                UserData::getInstance()->setGold(gold);
                UserData::getInstance()->setGem(gems);
            };
            setup.hallBalance = [] {
                UserData* me = UserData::getInstance();
                return std::pair<std::int64_t, std::int32_t>{me->getGold(), me->getGem()};
            };
            return std::make_unique<MatchGameLogic>(std::move(setup));
        });
        EXPECT_NE(scene, nullptr);
        scene_->addChild(scene);
        return *scene;
    }
    MatchBMLayer* hall() const { return scene ? scene->getBMLayer() : nullptr; }
    MatchGameLogic& logic() const { return *scene->getGameLogic(); }
    // The hall past its delayed start.
    MatchBMLayer& startedHall() {
        if (!scene) makeScene();
        step(0.3f);
        EXPECT_TRUE(hall() && hall()->getInitFinish());
        return *hall();
    }
    void receive(std::uint32_t id, const net::Bytes& payload) { logic().getGameMsg()->dispatch(id, payload); }
    void receive(std::uint32_t id, const std::string& text) { receive(id, net::Bytes(text.begin(), text.end())); }
    // The login as the server answers it: my record with this gold, the ladder, the end of the login and my grade.
    void logIn(std::int64_t gold, int grade) {
        LoginSuccess me;
        me.userId = kMe;
        me.nickname = "雀友";
        me.gold = gold;
        me.gems = 36;
        receive(Msg::kLoginSuccess, me.write());
        receive(Msg::kMatchConfig, std::string(R"({"fa":[101,5,102,50000]})"));
        receive(Msg::kLadder, std::string(kLadder));
        receive(Msg::kLoginFinished, LoginFinished{201}.write());
        receive(Msg::kCurrentGrade, CurrentGrade{grade}.write());
    }
    // A player sits down at the desk.
    void seat(std::int32_t user, int chair, int grade, bool female = false, int face = 1) {
        MatchUserEnter player;
        player.userId = user;
        player.chair = chair;
        player.nickname = user == kMe ? "雀友" : "对手";
        player.female = female;
        player.faceId = face;
        player.status = USER_STATUS::Seated;
        receive(Msg::kUserEnterDesk, player.write());
        MatchUserGold gold;
        gold.userId = user;
        gold.chair = chair;
        gold.gold = 120000;
        gold.gems = 5;
        gold.grade = grade;
        receive(Msg::kUserGold, gold.write());
    }
    std::size_t sentOf(std::uint32_t id) const {
        return static_cast<std::size_t>(std::count(requests.sent.begin(), requests.sent.end(), id));
    }

    eng::RefPtr<MatchScene> scene;
    KeptRequests::Log requests;
    int tablesMade = 0;
    bool tableSawLogicAtEnd = false;
    std::vector<ShellScene> shellScenes;
    std::vector<GameScreen> games;
    std::vector<std::string> played;

private:
    MatchScene::TableMaker savedTableMaker_;
    std::unique_ptr<hall::testing::RecordedNavigation> navigation_;
};

} // namespace hall::tournament::testing
