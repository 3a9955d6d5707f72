// The practice wheel and dice game servers over a real socket: the table logins tagged as theirs (the dice ids overlap
// the two-player table's, whose login shares the dice login's number), their answers in order, a round of wait,
// betting and reveal on the fast clock with a bet of mine, the refusals, the silent game, short requests dropped with
// the room intact, and the small requests of the chat panel and the dialogs.
#include <gtest/gtest.h>

#include "AreaTableClient.h"
#include "MahjongTableClient.h"
#include "PracticeFixture.h"

namespace practice {
namespace {

using hall::net::GameMessage;
using testing::DiceSide;
using testing::kAreaSession;
using testing::WheelSide;

using Connection = testing::GameConnection;

// Reduces messages to their ids, so a whole exchange can be compared with an expected list in one
// check, order and length included.
std::vector<std::uint32_t> idsOf(const std::vector<GameMessage>& messages) {
    std::vector<std::uint32_t> ids;
    ids.reserve(messages.size());
    for (const GameMessage& m : messages) ids.push_back(m.w1);
    return ids;
}

// Holds what differs between the two rooms but is not part of a Side. The general template has no
// body, so a Side without its own specialisation fails to compile instead of running with wrong
// values.
template <class Side>
struct Room;
template <>
struct Room<WheelSide> {
    static constexpr std::int32_t kId = wheel::kWheelRoomId;
    static constexpr const char* kTag = "wheel";
    static constexpr const char* kTimes = "wheel_times=1+2+1 wheel_pause=0";
    static constexpr std::uint32_t kLoginFailed = hall::wheel::Msg::kLoginFailed;
    // The exact size of a history answer. The round test compares it after a single round, so the
    // record has to keep this size however few rounds were played.
    static constexpr std::size_t kHistoryBytes = hall::wheel::MSG_SC_BZBM_History::kSize;
};
template <>
struct Room<DiceSide> {
    static constexpr std::int32_t kId = dice::kDiceRoomId;
    static constexpr const char* kTag = "dice";
    static constexpr const char* kTimes = "dice_times=1+2+1 dice_pause=0";
    static constexpr std::uint32_t kLoginFailed = hall::dice::Msg::kLoginFailed;
    static constexpr std::size_t kHistoryBytes = hall::dice::MSG_SC_YBao_History::kSize;
};

template <class Side>
class AreaGameServer : public testing::PracticeServersTest {
protected:
    using Req = typename Side::Requests;
    // The test bodies declare this alias again and reach members through this->, because the
    // fixture is a dependent base in a typed test and its names are not found unqualified.
    static constexpr const bets::AreaRecordIds& ids = Side::Table::kRecords;

