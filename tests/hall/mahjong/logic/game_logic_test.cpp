// The game logic fed a stream of records, through the message node's dispatch where bytes matter, with a fake table
// recording the calls, a fake connection keeping the requests and a stepped scheduler for the sequencer and the
// heartbeat.
#include <gtest/gtest.h>

#include "app/data/GameData.h"
#include "hall/mahjong/logic/FakeTableView.h"
#include "mahjong/protocol/MessageIds.h"

#include <cmath>

namespace hall::mahjong {
namespace {

using testing::FakeTableView;
using testing::FakeTransport;

// Only the id passed as myUserId in build() makes a user "me". kOther is just a second id to seat
// across the table.
constexpr std::int32_t kMe = 7001;
constexpr std::int32_t kOther = 7002;

// Members are destroyed in reverse order, so logic, which holds pointers to the view and the
// scheduler, has to stay declared after them. SetUp builds an online table; a test that needs the
// offline game or a clean table calls build() again.
struct LogicFixture : ::testing::Test {
    eng::Scheduler scheduler;
    FakeTableView view;
    // Ids of the requests that reached the fake connection. The list outlives a rebuild, so a test
    // that compares it whole clears it first.
    std::vector<std::uint32_t> sent;
    // Ids of the requests taken by the offline input hook, which build() sets in both modes;
    // kReady therefore turns up here even for an online table.
    std::vector<std::uint32_t> offlineSent;
    std::unique_ptr<MJGameLogic> logic;

    // GameData is a singleton shared by the whole test process, so its two room flags are set on
    // each build rather than left to whatever ran earlier. The view's calls and both request lists
    // are kept as they are.
    void build(bool offline) {
        GameData::getInstance()->setIsSiRenRoom(false);
        GameData::getInstance()->setInviteGame(false);
        MJGameLogic::Setup setup;
        setup.view = &view;
        setup.scheduler = &scheduler;
        setup.transport = std::make_unique<FakeTransport>(sent);
        // Returning the key itself lets the tests expect keys such as game_network_fail_tip
        // instead of translated words.
        setup.text = [](const std::string& key) { return key; };
        setup.offline = offline;
        setup.myUserId = kMe;
        // Setup owns the transport through a unique_ptr, so it can only be moved in. On a rebuild
        // the new logic is constructed before the assignment destroys the old one.
        logic = std::make_unique<MJGameLogic>(std::move(setup));
        logic->getGameMsg()->setOfflineInput([this](std::uint32_t id, net::ByteSpan) { offlineSent.push_back(id); });
    }
    void SetUp() override { build(false); }

