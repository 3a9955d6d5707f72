// The tournament logic against the practice tournament server, over a real socket: the logic logs in, joins and
// plays the preset grades with its own requests, and every message the server sends goes through its message node
// to a recording scene and table. The won grade reaches the fan summary and the match result with the peng, the egg,
// the ting and the win on the way; the lost one reaches the result with its revive; a hand left by a cut connection
// is offered again in the hall, rebuilt from the snapshot and played on to its win.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/tournament/Ladder.h"
#include "hall/tournament/logic/FakeMatchScreens.h"
#include "mahjong_rules/HandText.h"
#include "practice/PracticeFixture.h"

namespace hall::tournament {
namespace {

using hall::mahjong::testing::tile;
using testing::CallLog;
using testing::FakeMatchScene;
namespace Op = mahjong::Op;

constexpr std::int32_t kRoomGameId = 201;
constexpr const char* kSession = "PS80001-7"; // as the practice login server hands it out
constexpr int kReadMs = 20;
constexpr int kMostRounds = 1500; // a step that takes more rounds than this has stalled

// The logic's connection: its requests go to the server as the hall's socket would send them.
class SocketTransport : public mjtable::GameTransport {
public:
    SocketTransport(practice::testing::Client& socket, net::FrameCodec& codec) : socket_(socket), codec_(codec) {}
    void connect() override {}
    void close() override {}
    bool send(const mjtable::GameRequest& request) override {
        socket_.send(codec_.encode(request.channel, request.id, request.body));
        return true;
    }

private:
    practice::testing::Client& socket_;
    net::FrameCodec& codec_;
};

// One visit of the tournament: a connection, the logic on it and the scene it drives.
class Visit {
public:
    Visit(std::uint16_t port, const std::string& key) : socket_(port), codec_(key), reader_(codec_) {
        MatchGameLogic::Setup setup;
        setup.scene = &scene;
        setup.scheduler = &scheduler_;
        setup.transport = std::make_unique<SocketTransport>(socket_, codec_);
        setup.session = [] { return std::string(kSession); };
        setup.text = [](const std::string& key) { return key; };
        setup.myUserId = 80001;
        setup.roomGameId = [] { return kRoomGameId; };
        setup.myGold = [](std::int64_t, std::int32_t) {};
        setup.hallBalance = [] { return std::pair<std::int64_t, std::int32_t>{0, 0}; };
        setup.finalAward = [](std::int32_t) {};
        setup.roomEntered = [](std::int32_t) {};
        logic_ = std::make_unique<MatchGameLogic>(std::move(setup));
    }

    MatchGameMsg& msg() { return *logic_->getGameMsg(); }
    const MatchGameLogic& logic() const { return *logic_; }
    // Messages in and time on until a call whose line starts with `call` reaches the log; false when none came.
    bool until(const CallLog& log, const std::string& call) {
        std::size_t& seen = seen_[&log];
        for (int round = 0; round < kMostRounds; ++round) {
            for (; seen < log.calls.size(); ++seen)
                if (log.calls[seen].rfind(call, 0) == 0) return ++seen, true;
            pump();
        }
        return false;
    }
    bool untilTable(const std::string& call) { return until(scene.table, call); }
    bool untilScene(const std::string& call) { return until(scene, call); }
    // Logged in, up to the hall's grade.
    bool login() {
        msg().sendLoginMsg(kRoomGameId);
        return untilScene("hallRoomNum");
    }

    FakeMatchScene scene;

private:
    void pump() {
        reader_.feed(socket_.read(kReadMs), [this](net::ByteSpan payload) {
            if (auto message = net::splitPayload(payload))
                logic_->getGameMsg()->dispatch(message->w1, message->message);
        });
        scheduler_.update(0.05f);
    }

