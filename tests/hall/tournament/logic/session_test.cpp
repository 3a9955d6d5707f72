// The tournament logic's session: seats and views, the login and its failures, the connection and the heartbeat,
// the ladder and my grade, the desk, the match result, the revive and prize draw answers, re-entry, purchases,
// props, auto-play and chat.
#include "hall/tournament/logic/MatchLogicFixture.h"

namespace hall::tournament {
namespace {

using namespace testing;

// Covers what happens around the hands: a test sends records of the hub to the logic and reads the
// outcome from the scene's log, the table's log, the ids sent or the values the hooks stored.
// Dialogs and toasts go to the scene, seats and props to the table, and the table's part shows
// only in Table mode with its views built. Tests that begin with atTable start with both logs
// empty; the others see the calls of their own login too.
struct MatchSession : MatchLogicFixture {
    // The logged-in-elsewhere record: the user id, then the text to show.
    static net::Bytes otherPlace(std::int32_t userId, std::string_view text) {
        net::ByteWriter out;
        out.i32(userId);
        out.bytes(net::asBytes(text));
        return out.take();
    }
};

TEST_F(MatchSession, ViewsFollowMyChairAndOnlyChairsZeroAndOne) {
    // My chair is not known yet, so chairs map to themselves.
    EXPECT_EQ(logic->getViewIdByChairId(0), 0) << "no player at the desk: the chair itself";
    EXPECT_EQ(logic->getViewIdByChairId(1), 1);
    loginAs(kMe);
    seat(kOther, 0); // the opponent before me: my opponent all the same
    EXPECT_EQ(logic->getUserInfoByViewId(1)->userId, kOther);
    EXPECT_EQ(logic->getViewIdByChairId(1), 0);
    seat(kMe, 1);
    EXPECT_EQ(logic->getViewIdByChairId(1), 0);
    EXPECT_EQ(logic->getViewIdByChairId(0), 1);
    EXPECT_EQ(logic->getUserInfoByViewId(1)->userId, kOther);
    EXPECT_EQ(logic->getGameLogicData().getMyChairID(), 1);
    EXPECT_EQ(logic->getMyChairID(), 1);
    // The chairs come from records, so values outside 0 and 1 must give -1 or null and never an
    // index.
    for (int chair : {2, -1, 1 << 20}) {
        EXPECT_EQ(logic->getViewIdByChairId(chair), -1) << chair;
        EXPECT_EQ(logic->getUserInfoByChairId(chair), nullptr) << chair;
    }
    EXPECT_EQ(logic->getChairIdByUserId(777), -1);
    EXPECT_EQ(logic->getViewIdByUserId(777), -1);
}

TEST_F(MatchSession, NothingIsHandledWhileNoSceneHoldsTheLogic) {
    // Without a scene the records are dropped, not kept for later, and a login is not sent.
    logic->setParentScene(nullptr);
    text(Msg::kLadder, kEightGrades);
    top(Msg::kConnectError, ConnectError{1}.write());
    logic->loginGame();
    EXPECT_EQ(logic->getBMData().getMaxGrade(), 0);
    EXPECT_TRUE(sent.empty());
}

TEST_F(MatchSession, LoginSendsTheTournamentRoomAndKeepsMyRecord) {
    logic->loginGame();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].id, Msg::kLogin);
    EXPECT_EQ(requests[0].channel, Channel::kLogin);
    // The room's game id stands at offset 4 of the login body, as a little-endian 32-bit value.
    EXPECT_EQ(net::loadU32le(requests[0].body.data() + 4), static_cast<std::uint32_t>(kRoomGameId));
    EXPECT_FALSE(logic->getGameMsg()->getLoginSucess());
    // The only id sent so far is the login, so the count staying at 1 shows that the leave was
    // held back.
    logic->getGameMsg()->sendLeftMsg();
    EXPECT_EQ(sent.size(), 1u) << "no leave before the login succeeded";
    loginAs(kMe, 12345, 7);
    EXPECT_TRUE(logic->getGameMsg()->getLoginSucess());
    EXPECT_EQ(logic->getMyGameInfo().gold, 12345);
    // The login's balance is also passed on through the myGold hook, where the hall reads it.
    EXPECT_EQ(hallGold, 12345);
    EXPECT_EQ(hallGems, 7);
}

