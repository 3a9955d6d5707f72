// The Sichuan game logic fed records through its message node, with a fake table recording the calls, a fake
// connection keeping the requests and a stepped scheduler for the sequencer and the heartbeat: seats and views,
// failures, a table of bad records that must leave the table as it was, the sequencer's timing and the heartbeat.
#include <gtest/gtest.h>

#include "hall/sichuan/logic/SichuanLogicFixture.h"

namespace hall::sichuan {
namespace {

using testing::d;
using testing::kMe;
using testing::w;
using SichuanLogic = testing::FedSichuanLogic;

TEST_F(SichuanLogic, PlayersSeatedBeforeMeWaitAndThenTakeTheirViewsFromMyChair) {
    seat(9003, 3);
    seat(9000, 0);
    EXPECT_EQ(logic->getUserInfoByViewId(0), nullptr); // no view is known before mine
    EXPECT_EQ(logic->getViewIdByChairId(3), std::nullopt);
    seat(kMe, 2);
    EXPECT_EQ(logic->getUserIdByViewId(0), kMe);
    EXPECT_EQ(logic->getUserIdByViewId(1), 9003);
    EXPECT_EQ(logic->getUserIdByViewId(2), 9000);
    EXPECT_EQ(logic->getGameLogicData().getViewIdByChairId(0), 2);
    // Someone else's record for my chair does not unseat me; another seat record for a chair replaces its player.
    seat(9005, 2);
    EXPECT_EQ(logic->getUserIdByViewId(0), kMe);
    seat(9006, 3);
    EXPECT_EQ(logic->getUserIdByViewId(1), 9006);
    EXPECT_FALSE(logic->isUserOnDesk(9003));
    seat(0, 1); // user id 0 is no one
    EXPECT_EQ(logic->getUserInfoByChairId(1), nullptr);
}

TEST_F(SichuanLogic, OnlyMyOwnSeeThroughPropShowsTheOpponentsHands) {
    playing();
    game(XLCH_MSG_SC_LookCard{.chair = 2, .seconds = 5}.write());
    EXPECT_FALSE(view.called("oppSeeThrough 5"));
    EXPECT_EQ(logic->getGameLogicData().viewMode[1], ViewMode::kHidden);
    game(XLCH_MSG_SC_LookCard{.chair = 1, .seconds = 5}.write());
    EXPECT_TRUE(view.called("oppSeeThrough 5"));
    EXPECT_EQ(logic->getGameLogicData().viewMode[1], ViewMode::kSeenThrough);
}

TEST_F(SichuanLogic, RecordsAboutStrangersTouchNothingOfMine) {
    seatAll(0);
    view.calls.clear();
    top(Msg::kTrust, TrustResult{.userId = 12345, .on = true, .handFlag = 1}.write());
    top(Msg::kUserGold, UserGoldChange{.userId = 12345, .chair = 0, .gems = 5, .gold = 99}.write());
    top(Msg::kUserStatus, UserStatusChange{.userId = 12345, .chair = 1, .status = USER_STATUS::Ready}.write());
    // A status record that names another chair than the user's own is dropped too.
    top(Msg::kUserStatus, UserStatusChange{.userId = 9002, .chair = 3, .status = USER_STATUS::Left}.write());
    EXPECT_TRUE(view.calls.empty());
    EXPECT_FALSE(logic->getTrustStatus());
    EXPECT_TRUE(logic->isUserOnDesk(9002));
    top(Msg::kTrust, TrustResult{.userId = kMe, .on = true, .handFlag = 1}.write());
    EXPECT_TRUE(view.called("trust 1 1"));
    EXPECT_TRUE(logic->getTrustStatus());
}

TEST_F(SichuanLogic, FailureCodesShowTheirDialogs) {
    struct Case {
        std::uint32_t id;
        std::int32_t code;
        const char* line;
    };
    const Case cases[] = {
        {Msg::kLoginFailed, 100, "lobbyDialog game_network_account_not_found_tip"},
        {Msg::kLoginFailed, 106, "backDialog game_login_fail_gold_little"},
        {Msg::kLoginFailed, 110, "lobbyDialog game_network_bind_room_tip"},
        {Msg::kLoginFailed, 42, "backDialog game_login_fail(42)"},
        {Msg::kConnectError, 3, "backDialog game_timeout_tips"},
        {Msg::kConnectError, 5, "lobbyDialog game_network_connect_fial_tip(5)"},
        {Msg::kConnectError, 6, "backDialog game_network_connect_fial_tip(6)"},
        {Msg::kSitFailed, 9, "backDialog xlch_room_full_tip(9)"},
    };
    for (const Case& c : cases) {
        view.calls.clear();
        top(c.id, LoginFailed{c.code}.write());
        EXPECT_TRUE(view.called(c.line)) << c.line;
    }
    // After I asked to leave a connection error is expected and silent.
    top(Msg::kLoginFinished, LoginFinished{10}.write());
    logic->getGameMsg()->sendLeftMsg();
    view.calls.clear();
    top(Msg::kConnectError, ConnectError{1}.write());
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(SichuanLogic, LoginFinishedGetsReadyAndStartsTheHeartbeatUntilTheServerFallsSilent) {
    top(Msg::kLoginFinished, LoginFinished{10}.write());
    EXPECT_EQ(sent, (std::vector<std::uint32_t>{Msg::kHeart, Msg::kReady}));
    EXPECT_TRUE(view.called("wait 2 30"));
    advance(30.5f);
    top(Msg::kHeart, {}); // one answer restarts the allowance
    advance(60.0f);       // 60 silent ticks
    EXPECT_FALSE(view.called("backDialog game_network_fail_tip"));
    advance(1);
    EXPECT_TRUE(view.called("backDialog game_network_fail_tip"));
    EXPECT_EQ(std::count(sent.begin(), sent.end(), Msg::kHeart), 3);
}

// Each bad record arrives in the middle of a hand, on my turn; none may change the model or call a view.
TEST_F(SichuanLogic, BadRecordsAreDroppedWithTheTableIntact) {
    playing();
    const XLCHGameLogicData before = logic->getGameLogicData();
    auto cut = [](net::Bytes bytes, std::size_t n) {
        bytes.resize(bytes.size() - n);
        return bytes;
    };
    auto poke = [](net::Bytes bytes, std::size_t at, std::uint8_t value) {
        bytes[at] = value;
        return bytes;
    };
    const net::Bytes myDiscard = XLCH_MSG_SC_OutCardResult{.tile = d(5), .chair = 1}.write();
    XLCH_MSG_SC_OperateResult peng{.provider = 2, .operation = Op::kPeng, .tile = w(9)};
    peng.acting[1] = 1;
    XLCH_MSG_SC_OperateResult robNothing{.provider = 2, .operation = Op::kRobKong, .tile = w(9)};
    robNothing.acting[0] = 1;
    const struct {
        const char* what;
        net::Bytes record;
    } bad[] = {
        {"too short to hold a kind", net::Bytes{0, 0, 0, 0, 0xEA}},
        {"a discard cut short", cut(myDiscard, 1)},
        {"a discard by a chair past the table", poke(myDiscard, 9, 4)},
        {"a discard of no tile", poke(myDiscard, 8, 0x3A)},
        {"a discard of a tile I do not hold", XLCH_MSG_SC_OutCardResult{.tile = d(9), .chair = 1}.write()},
        {"a discard out of turn", XLCH_MSG_SC_OutCardResult{.tile = d(5), .chair = 2}.write()},
        {"a draw while I hold fourteen", XLCH_MSG_SC_SendCard{.tile = d(1), .chair = 1}.write()},
        {"a peng of tiles I do not hold", peng.write()},
        {"a rob of a kong nobody made", robNothing.write()},
        {"a swap after the swap", XLCH_MSG_SC_SwapCard{.suggested = {w(4), w(5), w(6)}}.write()},
        {"a deal cut short", cut(XLCH_MSG_SC_CardInfo{}.write(), 1)},
        {"missing suits out of turn", XLCH_MSG_SC_ReturnCallCard{.suits = {1, 2, 3, 1}}.write()},
        {"an unknown kind", poke(myDiscard, 4, 0x77)},
    };
    for (const auto& b : bad) {
        game(b.record);
        EXPECT_TRUE(view.calls.empty()) << b.what;
        EXPECT_EQ(logic->getGameLogicData().handCount, before.handCount) << b.what;
        EXPECT_EQ(logic->getGameLogicData().discardCount, before.discardCount) << b.what;
        EXPECT_EQ(logic->getGameLogicData().tilesAccounted(), Tile::kCount) << b.what;
    }
    // A record longer than its size reads up to it: the good discard, with bytes to spare, is taken.
    net::Bytes longer = myDiscard;
    longer.resize(longer.size() + 7, 0xFF);
    game(longer);
    EXPECT_TRUE(view.called("myOut"));
    EXPECT_EQ(logic->getGameLogicData().discardCount[0], 1);
    EXPECT_EQ(logic->getGameLogicData().tilesAccounted(), Tile::kCount);
}

TEST_F(SichuanLogic, TheDealRunsItsStepsOnTimeAndTheDealAnimationMayEndItsStepEarly) {
    seatAll(0);
    view.calls.clear();
    XLCH_MSG_SC_CardInfo deal{.banker = 2, .dice = {1, 6}, .wallCounts = {55, 0, 0, 0}};
    game(deal.write());
    // The wall shows all its tiles; the deal animation takes the dealt ones off as it deals them.
    EXPECT_TRUE(view.called("remain 108"));
    EXPECT_FALSE(view.called("remain 55"));
    EXPECT_TRUE(view.called("startAnima"));
    for (const char* empty : {"oppCount 1 0", "oppCount 2 0", "oppCount 3 0"})
        EXPECT_TRUE(view.called(empty)) << empty << ": the deal stands the backs up";
    EXPECT_FALSE(view.called("oppCount 2 14"));
    EXPECT_FALSE(view.called("dice 1 6"));
    advance(2.55f);
    EXPECT_TRUE(view.called("dice 1 6"));
    advance(2.0f);
    EXPECT_TRUE(view.called("dealAnima"));
    game(XLCH_MSG_SC_SwapCard{.seconds = 10}.write());
    EXPECT_FALSE(view.called("defaultSwap"));
    logic->getGameProgress().nextProcess(); // the deal animation has dealt
    EXPECT_TRUE(view.called("defaultSwap"));
    EXPECT_TRUE(view.called("wait 3 10"));
}

TEST_F(SichuanLogic, AWinHoldsTheSequencerForItsAnimationAndTheEndStepsFollow) {
    playing();
    view.winAnimation = 3.0f;
    XLCH_MSG_SC_OperateResult win{.provider = 1, .operation = Op::kSelfDrawn, .tile = d(5)};
    win.acting[1] = 1;
    game(win.write());
    EXPECT_TRUE(view.called("huAnima"));
    EXPECT_EQ(logic->getGameProgress().getCurProcess(), XLCHGameProcess::kWin);
    XLCH_MSG_SC_GameEnd end;
    end.net = {-300, 900, -300, -300};
    end.ready = {1, 0, 1, 1};
    end.flowerPig = {0, 0, 1, 0};
    game(end.write());
    EXPECT_EQ(logic->getGameEndData()->net[0], 900);     // mine, at view 0
    EXPECT_EQ(logic->getGameEndData()->flowerPig[2], 1); // flags stay by chair
    advance(2.9f);
    EXPECT_FALSE(view.called("endTip"));
    advance(0.2f);
    EXPECT_TRUE(view.called("endTip")); // straight after the win, no pause
    advance(4.0f);
    EXPECT_TRUE(view.called("flowerPig"));
    EXPECT_TRUE(view.called("notReady"));
    EXPECT_FALSE(view.called("displayGameEnd"));
    advance(2.0f);
    EXPECT_TRUE(view.called("displayGameEnd"));
    EXPECT_EQ(logic->getGameStatus(), XLCHGameStatus::kWaiting);
}

TEST_F(SichuanLogic, ASnapshotRestoresTheHandAndKeepsOnlyTheNonEmptyGoldFlows) {
    seatAll(3);
    XLCH_MSG_GS_PLAY play;
    play.phase = 3;
    play.wallCount = 40;
    play.handCount = {13, 13, 13, 13};
    play.flows[2] = {.kinds = 8, .counterpart = 1, .amount = 200};
    play.flows[5] = {.kinds = 1, .counterpart = 2, .amount = -50};
    play.flows[9] = {.kinds = 16, .counterpart = 0, .amount = 400};
    game(play.write());
    EXPECT_EQ(logic->getGameFlowList().size(), 3u);
    EXPECT_EQ(logic->getGameFlowAllGolds(), 550);
    EXPECT_TRUE(view.called("goldBadge 550 1"));
    EXPECT_TRUE(view.called("dqStart")); // the missing-suit choice is shown again
    EXPECT_FALSE(view.called("defaultSwap"));
    EXPECT_EQ(view.count("seatEntry"), 4u);
}

TEST_F(SichuanLogic, APaymentForASinglePropBuysThatPropAndProgressNeverDividesByZero) {
    logic->purchaseAfterPayment(1, 7);
    logic->purchaseAfterPayment(0, 3);
    EXPECT_EQ(sent, (std::vector<std::uint32_t>{Msg::kBuySingleProp, Msg::kBuyGold}));
    EXPECT_EQ(wealthProgressPercent(50, 0), 0);
    EXPECT_EQ(wealthProgressPercent(50, -4), 0);
    EXPECT_EQ(wealthProgressPercent(30, 40), 75);
    EXPECT_EQ(wealthProgressPercent(90, 40), 100);
}

} // namespace
} // namespace hall::sichuan