    AreaGameServer() : PracticeServersTest(23) {}
    void SetUp() override {
        // The scenario has to be in place before the base SetUp starts the servers. This choose
        // replaces the whole scenario, so a test that wants one more setting uses the two-argument
        // form, which keeps the fast clock and times. The space after the 4 separates the
        // settings.
        choose(std::string("game_clock=4 ") + Room<Side>::kTimes);
        PracticeServersTest::SetUp();
    }
    std::unique_ptr<Connection> connect() { return std::make_unique<Connection>(servers.game().port(), keys.game); }
    // Sends the login and gathers the answers up to its finish or its refusal, so the caller can
    // tell the outcome from the last message. Messages that arrive after that stay in the
    // connection's inbox for the next upTo or next.
    std::vector<GameMessage> logIn(Connection& table, std::string_view session = kAreaSession,
                                   std::int32_t room = Room<Side>::kId) {
        table.send(Req::login(session, room));
        std::vector<GameMessage> got;
        // The three seconds count anew for each message. Silence ends the loop too, so the list
        // can be empty or stop before either closing id.
        while (auto message = table.next(3000)) {
            got.push_back(*message);
            if (message->w1 == ids.loginFinish || message->w1 == Room<Side>::kLoginFailed) break;
        }
        return got;
    }
};
using Sides = ::testing::Types<WheelSide, DiceSide>;
// Runs every TYPED_TEST below once for the wheel and once for the dice.
TYPED_TEST_SUITE(AreaGameServer, Sides);

TYPED_TEST(AreaGameServer, TheTableLoginIsAnsweredAndARoundFollows) {
    using Side = TypeParam;
    constexpr const bets::AreaRecordIds& ids = Side::Table::kRecords;
    using Req = typename Side::Requests;
    auto table = this->connect();
    const auto login = this->logIn(*table);
    // The order matters here and further down: counted from 0, message 3 is the car config and
    // message 5 the chip sets, which are read by index.
    EXPECT_EQ(idsOf(login), (std::vector<std::uint32_t>{ids.loginSuccess, ids.roomConfig, ids.limits, ids.carConfig,
                                                        ids.quickBuyConfig, ids.chipSets, ids.desk, ids.loginFinish}));
    const auto info = Side::Info::read(login.front().message);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->userId, 80001);
    EXPECT_EQ(hall::bets::WordAt<0>::read(login.back().message)->value, Room<Side>::kId);
    EXPECT_FALSE(Side::chipsOf(login[3].message).empty());
    EXPECT_EQ(hall::bets::parseChipSets(hall::bets::readJsonText(login[5].message)).size(), 3u);

    // A round: the wait, the betting, a bet of mine, the reveal, my purse.
    ASSERT_TRUE(table->upTo(ids.wait));
    // upTo takes every message it passes out of the connection, so these waits must follow the
    // order of the round. Waiting for the betting before the wait phase would throw the wait
    // message away.
    const auto betting = table->upTo(ids.betting);
    ASSERT_TRUE(betting);
    const auto phase = Side::Betting::read(betting->back().message);
    ASSERT_TRUE(phase);
    EXPECT_GT(phase->banker.userId, 0) << "a banker, the system's or a regular";
    // The request carries a chip's index and an area's index, not an amount. Chip 1 on area 2
    // comes back below as area 2 with an amount of 500.
    table->send(Req::bet(kAreaSession, 1, 2));
    const auto bet = table->upTo(ids.betResult);
    ASSERT_TRUE(bet);
    const auto mine = Side::BetResult::read(bet->back().message);
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->area, 2);
    EXPECT_EQ(mine->userId, 80001u);
    EXPECT_EQ(mine->amount, 500u);
    const auto revealed = table->upTo(ids.reveal);
    ASSERT_TRUE(revealed);
    const auto reveal = Side::Reveal::read(revealed->back().message);
    ASSERT_TRUE(reveal);
    EXPECT_TRUE(Side::revealShows(*reveal));
    // The reveal lists my stakes by area, so the 500 laid on area 2 stands at index 2.
    EXPECT_EQ(reveal->myBets[2], 500u);

    table->send(Req::heart(kAreaSession));
    // The answer carries the request's own id, so a second heartbeat is built, and not sent, just
    // to read that id.
    EXPECT_TRUE(table->upTo(Side::Requests::heart(kAreaSession).id)) << "the heartbeat is answered";
    table->send(Req::history(kAreaSession));
    const auto history = table->upTo(ids.history);
    ASSERT_TRUE(history);
    EXPECT_EQ(history->back().message.size(), Room<Side>::kHistoryBytes);
    // Holds because the history was asked for after the reveal, when at least one round had a
    // result.
    EXPECT_TRUE(Side::HistoryRecord::read(history->back().message)->size() >= 1) << "the round just played";
}

