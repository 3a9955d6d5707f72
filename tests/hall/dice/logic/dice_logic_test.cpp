// The dice logic: the start gate, the login, the stages and their tests, the banker's cover, the history of rolls,
// the red-packet voices, the chairs of the seat list, and the ids the dice table shares with another game.
#include <gtest/gtest.h>

#include "hall/dice/logic/DiceLogicFixture.h"
#include "net/hub/MsgControl.h"

namespace hall::dice::testing {
namespace {

using DiceLogic = DiceLogicFixture;

// Feeds records to the dice logic and checks the ordered list of table calls, the requests sent
// and the state behind the getters. Most tests log in with atTable, and those that compare whole
// call lists clear them right before the record they test. State lasts from one record to the
// next, so the order of sending is part of each test, and the tests with case tables reuse one
// logic for all their cases. Only the last test passes records through a MsgControl.
TEST_F(DiceLogic, NothingPassesBeforeTheLayersStartHasFinished) {
    logic->setIsInitYBaoFinish(false);
    loginAs();
    EXPECT_TRUE(table.calls.empty());
    EXPECT_FALSE(logic->getGameMsg().getLoginSucess());
    // The login is sent a second time after the gate opens, since the first left neither a table
    // call nor the logged-in state behind.
    logic->setIsInitYBaoFinish(true);
    loginAs();
    EXPECT_TRUE(table.called("showOwnPlayer"));
}

TEST_F(DiceLogic, LogsInAndAsksForTheHistoryOnMyGameInfo) {
    loginSlot();
    ASSERT_EQ(sentIds(), std::vector<std::uint32_t>{Msg::kLogin});
    EXPECT_EQ(requests[0].body, YBaoRequests::login("session-text", kAreaLobbyRoom).body);
    requests.clear();
    loginAs(kAreaMe, 777, 3);
    EXPECT_EQ(sentIds(), std::vector<std::uint32_t>{Msg::kHistory});
    EXPECT_EQ(hallGold, 777);
    requests.clear();
    top(Msg::kLoginFinish, bets::WordAt<0>{77}.write());
    EXPECT_TRUE(table.called("music ybao_bg.mp3"));
    EXPECT_EQ(sentIds(), std::vector<std::uint32_t>{Msg::kHeart}) << "the heart starts; no second history request";
}

struct StageCase {
    std::int32_t stage;
    std::int32_t left;
    std::vector<std::string> calls;
};

TEST_F(DiceLogic, TheBettingStageRollsTheCupAtItsStartAndStartsTheClockWhenJoinedLate) {
    // All 20 seconds left means a fresh stage, so the cup is rolled and no clock starts yet. With
    // 12 left the roll is skipped and the clock starts at once, two seconds short, at 10. Stages 0
    // and 2 make no call.
    const std::vector<StageCase> cases{
        {1, 20, {"ownRoundStarts", "initXZRound", "removeWaitTip", "showZJPlayer 0", "rollDice"}},
        {1, 12, {"ownRoundStarts", "initXZRound", "removeWaitTip", "showZJPlayer 0", "humanWait", "startXZ 10"}},
        {0, 20, {}},
        {2, 20, {}},
    };
    for (const StageCase& c : cases) {
        atTable();
        // A bet of mine goes in before each start, so the flag checked at the end shows whether
        // the stage cleared it.
        send(Msg::kXZResult, bet(kAreaMe, 4, 100));
        clearCalls();
        // The banker's id depends on the stage, so for stages 0 and 2 an id left over from the
        // case before would not match.
        send(Msg::kStartXZ, betting(c.left, c.stage, 7001 + c.stage));
        EXPECT_EQ(table.calls, c.calls) << c.stage << " " << c.left;
        EXPECT_EQ(logic->getCurZJData().userId, 7001 + c.stage) << "the banker is taken whatever the stage";
        EXPECT_EQ(logic->getIsXZByMyself(), c.calls.empty()) << "my bets go only with a betting stage";
    }
}

TEST_F(DiceLogic, TheRevealStageShowsTheTotalsAndStopsBetting) {
    atTable();
    send(Msg::kStartXZ, betting());
    send(Msg::kXZResult, bet(kAreaMe, 16, 500));
    clearCalls();
    MSG_SC_YBao_KPData r = reveal(2, -500);
    // The record's own total for area 16 must win over the 500 counted from the bet before it.
    r.areaTotals[16] = 800;
    send(Msg::kKaiPai, r);
    EXPECT_EQ(table.calls,
              (std::vector<std::string>{"setAreaTotalGold", "ownRoundSettles -500", "chipsEnable 0", "showStopXZTip"}));
    EXPECT_EQ(logic->getAreaTotal(16), 800);
    EXPECT_EQ(logic->getMySelfLWGold(), -500);
    EXPECT_FALSE(logic->getIsXZByMyself());

    clearCalls();
    send(Msg::kKaiPai, reveal(1));
    EXPECT_TRUE(table.calls.empty()) << "a reveal record of another stage is only kept";
    EXPECT_EQ(logic->getKPData().stage, 1);
}

TEST_F(DiceLogic, TheWaitShowsItsCountdownAndTheBanker) {
    atTable();
    send(Msg::kWait, MSG_SC_YBao_WaitData{.state = 0, .seconds = 4, .banker = user(7001)});
    EXPECT_EQ(table.calls, (std::vector<std::string>{"showWaitTip 4", "showZJPlayer 1", "humanWait"}));
    EXPECT_EQ(logic->getCurZJData().userId, 7001);
}

TEST_F(DiceLogic, TheBankersCoverRoomFollowsTheDivisorAndTheTotals) {
    atTable();
    // The room is an optional value, and this checks that there is none, which differs from a room
    // of 0.
    EXPECT_FALSE(logic->getBankerCoverRoom()) << "no divisor: no cover check";
    send(Msg::kLimits, MSG_SC_YBao_Limits{.betCap = 1000, .betMinGold = 10, .coverDivisor = 10});
    MSG_SC_YBao_XZData start = betting(20, 1, kAreaBanker, 100000);
    start.areaTotals[0] = 4000;
    send(Msg::kStartXZ, start);
    send(Msg::kXZResult, bet(kAreaOther, 2, 5000));
    EXPECT_EQ(logic->getXZTotalGold(), 9000);
    // The banker's 100000 divided by 10 covers 10000, and 4000 from the start record plus 5000 bet
    // since leave 1000.
    EXPECT_EQ(logic->getBankerCoverRoom(), 1000);
    send(Msg::kXZResult, bet(kAreaOther, 2, 3000));
    // Another 3000 brings the bets to 12000, and the room goes below zero instead of stopping
    // there.
    EXPECT_EQ(logic->getBankerCoverRoom(), -2000);
    send(Msg::kLimits, MSG_SC_YBao_Limits{.coverDivisor = -1});
    EXPECT_FALSE(logic->getBankerCoverRoom());
}

TEST_F(DiceLogic, TheHistoryKeepsWholeRollsOnly) {
    atTable();
    net::Bytes bytes = MSG_SC_YBao_History::write({{1, 2, 3}, {6, 6, 6}});
    // A roll takes three bytes, so index 3 is the first die of the second roll. That one bad die
    // drops its whole roll and leaves the first untouched.
    bytes[3] = 7; // the second roll gets a die of 7
    top(Msg::kHistory, bytes);
    EXPECT_TRUE(table.called("showHistory"));
    EXPECT_EQ(logic->getHistoryData(), (std::vector<Roll>{{1, 2, 3}}));
}

TEST_F(DiceLogic, TheRoomsMultipliersReplaceTheDefaultsAndBadChipsAreDropped) {
    EXPECT_EQ(logic->getBeiLv(0), 2);
    EXPECT_EQ(logic->getBeiLv(1), 35);
    EXPECT_EQ(logic->getBeiLv(16), 60);
    atTable();
    MSG_SC_YBao_ChipConfig config;
    config.chips = {100, 1000, 5000};
    config.multipliers = {3, 40, 3};
    net::Bytes bytes = config.write();
    // The chips travel as text at the start of the record. This text is laid over the written one
    // and ended with a zero byte, to bring in a 0 and a -5 that the logic must drop.
    const std::string chips = "[100, 0, -5, 1000]";
    std::copy(chips.begin(), chips.end(), bytes.begin());
    bytes[chips.size()] = 0;
    top(Msg::kCarConfig, bytes);
    EXPECT_EQ(logic->getChipGoldVec(), (std::vector<std::int64_t>{100, 1000}));
    EXPECT_EQ(logic->getBeiLv(1), 40);
    EXPECT_EQ(logic->getBeiLv(3), 60) << "areas the list does not reach keep theirs";
}

struct VoiceCase {
    std::int32_t sender;
    std::uint32_t chance;
    std::int32_t bankerTakesAll;
    // The first number is held against the chance and the second picks the voice: with a chance of
    // 0, {1, 0} is silent though its second number is 0, while {99, 1} passes a chance of 1 and
    // plays voice 2.
    std::deque<std::uint32_t> draws;
    std::vector<std::string> effects;
};

TEST_F(DiceLogic, RedPacketVoicesFollowTheSenderAndTheChance) {
    const std::vector<VoiceCase> cases{
        {50, 0, 1, {}, {"effect ybao/laugh_hongbao"}},
        {50, 1, 0, {}, {}},
        {100, 1, 1, {0, 0}, {}},
        {7001, 0, 0, {0, 0}, {"effect ybao/player_hongbao1"}}, // a chance of 0 plays on the draw of 0
        {7001, 0, 0, {1, 0}, {}},
        {7001, 1, 0, {99, 1}, {"effect ybao/player_hongbao2"}},
        {7001, 1, 0, {0, 0}, {"effect ybao/player_hongbao1"}},
    };
    for (const VoiceCase& c : cases) {
        atTable();
        MSG_GC_YBao_GameRoomOtherCfg config;
        config.redPacketVoiceChance = c.chance;
        send(Msg::kRoomConfig, config);
        MSG_SC_YBao_KPData r = reveal();
        r.bankerTakesAll = c.bankerTakesAll;
        send(Msg::kKaiPai, r);
        // Set after the reveal and right before the red packet, so the numbers of a case meet the
        // voice's draws and replace any left from the last case.
        draws = c.draws;
        clearCalls();
        send(Msg::kFHBSucc, MSG_SC_YBao_FHBSucc{.userId = c.sender, .gold = 10, .notice = "红包"});
        std::vector<std::string> effects;
        for (const std::string& call : table.calls)
            if (call.rfind("effect", 0) == 0) effects.push_back(call);
        EXPECT_EQ(effects, c.effects) << c.sender << " " << c.chance;
    }
}

TEST_F(DiceLogic, EverySeatListSetsTheChairsTheSeatBetsFollow) {
    atTable();
    top(Msg::kDeskPlayers, playerList<BZWUserData>({7001, 7002}));
    EXPECT_EQ(logic->getChairOf(7002), 1);
    // A chair is the player's place in the latest list, so 7002 moves from chair 1 to 0 and 7001
    // from 0 to 2.
    top(Msg::kDeskPlayers, playerList<BZWUserData>({7002, 7003, 7001}));
    EXPECT_EQ(logic->getChairOf(7002), 0);
    EXPECT_EQ(logic->getChairOf(7001), 2);

    MSG_SC_YBao_ChairXZGold seats;
    seats.bets[0][5] = 300; // chair 0 is 7002's now
    clearCalls();
    send(Msg::kChairXZGold, seats);
    EXPECT_EQ(table.calls, (std::vector<std::string>{"seatChips", "outChips"}));
    EXPECT_EQ(logic->getChairXZGold().bets[static_cast<std::size_t>(logic->getChairOf(7002))][5], 300);
}

TEST_F(DiceLogic, TheDiceIdsReachNoTableOnceTheDiceLogicIsGone) {
    MsgControl hub(scheduler);
    const std::size_t before = hub.callbackCount();
    logic = make(&hub);
    logic->setIsInitYBaoFinish(true);
    EXPECT_GT(hub.callbackCount(), before);
    auto hand = [&](std::uint32_t id, const net::Bytes& payload) {
        eng::RefPtr<CCProtocol> envelope(new CCProtocol(kProtocolBinary, 0, id,
                                                        reinterpret_cast<const char*>(payload.data()),
                                                        static_cast<std::uint32_t>(payload.size())),
                                         eng::adopt);
        hub.handoutProtocol(id, envelope.get());
    };
    const net::Bytes info = MSG_SC_YBao_UserGameInfo{.userId = kAreaMe, .gold = 5}.write();
    hand(Msg::kLoginSuccess, info);
    EXPECT_TRUE(table.called("showOwnPlayer"));

    // The hub is local while the logic belongs to the fixture, so the logic has to go first. The
    // count must fall back to where it began, or the hub would keep a callback into a destroyed
    // logic.
    logic.reset();
    EXPECT_EQ(hub.callbackCount(), before);
    table.calls.clear();
    // The same payload serves all four ids, as no callback should be left to read it.
    for (std::uint32_t id : {Msg::kLoginSuccess, Msg::kRoomConfig, Msg::kChipSets, Msg::kQuickBuyFailed})
        hand(id, info);
    EXPECT_TRUE(table.calls.empty());
}

} // namespace
} // namespace hall::dice::testing