TEST_F(MatchSession, FailureCodesShowTheirDialogs) {
    struct Case {
        std::uint32_t id;
        std::int32_t code;
        const char* line;
    };
    // The code picks both the text and the way out, since lobbyDialog and backDialog are separate
    // calls. A code without a text of its own, such as 42 or 9, falls back to a general text with
    // the code in brackets.
    const Case cases[] = {
        {Msg::kLoginFailed, 100, "lobbyDialog game_network_account_not_found_tip"},
        {Msg::kLoginFailed, 106, "backDialog game_login_fail_gold_little"},
        {Msg::kLoginFailed, 110, "lobbyDialog game_network_bind_room_tip"},
        {Msg::kLoginFailed, 111, "backDialog game_network_fail_tip"},
        {Msg::kLoginFailed, 42, "backDialog game_login_fail(42)"},
        {Msg::kConnectError, 1, "backDialog game_network_fail_tip"},
        {Msg::kConnectError, 2, "backDialog game_network_room_closed_tip"},
        {Msg::kConnectError, 4, "lobbyDialog game_network_account_not_found_tip"},
        {Msg::kConnectError, 5, "lobbyDialog game_network_connect_fial_tip(5)"},
        {Msg::kConnectError, 7, "backDialog game_login_fail_gold_little"},
        {Msg::kConnectError, 9, "backDialog game_network_connect_fial_tip(9)"},
    };
    for (const Case& c : cases) {
        scene.calls.clear();
        // Both messages carry one code, so the same record serves either id.
        top(c.id, LoginFailed{c.code}.write());
        EXPECT_TRUE(scene.called("loadingDismiss")) << c.line;
        EXPECT_TRUE(scene.called(c.line)) << c.line;
    }
}

TEST_F(MatchSession, LoginFinishedStartsTheHeartbeatUntilTheServerFallsSilent) {
    loginAs(kMe);
    // Must come before the login finishes: the flag it sets is what sends the hall into the
    // running game then.
    top(Msg::kDeskInfo, DeskInfo{1}.write()); // a hand of mine is running, seen from the hall
    EXPECT_TRUE(logic->getEntryGamePlaying());
    top(Msg::kLoginFinished, LoginFinished{kRoomGameId}.write());
    // The first heartbeat goes out with the record itself, before any tick.
    EXPECT_EQ(sent, std::vector<std::uint32_t>{Msg::kHeart});
    EXPECT_EQ(roomEntered, kRoomGameId);
    EXPECT_TRUE(logic->getLoginFinish());
    EXPECT_TRUE(scene.called("hallGamePlaying"));
    // Answers every 20 s keep it going.
    for (int i = 0; i < 6; ++i) {
        advance(20);
        top(Msg::kHeart, {});
    }
    EXPECT_FALSE(scene.count("backDialog"));
    EXPECT_GE(std::count(sent.begin(), sent.end(), Msg::kHeart), 4);
    // Counted from the last answer. Sixty silent ticks are still allowed, and the one after them
    // ends the connection, so 60.5 s shows nothing and one second more brings the dialog.
    advance(60.5f);
    EXPECT_FALSE(scene.count("backDialog")) << "sixty silent ticks";
    advance(1);
    EXPECT_TRUE(scene.called("backDialog game_network_fail_tip"));
    // The heartbeat stops along with the dialog, or it would go on counting and report again.
    EXPECT_FALSE(logic->getGameHeart()->isTicking());
}

