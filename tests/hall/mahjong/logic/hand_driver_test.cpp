// The shared hand driver on its own: a recording table and recording hooks, fed records of a hand, under the
// two-player table's rules and under a table that has no swap prop, stops its music before the ting music and keeps
// the music off after a drawn hand. Both end records reach it as the neutral end of a hand; a table whose views are
// not built follows the records in its model and state only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hall/mahjong/logic/FakeTableView.h"
#include "mahjong/logic/HandDriver.h"
#include "mahjong/protocol/Configs.h"

namespace hall::mahjong {
namespace {

using testing::FakeTableView;

// The driver knows chairs only; these ids take on a meaning through the hooks' getViewIdByUserId.
constexpr std::int32_t kMe = 51, kOther = 52;

// Records the hooks' calls the way the fake table records its own, in one list with them.
class RecordingHooks : public HandHooks {
public:
    // Keeps a reference to the view's own list, so the list has to outlive the hooks, and clearing
    // view.calls clears the hooks' lines too.
    explicit RecordingHooks(std::vector<std::string>& calls) : calls_(calls) {}
    // -1 until the driver sets a status, so a status that was never set cannot pass for a real
    // one.
    int status = -1;
    bool trust = false;
    int wonView = -1;
    HandEnd won;

    void setGameStatus(int value) override { status = value; }
    void setTrustStatus(bool on) override { trust = on; }
    // 51 gives view 0 and 52 gives view 1; -1 tells the driver that the desk does not hold the
    // user, as for 999 in the auto-play test.
    int getViewIdByUserId(std::int32_t userId) const override { return userId == kMe ? 0 : userId == kOther ? 1 : -1; }
    // The angle brackets prove that a shown text went through the lookup, because a raw key would
    // appear without them.
    std::string text(const std::string& key) const override { return "<" + key + ">"; }
    void queueDeal() override { calls_.emplace_back("queueDeal"); }
    void queueFlowers(int view) override { calls_.push_back("queueFlowers " + std::to_string(view)); }
    void clearStepsAtStart() override { calls_.emplace_back("clearStepsAtStart"); }
    // Copies the end, so its fields can still be checked after the driver's call has returned.
    void queueWon(int view, const HandEnd& end) override {
        calls_.push_back("queueWon " + std::to_string(view));
        wonView = view;
        won = end;
    }
    void queueDrawn() override { calls_.emplace_back("queueDrawn"); }
    void endShown(const HandEnd&) override { calls_.emplace_back("endShown"); }

private:
    std::vector<std::string>& calls_;
};

// No swap prop, the music stopped before the ting music, my ting hides the ticker, silence after a drawn hand, and
// auto-play sounding for a user the desk does not hold.
HandRules otherTable() {
    // Designated initializers have to follow the order in which HandRules declares its members. A
    // null drawnMusic stands for no music after a drawn hand.
    return {.tingMusic = "match_ting.mp3",
            .stopMusicBeforeTing = true,
            .drawnMusic = nullptr,
            .swapProp = false,
            .hideSpeakerOnMyTing = true,
            .seatsToPlayAtDeal = false,
            .trustSoundForAnyUser = true};
}

// The model and the hooks outlive each driver built on them, so a rebuild changes the rules but
// not the hand. The view comes before the hooks because they bind to its list while being
// constructed.
struct HandDriverTest : ::testing::Test {
    FakeTableView view;
    RecordingHooks hooks{view.calls};
    MJGameLogicData data;
    std::unique_ptr<HandDriver> driver;

    // Without views the driver gets a null view, as at a table whose views are not built. The
    // model is not reset here; a test that needs an empty one assigns it first.
    void build(HandRules rules, bool withViews = true) {
        driver = std::make_unique<HandDriver>(data, hooks, rules);
        driver->setView(withViews ? &view : nullptr);
    }
    // Empty braces give the default HandRules, which are the two-player table's rules.
    void SetUp() override { build({}); }