    void seat(std::int32_t userId, int chair) {
        MSG_GC_UserBaseInfo player;
        player.userId = userId;
        player.chair = chair;
        player.status = USER_STATUS::Seated;
        logic->userEnterDesk(player);
    }
    void seatBoth(int myChair) {
        seat(kMe, myChair);
        seat(kOther, 1 - myChair);
    }
    // Going through dispatch with written bytes makes the record pass the parsing and its checks,
    // which a direct call of a handler would skip.
    void game(const net::Bytes& record) { logic->getGameMsg()->dispatch(Msg::kGame, record); }
    // Twenty steps of 0.05 s make a second: 3.1 s is 62 updates. Rounding to the nearest step
    // matters because a float product just below a whole number would lose one if cut off. The
    // steps add up in floats too, so tests check a little before and after a due time, not on it.
    void advance(float seconds) {
        for (long i = 0; i < std::lround(seconds * 20); ++i) scheduler.update(0.05f);
    }
    MSG_S_SendHandCard deal() {
        MSG_S_SendHandCard record;
        record.dice = {3, 5};
        record.wallCount = 45;
        record.banker = logic->getMyChairID();
        record.hand = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x11, 0x11, 0x12, 0x12, 0x13};
        return record;
    }
};

TEST_F(LogicFixture, ChairsMapToViewsBeforeAndAfterIAmSeated) {
    EXPECT_EQ(logic->getViewIdByChairId(0), 0);
    EXPECT_EQ(logic->getViewIdByChairId(1), 1);
    seat(0, 0); // user id 0 is no one
    EXPECT_FALSE(logic->getUserInfoByChairId(0));
    EXPECT_EQ(logic->getMyChairID(), 0);
    // The opponent sits down first, while views still equal chairs. My arrival at chair 1 then
    // turns the mapping round: chair 1 becomes view 0 and chair 0 becomes view 1.
    seat(kOther, 0);
    seat(kMe, 1);
    EXPECT_EQ(logic->getViewIdByChairId(1), 0);
    EXPECT_EQ(logic->getViewIdByChairId(0), 1);
    EXPECT_EQ(logic->getMyChairID(), 1);
    EXPECT_EQ(logic->getUserIdByViewId(1), kOther);
    // The model answers the same question by itself, so seating me has to reach it as well as the
    // logic.
    EXPECT_EQ(logic->getGameLogicData().getViewIdByChairId(1), 0);
}

TEST_F(LogicFixture, AutoPlayAndPropResultsOfAUserNotSeatedAreIgnored) {
    seatBoth(0);
    view.calls.clear();
    // The user id is sent low byte first: 0x39, 0x30 reads as 0x3039, which is 12345. The byte
    // after the four of the id is the on flag.
    logic->getGameMsg()->dispatch(Msg::kTrust, net::Bytes{0x39, 0x30, 0, 0, 1, 1}); // user 12345, on
    logic->gameDJResult(PropUsed{12345, 1});
    EXPECT_TRUE(view.calls.empty());
    EXPECT_FALSE(logic->getTrustStatus());
    // The opponent's auto-play sounds but is not applied to my hand; mine is.
    logic->gameTrustMsg(TrustResult{kOther, true, 1});
    // calledName matches a call whatever its arguments, which suits proving absence; called
    // compares the whole line.
    EXPECT_FALSE(view.calledName("myTrustResult"));
    EXPECT_TRUE(view.called("playEffect game_effect_23"));
    logic->gameTrustMsg(TrustResult{kMe, true, 1});
    EXPECT_TRUE(view.called("myTrustResult 1 1"));
    EXPECT_TRUE(logic->getTrustStatus());
    logic->gameDJResult(PropUsed{kOther, 1});
    EXPECT_FALSE(view.calledName("propsAddUsed"));
    logic->gameDJResult(PropUsed{kMe, 4});
    EXPECT_TRUE(view.called("propsAddUsed 4"));
}

TEST_F(LogicFixture, BadGameRecordsAreDroppedWithTheTableIntact) {
    seatBoth(0);
    game(deal().write());
    // An ASSERT ends the test here if the deal failed, because the counts below mean nothing
    // without fourteen tiles.
    ASSERT_EQ(logic->getGameLogicData().handCount[0], 14);
    view.calls.clear();
    MSG_S_OutCardResult discard;
    discard.tile = 0x01;
    net::Bytes good = discard.write();
    // One byte short, so the last field cannot be read in full.
    net::Bytes shortRecord(good.begin(), good.end() - 1);
    net::Bytes badChair = good;
    badChair[9] = 2; // the discarding chair, past the two seats
    // The tile byte sits just before the chair byte, and 0x3F is a value no tile has.
    net::Bytes badTile = good;
    badTile[8] = 0x3F;
    for (const net::Bytes& bad : {shortRecord, badChair, badTile, net::Bytes{1, 2, 3}}) game(bad);
    EXPECT_TRUE(view.calls.empty());
    EXPECT_EQ(logic->getGameLogicData().handCount[0], 14);
    EXPECT_EQ(logic->getGameLogicData().discardCount[0], 0);
    // The untouched record is accepted after the four bad ones, taking the hand from 14 to 13, so
    // the rejections came from the changed bytes and not from the state of the table.
    game(good);
    EXPECT_EQ(logic->getGameLogicData().handCount[0], 13);
    EXPECT_TRUE(view.called("myOutCardResult 1"));
}

TEST_F(LogicFixture, TheDoubleBannerAndBadgeShowTheWholeMultiplier) {
    seatBoth(0);
    MSG_S_Double record;
    record.chair = 1;
    // 512 does not fit in a byte: cut to eight bits it would be 0, and both the banner and the
    // badge would show that.
    record.multiplier = {1, 512};
    game(record.write());
    EXPECT_TRUE(view.called("opTipStart 1 144 512"));
    EXPECT_TRUE(view.called("statusSetDouble 1 512"));
}

TEST_F(LogicFixture, TheDealRunsSevenPassesThenTheFlowersInArrivalOrder) {
    seatBoth(0);
    game(deal().write());
    EXPECT_TRUE(view.called("playEffect game_p_start"));
    MSG_S_UserBuHua mine;
    mine.chair = 0;
    MSG_S_UserBuHua theirs;
    theirs.chair = 1;
    // The opponent's flowers go first on purpose. Were they laid out by view or chair, mine would
    // come first and the checks below would fail.
    game(theirs.write());
    game(mine.write());
    advance(3.1f);
    // At 3.1 s my seventh pass has run but the opponent's seventh has not, and flowers have to
    // wait for the whole deal.
    EXPECT_EQ(view.count("myDealTiles"), 7u);
    EXPECT_EQ(view.count("oppDealTiles"), 6u);
    EXPECT_FALSE(view.calledName("oppLayOutFlowers"));
    advance(0.5f); // the seventh pass's last pause ends at 3.5 s
    EXPECT_EQ(view.count("oppDealTiles"), 7u);
    EXPECT_TRUE(view.calledName("oppLayOutFlowers"));
    EXPECT_FALSE(view.calledName("myLayOutFlowers"));
    advance(0.8f);
    EXPECT_TRUE(view.calledName("myLayOutFlowers"));
    // The first turn cuts whatever still waits.
    MSG_S_GameStart start;
    start.chair = 0;
    game(start.write());
    // Process 0 means no queued step is running, so no late animation can play into the first
    // turn.
    EXPECT_EQ(logic->getGameProgress()->getCurProcess(), 0);
    EXPECT_TRUE(view.called("propsDisplayMenu 1"));
}

TEST_F(LogicFixture, EnteringARunningHandLaysTheTableOutAsADealDoes) {
    MSG_GS_PLAY snapshot;
    snapshot.wallCount = 40;
    snapshot.turnSeconds = 10;
    const net::Bytes records[] = {deal().write(), snapshot.write()};
    // The reference is needed: the failure message works out the record's index from its address
    // within the array, which a copy would not have.
    for (const net::Bytes& record : records) {
        build(false);
        seatBoth(0);
        view.calls.clear();
        game(record);
        EXPECT_EQ(logic->getGameStatus(), kPlaying);
        for (const char* layout : {"seatsGameStart", "waitClear", "infoChangePos"})
            EXPECT_TRUE(view.calledName(layout)) << layout << " after record " << (&record - records);
    }
}

TEST_F(LogicFixture, TheEndOfAHandWaitsForItsShow) {
    struct Case {
        std::int32_t winner; // chair; I sit at 0
        bool drawn;
        // Seconds from the end record to the waiting state. The scheduler lives on through all
        // three rounds, so the time counts from the record, not from the start of the test.
        float lastStep;
        const char* waitState;
    };
    for (const Case& c : {Case{0, false, 7.0f, "waitInitStatus 3 0"}, Case{1, false, 5.5f, "waitInitStatus 3 0"},
                          Case{MSG_S_GameEnd::kNoWinner, true, 4.0f, "waitInitStatus 4 0"}}) {
        view.calls.clear();
        build(false);
        seatBoth(0);
        MSG_S_GameEnd end;
        end.winner = c.winner;
        end.drawn = c.drawn;
        end.winKind = Op::kZiMo;
        game(end.write());
        EXPECT_EQ(logic->getGameStatus(), kHandEnded);
        // The check brackets the step by 0.1 s on either side: for 7.0 s it looks at 6.9 s and
        // again at 7.1 s. The status has to stay kHandEnded until the show is over and only then
        // become kWaiting.
        advance(c.lastStep - 0.1f);
        EXPECT_FALSE(view.called(c.waitState)) << c.lastStep;
        advance(0.2f);
        EXPECT_TRUE(view.called(c.waitState)) << c.lastStep;
        EXPECT_EQ(logic->getGameStatus(), kWaiting);
        EXPECT_EQ(logic->getGameProgress()->getCurProcess(), 0);
    }
}

TEST_F(LogicFixture, TheLoginGetsMeReadyOnlineAndOffersTheReadyButtonOffline) {
    logic->loginFinished(LoginFinished{40});
    EXPECT_EQ(offlineSent, (std::vector<std::uint32_t>{Msg::kReady})); // the fixture takes every game request
    EXPECT_TRUE(view.called("waitInitStatus 0 1"));

    // Offline the first hand waits for my press, which is what tells the lobby of the offline game.
    build(true);
    offlineSent.clear();
    sent.clear();
    view.calls.clear();
    logic->loginFinished(LoginFinished{40});
    EXPECT_TRUE(offlineSent.empty());
    // Even offline this request goes to the connection, while game requests go to the offline
    // input.
    EXPECT_EQ(sent, (std::vector<std::uint32_t>{Msg::kAskPartners}));
    EXPECT_TRUE(view.called("waitInitStatus 1 0"));
    EXPECT_FALSE(logic->getHeart());       // no heartbeat offline
    logic->getGameMsg()->sendZhunBeiMsg(); // the ready button
    EXPECT_EQ(offlineSent, (std::vector<std::uint32_t>{Msg::kReady}));

    // With a hand running nothing is sent and no button offered.
    build(false);
    offlineSent.clear();
    sent.clear();
    view.calls.clear();
    // The desk info has to come before the end of the login, which decides by it whether to send
    // ready and offer the button.
    logic->gameDeskInfoMsg(DeskInfo{1});
    logic->loginFinished(LoginFinished{40});
    EXPECT_EQ(sent, (std::vector<std::uint32_t>{Msg::kHeart, Msg::kAskPartners}));
    EXPECT_TRUE(offlineSent.empty());
    EXPECT_FALSE(view.calledName("waitInitStatus"));
    EXPECT_TRUE(logic->getLoginFinish());
}

TEST_F(LogicFixture, ASilentServerEndsInTheBackDialogAndErrorsAfterLeavingAreIgnored) {
    logic->loginFinished(LoginFinished{40});
    // Nothing answers the heartbeat during these 1230 steps, so the logic gives the server up by
    // itself.
    advance(61.5f);
    EXPECT_TRUE(view.called("backDialog game_network_fail_tip"));
    view.calls.clear();
    logic->getGameMsg()->sendLeftMsg();
    logic->getGameMsg()->dispatch(Msg::kConnectError, net::Bytes{1, 0, 0, 0});
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(LogicFixture, LoginFailuresAndConnectionErrorsPickTheirDialog) {
    // Codes come as four bytes, low byte first. 100 and 5 offer to enter again, while 42 and 9
    // only lead back; the general texts carry the code in brackets.
    logic->getGameMsg()->dispatch(Msg::kLoginFailed, net::Bytes{100, 0, 0, 0});
    logic->getGameMsg()->dispatch(Msg::kLoginFailed, net::Bytes{42, 0, 0, 0});
    logic->getGameMsg()->dispatch(Msg::kConnectError, net::Bytes{5, 0, 0, 0});
    logic->getGameMsg()->dispatch(Msg::kConnectError, net::Bytes{9, 0, 0, 0});
    EXPECT_TRUE(view.called("reEntryDialog game_network_account_not_found_tip"));
    EXPECT_TRUE(view.called("backDialog game_login_fail(42)"));
    EXPECT_TRUE(view.called("reEntryDialog game_network_connect_fial_tip(5)"));
    EXPECT_TRUE(view.called("backDialog game_network_connect_fial_tip(9)"));
}

TEST_F(LogicFixture, StatusChangesOfTheSeatedAndTheChangeOfTable) {
    seatBoth(0);
    logic->userStatusChange(UserStatusChange{kMe, 0, USER_STATUS::Ready, 0});
    EXPECT_TRUE(view.called("waitStartChangeCountdown"));
    EXPECT_TRUE(view.called("waitShowReadyHint"));
    EXPECT_TRUE(logic->isViewIDZhunBei(0));
    view.calls.clear();
    // A late record for another chair must not remove the opponent, so both the user and the chair
    // have to match before the seat is emptied.
    logic->userStatusChange(UserStatusChange{kOther, 0, USER_STATUS::Left, 0}); // not the chair it sits at
    EXPECT_TRUE(logic->isViewIDOnDesk(1));
    logic->userStatusChange(UserStatusChange{kOther, 1, USER_STATUS::Left, 0});
    EXPECT_FALSE(logic->isViewIDOnDesk(1));
    EXPECT_TRUE(logic->isCanProvideStatus());
    // A change started by the table itself sends ready at its end and shows no toast when it fails.
    logic->changeDeskSucess(ChangeDeskStarted{1});
    EXPECT_FALSE(logic->isViewIDOnDesk(0));
    logic->changeDeskFaild();
    EXPECT_FALSE(view.calledName("toast"));
    // The first failure used up the mark of a change started by the table, so this one counts as
    // an ordinary failure and is shown.
    logic->changeDeskFaild();
    EXPECT_TRUE(view.called("toast 换桌失败"));
}

} // namespace
} // namespace hall::mahjong