TEST_F(MatchSession, AccountEventsOfMineOnly) {
    loginAs(kMe);
    // The record names the user it is about. Another user's id must not throw me out.
    top(Msg::kLoginOtherPlace, otherPlace(kOther, "别处"));
    EXPECT_FALSE(scene.count("exitAllDialog"));
    top(Msg::kLoginOtherPlace, otherPlace(kMe, "已在别处登录"));
    EXPECT_TRUE(scene.called("exitAllDialog 已在别处登录"));
    top(Msg::kUserInOtherGame, UserInOtherGame{.kind = 6, .gameId = 601, .name = "血战到底"}.write());
    // The name from the record is put into the sentence, and the record is kept for the answer to
    // the dialog.
    EXPECT_TRUE(scene.called("otherGameDialog 您的血战到底游戏未结束，快去看看吧"));
    EXPECT_EQ(logic->getUserInOtherGameInfo().gameId, 601);
}

TEST_F(MatchSession, TheLadderAndMyGrade) {
    // Pairs of type and value, of which the one of type 102 is taken: 50000. It goes to the ladder
    // data and, through the hook, to the hall.
    text(Msg::kMatchConfig, R"({"fa":[101,1,102,50000]})");
    EXPECT_EQ(logic->getBMData().getFinalAwardHuaFeiValue(), 50000);
    EXPECT_EQ(finalAward, 50000);
    // Five entries, one of them numbered 40. The top grade is the number of entries, so it is 5
    // and not 40.
    text(Msg::kLadder, R"([{"g":1,"eg":100},{"g":2},{"g":3},{"g":40},{"g":5,"re":[1,900,0]}])");
    EXPECT_EQ(logic->getBMData().getMaxGrade(), 5) << "the entries, whatever their numbers";
    EXPECT_EQ(logic->getBMData().getGradeInfo(5)->getReviveGold(), 900);
    // The old ladder is kept as a whole. The offer lists behave differently and are emptied by
    // such a text.
    text(Msg::kLadder, "[{broken");
    EXPECT_EQ(logic->getBMData().getMaxGrade(), 5) << "a text that does not parse changes nothing";

    loginAs(kMe);
    top(Msg::kLoginFinished, LoginFinished{kRoomGameId}.write());
    scene.calls.clear();
    logic->setEntryBMBeforeGrade(3);
    top(Msg::kCurrentGrade, CurrentGrade{2}.write());
    EXPECT_EQ(logic->getBMData().getNextGrade(), 2);
    EXPECT_TRUE(logic->getBMData().getInfoFinish());
    EXPECT_EQ(scene.calls, (std::vector<std::string>{"hallRoomNum", "loadingDismiss"}));
    EXPECT_EQ(logic->getEntryBMBeforeGrade(), 0);
}

TEST_F(MatchSession, AGradeTheLadderDoesNotHoldIsNeverTaken) {
    text(Msg::kLadder, kEightGrades);
    // One past the eight grades. Had it been stored, getNextGradeInfo would return null to whoever
    // draws my place.
    top(Msg::kCurrentGrade, CurrentGrade{9}.write());
    EXPECT_TRUE(scene.called("backDialog match_info_fail_tip"));
    EXPECT_EQ(logic->getBMData().getNextGrade(), 1);
    EXPECT_FALSE(logic->getBMData().getInfoFinish());
    EXPECT_NE(logic->getBMData().getNextGradeInfo(), nullptr);
    scene.calls.clear();
    // The server's own refusal carries no payload and ends in the same dialog as a grade that does
    // not exist.
    top(Msg::kMatchInfoFailed, {});
    EXPECT_TRUE(scene.called("backDialog match_info_fail_tip"));
}

TEST_F(MatchSession, PlayersAtTheTableAndTheOpponentsArrival) {
    loginAs(kMe);
    scene.mode = MatchSceneMode::Table;
    seat(kMe, 1);
    seat(kOther, 0);
    EXPECT_EQ(table().calls, (std::vector<std::string>{"seatEntry 0 5001", "seatEntry 1 5002", "pairingFound"}));
    // While the table is still loading only the data follows.
    scene.tableBuilt = false;
    table().calls.clear();
    // A new player in a taken chair replaces the one before, even while there is no view to show
    // it.
    seat(kOther + 1, 0);
    EXPECT_TRUE(table().calls.empty());
    EXPECT_EQ(logic->getUserIdByViewId(1), kOther + 1);
}

