// The tournament table's test ground: the dialogs' fixture (offscreen surface, built resources, a running scene) with
// the table's sheets, a tournament logic on the director's scheduler whose requests a fake connection keeps, and a
// scene that hands the logic the table layer under test once its views are built. Records go in through the logic's
// message node as the hub hands them over.
#pragma once

#include <eng/sprite/SpriteFrame.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "../../dialogs/DialogFixture.h"
#include "app/data/GameData.h"
#include "app/data/UserData.h"
#include "hall/tournament/logic/FakeMatchScreens.h"
#include "table/TableDialogHooks.h"
#include "tournament/view/MatchGameLayer.h"
#include "tournament/view/MatchScreens.h"
#include "utils/ui/AnimatePacker.h"

namespace hall::tournament::testing {

inline constexpr std::int32_t kMe = 5001;
inline constexpr std::int32_t kOther = 5002;

// The table as the scene would show it: leaving is recorded instead of entering another screen.
class RecordedTable : public MatchGameLayer {
public:
    std::vector<table::TableExit> exits;
    std::vector<int> otherKinds;
    using MatchGameLayer::buyAfterPayment;
    using MatchGameLayer::quitConfirmText;

protected:
    void navigate(table::TableExit where, const mjtable::UserInOtherGame& other) override {
        exits.push_back(where);
        otherKinds.push_back(other.kind);
    }
};

// The scene: the table it holds counts as built once its views are.
class TableScene : public FakeMatchScene {
public:
    MatchGameLayer* layer = nullptr;
    MatchTableView* builtTable() override {
        return mode == MatchSceneMode::Table && layer && layer->getInitFinish() ? layer : nullptr;
    }
};

class MatchTableTest : public hall::testing::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        for (const char* sheet : {"game_base.plist", "game_info.plist", "game_seats.plist", "game_op.plist",
                                  "match_base.plist", "match_end_2.plist", "match_end_fx.plist"})
            eng::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
        GameData::getInstance()->setOffLine(false);
        UserData::getInstance()->setId(kMe);
        scene.mode = MatchSceneMode::Table;
        MatchGameLogic::Setup setup;
        setup.scene = &scene;
        setup.scheduler = &director().getScheduler();
        setup.transport = std::make_unique<FakeTransport>(sent, requests);
        setup.text = [](const std::string& key) { return key; };
        setup.myUserId = kMe;
        setup.hallBalance = [this] { return hallBalance; };
        setup.chat = std::move(chatStore);
        logic = std::make_unique<MatchGameLogic>(std::move(setup));
        savedProfile_ = table::tableDialogHooks().profile;
        table::tableDialogHooks().profile = [this](int userId, table::TableDialogHooks::Close) {
            profiles.push_back(userId);
            return eng::Node::create();
        };
        matchScreenHooks() = {};
        matchScreenHooks().pairing = [this](MatchGameLayer&) {
            ++pairingsMade;
            return eng::Node::create();
        };
        matchScreenHooks().pairingFoundOpponent = [this](eng::Node&) { ++reveals; };
        Audio::getInstance()->setPlayHookForTests([this](const std::string& name) { played.push_back(name); });
    }
    void TearDown() override {
        Audio::getInstance()->setPlayHookForTests(nullptr);
        if (table) table->removeFromParent();
        table = nullptr;
        scene.layer = nullptr;
        matchScreenHooks() = {};
        // The hall's own profile opener stays for the tests after this one.
        table::tableDialogHooks().profile = std::move(savedProfile_);
        logic.reset();
        // The table's sounds load on a worker of their own: let it finish while the resources are still there.
        waitForSoundPreload();
        DialogTest::TearDown();
    }

    // The table made and shown; with `build`, stepped until its views are built.
    RecordedTable& makeTable(bool build = true) {
        table = eng::make<RecordedTable>(logic.get());
        scene.layer = table.get();
        scene_->addChild(table);
        if (build) {
            EXPECT_TRUE(stepUntilBuilt());
        }
        return *table;
    }
    // Steps frames until the table's views are built. Its sheets load on a worker, which takes real time however
    // fast frames are stepped, so the bound is a real time.
    bool stepUntilBuilt() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (!table->getInitFinish() && std::chrono::steady_clock::now() < until) {
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return table->getInitFinish();
    }

    void top(std::uint32_t id, const net::Bytes& payload) { logic->getGameMsg()->dispatch(id, payload); }
    void text(std::uint32_t id, std::string_view json) { top(id, net::Bytes(json.begin(), json.end())); }
    void loginAs(std::int32_t userId, std::int64_t gold = 50000, std::int32_t gems = 20) {
        top(Msg::kLoginSuccess, LoginSuccess{.userId = userId, .nickname = "我", .gems = gems, .gold = gold}.write());
    }
    // A player at a chair, as the server seats them.
    static MatchUserEnter player(std::int32_t userId, int chair, const std::string& name) {
        MatchUserEnter record;
        record.userId = userId;
        record.chair = chair;
        record.nickname = name;
        record.faceId = 1;
        record.vipLevel = 3;
        record.status = USER_STATUS::Seated;
        return record;
    }
    void seat(const MatchUserEnter& record) { top(Msg::kUserEnterDesk, record.write()); }
    // Logged in, the ladder in with my grade, me and the opponent seated.
    void seatBoth(int myChair = 0, int grade = 3) {
        loginAs(kMe);
        text(Msg::kLadder, kEightGrades);
        text(Msg::kMatchConfig, R"({"fa":[102,25000]})");
        top(Msg::kCurrentGrade, CurrentGrade{grade}.write());
        seat(player(kMe, myChair, "东风客"));
        seat(player(kOther, 1 - myChair, "南山竹"));
    }
    std::size_t sentOf(std::uint32_t id) const {
        return static_cast<std::size_t>(std::count(sent.begin(), sent.end(), id));
    }
    int playedCount(const std::string& name) const {
        return static_cast<int>(std::count(played.begin(), played.end(), name));
    }
    static std::string frameOf(const eng::Node* node) {
        const auto* sprite = dynamic_cast<const eng::Sprite*>(node);
        return sprite ? sprite->getResourceName() : std::string("<none>");
    }

    static constexpr std::string_view kEightGrades =
        R"([{"g":1,"eg":1000,"l":2000,"Award":[100,3000]},{"g":2,"eg":2000,"l":3000},{"g":3,"eg":3000,"l":4000},
            {"g":4,"eg":4000,"l":5000},{"g":5,"eg":5000},{"g":6,"eg":6000},{"g":7,"eg":7000},
            {"g":8,"eg":8000,"Award":[102,10000,103,1]}])";

    TableScene scene;
    std::unique_ptr<MatchChatDataMgr> chatStore; // the logic's chat store, when a test gives one before set-up
    std::vector<std::uint32_t> sent;
    std::vector<mjtable::GameRequest> requests;
    std::unique_ptr<MatchGameLogic> logic;
    eng::RefPtr<RecordedTable> table;
    std::vector<int> profiles;
    int pairingsMade = 0;
    int reveals = 0;                                         // the pairing screen revealed the opponent
    std::pair<std::int64_t, std::int32_t> hallBalance{0, 0}; // the hall's record of my gold and gems
    std::vector<std::string> played;

private:
    decltype(table::TableDialogHooks::profile) savedProfile_;
};

} // namespace hall::tournament::testing