TYPED_TEST(AreaGameServer, RefusalsNameTheirReason) {
    using Side = TypeParam;
    struct Case {
        const char* what;
        std::string session;
        std::int32_t room;
        const char* code;
        std::int64_t gold;
        std::int32_t refusal;
    };
    // Each row departs from a good login in one respect: the session, the room, the scenario's
    // code or the gold. The third row shows that the code comes back as the refusal's number, 42
    // for "42".
    const Case cases[] = {
        {"a session the login server never gave", "PS12345-1", Room<Side>::kId, "", 128000, 100},
        {"another room", kAreaSession, Room<Side>::kId + 1, "", 128000, 111},
        {"the scenario's code", kAreaSession, Room<Side>::kId, "42", 128000, 42},
        {"gold below the entry", kAreaSession, Room<Side>::kId, "", 4999, 106},
    };
    for (const Case& c : cases) {
        // Set again for every row, so the 42 of the third row does not reach the fourth, which
        // expects 106. choose locks the world's mutex itself and therefore stays outside the block
        // below.
        this->choose(std::string(Room<Side>::kTag) + "_login", c.code);
        {
            std::lock_guard lock(this->servers.world().mutex);
            this->servers.world().player.gold = c.gold;
        }
        // A new connection for each row keeps the answers of one refused login out of the next
        // row's list.
        auto table = this->connect();
        const auto got = this->logIn(*table, c.session, c.room);
        // Stops before back() is called on an empty list, which is what logIn returns when nothing
        // was answered.
        ASSERT_FALSE(got.empty()) << c.what;
        EXPECT_EQ(got.back().w1, Room<Side>::kLoginFailed) << c.what;
        EXPECT_EQ(hall::bets::LoginRefused::read(got.back().message)->value, c.refusal) << c.what;
    }
}

TYPED_TEST(AreaGameServer, ASilentGameAnswersTheLoginAndThenNothing) {
    using Side = TypeParam;
    this->choose("game", "silent");
    auto table = this->connect();
    EXPECT_EQ(this->logIn(*table).back().w1, Side::Table::kRecords.loginFinish);
    table->send(Side::Requests::heart(kAreaSession));
    // Uses next and not upTo, because a message of any id would break the silence, including one
    // left in the inbox after the login.
    EXPECT_FALSE(table->next(1500)) << "no heartbeat, no round";
}

// Bad requests are dropped and the room goes on: a bet too short for its fields, a chip or an area out of range.
TYPED_TEST(AreaGameServer, BadBetsAreDroppedWithTheRoomIntact) {
    using Side = TypeParam;
    using Req = typename Side::Requests;
    constexpr const bets::AreaRecordIds& ids = Side::Table::kRecords;
    auto table = this->connect();
    this->logIn(*table);
    // Bets are sent only once the betting phase is announced, so the bad ones are turned down for
    // their content and not for their timing.
    ASSERT_TRUE(table->upTo(ids.betting));
    hall::bets::GameRequest cut = Req::bet(kAreaSession, 0, 1);
    cut.body.resize(cut.body.size() - 1);
    table->send(cut);
    table->send(Req::bet(kAreaSession, 200, 1));
    // Areas count from 0, so the number of areas is the first index out of range.
    table->send(Req::bet(kAreaSession, 0, static_cast<std::uint8_t>(Side::kAreas)));
    hall::bets::GameRequest shortRepeat = Req::repeatBets(kAreaSession, {});
    shortRepeat.body.resize(shortRepeat.body.size() - 4);
    table->send(shortRepeat);
    // The only request here that names area 0. The bad bets name area 1 or the one past the end,
    // so the area in the answer tells which bet was taken.
    table->send(Req::bet(kAreaSession, 0, 0));
    const auto got = table->upTo(ids.betResult);
    ASSERT_TRUE(got) << "the good bet after the bad ones";
    for (const GameMessage& m : *got) {
        if (m.w1 != ids.betResult) continue;
        const auto bet = Side::BetResult::read(m.message);
        ASSERT_TRUE(bet);
        // Results under other user ids are passed over. One under mine, 80001, has to name area 0.
        if (static_cast<std::int32_t>(bet->userId) == 80001) {
            EXPECT_EQ(bet->area, 0) << "only the good bet stands";
        }
    }
    ASSERT_TRUE(table->upTo(ids.reveal)) << "the round goes on";
}

