// The tournament logic on a fake scene and table, a fake connection and a stepped scheduler, fed records through its
// message node as the hub hands them over.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "hall/tournament/logic/FakeMatchScreens.h"

namespace hall::tournament::testing {

// The two players and the room that the tests share. The ids only have to differ from each other:
// kMe goes to the logic as its own user id, so a record counts as mine when it carries 5001.
inline constexpr std::int32_t kMe = 5001;
inline constexpr std::int32_t kOther = 5002;
inline constexpr std::int32_t kRoomGameId = 201;

// A chat store that keeps what it is handed.
class RecordingChat : public MatchChatDataMgr {
public:
    // Keeps a reference, so the log must outlive the logic, which owns this store through
    // Setup::chat.
    explicit RecordingChat(CallLog& log) : log_(log) {}
    void setUserCommonChat(const QuickChat& r) override { log_.log("quickChat", r.index); }
    void setUserInputChat(const TypedChat& r) override { log_.say("typedChat", r.text); }
    void setVKVoiceMsg(const mjtable::VoiceChat& v) override { log_.say("voice", v.recognisedText + " " + v.clipId); }

private:
    CallLog& log_;
};

// Members are destroyed in reverse order, so `logic`, declared last, goes first. It holds pointers
// to the scene and scheduler, and its transport, chat store and callbacks refer to the other
// fields; moving it up would leave it with dangling references while it is torn down.
struct MatchLogicFixture : ::testing::Test {
    eng::Scheduler scheduler;
    FakeMatchScene scene;
    CallLog chat;
    std::vector<std::uint32_t> sent;
    std::vector<mjtable::GameRequest> requests;
    std::int64_t hallGold = 0;
    std::int32_t hallGems = 0;
    std::int32_t finalAward = 0;
    std::int32_t roomEntered = 0;
    std::unique_ptr<MatchGameLogic> logic;

    void SetUp() override {
        MatchGameLogic::Setup setup;
        setup.scene = &scene;
        setup.scheduler = &scheduler;
        setup.transport = std::make_unique<FakeTransport>(sent, requests);
        // Texts come back as their keys, so a test compares "match_info_fail_tip" and does not
        // depend on any wording.
        setup.text = [](const std::string& key) { return key; };
        setup.myUserId = kMe;
        setup.roomGameId = [] { return kRoomGameId; };
        setup.chat = std::make_unique<RecordingChat>(chat);
        // The logic writes the balance here and reads it back through hallBalance, so both hooks
        // have to share the same two fields.
        setup.myGold = [this](std::int64_t gold, std::int32_t gems) {
            hallGold = gold;
            hallGems = gems;
        };
        setup.hallBalance = [this] { return std::pair{hallGold, hallGems}; };
        setup.finalAward = [this](std::int32_t value) { finalAward = value; };
        setup.roomEntered = [this](std::int32_t id) { roomEntered = id; };
        logic = std::make_unique<MatchGameLogic>(std::move(setup));
    }

    FakeMatchTable& table() { return scene.table; }
    void top(std::uint32_t id, const net::Bytes& payload) { logic->getGameMsg()->dispatch(id, payload); }
    void text(std::uint32_t id, std::string_view json) { top(id, net::Bytes(json.begin(), json.end())); }
    void game(const net::Bytes& record) { top(Msg::kGame, record); }
    void advance(float seconds) {
        // Steps of 0.05 s, twenty to the second: advance(2.5) makes 50 updates. The count is
        // rounded, since a product such as 7.6f * 20 need not be exactly 152.
        for (long i = 0; i < std::lround(seconds * 20); ++i) scheduler.update(0.05f);
    }
    // Empties the logs only. The state of the logic, hallGold and the other values the hooks
    // stored stay as they are.
    void clearCalls() {
        scene.calls.clear();
        table().calls.clear();
        chat.calls.clear();
        sent.clear();
        requests.clear();
    }

    void loginAs(std::int32_t userId, std::int64_t gold = 50000, std::int32_t gems = 20) {
        top(Msg::kLoginSuccess, LoginSuccess{.userId = userId, .nickname = "我", .gems = gems, .gold = gold}.write());
    }
    void seat(std::int32_t userId, int chair, std::int32_t faceId = 1) {
        MatchUserEnter record;
        record.userId = userId;
        record.chair = chair;
        record.faceId = faceId;
        record.status = USER_STATUS::Seated;
        top(Msg::kUserEnterDesk, record.write());
    }
    // Logged in, the ladder of eight grades in, at the table with both players seated; the calls cleared.
    void atTable(int myChair = 0) {
        // The order matters: the grade is checked against the ladder, so the ladder goes in first,
        // and the scene must be in Table mode before the seats arrive for the table views to be
        // driven.
        loginAs(kMe);
        text(Msg::kLadder, kEightGrades);
        top(Msg::kCurrentGrade, CurrentGrade{1}.write());
        scene.mode = MatchSceneMode::Table;
        seat(kMe, myChair);
        seat(kOther, 1 - myChair);
        clearCalls();
    }

    // Grade 1 to 8 with entry gold of 1000 to 8000. "l" is the start chips a snapshot looks up by
    // a player's grade, 3000 for grade 2 and 5000 for grade 4; grades 5 to 8 leave it out.
    static constexpr std::string_view kEightGrades =
        R"([{"g":1,"eg":1000,"l":2000,"Award":[100,3000]},{"g":2,"eg":2000,"l":3000},{"g":3,"eg":3000,"l":4000},
            {"g":4,"eg":4000,"l":5000},{"g":5,"eg":5000},{"g":6,"eg":6000},{"g":7,"eg":7000},
            {"g":8,"eg":8000,"Award":[102,10000,103,1]}])";
};

} // namespace hall::tournament::testing
