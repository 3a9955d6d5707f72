// The banker round as the logic plays it out: the deal and opening chains and their step choice, joining mid-phase,
// the betting phase's tip and areas, bets and pushes, and the relief step behind the queued ones.
#include "hall/banker/logic/BankerLogicFixture.h"

namespace hall::banker::testing {
namespace {

using BankerRound = BankerLogicFixture;

// The step calls a chain made, in order, out of every call of the table.
std::vector<std::string> stepCalls(const CallLog& log) {
    // Matched as the whole call or as the name followed by a space, so a step is found whatever
    // arguments it was called with, and "deal" would not match a longer name that merely begins
    // with it.
    static const std::vector<std::string> steps = {
        "bankerSeat", "shuffle",  "dice",           "deal",           "betStopTip", "open",      "winLight",
        "paysAll",    "takesAll", "bankerCollects", "playersCollect", "myWinLoss",  "bigWinner", "checkBankrupt"};
    std::vector<std::string> out;
    for (const std::string& call : log.calls) {
        // The whole call is kept, arguments included, so a test can tell "bankerSeat 1" from
        // "bankerSeat 0". The outer loop runs over the log, which keeps the order of play rather
        // than the order of the names.
        for (const std::string& step : steps)
            if (call == step || call.rfind(step + " ", 0) == 0) out.push_back(call);
    }
    return out;
}

// Each advance ends where the next step is due: 0.5 s of pause, then the banker step for 2.0, the
// shuffle for 1.8, the dice for 3.8 and the deal for 1.5. That is 9.6 s in all, which fits the 10
// seconds of the phase.
TEST_F(BankerRound, DealAtItsFirstSecondPlaysTheChainWithItsTimings) {
    atTable();
    table.nextNewBanker = true;
    send(Msg::kFaPai, deal(10, 10, /*newWall=*/true));
    // The last round has to be cleared before anything of the new one is shown, hence the check on
    // the very first call and not just on its presence.
    EXPECT_EQ(table.calls.front(), "clearGamePlayData");
    EXPECT_TRUE(table.called("clock 1 10 0"));
    EXPECT_TRUE(table.called("mySelectStart"));
    EXPECT_TRUE(table.called("bankerButton"));
    EXPECT_FALSE(table.called("entryTip"));
    EXPECT_TRUE(stepCalls(table).empty()); // the pause comes first

    advance(0.5f);
    EXPECT_EQ(stepCalls(table), std::vector<std::string>{"bankerSeat 1"});
    advance(2.0f);
    EXPECT_EQ(stepCalls(table).back(), "shuffle");
    advance(1.8f);
    EXPECT_EQ(stepCalls(table).back(), "dice");
    advance(3.8f);
    EXPECT_EQ(stepCalls(table).back(), "deal");
    advance(1.5f);
    EXPECT_EQ(logic->getGameProgress().getCurProcess(), TTZGameProcess::Idle);
}

// A new banker changes only the argument of the banker step, while a wall that is not new takes
// the shuffle out of the chain and leaves the other steps in their order.
TEST_F(BankerRound, DealChainChoosesTheBankerStepAndTheShuffle) {
    struct Case {
        bool newBanker, newWall;
        std::vector<std::string> steps;
    } cases[] = {
        {true, true, {"bankerSeat 1", "shuffle", "dice", "deal"}},
        {false, true, {"bankerSeat 0", "shuffle", "dice", "deal"}},
        {false, false, {"bankerSeat 0", "dice", "deal"}},
    };
    for (const Case& c : cases) {
        // gtest has already run SetUp once; running it again gives each case a fresh table and
        // logic, so no calls or queued steps carry over from the case before.
        SetUp();
        atTable();
        table.nextNewBanker = c.newBanker;
        send(Msg::kFaPai, deal(10, 10, c.newWall));
        // Longer than the 9.6 s of the full chain, so a step that should have been left out would
        // have shown up by now.
        advance(12);
        EXPECT_EQ(stepCalls(table), c.steps);
    }
}

// With 6 of 10 seconds left the chain can no longer fit, so the hands and the banker are put up at
// once and no step is queued.
TEST_F(BankerRound, DealJoinedMidPhaseShowsTheRoundAsItLies) {
    atTable();
    send(Msg::kFaPai, deal(/*left=*/6, /*total=*/10));
    for (const char* call : {"entryTip", "bankerSeat 0", "handsShown", "mySelectStart"})
        EXPECT_TRUE(table.called(call)) << call;
    // Time for a whole chain passes before the count, which shows that the dice were not merely
    // delayed.
    advance(12);
    EXPECT_EQ(table.count("dice"), 0u);
    // Eight tiles go out per round, so round 2 with its deal already shown has used 2 x 8 = 16.
    EXPECT_EQ(data().getUsedTiles(), 16); // round 2, past its first second
}

// A deal record ends whatever chain is running. At its first second it starts its own chain, seen
// here as the pause; at a later second it leaves the progress idle with an empty queue.
TEST_F(BankerRound, ADealRecordCutsAnOpeningStillPlaying) {
    atTable();
    send(Msg::kKaiPai, opening({1, 1, 1}, {100, 100, 100}, -300));
    // A tenth of a second is enough to enter the first step of the opening, so the deal record
    // below really interrupts something.
    advance(0.1f);
    ASSERT_EQ(logic->getGameProgress().getCurProcess(), TTZGameProcess::BetsStop);
    send(Msg::kFaPai, deal(10, 10));
    EXPECT_EQ(logic->getGameProgress().getCurProcess(), TTZGameProcess::Pause);

    send(Msg::kKaiPai, opening({1, 1, 1}, {100, 100, 100}, -300));
    advance(0.1f);
    send(Msg::kFaPai, deal(5, 10)); // a later second: the chain is cut and nothing starts
    EXPECT_EQ(logic->getGameProgress().getCurProcess(), TTZGameProcess::Idle);
    EXPECT_EQ(logic->getGameProgress().queued(), 0u);
}

// The steps follow from the results and the bets together: the light needs a winning area, the
// collecting steps need bets on the areas concerned, and the steps for my result and the big
// winner need a value other than zero.
TEST_F(BankerRound, OpeningChainChoosesItsSteps) {
    struct Case {
        const char* name;
        // Positive means the players of that area win. Zero counts for the banker: in "split" the
        // second area has result 0 and 100 in bets, and that alone brings in bankerCollects, since
        // the losing third area holds no bets.
        PerArea<std::int32_t> results;
        // An area without bets does not spoil a clean sweep: "banker pays all" has 0 on its second
        // area and still plays paysAll. With 0 on all three, neither a sweep nor a collecting step
        // is played, though the winning areas still light up.
        PerArea<std::int64_t> totals;
        // Signed from the banker's side, so it is negative when the banker pays.
        std::int64_t bankerWinLoss;
        std::int32_t myWinLoss;
        // Zero means there is none. In "no bets anywhere" the record does name one, yet the step
        // is left out.
        std::int32_t bigWinner;
        std::vector<std::string> steps;
    } cases[] = {
        {"banker pays all",
         {2, 1, 3},
         {500, 0, 100},
         -1200,
         0,
         0,
         {"betStopTip", "open", "winLight", "paysAll", "playersCollect"}},
        {"banker takes all",
         {-1, -2, -1},
         {500, 100, 100},
         900,
         -300,
         5003,
         {"betStopTip", "open", "takesAll", "bankerCollects", "myWinLoss", "bigWinner"}},
        {"no bets anywhere", {1, -1, 1}, {0, 0, 0}, 0, 0, 100, {"betStopTip", "open", "winLight"}},
        {"split",
         {1, 0, -1},
         {100, 100, 0},
         0,
         50,
         0,
         {"betStopTip", "open", "winLight", "bankerCollects", "playersCollect", "myWinLoss"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        atTable();
        send(Msg::kKaiPai, opening(c.results, c.totals, c.bankerWinLoss, c.myWinLoss, c.bigWinner));
        advance(30);
        // Comparing the whole list checks the order and the absence of the other steps at once.
        EXPECT_EQ(stepCalls(table), c.steps);
        EXPECT_EQ(logic->getTTSubDataMgr().getHistroyItems().size(), 1u); // the history step always runs
    }
}

// The open step takes its length from the table, not from a constant. It starts after 3 s of the
// stop tip and with 6 s of opening ends at 9: at 8.95 it is still running, at 9.15 it has given
// way. No area wins and none has bets, so History follows directly.
TEST_F(BankerRound, OpeningLastsAsLongAsTheHandsReport) {
    atTable();
    table.openTime = 6.0f;
    send(Msg::kKaiPai, opening({-1, -1, -1}, {}, 0));
    advance(3.0f + 0.05f);
    ASSERT_EQ(logic->getGameProgress().getCurProcess(), TTZGameProcess::Open);
    advance(5.9f);
    EXPECT_EQ(logic->getGameProgress().getCurProcess(), TTZGameProcess::Open);
    advance(0.2f);
    EXPECT_EQ(logic->getGameProgress().getCurProcess(), TTZGameProcess::History);
}

// The relief record arrives while the opening is still playing, and its step has to wait so that
// the player sees the round settled first. With no relief allowed no step is queued, but the
// record is still kept.
TEST_F(BankerRound, ReliefStepRunsAfterTheQueuedSteps) {
    atTable();
    send(Msg::kKaiPai, opening({-1, -1, -1}, {100, 0, 0}, 100, -100));
    MSG_SC_TTZ_Bankrupt relief;
    relief.reliefGold = 2000;
    relief.allowed = 3;
    send(Msg::kBankrupt, relief);
    advance(30);
    const std::vector<std::string> steps = stepCalls(table);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back(), "checkBankrupt");
    EXPECT_EQ(table.count("checkBankrupt"), 1u);

    // The relief record is reused with only its allowance changed, so the gold expected at the end
    // is still the 2000 set above.
    SetUp();
    atTable();
    relief.allowed = 0;
    send(Msg::kBankrupt, relief);
    advance(5);
    EXPECT_EQ(table.count("checkBankrupt"), 0u);
    EXPECT_EQ(logic->getBankruptInfo().reliefGold, 2000);
}

// At 5 of 20 seconds the tip would only eat into the time left, so the areas take bets at once.
TEST_F(BankerRound, BettingJoinedLateOpensTheAreasWithoutTheTip) {
    atTable();
    send(Msg::kStartXZ, betting(/*left=*/5, /*total=*/20));
    EXPECT_TRUE(table.called("areasEnable 1"));
    EXPECT_FALSE(table.called("betStartTip"));
    for (const char* call : {"pilesStart", "areasInit", "myBetStart", "bankerSeat 0", "handsShown"})
        EXPECT_TRUE(table.called(call)) << call;
}

// Having seen the deal, or joining with 19 of 20 seconds left, gives the tip, and the areas then
// do not open at once. The banker places no bets, so for me as banker neither the areas nor my
// betting start, and joining early does not bring the tip either.
TEST_F(BankerRound, BettingTipFollowsASeenDealOrAFreshPhase) {
    struct Case {
        const char* name;
        bool sawDeal;
        std::int32_t left;
        std::int32_t bankerId;
        bool tip, areasAtOnce, myBetStart;
    } cases[] = {
        {"after the deal", true, 20, 7, true, false, true},
        {"joined in its first seconds", false, 19, 7, true, false, true},
        {"joined late", false, 5, 7, false, true, true},
        {"banker after the deal", true, 20, kMe, true, false, false},
        {"banker joined early", false, 19, kMe, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        atTable();
        if (c.sawDeal) send(Msg::kFaPai, deal(10, 10, false, 2, c.bankerId));
        // Drops what the deal record caused, so the checks see the answer to the betting record
        // alone.
        table.calls.clear();
        send(Msg::kStartXZ, betting(c.left, 20, c.bankerId));
        EXPECT_EQ(table.called("betStartTip"), c.tip);
        EXPECT_EQ(table.called("areasEnable 1"), c.areasAtOnce);
        EXPECT_EQ(table.called("myBetStart"), c.myBetStart);
    }
}

// Joining during the opening gets no chain: the exact list shows that only the clock, the tip and
// the banker are put up. Round 3 counts its own tiles as used, 3 x 8 = 24.
TEST_F(BankerRound, OpeningJoinedShowsTheClockWaiting) {
    atTable();
    MSG_SC_TTZ_EntryKaiPai entry;
    entry.phase = 3;
    entry.leftSeconds = 4;
    entry.round = 3;
    entry.banker = user(7);
    send(Msg::kEntryKaiPai, entry);
    EXPECT_EQ(table.calls, (std::vector<std::string>{"clock 3 4 1", "entryTip", "bankerSeat 0"}));
    EXPECT_EQ(data().getUsedTiles(), 24);
}

// Three kinds of bettor take three paths: my own bet also updates my gold and the hall's, a seated
// neighbour's moves that seat, and a stranger's changes the area totals alone.
TEST_F(BankerRound, BetsReachMeMySeatedNeighboursAndTheTotalsOnly) {
    atTable();
    seat({kOther, kMe});
    send(Msg::kStartXZ, betting());
    table.calls.clear();

    // My bet is 500 on area 1. The gold left is above 2,147,483,647, so a 32-bit value anywhere on
    // the way to the panel or the hall would break the checks.
    send(Msg::kXZResult, bet(kMe, 1, 500, 2'999'999'500LL, {0, 500, 0}));
    EXPECT_TRUE(table.called("myGold 2999999500"));
    EXPECT_TRUE(table.called("myChips 1 500"));
    EXPECT_EQ(hallGold, 2'999'999'500LL);
    EXPECT_EQ(data().getMyXZGold()[1], 500);

    ASSERT_EQ(logic->getMyViewID(), 0); // seated in id order
    ASSERT_EQ(logic->getViewIdByUserId(kOther), 1);
    table.calls.clear();
    send(Msg::kXZResult, bet(kOther, 2, 1000, 19000, {0, 500, 1000}));
    EXPECT_EQ(table.calls, (std::vector<std::string>{"seatGold 1 19000", "seatThrow 1 2", "playerChips 2 1000 10",
                                                     "chipsCheck", "areasRedraw"}));
    EXPECT_EQ(logic->getUserInfoByUserId(kOther)->bets[2], 1000);
    EXPECT_EQ(data().getSeatXZGold(1)[2], 1000);

    table.calls.clear();
    // User 9999 has no seat, so there is no gold or throw to show for him, but the new totals
    // still have to be stored and redrawn.
    send(Msg::kXZResult, bet(9999, 0, 100, 500, {100, 500, 1000}));
    EXPECT_EQ(table.calls, (std::vector<std::string>{"chipsCheck", "areasRedraw"}));
    EXPECT_EQ(data().getAreaXZGold()[0], 100);
}

// The deal record sets a phase other than betting, so both records must leave the table and the
// stored totals untouched.
TEST_F(BankerRound, BetsAndPushesOutsideTheBettingPhaseAreDropped) {
    atTable();
    send(Msg::kFaPai, deal());
    table.calls.clear();
    send(Msg::kXZResult, bet(kMe, 1, 500, 1000, {0, 500, 0}));
    send(Msg::kPushData, MSG_SC_PushDataMsg{.areaTotals = {1, 2, 3}});
    EXPECT_TRUE(table.calls.empty());
    EXPECT_EQ(data().getMyTotalXZGold(), 0);
    EXPECT_EQ(data().getTotalXZGold(), 0);
}

TEST_F(BankerRound, TheFullTableToastComesOncePerRound) {
    atTable();
    MSG_SC_TTZ_StartXZ start = betting();
    start.banker = user(7, 3000); // covers 1,000 at multiplier 3
    send(Msg::kStartXZ, start);
    // All three pushes are drawn, while the toast and its sound come once although the totals go
    // on rising to the 1,000 limit.
    for (std::int64_t total : {400, 950, 1000}) send(Msg::kPushData, MSG_SC_PushDataMsg{.areaTotals = {total, 0, 0}});
    EXPECT_EQ(table.count("toast ttz_gold_xz_full_tip 20"), 1u);
    EXPECT_EQ(table.count("effect ttz_player_voice"), 1u);
    EXPECT_EQ(table.count("push"), 3u);
}

// The record's gold already includes the 300 won in the opening, but those chips have not reached
// my panel yet. The panel therefore shows 5,000,000,300 - 300 = 5,000,000,000, while the hall gets
// the full amount.
TEST_F(BankerRound, MyGoldChangeShowsGoldLessTheUncollectedWin) {
    atTable();
    send(Msg::kKaiPai, opening({1, -1, -1}, {100, 0, 0}, -100, 300));
    table.calls.clear();
    send(Msg::kGoldChange, MSG_SC_TTZ_GoldChange{.userId = kOther, .gems = 1, .gold = 1});
    EXPECT_TRUE(table.calls.empty());
    send(Msg::kGoldChange, MSG_SC_TTZ_GoldChange{.userId = kMe, .gems = 30, .gold = 5'000'000'300LL});
    EXPECT_EQ(table.calls, (std::vector<std::string>{"myGems 30", "myGold 5000000000"}));
    EXPECT_EQ(hallGold, 5'000'000'300LL);

    // Collecting clears the pending win, so it is not taken off the gold a second time.
    logic->refreashMyTableGold(); // my winnings reached my panel
    EXPECT_EQ(data().getMyTotalWLGold(), 0);
    EXPECT_TRUE(table.called("myGoldEffect"));
}

} // namespace
} // namespace hall::banker::testing
