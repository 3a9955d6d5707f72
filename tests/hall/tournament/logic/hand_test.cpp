// The tournament logic's hand: each record through the message node, the views it drives, and the hand sequencer's
// steps and their timing, from the deal to the result screen; a record out of turn or without the views built.
#include "hall/tournament/logic/MatchLogicFixture.h"

namespace hall::tournament {
namespace {

using namespace testing;
namespace Op = mahjong::Op;

// Builds the records of a hand and watches the sequencer run it. A test seats both players with
// atTable, then calls deal() to stop at the opening banner or play() to have the hand under way
// with empty logs, and end() to finish it. steps() moves the clock itself and notes each step as
// it begins, so a test that uses it should not advance the scheduler in between unless the time is
// meant to be left out.
struct MatchHand : MatchLogicFixture {
    // The deal with me in chair 0; the banker is chair `banker`.
    void deal(int banker = 0) {
        // The banker holds fourteen tiles and the other player thirteen. As banker, chair 0 gets
        // 0x17 as the fourteenth; otherwise thirteen tiles are filled in.
        MSG_S_SendHandCard record{.dice = {2, 5}, .wallCount = 45, .banker = banker};
        record.hand = {0x01, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x11, 0x11, 0x15};
        if (banker == 0) record.hand[13] = 0x17;
        game(record.write());
    }
    void play(int banker = 0) {
        deal(banker);
        // No time passes between the deal and the start, yet a win that follows begins its own
        // steps at 0.0: nothing of the opening banner is left in front of it.
        MSG_S_GameStart start{.chair = banker, .turnSeconds = 15};
        game(start.write());
        clearCalls();
    }
    void end(int winnerChair, int fanType, bool drawn = false) {
        MSG_S_MatchEnd record;
        // The winner is filled in for a drawn hand too; `drawn` alone decides that no win is
        // shown.
        record.winner = winnerChair;
        record.winKind = Op::kZiMo;
        record.fanType = static_cast<std::uint8_t>(fanType);
        record.winningTile = 0x05;
        record.drawn = drawn;
        game(record.write());
    }
    // The steps the sequencer runs, with the time each began, from now until `seconds` have passed.
    std::vector<std::pair<int, float>> steps(float seconds) {
        std::vector<std::pair<int, float>> seen;
        // A step already running is listed at 0.0. After that only changes are noted: 0 means idle
        // and is not listed, but it is remembered, so the same step run again after a pause counts
        // as new. The same step twice in a row without an idle tick would show as one.
        int last = logic->getGameProgress()->getCurProcess();
        if (last != 0) seen.emplace_back(last, 0.0f);
        for (int tick = 1; tick <= std::lround(seconds * 20); ++tick) {
            scheduler.update(0.05f);
            const int now = logic->getGameProgress()->getCurProcess();
            if (now != last && now != 0) seen.emplace_back(now, tick * 0.05f);
            last = now;
        }
        return seen;
    }
};

// Steps begin at these times, within a tick.
void expectSteps(const std::vector<std::pair<int, float>>& seen, const std::vector<std::pair<int, float>>& expected) {
    // ASSERT leaves only this helper, not the test that called it. It keeps the loop from reading
    // past the shorter list.
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].first, expected[i].first) << i;
        // One tick of 0.05 s, plus a little for float rounding.
        EXPECT_NEAR(seen[i].second, expected[i].second, 0.051f) << "step " << seen[i].first;
    }
}

TEST_F(MatchHand, TheDealShowsTheBannerTheStartChipsAndDealsBothHands) {
    atTable();
    // The start chips must come before the deal: they put the chips banner between the opening
    // banner and the dealing.
    top(Msg::kStartChips, StartChips{.mine = 2000, .opponent = 1500}.write());
    deal();
    EXPECT_EQ(logic->getGameStatus(), MatchGameStatus::kPlaying);
    // The whole list is compared, so the order counts: the old hand is cleared before the new one
    // is drawn. The 72 is the wall of 45 plus the 27 tiles dealt, 14 to me and 13 to the opponent.
    EXPECT_EQ(table().calls,
              (std::vector<std::string>{"clearGamePlayData", "clearResult", "clearPrizeDraw", "infoPos", "streak",
                                        "remain 72", "banker 0", "myDealt 14", "oppDealt 13", "matchStartTip"}));
    // Cleared so that the calls checked below can only come from the timed steps.
    table().calls.clear();
    using namespace MatchGameProcess;
    // The banner lasts 2.5 s and the chips 1.5 s, so the deal begins at 4.0; seven beats of 0.5 s
    // end it at 7.5, and the last 0.1 s leaves two ticks for the sequencer to become idle.
    const auto seen = steps(2.5f + 1.5f + 7 * 0.5f + 0.1f);
    expectSteps(seen, {{kMatchStart, 0.0f}, {kStartChips, 2.5f}, {kDeal, 4.0f}});
    EXPECT_TRUE(table().called("startChips"));
    EXPECT_TRUE(table().called("seatsGold"));
    EXPECT_FALSE(logic->isHaveMatchStartGold()) << "the chips banner turns the mode off";
    EXPECT_EQ(table().myDealt, 14);
    EXPECT_EQ(table().oppDealt, 13);
    EXPECT_EQ(logic->getGameProgress()->getCurProcess(), 0) << "the deal handed back to the sequencer";
}

