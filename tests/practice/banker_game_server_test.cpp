// The practice banker game server over a real socket: the table login tagged as the banker's (the hall's own login
// shares its number), its answers in order and the rounds that follow on the fast clock, the heartbeat, the
// refusals, the silent game, and a lost connection whose bets stay in the round.
#include <gtest/gtest.h>

#include "BankerTableClient.h"
#include "PracticeFixture.h"
#include "content/banker/BankerRoom.h"

namespace practice {
namespace {

using hall::net::GameMessage;
using testing::kBankerSession;
using Req = hall::banker::TTZRequests;
namespace Msg = hall::banker::Msg;
namespace bk = hall::banker;

using Connection = testing::GameConnection;

// The record's id travels in w1. The ids stay in order of arrival, so comparing the list checks
// the sequence as well as the set.
std::vector<std::uint32_t> idsOf(const std::vector<GameMessage>& messages) {
    std::vector<std::uint32_t> ids;
    ids.reserve(messages.size());
    for (const GameMessage& m : messages) ids.push_back(m.w1);
    return ids;
}

// Starts the practice servers for each test and reaches the banker game as a table does, by a
// connection and a login. The tests read what comes back in order, so a record that is late or out
// of place shows up as a failure.
class BankerGameServer : public testing::PracticeServersTest {
protected:
    BankerGameServer() : PracticeServersTest(17) {}
    void SetUp() override {
        // A quick deal and opening around a betting phase of two seconds, whatever the machine's speed.
        choose("game_clock=10 banker_pause=0 banker_times=1+20+1");
        // The scenario is chosen first, so that it is in place for whatever the base prepares. On
        // a clock ten times as fast, the 20 seconds of betting last two, and the deal and the
        // opening a tenth of a second each.
        PracticeServersTest::SetUp();
    }
    // Each call makes a connection of its own, and the caller owns it: letting the pointer go is
    // how a test loses the connection.
    std::unique_ptr<Connection> connect() { return std::make_unique<Connection>(servers.game().port(), keys.game); }
    // The login's answers up to its finish, or up to a refusal.
    std::vector<GameMessage> logIn(Connection& table, std::string_view session = kBankerSession,
                                   std::int32_t room = banker::kBankerRoomId) {
        table.send(Req::login(session, room));
        std::vector<GameMessage> got;
        // Ends at the finish, at a refusal, or when nothing comes within the wait. The closing
        // record is kept in the list, so callers look at back(); with no answer at all the list is
        // empty.
        while (auto message = table.next(3000)) {
            got.push_back(*message);
            if (message->w1 == Msg::kLoginFinish || message->w1 == Msg::kLoginFailed) break;
        }
        return got;
    }
};

TEST_F(BankerGameServer, TheTableLoginIsAnsweredAndTheRoundsFollow) {
    auto table = connect();
    const auto login = logIn(*table);
    // The whole list is compared, so an extra record before the finish fails the test just as a
    // missing one does.
    EXPECT_EQ(idsOf(login), (std::vector<std::uint32_t>{Msg::kLoginSuccess, Msg::kRoomConfig, Msg::kQuickBuyConfig,
                                                        Msg::kDeskPlayers, Msg::kDeskPlayersEx, Msg::kLoginFinish}));
    const auto finish = bk::MSG_SC_TTZ_LoginFinish::read(login.back().message);
    ASSERT_TRUE(finish);
    EXPECT_EQ(finish->roomId, banker::kBankerRoomId);
    EXPECT_EQ(finish->roomName, banker::kBankerRoomName);

    // The list from upTo ends with the record asked for, which is why back() is the one to read
    // here and below.
    const auto dealt = table->upTo(Msg::kFaPai);
    ASSERT_TRUE(dealt);
    EXPECT_TRUE(bk::MSG_SC_TTZ_FaPai::read(dealt->back().message)->newWall);
    table->send(Req::heart(kBankerSession));
    const auto heart = table->upTo(Msg::kHeart);
    ASSERT_TRUE(heart) << "the heartbeat is answered";
    ASSERT_TRUE(table->upTo(Msg::kStartXZ));
    // Chip 0 on area 2. The request has to arrive while betting is open, so it is sent as soon as
    // the phase is announced.
    table->send(Req::bet(kBankerSession, 0, 2));
    const auto bet = table->upTo(Msg::kXZResult);
    ASSERT_TRUE(bet);
    const auto mine = bk::MSG_SC_UserXZResult::read(bet->back().message);
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->area, 2);
    ASSERT_TRUE(table->upTo(Msg::kKaiPai));
    ASSERT_TRUE(table->upTo(Msg::kGoldChange));
}

TEST_F(BankerGameServer, RefusalsNameTheirReason) {
    struct Case {
        const char* what;
        std::string session;
        std::int32_t room;
        const char* scenario;
        std::int64_t gold;
        std::int32_t code;
    };
    // Each row has one thing wrong and leaves the rest acceptable, so the code can be traced to
    // it. The last row is the right session and room with too little gold.
    const Case cases[] = {
        {"a session the login server never gave", "PS12345-1", banker::kBankerRoomId, "", 128000, 100},
        {"another room", kBankerSession, 302, "", 128000, 111},
        {"the scenario's code", kBankerSession, banker::kBankerRoomId, "banker_login=42", 128000, 42},
        {"gold below the entry", kBankerSession, banker::kBankerRoomId, "", 999, 106},
    };
    for (const Case& c : cases) {
        // The scenario text serves just as a flag here: any text in the row selects code 42. The
        // empty choice matters as much, since it clears the 42 before the row that follows.
        choose("banker_login", c.scenario[0] ? "42" : "");
        {
            // The world is shared with the running servers, so the purse is changed under its
            // mutex. The block ends before the login, which frees the lock while the server
            // answers.
            std::lock_guard lock(servers.world().mutex);
            servers.world().player.gold = c.gold;
        }
        auto table = connect();
        const auto got = logIn(*table, c.session, c.room);
        // An assertion, because back() on an empty list is undefined. The refusal is the last
        // record, since logIn stops reading there.
        ASSERT_FALSE(got.empty()) << c.what;
        EXPECT_EQ(got.back().w1, Msg::kLoginFailed) << c.what;
        EXPECT_EQ(bk::MSG_SC_TTZ_LoginFail::read(got.back().message)->value, c.code) << c.what;
    }
}

TEST_F(BankerGameServer, ASilentGameAnswersTheLoginAndThenNothing) {
    choose("game", "silent");
    auto table = connect();
    EXPECT_EQ(logIn(*table).back().w1, Msg::kLoginFinish);
    table->send(Req::heart(kBankerSession));
    // The scenario has no pause before the first deal, so a game that was running would have sent
    // a record in this wait even without the heartbeat.
    EXPECT_FALSE(table->next(1500)) << "no heartbeat, no round";
}

TEST_F(BankerGameServer, BetsOfALostConnectionStayInTheRound) {
    // Kept outside the block, whose end destroys the first connection; the round number is what
    // ties the second login to the same round.
    std::int32_t round = 0;
    {
        auto table = connect();
        logIn(*table);
        const auto betting = table->upTo(Msg::kStartXZ);
        ASSERT_TRUE(betting);
        round = bk::MSG_SC_TTZ_StartXZ::read(betting->back().message)->round;
        table->send(Req::bet(kBankerSession, 2, 1));
        // Waiting for the result makes sure that the room has taken the bet before the connection
        // goes away.
        ASSERT_TRUE(table->upTo(Msg::kXZResult));
    }
    auto again = connect();
    const auto login = logIn(*again);
    ASSERT_EQ(login.back().w1, Msg::kLoginFinish);
    // The first record after the login's finish has to be the phase under way. A new deal here
    // would mean that the round had not waited for the second login.
    const auto now = again->next(1000);
    ASSERT_TRUE(now);
    ASSERT_EQ(now->w1, Msg::kStartXZ) << "still betting";
    const auto betting = bk::MSG_SC_TTZ_StartXZ::read(now->message);
    EXPECT_EQ(betting->round, round);
    EXPECT_EQ(betting->myBets, (bk::PerArea<std::int32_t>{0, 1000, 0}));
    // The returning table is told the time that remains, not a fresh phase.
    EXPECT_LT(betting->leftSeconds, betting->totalSeconds);
}

} // namespace
} // namespace practice