TEST_F(MatchSession, MyLeavingByTimeOutEndsTheTournamentAndSilencesTheConnection) {
    atTable();
    // The reason matters as well as the status: running out of pairing time takes me out of the
    // tournament with its own text.
    top(Msg::kUserStatus,
        MatchUserStatus{.userId = kMe, .chair = 0, .status = USER_STATUS::Left, .reason = LeaveReason::kPairingTimeOut}
            .write());
    EXPECT_TRUE(scene.called("backDialog match_pz_time_out_tip"));
    EXPECT_FALSE(logic->isUserOnDesk(kMe));
    EXPECT_TRUE(table().called("seatStatus 0 0"));
    scene.calls.clear();
    // The dialog is already up. A connection that closes afterwards is expected and must not put a
    // second one over it.
    top(Msg::kConnectError, ConnectError{1}.write());
    EXPECT_TRUE(scene.calls.empty());
}

TEST_F(MatchSession, StatusAndGoldOfStrangersOrOtherChairsChangeNothing) {
    atTable();
    // The user and the chair must both match a seated player. Each record gets one of them wrong:
    // an unknown user in a taken chair, or the opponent in my chair.
    top(Msg::kUserStatus, MatchUserStatus{.userId = 999, .chair = 1, .status = USER_STATUS::Left}.write());
    top(Msg::kUserStatus, MatchUserStatus{.userId = kOther, .chair = 0, .status = USER_STATUS::Left}.write());
    top(Msg::kUserGold, MatchUserGold{.userId = kOther, .chair = 0, .gems = 1, .gold = 1, .grade = 2}.write());
    top(Msg::kUserGold, MatchUserGold{.userId = 999, .chair = 1, .gems = 1, .gold = 1, .grade = 2}.write());
    EXPECT_TRUE(table().calls.empty());
    EXPECT_TRUE(logic->isUserOnDesk(kOther));
    EXPECT_EQ(logic->getUserInfoByViewId(1)->gold, 0);
}

TEST_F(MatchSession, GoldShownWithTheStartChipsWhileTheyCount) {
    atTable();
    // From here until the chips are cleared, the seats show the gold and the chips added together.
    top(Msg::kStartChips, StartChips{.mine = 2000, .opponent = 1500}.write());
    EXPECT_TRUE(logic->isHaveMatchStartGold());
    // The pot is both stakes: 2000 + 1500.
    EXPECT_EQ(logic->getMatchStartWinGold(), 3500);
    top(Msg::kUserGold, MatchUserGold{.userId = kMe, .chair = 0, .gems = 9, .gold = 40000, .grade = 2}.write());
    top(Msg::kUserGold, MatchUserGold{.userId = kOther, .chair = 1, .gems = 3, .gold = 100, .grade = 2}.write());
    // 40000 + 2000 for me and 100 + 1500 for the opponent. Only the display adds the chips; the
    // stored gold and the hall's stay as the server sent them, so nothing has to be taken off
    // later.
    EXPECT_TRUE(table().called("seatGold 0 42000 9"));
    EXPECT_TRUE(table().called("seatGold 1 1600 3"));
    EXPECT_EQ(logic->getMyGameInfo().gold, 40000) << "the server's own value is kept";
    EXPECT_EQ(hallGold, 40000);
    EXPECT_EQ(logic->getUserInfoByViewId(1)->grade, 2);
}

TEST_F(MatchSession, GoldPresentedFallsOrToasts) {
    top(Msg::kGoldPresent, GoldPresent{500}.write());
    // No gold means the present was refused, so a toast is shown and nothing falls.
    top(Msg::kGoldPresent, GoldPresent{0}.write());
    EXPECT_EQ(scene.calls, (std::vector<std::string>{"goldFall 500", "toast game_bankrupt_fail 22"}));
}