TEST_F(MatchHand, WithoutStartChipsTheDealFollowsTheBanner) {
    atTable();
    deal(1);
    // Chair 1 is banker now and sits opposite me, so the fourteenth tile is the opponent's.
    EXPECT_TRUE(table().called("oppDealt 14"));
    using namespace MatchGameProcess;
    // With no chips banner the deal moves up from 4.0 to 2.5.
    expectSteps(steps(2.6f), {{kMatchStart, 0.0f}, {kDeal, 2.5f}});
}

TEST_F(MatchHand, MyBigWinShowsItsStepsThenTheFanSummaryThenTheResult) {
    atTable();
    play();
    end(0, 30);
    EXPECT_EQ(logic->getGameStatus(), MatchGameStatus::kHandEnded);
    ASSERT_TRUE(logic->getGameEndData());
    EXPECT_TRUE(table().called("opTip 0 128 0"));
    EXPECT_TRUE(table().called("arrowClear"));
    EXPECT_TRUE(table().called("stopMusic"));
    // The result arrives at once but must not cut the win short: it is shown at 9.75, after the
    // fan summary.
    top(Msg::kMatchResult, MatchResult::make(false, 0, 0, 1).write()); // while the end still runs
    using namespace MatchGameProcess;
    // The pause lasts 1.5 s, the claim 2.5, the win 3, laying down 0.25 and the fan summary 2.5,
    // which adds up to the 9.75 at which the result begins.
    expectSteps(steps(11), {{kMyWinPause, 0.0f},
                            {kMyWinClaim, 1.5f},
                            {kMyWinShow, 4.0f},
                            {kLayDown, 7.0f},
                            {kFanSummary, 7.25f},
                            {kMatchResult, 9.75f}});
    for (const char* line : {"myOpAnimWin", "huAnim 0", "myLayDown", "oppLayDown", "fanSummary", "matchResult"})
        EXPECT_TRUE(table().called(line)) << line;
}

TEST_F(MatchHand, TheOpponentsWinAndASmallFan) {
    atTable();
    play();
    end(1, 19);
    using namespace MatchGameProcess;
    // The opponent's win has no claim step: 1.5 s of pause, then 4 s of the win, and the hands are
    // laid down at 5.5. No match result was sent, so nothing follows.
    expectSteps(steps(7), {{kOtherWinPause, 0.0f}, {kOtherWinShow, 1.5f}, {kLayDown, 5.5f}});
    EXPECT_TRUE(table().called("huAnim 1"));
    EXPECT_FALSE(table().called("fanSummary")) << "fan type 19 is no big fan";
    EXPECT_TRUE(MatchGameLogic::isHaveBigFanType(30));
    // The neighbours of a big fan count as small too. 59 is also the fan type with which an end
    // record is dropped altogether.
    for (int small : {10, 15, 19, 20, 25, 59}) EXPECT_FALSE(MatchGameLogic::isHaveBigFanType(small)) << small;
}

TEST_F(MatchHand, AfterTheResultScreenNothingRunsUntilTheNextDeal) {
    atTable();
    play();
    // Nothing is running, so the result starts with the record itself, without a tick.
    top(Msg::kMatchResult, MatchResult::make(false, 0, 0, 1).write());
    EXPECT_EQ(logic->getGameProgress()->getCurProcess(), MatchGameProcess::kMatchResult);
    end(1, 30);
    // Longer than a whole win takes, so steps merely waiting behind the result would have begun by
    // now.
    advance(20);
    EXPECT_FALSE(table().called("huAnim 1"));
    // A deal is what releases the sequencer from the result screen, and it begins with the banner
    // as for a first hand.
    deal();
    EXPECT_EQ(logic->getGameProgress()->getCurProcess(), MatchGameProcess::kMatchStart);
}