// The chat panel's and the dialogs' requests: the room's players, the online count, the queue, the shop, the red
// packet and a voice message, each with its answer.
TYPED_TEST(AreaGameServer, TheSmallRequestsAreAnswered) {
    using Side = TypeParam;
    using Req = typename Side::Requests;
    constexpr const bets::AreaRecordIds& ids = Side::Table::kRecords;
    {
        // Gold and gems are set under the world's mutex before the login, so the player sits down
        // with them.
        std::lock_guard lock(this->servers.world().mutex);
        this->servers.world().player.gold = 3'000'000;
        this->servers.world().player.gems = 50;
    }
    auto table = this->connect();
    this->logIn(*table);
    table->send(Req::roomPlayers(kAreaSession));
    const auto players = table->upTo(ids.roomPlayers);
    ASSERT_TRUE(players);
    // A player is counted as 70 bytes here and in the queue's record, so ten players need at least
    // 700 bytes. The online count asked for next must give the same number.
    const auto listed = players->back().message.size() / 70;
    EXPECT_GE(listed, 10u);
    table->send(Req::roomOnline(kAreaSession));
    const auto online = table->upTo(ids.roomOnline);
    ASSERT_TRUE(online);
    EXPECT_EQ(hall::bets::WordAt<0>::read(online->back().message)->value, static_cast<std::int32_t>(listed));

    table->send(Req::applyBanker(kAreaSession, true));
    const auto applied = table->upTo(ids.queueAnswer);
    ASSERT_TRUE(applied);
    const auto answer = hall::bets::QueueResult::read(applied->back().message);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->kind, 0) << "applied";
    EXPECT_GE(answer->detail, 1);
    // The queue record has to come after the answer to the application, since the wait for that
    // answer drops whatever came before it. The answer's detail is my place, which must equal the
    // number of players listed.
    const auto queue = table->upTo(ids.queue);
    ASSERT_TRUE(queue);
    EXPECT_EQ(queue->back().message.size() / 70, answer->detail) << "I am last in the queue";
    table->send(Req::applyBanker(kAreaSession, false));
    const auto withdrawn = table->upTo(ids.queueAnswer);
    ASSERT_TRUE(withdrawn);
    EXPECT_EQ(hall::bets::QueueResult::read(withdrawn->back().message)->kind, 2);

    table->send(Req::quickBuy(kAreaSession, 1));
    const auto bought = table->upTo(ids.quickBuyDone);
    ASSERT_TRUE(bought);
    EXPECT_EQ(hall::bets::QuickBuyDone::read(bought->back().message)->value, 320'000);
    // An offer that does not exist gets a failure record of its own, not silence.
    table->send(Req::quickBuy(kAreaSession, 9));
    const auto noOffer = table->upTo(ids.quickBuyFailed);
    ASSERT_TRUE(noOffer);

    table->send(Req::voiceText(kAreaSession, "http://clip&你好&7"));
    const auto voice = table->upTo(ids.voice);
    ASSERT_TRUE(voice);
    // The text comes back unchanged, with its separators and its Chinese characters.
    EXPECT_EQ(hall::bets::VoiceMessage::read(voice->back().message)->text, "http://clip&你好&7");

    // A red packet is handed out between the bets.
    ASSERT_TRUE(table->upTo(ids.reveal));
    table->send(Req::redPacket(kAreaSession));
    const auto packet = table->upTo(ids.redPacketDone, 3000);
    ASSERT_TRUE(packet);
    EXPECT_EQ(hall::bets::RedPacketHanded::read(packet->back().message)->userId, 80001);
    // Sent straight after the first one was handed out, with no round in between.
    table->send(Req::redPacket(kAreaSession));
    const auto again = table->upTo(ids.redPacketRefused);
    ASSERT_TRUE(again);
    EXPECT_EQ(hall::bets::RedPacketRefused::read(again->back().message)->value, 0) << "too soon";
}