    // I sit at chair 0 and am the banker.
    void dealToMe() {
        // The deal fills the hand and the start gives chair 0 the turn, in that order, leaving the
        // status at kPlaying. Calling it again begins a new hand, which the tests with several
        // cases rely on.
        MSG_S_SendHandCard deal;
        deal.wallCount = 45;
        deal.banker = 0;
        deal.hand = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x11, 0x11, 0x12, 0x12, 0x13};
        driver->gamePlayStartCard(deal);
        driver->gamePlayStart(MSG_S_GameStart{.chair = 0, .turnSeconds = 15});
    }
    // The opponent draws, then declares ting with its discard of 0x15, shown to me with the claim offered.
    void opponentDeclares() {
        MSG_S_SendCard draw;
        draw.chair = 1;
        draw.tile = 0;
        driver->gamePlaySendCard(draw);
        MSG_S_TingCardResult ting;
        // The ting record carries the discard itself, so no separate discard record follows. The
        // tile 0x15 appears as decimal 21 in the recorded calls.
        ting.chair = 1;
        ting.tile = 0x15;
        ting.actingChair = 0;
        ting.mask = Op::kPeng;
        driver->gamePlayTingCardResult(ting);
    }
    void myTing() {
        MSG_S_TingCardResult ting;
        ting.chair = 0;
        ting.tile = 0x13;
        ting.actingChair = 1;
        // My ting brings three of the opponent's tiles with it, which is what the line
        // "oppDisplayCard 3" comes from.
        ting.otherCount = 3;
        ting.otherHand = {0x21, 0x22, 0x23};
        driver->gamePlayTingCardResult(ting);
    }
    bool called(const std::string& line) const { return view.called(line); }
};

TEST_F(HandDriverTest, TheTablesRulesDecideTheSwapPropTheSeatsTheTingMusicAndTheTicker) {
    struct Case {
        const char* name;
        HandRules rules;
        bool swapChecks, seatsAtDeal, stopsBeforeTing, hidesTicker;
        const char* tingMusic;
    };
    const Case cases[] = {
        {"two-player", HandRules{}, true, true, false, false, "playMusic game_ting.mp3"},
        {"no swap prop", otherTable(), false, false, true, true, "playMusic match_ting.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view.calls.clear();
        // The driver works on this model by reference, so without a fresh one the ting and the
        // discards of the first case would carry over into the second.
        data = MJGameLogicData{};
        build(c.rules);
        dealToMe();
        EXPECT_EQ(view.called("seatsGameStart"), c.seatsAtDeal);
        // The counter starts from 72, which equals the 45 tiles in the wall plus the 14 and 13 of
        // the two hands. The tiles then leave it as they are dealt.
        EXPECT_TRUE(called("infoSetRemainCards 72"));
        EXPECT_TRUE(called("queueDeal"));
        EXPECT_TRUE(called("clearStepsAtStart"));
        driver->gamePlayOutCardResult(MSG_S_OutCardResult{.tile = 0x01, .chair = 0, .actingChair = 1});
        myTing();
        // Only the swap prop's check depends on the rules; the check of prop 1 below has to happen
        // at both tables.
        EXPECT_EQ(view.called("propsCheck 5"), c.swapChecks);
        EXPECT_TRUE(called("propsCheck 1"));
        EXPECT_TRUE(called(c.tingMusic));
        EXPECT_EQ(view.called("stopMusic"), c.stopsBeforeTing);
        EXPECT_EQ(view.called("hideSpeaker"), c.hidesTicker);
        EXPECT_TRUE(called("oppDisplayCard 3"));
    }
}

TEST_F(HandDriverTest, AnOpponentsDiscardOffersMeItsClaimAndAlwaysShowsTheTipMineNever) {
    dealToMe();
    driver->gamePlayOutCardResult(MSG_S_OutCardResult{.tile = 0x01, .chair = 0, .actingChair = 1, .turnSeconds = 9});
    EXPECT_TRUE(called("myOutCardResult 1"));
    // My own discard brings up no tip, which is why this is checked before the opponent has
    // discarded anything.
    EXPECT_FALSE(view.calledName("outTipDisplay"));
    opponentDeclares();
    EXPECT_TRUE(called("tingSetStatus 1"));
    EXPECT_TRUE(called("opTipStart 1 32 0"));
    EXPECT_TRUE(called("myOtherTingResult 21"));
    EXPECT_TRUE(called("outTipDisplay 1 21 1"));
    EXPECT_EQ(data.offeredMask, static_cast<std::uint32_t>(Op::kPeng));
}

TEST_F(HandDriverTest, BothEndRecordsRebuildTheHandsAndQueueTheirSteps) {
    // The two-player end record as it stands, and a tournament's end converted to the same neutral end: a fan type,
    // no patterns, no gold.
    MSG_S_GameEnd twoPlayer;
    twoPlayer.winner = 1;
    twoPlayer.winKind = Op::kZiMo;
    twoPlayer.winningTile = 0x09;
    twoPlayer.winnerHand.count = 2;
    // Given out of order on purpose: the winning 0x09 joins 0x09 and 0x08, and the sorted result
    // has to be 0x08, 0x09, 0x09.
    twoPlayer.winnerHand.tiles = {0x09, 0x08};
    twoPlayer.otherHand.count = 3;
    twoPlayer.otherHand.tiles = {0x03, 0x01, 0x02};
    twoPlayer.goldChange = {-800, 800};
    HandEnd tournament;
    tournament.winner = 0;
    tournament.winKind = Op::kChiHu;
    tournament.fanType = 30;
    tournament.winningTile = 0x12;
    tournament.winnerHand.count = 1;
    tournament.winnerHand.tiles = {0x12};
    tournament.otherHand.count = 1;
    tournament.otherHand.tiles = {0x05};
    HandEnd full = tournament; // a winner already holding fourteen tiles takes no fifteenth
    full.winnerHand.count = 14;
    full.winnerHand.tiles = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5};
    struct Case {
        const char* name;
        // The two-player record converts to HandEnd right in the table below. It has no fan type,
        // so kNoFanType is expected for it, while the tournament's end keeps its 30.
        HandEnd end;
        int winnerView;
        std::vector<std::uint8_t> winnerTiles, otherTiles;
        std::int32_t fanType, gold;
    };
    const Case cases[] = {
        {"two-player", twoPlayer, 1, {0x08, 0x09, 0x09}, {0x01, 0x02, 0x03}, HandEnd::kNoFanType, 800},
        {"tournament", tournament, 0, {0x12, 0x12}, {0x05}, 30, 0},
        {"fourteen held", full, 0, {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5}, {0x05}, 30, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view.calls.clear();
        // Deals a new hand over the one just ended, with the same driver, so each end starts from
        // the same state.
        dealToMe();
        driver->gamePlayEndMsg(c.end);
        EXPECT_EQ(hooks.status, kHandEnded);
        EXPECT_EQ(data.winnerView, c.winnerView);
        const int w = c.winnerView;
        // The hand is a fixed array, so only its first handCount tiles count; what lies behind
        // them is not compared.
        EXPECT_EQ(std::vector<std::uint8_t>(data.hands[w].begin(), data.hands[w].begin() + data.handCount[w]),
                  c.winnerTiles);
        EXPECT_EQ(
            std::vector<std::uint8_t>(data.hands[1 - w].begin(), data.hands[1 - w].begin() + data.handCount[1 - w]),
            c.otherTiles);
        EXPECT_EQ(hooks.wonView, c.winnerView);
        EXPECT_EQ(hooks.won.fanType, c.fanType);
        // The gold change is {-800, 800}, so entry 1 is 800; the tournament's end sets none and
        // leaves 0.
        EXPECT_EQ(hooks.won.goldChange[1], c.gold);
        EXPECT_EQ(data.lastEnd.fanType, c.fanType);
        EXPECT_TRUE(called("opTipStart " + std::to_string(w) + " " + std::to_string(c.end.winKind) + " 0"));
        EXPECT_TRUE(called("throwClearArrow"));
        EXPECT_TRUE(called("endShown"));
        EXPECT_FALSE(called("queueDrawn"));
    }
}

TEST_F(HandDriverTest, ADrawnHandQueuesOnlyItsShowAndTheMusicFollowsTheRules) {
    HandEnd drawn;
    drawn.drawn = true;
    drawn.winner = 0;
    drawn.winningTile = 0x07; // a drawn hand's winning tile joins no hand
    // Thirteen tiles leave room for a fourteenth, so a count still at 13 afterwards proves that
    // the winning tile was kept out, and not that the hand was full.
    drawn.winnerHand.count = 13;
    drawn.winnerHand.tiles = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0x11, 0x12, 0x13, 0x14};
    // The flag picks the rules and also serves as the expected answer about the music: gamebg.mp3
    // plays under the default rules and not under otherTable().
    for (bool twoPlayer : {true, false}) {
        SCOPED_TRACE(twoPlayer ? "two-player" : "no music after a drawn hand");
        view.calls.clear();
        build(twoPlayer ? HandRules{} : otherTable());
        dealToMe();
        driver->gamePlayEndMsg(drawn);
        EXPECT_TRUE(called("queueDrawn"));
        EXPECT_FALSE(view.calledName("queueWon"));
        // The winner is set to 0 even here, so it is the drawn flag that has to hold back the
        // banner and the winner's steps.
        EXPECT_FALSE(view.calledName("opTipStart"));
        EXPECT_FALSE(called("throwClearArrow"));
        EXPECT_EQ(called("playMusic gamebg.mp3"), twoPlayer);
        EXPECT_EQ(data.handCount[0], 13);
    }
}

TEST_F(HandDriverTest, WithoutViewsOnlyTheModelAndTheStateFollow) {
    build(otherTable(), false);
    dealToMe();
    opponentDeclares();
    EXPECT_EQ(hooks.status, kPlaying);
    EXPECT_EQ(data.tingFlag[1], 1);
    EXPECT_EQ(data.handState, HandState::Playing);
    HandEnd end;
    end.winner = 1;
    end.winKind = Op::kChiHu;
    driver->gamePlayEndMsg(end);
    EXPECT_EQ(hooks.status, kHandEnded);
    // Auto-play of my own user stops before the hook when there is no view, so the trust status
    // stays off.
    driver->gameTrustMsg(TrustResult{kMe, true, 1});
    EXPECT_FALSE(hooks.trust);
    // The hooks write to the same list, so an empty one also proves that no step was queued. The
    // message is evaluated only on failure, when the list has a front.
    EXPECT_TRUE(view.calls.empty()) << view.calls.front();
}

TEST_F(HandDriverTest, AutoPlayIsMineOnlyForMyOwnUserId) {
    struct Case {
        const char* name;
        HandRules rules;
        std::int32_t user;
        bool mine, sound;
    };
    const Case cases[] = {
        {"mine", HandRules{}, kMe, true, true},
        {"the opponent's", HandRules{}, kOther, false, true},
        {"a user not at the desk", HandRules{}, 999, false, false},
        {"a user not at the desk, sounding", otherTable(), 999, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view.calls.clear();
        // The hooks outlive the driver, so a flag left on by the first case would make the later
        // ones fail.
        hooks.trust = false;
        build(c.rules);
        driver->gameTrustMsg(TrustResult{c.user, true, 3});
        EXPECT_EQ(called("myTrustResult 1 3"), c.mine);
        EXPECT_EQ(hooks.trust, c.mine);
        EXPECT_EQ(called("playEffect game_effect_23"), c.sound);
    }
}

TEST_F(HandDriverTest, TheOpponentsCountingCardLeavesMyCountAlone) {
    dealToMe();
    driver->gamePlayDJSuanPai(MSG_S_DJ_SuanPai{.chair = 0, .drawsToTile = 6, .tile = 0x05});
    EXPECT_TRUE(called("propsCountingResult 6"));
    view.calls.clear();
    // The record's chair is the user of the prop. The opponent's result of 2 must not replace my 6
    // nor redraw my counter.
    driver->gamePlayDJSuanPai(MSG_S_DJ_SuanPai{.chair = 1, .drawsToTile = 2, .tile = 0x07});
    EXPECT_EQ(data.drawsToMyTile, 6);
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(HandDriverTest, APropFailureReChecksThePropAndNamesItsReason) {
    // The reason 3 becomes the end of the text key, and the failed prop is checked again so that
    // its button matches the state after the failure. No hand needs to be running.
    driver->gameDJFail(PropFailed{3, Prop::kBlock});
    EXPECT_TRUE(called("propsCheck 4"));
    EXPECT_TRUE(called("toast20 <game_dj_fail_3>"));
}

} // namespace
} // namespace hall::mahjong