TEST_F(MatchHand, ADrawnHandPlaysOnlyItsOwnStep) {
    atTable();
    play();
    end(0, 0, true);
    EXPECT_FALSE(table().count("opTip"));
    EXPECT_FALSE(table().called("arrowClear"));
    using namespace MatchGameProcess;
    // One step in five seconds: the pause, claim and fan summary of a win are all absent, and both
    // the tip and the laying down belong to this step.
    expectSteps(steps(5), {{kDrawnShow, 0.0f}});
    EXPECT_TRUE(table().called("drawnTip"));
    EXPECT_TRUE(table().called("oppLayDown"));
}

TEST_F(MatchHand, DiscardsAndTheLastDiscardTip) {
    atTable();
    play();
    // Tiles are logged in decimal, so 0x03 is 3 here and 0x11 is 17 below.
    game(MSG_S_OutCardResult{.tile = 0x03, .chair = 0, .actingChair = 1, .mask = Op::kPeng, .turnSeconds = 8}.write());
    EXPECT_TRUE(table().called("myDiscard 3"));
    EXPECT_FALSE(table().count("outTip")) << "my own discard shows no tip";
    table().calls.clear();
    game(MSG_S_OutCardResult{.tile = 0x11, .chair = 1, .actingChair = 0, .mask = Op::kPeng, .turnSeconds = 8}.write());
    // The clock and the discard come before my offer. The last figure of the tip is 1 while the
    // discard can be claimed by me and 0 when it cannot, as the next record shows.
    EXPECT_EQ(table().calls, (std::vector<std::string>{"clock 0 8", "oppDiscard 17", "myOffer 17 8", "outTip 1 17 1"}));
    table().calls.clear();
    // With mask 0 nobody is asked, so neither the clock nor an offer appears.
    game(MSG_S_OutCardResult{.tile = 0x12, .chair = 1, .mask = 0}.write());
    EXPECT_EQ(table().calls, (std::vector<std::string>{"oppDiscard 18", "outTip 1 18 0"}));
}

TEST_F(MatchHand, MyTingPlaysTheTournamentsTingMusic) {
    atTable();
    play();
    MSG_S_TingCardResult ting{.chair = 0, .tile = 0x15, .actingChair = 1, .otherCount = 13};
    // The count has to be set along with the tiles; it tells how many entries of the fixed list
    // are in use.
    ting.winningTiles.count = 1;
    ting.winningTiles.tiles[0] = 0x17;
    game(ting.write());
    // Checks that each call was made, not the order in which they came.
    for (const char* line : {"tingMark 0", "opTip 0 32 0", "myTing 21", "oppShown 13", "propsCheck 1", "hideSpeaker",
                             "stopMusic", "playMusic match_ting.mp3"})
        EXPECT_TRUE(table().called(line)) << line;
    EXPECT_TRUE(logic->isMeTingStatus());
    // The speaker button is hidden by the call above and must also stay off when it is asked for
    // later.
    EXPECT_FALSE(logic->isSpeakerCanDisplay());
}

TEST_F(MatchHand, TheOpponentsSeeThroughCardOnlyStartsItsEffect) {
    atTable();
    play();
    // The chair is the player who used the card. When it is the opponent's, none of my tiles or
    // winning tiles are touched.
    MSG_S_DJ_TouShi xray{.chair = 1, .seconds = 5, .count = 13};
    game(xray.write());
    EXPECT_EQ(table().calls, std::vector<std::string>{"xRayEffect 1 5"});
    table().calls.clear();
    // The same card from my side: the opponent's thirteen tiles are shown, together with the tiles
    // they would win on.
    xray.chair = 0;
    xray.winningTiles.count = 1;
    xray.winningTiles.tiles[0] = 0x02;
    game(xray.write());
    EXPECT_EQ(table().calls,
              (std::vector<std::string>{"oppXRay 13", "propsOppWinning 1 5", "hideSpeaker", "xRayEffect 0 5"}));
}

TEST_F(MatchHand, BlockCardsCoverTheOtherHand) {
    atTable();
    play();
    // The chair is again the one who played the card, and the tiles covered are the other
    // player's: chair 1 covers three of mine.
    game(MSG_S_DJ_ZheDang{.chair = 1, .covered = 3, .seconds = 5}.write());
    game(MSG_S_DJ_ZheDang{.chair = 0, .covered = 2, .seconds = 5}.write());
    EXPECT_EQ(table().calls,
              (std::vector<std::string>{"myCovered 3", "blockEffect 1 0 0", "oppCovered", "blockEffect 0 300 400"}));
}

TEST_F(MatchHand, ADoubleShowsTheBannerAndBadgeOfItsCount) {
    atTable();
    play();
    // The multipliers are kept by chair. Chair 1 doubled, so both the banner and the badge take
    // the second entry, 2.
    game(MSG_S_Double{.chair = 1, .multiplier = {1, 2}, .turnSeconds = 9}.write());
    EXPECT_EQ(table().calls, (std::vector<std::string>{"clock 1 9", "opTip 1 144 2", "doubleBadge 1 2"}));
}