class ChosenResults : public testing::PracticeServersTest {
protected:
    ChosenResults() : PracticeServersTest(29) {}
    void SetUp() override {
        // Results joined by plus signs are used one per round, in order. Both rooms get theirs
        // from the same scenario text, and the two string literals join into one, so the space
        // after the wheel's slots is needed.
        choose("game_clock=4 wheel_times=1+1+1 wheel_pause=0 wheel_slots=gold+takeall+5 dice_times=1+1+1 "
               "dice_pause=0 dice_rolls=666+124");
        PracticeServersTest::SetUp();
    }
};

TEST_F(ChosenResults, TheFirstRoundsRevealWhatTheScenarioChose) {
    Connection wheelTable(servers.game().port(), keys.game);
    wheelTable.send(hall::wheel::BenzRequests::login(kAreaSession, wheel::kWheelRoomId));
    std::vector<std::int32_t> slots;
    while (slots.size() < 3) {
        const auto got = wheelTable.upTo(hall::wheel::Msg::kKaiPai);
        ASSERT_TRUE(got);
        slots.push_back(hall::wheel::MSG_SC_BZBM_KPData::read(got->back().message)->winSlot);
    }
    const wheel::Ring& ring = wheel::practiceRing();
    // The first two choices were made by name, so the revealed slot is looked up on the ring to
    // see what it shows. The third was made by number and is compared directly.
    EXPECT_EQ(ring[static_cast<std::size_t>(slots[0])], wheel::kGoldenDragon);
    EXPECT_EQ(ring[static_cast<std::size_t>(slots[1])], wheel::kTakesAll);
    EXPECT_EQ(slots[2], 5);

    // The dice table logs in after three wheel reveals and still expects 6, 6, 6 first, so the
    // wheel's rounds must not use up the dice's choices.
    Connection diceTable(servers.game().port(), keys.game);
    diceTable.send(hall::dice::YBaoRequests::login(kAreaSession, dice::kDiceRoomId));
    std::vector<dice::Roll> rolls;
    while (rolls.size() < 2) {
        const auto got = diceTable.upTo(hall::dice::Msg::kKaiPai);
        ASSERT_TRUE(got);
        rolls.push_back(*hall::dice::MSG_SC_YBao_KPData::read(got->back().message)->roll());
    }
    EXPECT_EQ(rolls[0], (dice::Roll{6, 6, 6}));
    EXPECT_EQ(rolls[1], (dice::Roll{1, 2, 4}));
}

// The dice login shares its number with the two-player table's, and the dice records' numbers with the two-player
// table's records: each session hears only its own game.
using DiceAndTwoPlayer = testing::MahjongGameServerTest;

TEST_F(DiceAndTwoPlayer, EachSessionHearsItsOwnGame) {
    auto twoPlayer = seated();
    // Both games are reached on the same port with the same key, so only the login itself can tell
    // the server which one is meant.
    Connection dice(servers.game().port(), keys.game);
    dice.send(hall::dice::YBaoRequests::login(kAreaSession, dice::kDiceRoomId));
    const auto info = dice.upTo(hall::dice::Msg::kLoginFinish);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->front().w1, hall::dice::Msg::kLoginSuccess);
    // The ids overlap between the games, so the id alone proves little. The size of the record
    // shows whose it is.
    EXPECT_EQ(info->front().message.size(), hall::dice::MSG_SC_YBao_UserGameInfo::kSize) << "the dice's own record";
    // A second two-player login on its own connection is the two-player game's, whatever the dice room does.
    auto another = seated();
    EXPECT_TRUE(another->connected());
    dice.send(hall::dice::YBaoRequests::roomOnline(kAreaSession));
    EXPECT_TRUE(dice.upTo(hall::dice::Msg::kRoomOnline)) << "the dice session's requests reach the dice room";
}

} // namespace
} // namespace practice