    practice::testing::Client socket_;
    net::FrameCodec codec_;
    net::FrameReader reader_;
    eng::Scheduler scheduler_;
    std::unique_ptr<MatchGameLogic> logic_;
    std::map<const CallLog*, std::size_t> seen_; // how far each log has been looked through
};

class PracticeMatch : public practice::testing::PracticeServersTest {
public:
    PracticeMatch() : PracticeServersTest(14) {}
    void SetUp() override {
        choose("game_clock=20 turn_grace=600 pairing=0");
        PracticeServersTest::SetUp();
    }
    std::unique_ptr<Visit> visit() { return std::make_unique<Visit>(servers.game().port(), keys.game); }
};

// The table's part of the won grade after the peng: the egg, the ting letting the south wind go and the
// self-drawn win.
void tingAndWin(Visit& v) {
    v.msg().sendGameDJMsg(Prop::kBlock);
    EXPECT_TRUE(v.untilTable("blockEffect 0")) << "the egg was not thrown";
    v.msg().sendGameTingMsg(tile('S'));
    EXPECT_TRUE(v.untilTable("playMusic match_ting.mp3"));
    ASSERT_TRUE(v.untilTable("myDraw " + std::to_string(tile('E'))));
    v.msg().sendGameOperateMsg(Op::kZiMo, tile('E'));
    EXPECT_TRUE(v.untilTable("huAnim 0"));
    EXPECT_TRUE(v.untilTable("fanSummary")) << "the pure straight is not a big fan";
    ASSERT_TRUE(v.untilTable("matchResult"));
    const std::optional<MatchResult>& result = v.logic().getMatchResultData();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->lost());
    ASSERT_TRUE(v.logic().getGameEndData());
    EXPECT_EQ(v.logic().getGameEndData()->fanType, 34);
}

TEST_F(PracticeMatch, TheWonGradeIsPlayedThroughTheLogicToItsResult) {
    choose("deal", "match-win");
    auto v = visit();
    ASSERT_TRUE(v->login());
    v->scene.mode = MatchSceneMode::Table;
    v->msg().sendJoinMatchMsg();
    EXPECT_TRUE(v->untilTable("pairingFound"));
    EXPECT_TRUE(v->untilTable("matchStartTip"));
    EXPECT_TRUE(v->untilTable("oppSelect 13")) << "the opponent did not lift the tile it lets go";
    ASSERT_TRUE(v->untilTable("myOffer " + std::to_string(tile('C'))));
    v->msg().sendGameOperateMsg(Op::kPeng, tile('C'));
    ASSERT_TRUE(v->untilTable("myClaim " + std::to_string(Op::kPeng)));
    tingAndWin(*v);
    EXPECT_EQ(v->scene.count("backDialog"), 0u);
}

TEST_F(PracticeMatch, TheLostGradeReachesItsResultWithTheRevive) {
    choose("deal", "match-lose");
    auto v = visit();
    ASSERT_TRUE(v->login());
    v->scene.mode = MatchSceneMode::Table;
    v->msg().sendJoinMatchMsg();
    ASSERT_TRUE(v->untilTable("myDraw"));
    v->msg().sendGameOutCardMsg(tile('E'));
    EXPECT_TRUE(v->untilTable("huAnim 1"));
    ASSERT_TRUE(v->untilTable("matchResult"));
    const std::optional<MatchResult>& result = v->logic().getMatchResultData();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->lost());
    EXPECT_EQ(result->grade(), 1);
    EXPECT_EQ(result->reviveKind(), practice::tournament::kReviveGold);
    EXPECT_EQ(result->reviveCost(), practice::tournament::gradeOf(1)->reviveCost);
}

TEST_F(PracticeMatch, AHandLeftByACutConnectionIsOfferedAgainAndPlayedOn) {
    choose("deal", "match-win");
    choose("match", "cut");
    auto first = visit();
    ASSERT_TRUE(first->login());
    first->scene.mode = MatchSceneMode::Table;
    first->msg().sendJoinMatchMsg();
    ASSERT_TRUE(first->untilTable("myOffer"));
    first->msg().sendGameOperateMsg(Op::kPeng, tile('C'));
    first->untilTable("myClaim"); // the connection is cut about now
    first.reset();

    auto second = visit();
    ASSERT_TRUE(second->login());
    EXPECT_TRUE(second->untilScene("hallGamePlaying")) << "the hall does not offer the running hand";
    second->scene.mode = MatchSceneMode::Table;
    second->msg().sendGetGamePlayingMsg();
    EXPECT_TRUE(second->untilTable("myScene"));
    EXPECT_TRUE(second->untilTable("oppScene"));
    EXPECT_TRUE(second->untilScene("loadingDismiss"));
    tingAndWin(*second);
}

} // namespace
} // namespace hall::tournament