TEST_F(MatchSession, PairingChangesAndJoinFailures) {
    atTable();
    // One type and one reward, a matching pair, so there is something for the next pairing to
    // clear.
    text(Msg::kPrizeItems, R"({"type":[1],"reward":[2]})");
    // The opponent and the prizes belong to the table being left. Keeping them would show the old
    // opponent until the new one arrives.
    top(Msg::kNextPairing, {});
    EXPECT_TRUE(table().called("clearGameDesk"));
    EXPECT_EQ(logic->getUserInfoByViewId(1), nullptr);
    EXPECT_TRUE(logic->getBCSAwardItems().empty());
    logic->setChangeDeskHide(true);
    top(Msg::kPairingFinished, {});
    EXPECT_FALSE(logic->getChangeDeskHide());
    // Reason 7 has no text of its own and takes the general one.
    for (auto [reason, key] : {std::pair{1, "match_join_no_gold_tip"}, std::pair{2, "match_join_no_room_tip"},
                               std::pair{7, "match_info_fail_tip"}}) {
        scene.calls.clear();
        top(Msg::kJoinFailed, JoinFailed{reason}.write());
        EXPECT_EQ(scene.calls, (std::vector<std::string>{"loadingDismiss", std::string("backDialog ") + key}));
    }
}

TEST_F(MatchSession, TheMatchResultWaitsForTheTableAndClearsTheStartChips) {
    atTable();
    top(Msg::kStartChips, StartChips{.mine = 2000, .opponent = 1500}.write());
    // Nothing is running at the table, so the result is shown at once; during an end it would wait
    // for the last step.
    top(Msg::kMatchResult, MatchResult::make(true, 2, 30, 3).write());
    ASSERT_TRUE(logic->getMatchResultData());
    EXPECT_TRUE(logic->getMatchResultData()->lost());
    // The chips are settled with the result. Left in place, they would be added to the gold on the
    // seats a second time.
    EXPECT_FALSE(logic->isHaveMatchStartGold());
    EXPECT_EQ(logic->getMatchStartGold(0), 0);
    EXPECT_TRUE(table().called("matchResult"));
    EXPECT_EQ(logic->getGameProgress()->getCurProcess(), MatchGameProcess::kMatchResult);
}

TEST_F(MatchSession, ReviveResetAndReentryAnswers) {
    // Reasons 3 and 4 use dialogs of their own, for too little gold and too few gems; 1 and 2 only
    // tell.
    const std::pair<int, const char*> revives[] = {{1, "dialog match_fuhuo_fail_tip_1"},
                                                   {2, "dialog match_fuhuo_fail_tip_2"},
                                                   {3, "goldShortDialog match_fuhuo_fail_tip_3"},
                                                   {4, "gemShortDialog match_fuhuo_fail_tip_4"}};
    for (auto [reason, line] : revives) {
        scene.calls.clear();
        top(Msg::kReviveFailed, ReviveFailed{static_cast<std::uint8_t>(reason)}.write());
        EXPECT_EQ(scene.calls, std::vector<std::string>{line});
    }
    // Values below, just above and at the end of the byte's range, so no reason goes unanswered.
    for (std::uint8_t reason : {0, 5, 255}) { // a refusal whatever its reason says so
        scene.calls.clear();
        top(Msg::kReviveFailed, ReviveFailed{reason}.write());
        EXPECT_EQ(scene.calls, std::vector<std::string>{"dialog match_fuhuo_fail_tip"}) << int(reason);
    }
    top(Msg::kResetFailed, {});
    EXPECT_TRUE(scene.called("dialog match_reset_fail_tip"));

    // The scene is not in Table mode yet, so the refusal stays silent here.
    top(Msg::kGamePlayingFailed, GamePlayingFailed{1}.write());
    EXPECT_FALSE(scene.count("backDialog")) << "only the table shows it";
    // Besides seating both players this empties the log, so the list below holds just the two
    // refusals that follow.
    atTable();
    top(Msg::kGamePlayingFailed, GamePlayingFailed{1}.write());
    top(Msg::kGamePlayingFailed, GamePlayingFailed{2}.write());
    EXPECT_EQ(scene.calls, (std::vector<std::string>{"backDialog match_game_playing_back_fail_1",
                                                     "backDialog match_info_fail_tip"}));
    logic->setEntryGamePlaying(true);
    // The re-entry is done, so the flag must fall, or the next login would head for the running
    // game again.
    top(Msg::kGamePlayingFinished, {});
    EXPECT_FALSE(logic->getEntryGamePlaying());
}

