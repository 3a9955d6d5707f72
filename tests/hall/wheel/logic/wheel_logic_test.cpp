// The wheel logic: the login, the three phases acting at once, my bets and the area totals, the history, the
// multipliers, the banker queue and its answers, the offers and purchases, the failure dialogs, chat and red packets.
#include <gtest/gtest.h>

#include <algorithm>

#include "hall/wheel/logic/WheelLogicFixture.h"
#include "table/bets/protocol/Offers.h"

namespace hall::wheel::testing {
namespace {

using WheelLogic = WheelLogicFixture;

TEST_F(WheelLogic, LogsInOnTheConnectedNoticeAndStartsTheTableOnItsReadyRecord) {
    loginSlot();
    ASSERT_EQ(sentIds(), std::vector<std::uint32_t>{Msg::kLogin});
    EXPECT_EQ(requests[0].body, BenzRequests::login("session-text", kAreaLobbyRoom).body);

    loginAs(kAreaMe, 123456, 7);
    EXPECT_TRUE(table.called("showOwnPlayer"));
    EXPECT_EQ(hallGold, 123456);
    EXPECT_EQ(hallGems, 7);
    // Drops the login request, so the list checked below holds just what the ready record sends:
    // the heart, then the history.
    requests.clear();

    send(Msg::kLoginFinish, MSG_SC_BZBM_LoginFinish{77});
    EXPECT_TRUE(table.called("loadingDismiss"));
    EXPECT_TRUE(table.called("music benz_bg.mp3"));
    EXPECT_EQ(logic->getCurRoomId(), 77);
    EXPECT_TRUE(logic->getLoginFinish());
    EXPECT_EQ(sentIds(), (std::vector<std::uint32_t>{Msg::kHeart, Msg::kHistory})) << "the heart starts";
}

// The answer after the first 50 restarts the wait, so the next 50 pass without a dialog although
// 100 have gone by since the start. The 11 after that make 61 since the answer, which is too long
// a silence.
TEST_F(WheelLogic, TheHeartBeatsFromTheReadyRecordAndGivesUpOnASilentServer) {
    atTable();
    advance(50);
    top(Msg::kHeart, {0});
    advance(50);
    EXPECT_EQ(table.count("backDialog"), 0u) << "an answer keeps the heart alive";
    const std::vector<std::uint32_t> sent = sentIds();
    EXPECT_GE(std::count(sent.begin(), sent.end(), Msg::kHeart), 3);
    advance(11);
    EXPECT_TRUE(table.called("backDialog game_network_fail_tip"));
}

// Two gates are tested: before the login there is no me to play the round for, and after
// sendLeftMsg() the logic ignores records although it still exists. Even a heart answer must then
// leave the table untouched.
TEST_F(WheelLogic, RoundRecordsBeforeMyLoginOrAfterLeavingAreDropped) {
    send(Msg::kStartXZ, betting());
    EXPECT_TRUE(table.calls.empty());
    atTable();
    logic->sendLeftMsg();
    send(Msg::kStartXZ, betting());
    top(Msg::kHeart, {0});
    EXPECT_TRUE(table.calls.empty());
}

// Each list is compared whole and in order, and no time is advanced between a record and its
// check. Moving a call within a phase, or putting it off to a later tick, fails here.
TEST_F(WheelLogic, EachPhaseActsAtOnce) {
    atTable();
    send(Msg::kWait, waiting(2, 5));
    EXPECT_EQ(table.calls, (std::vector<std::string>{"showSZIngItem", "showZJPlayer 1", "showWaitTip 5"}));
    clearCalls();
    send(Msg::kWait, waiting(1, 5));
    EXPECT_EQ(table.count("showWaitTip"), 0u) << "no countdown outside state 2";

    clearCalls();
    send(Msg::kStartXZ, betting());
    EXPECT_EQ(table.calls, (std::vector<std::string>{"ownRoundStarts", "removeWaitTip", "showXZTip", "setXYState",
                                                     "chipsEnable 1", "showSZIngItem", "showZJPlayer 0"}));
    EXPECT_EQ(logic->getCurZJData().userId, kAreaBanker);

    clearCalls();
    send(Msg::kKaiPai, reveal(9));
    EXPECT_EQ(table.calls, (std::vector<std::string>{"ownRoundSettles 0", "setAreaTotalGold", "chipsEnable 0",
                                                     "showSZIngItem", "showKPTip"}));
    EXPECT_EQ(logic->getKPData().winSlot, 9);
}

// The banker does not bet, so the record that brings setXYState and chipsEnable under another
// banker must bring neither when it names me.
TEST_F(WheelLogic, AsBankerTheChipsStayShutWhileBetting) {
    atTable();
    send(Msg::kStartXZ, betting(kAreaMe));
    EXPECT_TRUE(logic->isMeZJ());
    EXPECT_EQ(table.count("chipsEnable"), 0u);
    EXPECT_EQ(table.count("setXYState"), 0u);
}

// The same bets are placed twice and ended once by a new betting record, once by a reveal. My 500
// and 100 make 600 on area 3; the other player's 1000 flies as a chip but stays out of my sums.
TEST_F(WheelLogic, MyBetsAddUpAndBothPhaseRecordsResetThem) {
    for (bool byReveal : {false, true}) {
        // The second pass logs in again on the same logic, so it reaches 600 only if the first
        // pass and the new betting record left nothing behind.
        atTable();
        send(Msg::kStartXZ, betting());
        send(Msg::kXZResult, bet(kAreaMe, 3, 500, 49500));
        send(Msg::kXZResult, bet(kAreaMe, 3, 100, 49400));
        send(Msg::kXZResult, bet(kAreaOther, 3, 1000));
        EXPECT_EQ(logic->getMyXZGold(), 600);
        EXPECT_EQ(logic->getMyAreaXZGold()[3], 600);
        EXPECT_EQ(logic->getMyGold(), 49400) << "my gold follows the bet record";
        EXPECT_TRUE(table.called("myChipRun 500 3"));
        EXPECT_TRUE(table.called("otherChipRun 5002 1000 3"));
        EXPECT_TRUE(table.called("bettorGold 5001 49400"));
        if (byReveal)
            send(Msg::kKaiPai, reveal());
        else
            send(Msg::kStartXZ, betting());
        EXPECT_EQ(logic->getMyXZGold(), 0) << (byReveal ? "reveal" : "betting");
        EXPECT_EQ(logic->getMyAreaXZGold()[3], 0);
    }
}

// A bet record raises its area's total at once: the 100 from the phase record and my 250 make 350.
// A push later brings the server's totals, which include those bets, so flying them whole would
// show the same chips twice.
TEST_F(WheelLogic, AcceptedBetsCountWholeInTheTotalsAndThePushFliesOnlyTheRest) {
    atTable();
    MSG_SC_BZBM_XZData start = betting();
    start.areaTotals[0] = 100;
    send(Msg::kStartXZ, start);
    send(Msg::kXZResult, bet(kAreaMe, 0, 250));
    send(Msg::kXZResult, bet(kAreaOther, 10, 5000));
    EXPECT_EQ(logic->getAreaTotal(0), 350);
    EXPECT_EQ(logic->getAreaTotal(10), 5000);

    MSG_SC_BZBM_PushDataMsg push;
    push.totals[0] = 350;   // nothing beyond the bets already counted
    push.totals[1] = 700;   // bets of players without a seat
    push.totals[10] = 4000; // a server total below the counted one flies nothing and is taken as it is
    clearCalls();
    send(Msg::kPushData, push);
    // Counted totals of 350, 0 and 5000 against pushed ones of 350, 700 and 4000 give 0, 700 and
    // 0: a negative difference becomes zero.
    EXPECT_TRUE(table.called("outChipRun 0 700 0 0 0 0 0 0 0 0 0"));
    EXPECT_EQ(logic->getPushDataMsg(), push.totals);
}

TEST_F(WheelLogic, ABetOnAnAreaPastTheTenthIsNoRecord) {
    atTable();
    net::Bytes bad = bet(kAreaMe, 3, 500).write();
    // The area is the record's first byte and the eleven areas are numbered 0 to 10, so 11 is the
    // first value out of range, in a record that is otherwise well formed.
    bad[0] = 11;
    top(Msg::kXZResult, bad);
    top(Msg::kXZResult, net::Bytes(bad.begin(), bad.begin() + 20)); // short
    EXPECT_TRUE(table.calls.empty());
    // The record has to be refused before anything is added up, not just before it is shown.
    EXPECT_EQ(logic->getXZTotalGold(), 0);
}

// The wire holds ten bytes, oldest first, with 0 for no entry, so 1, 0, 17 and seven zeros give
// 17, 1. A record replaces the list rather than adding to it, which is why ten zeros empty it.
TEST_F(WheelLogic, HistoryRebuildsNewestFirstAndStaysAtTen) {
    atTable();
    top(Msg::kHistory, net::Bytes{1, 0, 17, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(logic->getHistoryList(), (std::list<std::int32_t>{17, 1}));
    top(Msg::kHistory, net::Bytes(10, 0));
    EXPECT_TRUE(logic->getHistoryList().empty());

    top(Msg::kHistory, net::Bytes{1, 2, 3, 4, 17, 18, 19, 20, 22, 38});
    table.standingKind = 49;
    // The end of the run puts the kind the ring stands on at the front and drops the oldest at the
    // back: 49 comes in, 1 goes out, and the length stays ten.
    logic->carRunFinished();
    EXPECT_TRUE(table.called("resultEffect 49"));
    EXPECT_EQ(logic->getHistoryList(), (std::list<std::int32_t>{49, 38, 22, 20, 19, 18, 17, 4, 3, 2}));

    table.standingKind = 0; // no ring built: nothing stands anywhere
    // A kind of 0 must add nothing; otherwise the front would turn to 0 and a real result would
    // fall off the back.
    logic->addHistoryData();
    EXPECT_EQ(logic->getHistoryList().size(), BenzLogic::kHistoryItems);
    EXPECT_EQ(logic->getHistoryList().front(), 49);
}

TEST_F(WheelLogic, TheChipRecordBuildsTheRingAndKeepsElevenMultipliers) {
    atTable();
    MSG_SC_BZBM_CarConfig config;
    config.slots.assign(kSlots, 1);
    config.chips = {100, 1000};
    config.multipliers = {40, 30, 20, 10, 5, 5, 5, 5, 5, 5, 100};
    // A longer list on the wire: the first eleven count.
    MSG_SC_BZBM_CarConfig longer = config;
    // Fourteen multipliers go out and eleven are kept: index 10 still gives 100, while index 11
    // gives 0 and not the 7 sent in that place.
    longer.multipliers.insert(longer.multipliers.end(), {7, 8, 9});
    send(Msg::kCarConfig, longer);
    EXPECT_EQ(logic->getCars().size(), kSlots);
    EXPECT_EQ(logic->getChipGoldVec(), (std::vector<std::int64_t>{100, 1000}));
    EXPECT_EQ(logic->getBeiLv(0), 40);
    EXPECT_EQ(logic->getBeiLv(10), 100);
    EXPECT_EQ(logic->getBeiLv(11), 0);
    EXPECT_EQ(table.calls, (std::vector<std::string>{"showCars", "setChipGoldVec", "showTableAreaBL"}));
    // With two chips the valid indices are 0 and 1. Both ends are checked, since the index is
    // signed and may be negative.
    EXPECT_TRUE(logic->isChipIndex(1));
    EXPECT_FALSE(logic->isChipIndex(2));
    EXPECT_FALSE(logic->isChipIndex(-1));
}

// A good text is set first, so the 2 at index 0 shows after each bad one that the old list still
// stands. The bad texts are cut off, of the wrong type or empty; "[]" is valid JSON but must not
// wipe the multipliers either.
TEST_F(WheelLogic, MultiplierTextsThatDoNotParseChangeNothing) {
    logic->setBeiLv("[2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15]");
    EXPECT_EQ(logic->getBeiLv(10), 12);
    for (const char* bad : {"", "[2, 3", "{\"a\": 1}", "[\"x\"]", "[]"}) {
        logic->setBeiLv(bad);
        EXPECT_EQ(logic->getBeiLv(0), 2) << bad;
    }
}

// Ids of 1, 50 and 100 do not count as players and are left out, while 7001 is kept. A list made
// of such ids alone gives an empty queue.
TEST_F(WheelLogic, TheBankerQueueKeepsPlayersOnlyAndWholeEntries) {
    atTable();
    top(Msg::kSZPlayers, playerList<BZBMUserData>({1, 100}));
    EXPECT_TRUE(logic->getSZUserList().empty());
    net::Bytes three = playerList<BZBMUserData>({7001, 50, 7002});
    // The 150 bytes end inside the third entry, so 7002 is not read; 50 is no player, and 7001
    // alone remains.
    top(Msg::kSZPlayers, net::Bytes(three.begin(), three.begin() + 150)); // two whole entries and a partial third
    ASSERT_EQ(logic->getSZUserList().size(), 1u);
    EXPECT_EQ(logic->getSZUserList()[0].userId, 7001);
    EXPECT_TRUE(table.called("queueList"));
    EXPECT_FALSE(logic->isMeInSZList());
    top(Msg::kSZPlayers, playerList<BZBMUserData>({7001, kAreaMe}));
    EXPECT_TRUE(logic->isMeInSZList());

    // A closed dialog stops the calls to the table, not the storing, so isMeInSZList() goes by the
    // latest list either way.
    table.queueOpen = false;
    clearCalls();
    top(Msg::kSZPlayers, playerList<BZBMUserData>({7002}));
    EXPECT_EQ(logic->getSZUserList()[0].userId, 7002) << "kept while the dialog is closed";
    EXPECT_TRUE(table.calls.empty());
}

// One answer from the server with the exact table calls and request ids it should cause; an empty
// list means none at all.
struct QueueCase {
    std::uint8_t kind;
    std::uint8_t detail;
    std::vector<std::string> calls;
    std::vector<std::uint32_t> sent;
};

// Kind 0 is a success, kind 1 a failure whose detail picks the text, kind 2 a withdrawal. Both
// successes ask for the queue again because it has changed. Detail 1 has a dialog of its own for
// too little gold, and an unknown detail such as 9 shows nothing.
TEST_F(WheelLogic, QueueAnswersShowTheirTextsWhileTheDialogIsOpen) {
    const std::vector<QueueCase> cases{
        {0, 1, {"dialog ttz_sz_suc_1"}, {Msg::kSZPlayers}},
        {1, 0, {"dialog ttz_sz_fail_0"}, {}},
        {1, 1, {"goldShortDialog ttz_sz_fail_1"}, {}},
        {1, 2, {"dialog ttz_sz_fail_2"}, {}},
        {1, 3, {"dialog ttz_sz_fail_3"}, {}},
        {1, 9, {}, {}},
        {2, 0, {"toast ttz_xz_suc 20"}, {Msg::kSZPlayers}},
    };
    atTable();
    for (const QueueCase& c : cases) {
        clearCalls();
        send(Msg::kSZResult, MSG_SC_BZBM_SZResult{.userId = kAreaMe, .kind = c.kind, .detail = c.detail});
        EXPECT_EQ(table.calls, c.calls) << int(c.kind) << " " << int(c.detail);
        EXPECT_EQ(sentIds(), c.sent) << int(c.kind) << " " << int(c.detail);
    }
    clearCalls();
    send(Msg::kSZResult, MSG_SC_BZBM_SZResult{.userId = kAreaOther, .kind = 0});
    EXPECT_TRUE(table.calls.empty()) << "another player's answer";
}

// The flag is set by a kind 2 answer to me and lasts as long as the records name the same banker.
// The reveal repeats the banker and keeps it; the wait record names me instead and clears it.
TEST_F(WheelLogic, TheStepDownFlagGoesWhenTheBankerChanges) {
    atTable();
    send(Msg::kStartXZ, betting(kAreaBanker));
    table.queueOpen = false;
    send(Msg::kSZResult, MSG_SC_BZBM_SZResult{.userId = kAreaMe, .kind = 2}); // I cancelled my application
    EXPECT_TRUE(logic->getIsXZ()) << "set with the dialog closed too";
    EXPECT_EQ(table.count("toast"), 0u) << "nothing shows with the dialog closed";

    send(Msg::kKaiPai, reveal(5, kAreaBanker));
    EXPECT_TRUE(logic->getIsXZ()) << "the same banker";
    send(Msg::kWait, waiting(2, 5, kAreaMe)); // later I become banker
    EXPECT_TRUE(logic->isMeZJ());
    EXPECT_FALSE(logic->getIsXZ()) << "as banker I can step down again";
}

TEST_F(WheelLogic, OffersComeInBothForms) {
    atTable();
    // An empty body comes first: it must do no harm, and the records after it must still be read.
    top(Msg::kQuickBuyConfig, net::Bytes{});
    // The object form lists offers in threes, gems, gold and a fee flag, with the fee ids under
    // "j" in the same order. The second offer is thus 30 gems for 330000 gold with "fee-b", and
    // its id is its position, 1.
    const std::string withFees = R"({"j": ["fee-a", "fee-b"], "list": [6, 60000, 0, 30, 330000, 0]})";
    top(Msg::kQuickBuyConfig, net::Bytes(withFees.begin(), withFees.end()));
    auto offers = logic->getQuickBuyGoldInfo();
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[1]->getID(), 1);
    EXPECT_EQ(offers[1]->getGem(), 30);
    EXPECT_EQ(offers[1]->getGold(), 330000);
    EXPECT_EQ(offers[1]->getFeedId(), "fee-b");

    // The bare array goes in pairs: 6 with 60000 and 12 with 130000. The last 30 has no gold
    // beside it and makes no offer.
    const std::string flat = "[6, 60000, 12, 130000, 30]";
    top(Msg::kQuickBuyConfig, net::Bytes(flat.begin(), flat.end()));
    offers = logic->getQuickBuyGoldInfo();
    ASSERT_EQ(offers.size(), 2u) << "pairs without the fee flag; the odd entry is left";
    EXPECT_EQ(offers[0]->getGold(), 60000);
    EXPECT_EQ(offers[1]->getGem(), 12);

    // Unlike the multipliers, offers do not outlive a text that fails to parse: the list ends up
    // empty.
    const std::string broken = "[6, 60000";
    top(Msg::kQuickBuyConfig, net::Bytes(broken.begin(), broken.end()));
    EXPECT_TRUE(logic->getQuickBuyGoldInfo().empty());
}

TEST_F(WheelLogic, PurchaseAnswersShowTheirTexts) {
    atTable();
    send(Msg::kQuickBuyDone, MSG_SC_BZBM_QuickBuySucc{60000});
    EXPECT_TRUE(table.called("dialog shop_buy_succ_1"));
    send(Msg::kQuickBuyFailed, MSG_SC_BZBM_QuickBuyFail{2});
    send(Msg::kQuickBuyFailed, MSG_SC_BZBM_QuickBuyFail{1});
    EXPECT_TRUE(table.called("dialog shop_buy_fail_tip_pay"));
    EXPECT_TRUE(table.called("dialog shop_buy_fail"));
}

// A record id, the code it carries, and the one dialog expected for the pair, written as the
// recording table logs it.
struct FailureCase {
    std::uint32_t id;
    std::int32_t code;
    std::string call;
};

// The code picks both the text and the kind of dialog. The same number means different things in
// the two records, so the cases go by id and code together. Codes without a text of their own,
// such as 9 and 7, get the general one with the number in brackets.
TEST_F(WheelLogic, FailuresEndInTheirDialogs) {
    const std::vector<FailureCase> cases{
        {Msg::kConnectError, 1, "backDialog game_network_fail_tip"},
        {Msg::kConnectError, 2, "backDialog game_network_room_closed_tip"},
        {Msg::kConnectError, 3, "backDialog game_timeout_tips"},
        {Msg::kConnectError, 4, "reloginDialog game_network_account_not_found_tip"},
        {Msg::kConnectError, 5, "reloginDialog game_network_connect_fial_tip(5)"},
        {Msg::kConnectError, 9, "backDialog game_network_connect_fial_tip(9)"},
        {Msg::kLoginFailed, 100, "reloginDialog game_network_account_not_found_tip"},
        {Msg::kLoginFailed, 106, "backDialog game_login_fail_gold_little"},
        {Msg::kLoginFailed, 110, "reloginDialog game_network_bind_room_tip"},
        {Msg::kLoginFailed, 111, "backDialog game_network_fail_tip"},
        {Msg::kLoginFailed, 7, "backDialog game_login_fail(7)"},
    };
    for (const FailureCase& c : cases) {
        clearCalls();
        send(c.id, bets::WordAt<0>{c.code});
        // The loading cover has to go first, or the dialog would come up while it still stands.
        EXPECT_EQ(table.calls, (std::vector<std::string>{"loadingDismiss", c.call})) << c.id << " " << c.code;
    }

    clearCalls();
    top(Msg::kLoginOtherPlace, bets::LoginOtherPlace{.userId = 0, .text = "别处登录"}.write());
    EXPECT_TRUE(table.called("quitDialog 别处登录"));
    top(Msg::kUserInOtherGame, bets::UserInOtherGame{.kind = 0, .gameId = 3, .name = "二人麻将"}.write());
    EXPECT_TRUE(table.called("otherGameDialog 您的二人麻将游戏未结束，快去看看吧"));
    EXPECT_EQ(logic->getUserInOtherGameInfo().gameId, 3);
}

TEST_F(WheelLogic, GoldAndGemChangesCountOnlyForMe) {
    atTable();
    send(Msg::kGoldGemChange, MSG_SC_BZBM_GoldGemChange{.userId = kAreaOther, .gems = 9, .gold = 1});
    EXPECT_TRUE(table.calls.empty());
    // 8000000000 does not fit in 32 bits, so gold narrowed anywhere between the record, the label
    // and the hall shows up here.
    send(Msg::kGoldGemChange, MSG_SC_BZBM_GoldGemChange{.userId = kAreaMe, .gems = 9, .gold = 8000000000});
    EXPECT_EQ(table.calls, (std::vector<std::string>{"gemLabel 5001 9", "goldLabel 5001 8000000000"}));
    EXPECT_EQ(hallGold, 8000000000);
    EXPECT_EQ(logic->getGoldGemChanged().gems, 9);
}

// A player's place in the list is the chair, and id 0 leaves its chair empty: 7002 comes third and
// sits on chair 2. Chairs run from 0 to 7, so 7008 in the ninth place gets none.
TEST_F(WheelLogic, SeatsFollowTheListChairByChairOnEveryList) {
    atTable();
    top(Msg::kDeskPlayers, playerList<BZBMUserData>({7001, 0, 7002, 7003, 7004, 7005, 7006, 7007, 7008, 7009}));
    EXPECT_TRUE(table.called("showOtherPlayers"));
    EXPECT_EQ(logic->getChairOf(7001), 0);
    EXPECT_FALSE(logic->getDeskPlayers()[1]) << "an empty seat";
    EXPECT_EQ(logic->getChairOf(7002), 2);
    EXPECT_EQ(logic->getChairOf(7008), -1) << "past the eighth chair";
    // A new list replaces the seating as a whole: 7002 and 7001 take chairs 0 and 1, and 7003, no
    // longer listed, loses its chair.
    top(Msg::kDeskPlayers, playerList<BZBMUserData>({7002, 7001}));
    EXPECT_EQ(logic->getChairOf(7002), 0);
    EXPECT_EQ(logic->getChairOf(7001), 1);
    EXPECT_EQ(logic->getChairOf(7003), -1);
    // The second 7001 leaves chair 1 empty. Seating it again would give one player two chairs and
    // make getChairOf() ambiguous.
    top(Msg::kDeskPlayers, playerList<BZBMUserData>({7001, 7001, 7002}));
    EXPECT_EQ(logic->getChairOf(7001), 0) << "a player listed twice keeps the first chair";
    EXPECT_FALSE(logic->getDeskPlayers()[1]);
}

// The text is split at "&" into clip address, spoken words and clip id. Two parts or four are
// dropped, and so is my own message, so just the first of the four sent here arrives.
TEST_F(WheelLogic, VoiceMessagesOfOthersWithThreePartsReachTheChat) {
    atTable();
    auto voice = [&](std::int32_t userId, const std::string& text) {
        send(Msg::kVoiceText, MSG_SC_BZBM_VoiceMsg{.userId = userId, .nickname = "他", .text = text});
    };
    voice(kAreaOther, "http://clip&你好&id-1");
    voice(kAreaOther, "http://clip&你好");
    voice(kAreaOther, "a&b&c&d");
    voice(kAreaMe, "http://mine&我&id-2");
    EXPECT_EQ(chat.calls, (std::vector<std::string>{"voice http://clip|你好|id-1|"}));
}

// Another player's packet brings the rain, a chat notice and a toast with the sender and the gold.
// My own brings the table nothing but the rain.
TEST_F(WheelLogic, ARedPacketRainsNotesAndToastsUnlessItIsMine) {
    atTable();
    send(Msg::kFHBSucc,
         MSG_SC_BZBM_FHBSucc{.userId = kAreaOther, .gold = 300, .notice = "他发了红包", .nickname = "他"});
    EXPECT_EQ(table.calls, (std::vector<std::string>{"goldRain", "toast 收到“他”的红包 300金币 20"}));
    EXPECT_EQ(chat.calls, (std::vector<std::string>{"redPacketNotice 他发了红包"}));
    clearCalls();
    send(Msg::kFHBSucc, MSG_SC_BZBM_FHBSucc{.userId = kAreaMe, .gold = 300, .notice = "我发了红包"});
    EXPECT_EQ(table.calls, (std::vector<std::string>{"goldRain"}));
    clearCalls();
    send(Msg::kFHBFail, MSG_SC_BZBM_FHBFail{3});
    EXPECT_TRUE(table.called("toast 钱不够哦，多赚点再来当土豪吧~ 22"));
}

TEST_F(WheelLogic, ShortAmountsForTheSeats) {
    EXPECT_EQ(BenzCommon::getFormatDisplayByWanOrYi(99999), "99,999");
    EXPECT_EQ(BenzCommon::getFormatDisplayByWanOrYi(123456), "12万");
    EXPECT_EQ(BenzCommon::getFormatDisplayByWanOrYi(250000000), "2亿");
}

} // namespace
} // namespace hall::wheel::testing