TEST_F(MatchHand, TheSnapshotRebuildsTheRunningHand) {
    atTable(1);
    // The snapshot brings no start chips; they are looked up on the ladder by each player's grade,
    // so the grades must be known before it arrives.
    top(Msg::kUserGold, MatchUserGold{.userId = kMe, .chair = 1, .gold = 1, .grade = 2}.write());
    top(Msg::kUserGold, MatchUserGold{.userId = kOther, .chair = 0, .gold = 1, .grade = 4}.write());
    clearCalls();
    // The current chair 1 is mine and becomes view 0 on the clock, while the ting mark of seat 0
    // goes to view 1. The wall of 30 is shown as it is, without the dealt tiles that a deal adds.
    MSG_GS_PLAY snapshot{
        .banker = 0, .turnSeconds = 12, .wallCount = 30, .currentTile = 0x07, .currentChair = 1, .lastDiscardChair = 0};
    snapshot.seats[0].ting = true;
    game(snapshot.write());
    EXPECT_EQ(logic->getGameStatus(), MatchGameStatus::kPlaying);
    EXPECT_EQ(logic->getMatchStartGold(0), 3000) << "grade 2's start chips";
    EXPECT_EQ(logic->getMatchStartGold(1), 5000) << "grade 4's";
    EXPECT_TRUE(table().called("seatsPlaying"));
    EXPECT_TRUE(table().called("clock 0 12"));
    EXPECT_TRUE(table().called("remain 30"));
    EXPECT_TRUE(table().called("tingMark 1"));
    EXPECT_TRUE(table().called("myScene"));
    EXPECT_TRUE(table().called("oppScene"));
    // A current tile and a last discard chair are not enough: that seat must also have a discard
    // on record.
    EXPECT_FALSE(table().count("outTip")) << "the opponent has not discarded yet";
    table().calls.clear();
    // With one discard in seat 0 the same snapshot shows the tip, without a claim since none is
    // open.
    snapshot.seats[0].discardCount = 1;
    snapshot.seats[0].discards[0] = {0x07, false};
    game(snapshot.write());
    EXPECT_TRUE(table().called("outTip 1 7 0"));
}

TEST_F(MatchHand, WithoutTheViewsOnlyTheMirrorFollows) {
    atTable();
    // The table is still loading. The data must follow all the same, or the hand would be wrong
    // once the views exist; only the drawing and the sequencer's steps are left out.
    scene.tableBuilt = false;
    deal();
    EXPECT_EQ(logic->getGameStatus(), MatchGameStatus::kPlaying);
    EXPECT_EQ(logic->getGameLogicData().handCount[0], 14);
    game(MSG_S_GameStart{.chair = 0, .turnSeconds = 15}.write());
    game(MSG_S_OutCardResult{.tile = 0x03, .chair = 0}.write());
    EXPECT_EQ(logic->getGameLogicData().discardCount[0], 1);
    EXPECT_TRUE(table().calls.empty());
    // No step may be started, as there would be no view to finish it.
    EXPECT_EQ(logic->getGameProgress()->getCurProcess(), 0);
}

TEST_F(MatchHand, RecordsOfAHandBeforeItsDealAreDropped) {
    atTable();
    // The logic is at the table but waiting, so a draw, a discard and an end each leave the counts
    // and the status alone.
    game(MSG_S_SendCard{.tile = 0x05, .chair = 0}.write());
    game(MSG_S_OutCardResult{.tile = 0x03, .chair = 1}.write());
    end(0, 30);
    EXPECT_TRUE(table().calls.empty());
    EXPECT_FALSE(logic->getGameEndData());
    EXPECT_EQ(logic->getGameLogicData().discardCount[1], 0);
    EXPECT_EQ(logic->getGameStatus(), MatchGameStatus::kWaiting);
    play();
    end(0, 30);
    clearCalls();
    // The first end closed the hand. The second names another winner, so taking it would be seen
    // in the stored data.
    end(1, 30); // a second end for the same hand
    EXPECT_TRUE(table().calls.empty());
    EXPECT_EQ(logic->getGameEndData()->winner, 0);
}

TEST_F(MatchHand, TheIdleSnapshotEndsTheHand) {
    atTable();
    play();
    // Sent in the middle of a hand, it returns the logic to waiting and clears the hand state
    // without an end record.
    game(MSG_GS_FREE{}.write());
    EXPECT_EQ(logic->getGameStatus(), MatchGameStatus::kWaiting);
    EXPECT_EQ(logic->getGameLogicData().handState, mahjong::HandState::None);
}

} // namespace
} // namespace hall::tournament