TEST_F(MatchSession, PrizeDrawAnswersGoToTheTable) {
    atTable();
    // The first figure is success, followed by the kind and the amount; a failure sends zeros for
    // all three.
    top(Msg::kPrizeDrawDone, PrizeDrawDone{.kind = 102, .amount = 500}.write());
    top(Msg::kPrizeDrawFailed, {});
    EXPECT_EQ(table().calls, (std::vector<std::string>{"prizeDraw 1 102 500", "prizeDraw 0 0 0"}));
    // Two types but one reward cannot be paired, so no prize is listed at all.
    text(Msg::kPrizeItems, R"({"type":[1,2],"reward":[3]})");
    EXPECT_TRUE(logic->getBCSAwardItems().empty());
}

TEST_F(MatchSession, PurchasesAnswerWithTheirTexts) {
    loginAs(kMe, 9000, 4);
    top(Msg::kBuyGoldDone, BuyGoldDone{10000}.write());
    top(Msg::kBuyGoldFailed, BuyFailed{2}.write());
    top(Msg::kBuyPropPackFailed, BuyFailed{1}.write());
    // Prop 1 twice: the second entry's count.
    MatchPropPackBought pack;
    pack.items[0] = {1, 2};
    // Prop 1 stands in entries 0 and 3 with an empty entry between them, so the whole pack has to
    // be read and not just up to the first gap.
    pack.items[1] = {4, 3};
    pack.items[3] = {1, 6};
    top(Msg::kBuyPropPackDone, pack.write());
    top(Msg::kBuySinglePropDone, SinglePropBought{4, 2}.write());
    // Seven records leave six lines: prop 9 is neither of the two props the tournament has, and
    // its purchase shows nothing.
    top(Msg::kBuySinglePropDone, SinglePropBought{9, 2}.write());
    top(Msg::kBuySinglePropFailed, SinglePropFailed{1}.write());
    EXPECT_EQ(scene.calls, (std::vector<std::string>{
                               "dialog shop_buy_succ_1",
                               "dialog game_shop_buy_dj_fail_tip_pay",
                               "dialog shop_buy_fail",
                               "dialog game_shop_buy_dj_succ",
                               "toast game_buy_dj_ddk_succ 20",
                               "toast game_shop_buy_dj_error_pay 20",
                           }));
}

TEST_F(MatchSession, OfferListsAreEmptiedByATextThatDoesNotParse) {
    // The second offer's gold is not a number. The offer is kept with 0 so that the others keep
    // their places.
    text(Msg::kGoldOffers, R"([{"id":1,"g":10000,"b":10},{"id":2,"g":"lots","b":20}])");
    ASSERT_EQ(logic->getQuickBuyGoldInfo().size(), 2u);
    EXPECT_EQ(logic->getQuickBuyGoldInfo()[1].gold, 0);
    // The list is pairs of prop and count: two of prop 1 and one of prop 4, the block card, which
    // is the 1 read here.
    text(Msg::kPropPackOffers, R"([{"id":3,"b":5,"djlist":[1,2,4,1]}])");
    EXPECT_EQ(logic->getQuickBuyDJInfo()[0].DJ_ZD, 1);
    text(Msg::kSinglePropOffers, R"([{"id":4,"djid":1,"num":3}])");
    EXPECT_EQ(logic->getQuickBuySingleDJInfo()[0].DJNum, 3);
    // An old offer must not stay on sale after a bad update, so its list is emptied, also by an
    // empty text. The list of single props had no new message and keeps its entry.
    text(Msg::kGoldOffers, "not json");
    text(Msg::kPropPackOffers, "");
    EXPECT_TRUE(logic->getQuickBuyGoldInfo().empty());
    EXPECT_TRUE(logic->getQuickBuyDJInfo().empty());
    EXPECT_EQ(logic->getQuickBuySingleDJInfo().size(), 1u);
}

TEST_F(MatchSession, PropsConfigurationCountsAndAnswers) {
    // A negative card count becomes 0, and prop 2 is left out as it is not one of the two.
    text(Msg::kPropConfig, R"([{"id":1,"price":10,"cards":[3,-1,5]},{"id":2},{"id":4,"enabled":1}])");
    std::map<int, MatchDJInfo> props = logic->getDJMap();
    ASSERT_EQ(props.size(), 2u) << "only the see-through and the block card";
    EXPECT_EQ(props[1].config.cards, (std::vector<int>{3, 0, 5}));
    atTable();
    text(Msg::kOwnedProps, R"({"1":2,"4":5})");
    EXPECT_EQ(logic->getDJMap()[4].owned, 5);
    // The bar is cleared first, so a prop missing from the new text does not keep its old count.
    EXPECT_EQ(table().calls, (std::vector<std::string>{"propsClearCounts", "propsSetCount 1 2", "propsSetCount 4 5"}));
    table().calls.clear();
    // Reason 3 for prop 1: the prop's button is checked again, as the use did not happen, and the
    // toast takes its text from the reason.
    top(Msg::kPropFailed, PropFailed{3, 1}.write());
    EXPECT_EQ(table().calls, (std::vector<std::string>{"propsCheck 1", "tableToast game_dj_fail_3 20"}));
    table().calls.clear();
    top(Msg::kPropUsed, PropUsed{kOther, 1}.write());
    EXPECT_TRUE(table().calls.empty()) << "the opponent's use is not counted on my bar";
    // Each prop starts a cooldown of its own, the see-through card for 1 and the block card for 4.
    top(Msg::kPropUsed, PropUsed{kMe, 1}.write());
    top(Msg::kPropUsed, PropUsed{kMe, 4}.write());
    EXPECT_EQ(table().calls, (std::vector<std::string>{"propsUsed 1", "propsCheck 1", "xRayCooldown", "propsUsed 4",
                                                       "propsCheck 4", "blockCooldown"}));
}

TEST_F(MatchSession, AutoPlayIsMineOnlyForMyOwnUserId) {
    atTable();
    top(Msg::kTrust, TrustResult{.userId = kOther, .on = true, .handFlag = 1}.write());
    // A user nobody knows is treated like the opponent: the effect plays, but my own auto-play
    // must not switch on.
    top(Msg::kTrust, TrustResult{.userId = 4242, .on = true, .handFlag = 1}.write()); // nobody at the desk
    EXPECT_EQ(table().calls, (std::vector<std::string>{"effect game_effect_23", "effect game_effect_23"}));
    EXPECT_FALSE(logic->getTrustStatus());
    top(Msg::kTrust, TrustResult{.userId = kMe, .on = true, .handFlag = 2}.write());
    // The flag of the hand is passed on with the switch, 2 here.
    EXPECT_TRUE(table().called("myTrust 1 2"));
    EXPECT_TRUE(logic->getTrustStatus());
}

TEST_F(MatchSession, ChatGoesToTheChatStore) {
    atTable();
    top(Msg::kQuickChat, QuickChat{.userId = kOther, .chair = 1, .index = 4}.write());
    VoiceMessage voice;
    voice.userId = kOther;
    // Three parts divided by &: the clip's address, the recognised text and the clip's id. The
    // last two are what the store logs.
    voice.text = "http://clip&你好&77";
    top(Msg::kVoice, voice.write());
    // With only two parts the id is missing and the message is dropped, so the log holds one voice
    // line.
    voice.text = "only&two";
    top(Msg::kVoice, voice.write());
    EXPECT_EQ(chat.calls, (std::vector<std::string>{"quickChat 4", "voice 你好 77"}));
}

} // namespace
} // namespace hall::tournament
