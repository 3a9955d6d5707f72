// The banker room around the round: the seats, the banker queue's answers, the room's lists, the offers and
// purchases, chat, red packets and relief.
#include "hall/banker/logic/BankerLogicFixture.h"

namespace hall::banker::testing {
namespace {

using BankerRoom = BankerLogicFixture;

// Sends the records that arrive around a round and checks the logic's lists, the calls on the
// table and chat, and the requests sent back. Most tests start with atTable(), which logs in and
// clears the calls, so that exact comparisons see only what the tested record caused. Where the
// wording of a message matters, the logic is rebuilt with texts that show the format's arguments.
// The helper here returns consecutive ids: range(6000, 3) gives 6000, 6001 and 6002.
std::vector<std::int32_t> range(std::int32_t first, std::int32_t count) {
    std::vector<std::int32_t> ids;
    ids.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) ids.push_back(first + i);
    return ids;
}

TEST_F(BankerRoom, SeatsKeepTheirViewsAndNewcomersTakeTheLowestFree) {
    atTable();
    // Ids 6000 to 6012 for the views 0 to 11. The thirteenth is known to the logic as a player at
    // the table but has no view.
    seat(range(6000, 13)); // one more than the table has seats
    EXPECT_EQ(logic->getViewIdByUserId(6000), 0);
    EXPECT_EQ(logic->getViewIdByUserId(6011), 11);
    EXPECT_TRUE(logic->isUserOnDesk(6012));
    EXPECT_EQ(logic->getViewIdByUserId(6012), -1); // unseated: its bets count in the totals only
    EXPECT_TRUE(table.called("seats"));

    // 6003 and 6012 leave, 6100 comes: the newcomer takes the lowest free view, the others stay where they sat.
    std::vector<std::int32_t> next = range(6000, 12);
    // Twelve ids were asked for, so 6012 is already absent; erasing index 3 removes 6003. With
    // 6100 added the list again fills the twelve seats exactly.
    next.erase(next.begin() + 3);
    next.push_back(6100);
    seat(next);
    EXPECT_EQ(logic->getViewIdByUserId(6100), 3);
    EXPECT_EQ(logic->getViewIdByUserId(6011), 11);
    EXPECT_EQ(logic->getUserIdByViewId(3), 6100);
    // Views out of range are answered, not refused: 0 as the user id past the last seat, and a
    // null user for -1.
    EXPECT_EQ(logic->getUserIdByViewId(12), 0);
    EXPECT_EQ(logic->getUserInfoByViewId(-1), nullptr);
}

TEST_F(BankerRoom, APartialSeatRecordAndIdsBelowOneSeatNobody) {
    atTable();
    net::Bytes payload = deskPlayer(6000).write();
    net::Bytes none = deskPlayer(0).write();
    payload.insert(payload.end(), none.begin(), none.end());
    net::Bytes partial = deskPlayer(6001).write();
    // Only the first 64 bytes of the third record are sent. The cut record is dropped, and so is
    // the one with id 0, while the whole one in front of them still counts.
    payload.insert(payload.end(), partial.begin(), partial.begin() + 64);
    top(Msg::kDeskPlayers, payload);
    EXPECT_EQ(logic->getDeskPlayerMap().size(), 1u);
    EXPECT_TRUE(logic->isUserOnDesk(6000));
}

TEST_F(BankerRoom, VipLevelsReachSeatedPlayersOnly) {
    atTable();
    seat({6000});
    net::Bytes payload;
    // 6000 is seated, 6001 is not. The level of the second must be ignored and must not create a
    // player.
    for (auto [id, vip] : {std::pair{6000, 5}, std::pair{6001, 7}}) {
        MSG_SC_TTZ_PlayerEx ex;
        ex.userId = id;
        ex.vipLevel = vip;
        ex.tag = 5;
        net::Bytes one = ex.write();
        payload.insert(payload.end(), one.begin(), one.end());
    }
    table.calls.clear();
    top(Msg::kDeskPlayersEx, payload);
    EXPECT_EQ(logic->getUserInfoByUserId(6000)->vipLevel, 5);
    EXPECT_EQ(logic->getUserInfoByUserId(6000)->userTag, 5);
    EXPECT_FALSE(logic->isUserOnDesk(6001));
    // One redraw for the whole payload, not one for each record in it.
    EXPECT_EQ(table.calls, std::vector<std::string>{"seats"});
    seat({6000}); // a new seat list keeps the level it knew
    EXPECT_EQ(logic->getUserInfoByUserId(6000)->vipLevel, 5);
}

TEST_F(BankerRoom, BankerQueueAnswersForMe) {
    // Kind 0 is an accepted request and kind 1 a refused one. For an accepted one the detail is
    // the place in the queue, and the dialog shows how many are ahead: place 3 gives 2, place 1
    // gives 0. For a refused one it is the reason; reason 1 shows the banker minimum of 200000
    // from the room's configuration, and the unknown reason 9 shows no dialog but still refreshes
    // both buttons.
    struct Case {
        std::uint8_t kind, detail;
        std::vector<std::string> calls;
        TTZ_MY_SZ_STATUS status;
        bool asksQueue;
    } cases[] = {
        {0, 3, {"dialog ttz_sz_suc_1(2)", "bankerButton", "queueButton"}, TTZ_MY_SZ_STATUS::Queued, true},
        {0, 1, {"dialog ttz_sz_suc_1(0)", "bankerButton", "queueButton"}, TTZ_MY_SZ_STATUS::Queued, true},
        {1, 0, {"dialog ttz_sz_fail_0", "bankerButton", "queueButton"}, TTZ_MY_SZ_STATUS::None, false},
        {1, 1, {"goldShortDialog ttz_sz_fail_1(200000)", "bankerButton", "queueButton"}, TTZ_MY_SZ_STATUS::None, false},
        {1, 2, {"dialog ttz_sz_fail_2", "bankerButton", "queueButton"}, TTZ_MY_SZ_STATUS::None, false},
        {1, 3, {"dialog ttz_sz_fail_3", "bankerButton", "queueButton"}, TTZ_MY_SZ_STATUS::None, false},
        {1, 9, {"bankerButton", "queueButton"}, TTZ_MY_SZ_STATUS::None, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.detail));
        // The texts stand for their keys: show the format's argument behind the key.
        logic.reset();
        TTZGameLogic::Setup s = setup();
        // The length in each format must match what the logic passes: %d for the place, %lld for
        // the gold.
        s.text = [](const std::string& key) {
            if (key == "ttz_sz_suc_1") return key + "(%d)";
            if (key == "ttz_sz_fail_1") return key + "(%lld)";
            return key;
        };
        logic = std::make_unique<TTZGameLogic>(table, std::move(s));
        // The new logic starts from nothing, so it has to log in and receive the room's
        // configuration again.
        atTable();
        send(Msg::kSZResult, MSG_SC_TTZ_SZResult{.userId = kMe, .kind = c.kind, .detail = c.detail});
        EXPECT_EQ(table.calls, c.calls);
        EXPECT_EQ(data().getMySZStatus(), c.status);
        // Entering the queue asks for its list, exactly once and with nothing else; a refusal
        // sends no request.
        EXPECT_EQ(sentIds() == std::vector<std::uint32_t>{Msg::kSZPlayers}, c.asksQueue);
    }
}

TEST_F(BankerRoom, CancellingTheQueueAndMyPlace) {
    atTable();
    send(Msg::kSZResult, MSG_SC_TTZ_SZResult{.userId = kMe, .kind = 0, .detail = 2});
    // Queueing has itself sent a request for the list; it must not be counted with the one
    // expected after the cancellation.
    clearCalls();
    // Another player's cancellation leaves my status and my table alone.
    send(Msg::kSZResult, MSG_SC_TTZ_SZResult{.userId = kOther, .kind = 2, .detail = 0});
    EXPECT_TRUE(table.calls.empty());
    send(Msg::kSZResult, MSG_SC_TTZ_SZResult{.userId = kMe, .kind = 2, .detail = 0});
    EXPECT_EQ(table.calls.front(), "toast ttz_xz_suc 20");
    EXPECT_EQ(sentIds(), std::vector<std::uint32_t>{Msg::kSZPlayers});
    EXPECT_EQ(data().getMySZStatus(), TTZ_MY_SZ_STATUS::None);

    send(Msg::kSZResult, MSG_SC_TTZ_SZResult{.userId = kMe, .kind = 0, .detail = 2});
    table.calls.clear();
    send(Msg::kSZPM, MSG_SC_TTZ_SZPM{.userId = kMe, .place = 0});
    EXPECT_EQ(data().getMySZStatus(), TTZ_MY_SZ_STATUS::None);
    EXPECT_EQ(table.calls, std::vector<std::string>{"bankerButton"});
}

TEST_F(BankerRoom, ListsOfTheRoom) {
    atTable();
    top(Msg::kSZPlayers, writeUserList({user(8001), user(8002)}));
    EXPECT_EQ(logic->getTTSubDataMgr().getSZPlayerItems().size(), 2u);
    EXPECT_TRUE(table.called("queueList"));

    top(Msg::kRoomPlayers, writeUserList({user(8001), user(8002)}));
    MSG_SC_TTZ_PlayerEx ex;
    ex.userId = 8002;
    ex.vipLevel = 6;
    // A record left at its defaults goes in front; the level in the second must still reach player
    // 8002, at index 1 of the list.
    net::Bytes payload = MSG_SC_TTZ_PlayerEx{}.write();
    net::Bytes second = ex.write();
    payload.insert(payload.end(), second.begin(), second.end());
    top(Msg::kRoomPlayersEx, payload);
    EXPECT_EQ(logic->getTTSubDataMgr().getPlayerItems()[1]->getVipLv(), 6);
    EXPECT_TRUE(table.called("chatPlayers"));

    net::Bytes history = MSG_SC_TTZ_History::write({HistoryItem{{1, 2, 1}}, HistoryItem{{2, 2, 2}}});
    top(Msg::kHistory, history);
    EXPECT_EQ(logic->getTTSubDataMgr().getHistroyItems().size(), 2u);

    top(Msg::kRoomOnline, bets::WordAt<4>{42}.write());
    EXPECT_EQ(logic->getCurRoomOnline(), 42);
}

TEST_F(BankerRoom, OffersAndPurchases) {
    atTable();
    // The list is read in groups of three, with the gold in the middle, and each group takes the
    // feed id at the same index: 20, 220000, 0 is the second offer and gets "f2".
    const std::string json = R"({"j":["f1","f2"],"list":[10,100000,0,20,220000,0]})";
    top(Msg::kQuickBuyConfig, net::Bytes(json.begin(), json.end()));
    ASSERT_EQ(logic->getQuickBuyGoldInfo().size(), 2u);
    EXPECT_EQ(logic->getQuickBuyGoldInfo()[1]->getGold(), 220000);
    EXPECT_EQ(logic->getQuickBuyGoldInfo()[1]->getFeedId(), "f2");

    logic.reset();
    TTZGameLogic::Setup s = setup();
    // The format takes the gold bought, my gold now and my gems. With the login below, buying
    // 100000 gives "100000 3000000000 12".
    s.text = [](const std::string& key) { return key == "shop_buy_succ_1" ? "%d %lld %d" : key; };
    logic = std::make_unique<TTZGameLogic>(table, std::move(s));
    // Three thousand million is more than a signed 32-bit number holds, so gold cut short on its
    // way to the dialog would show.
    loginAs(kMe, 3'000'000'000LL, 12);
    table.calls.clear();
    send(Msg::kQuickBuyDone, bets::QuickBuyDone{100000});
    // Reason 2 has its own text; reason 1 gets the general one.
    send(Msg::kQuickBuyFailed, bets::QuickBuyFailed{2});
    send(Msg::kQuickBuyFailed, bets::QuickBuyFailed{1});
    EXPECT_EQ(table.calls, (std::vector<std::string>{"dialog 100000 3000000000 12", "dialog shop_buy_fail_tip_pay",
                                                     "dialog shop_buy_fail"}));

    hallGold = 4'000'000'000LL;
    hallGems = 2;
    table.calls.clear();
    // Takes gold and gems from the hall's balances and shows both. My own record must follow too,
    // or later checks would work with the old gold.
    logic->refreashMyInfo(); // after a payment
    EXPECT_EQ(table.calls, (std::vector<std::string>{"myGems 2", "myGold 4000000000"}));
    EXPECT_EQ(logic->getMyGameInfo().gold, 4'000'000'000LL);
}

TEST_F(BankerRoom, RedPacketsOfTheRoom) {
    atTable();
    MSG_SC_TTZ_FHBSucc packet;
    packet.userId = kMe;
    packet.gold = 88;
    packet.notice = "我发了红包";
    packet.nickname = "我";
    // My own packet brings the gold rain and a notice in the chat but no toast; the toast is for
    // packets of others and names the sender and the gold.
    send(Msg::kFHBSucc, packet);
    EXPECT_EQ(table.calls, std::vector<std::string>{"goldRain"});
    EXPECT_TRUE(chat.called("redPacketNotice 我发了红包"));

    table.calls.clear();
    packet.userId = kOther;
    packet.nickname = "土豪";
    send(Msg::kFHBSucc, packet);
    EXPECT_EQ(table.calls, (std::vector<std::string>{"goldRain", "toast 收到“土豪”的红包 88金币 20"}));

    // Codes 1 and 3 share their words, and 9, which has none of its own, falls back to the general
    // refusal.
    const std::pair<std::uint8_t, const char*> refusals[] = {
        {0, "大爷，请休息会再发吧~"},         {1, "钱不够哦，多赚点再来当土豪吧~"}, {2, "当前房间还没有其他玩家~"},
        {3, "钱不够哦，多赚点再来当土豪吧~"}, {4, "您现在不能发红包哦~"},           {9, "发红包失败~"}};
    for (auto [code, words] : refusals) {
        table.calls.clear();
        send(Msg::kFHBFail, bets::RedPacketRefused{code});
        EXPECT_EQ(table.calls, std::vector<std::string>{std::string("toast ") + words + " 22"});
    }
}

TEST_F(BankerRoom, VoiceMessagesOfOthersWithTheirRoom) {
    atTable(); // in room 77
    MSG_SC_TTZ_VoiceText voice;
    voice.userId = kOther;
    voice.roomId = 78;
    voice.roomName = "别的房间";
    // Three parts separated by "&": address, words and length. Of the four messages sent, two
    // reach the chat. The first comes from room 78, so it carries the room's name; the second
    // comes from my room 77, so the name stays empty.
    voice.text = "http://clip&你好&123";
    send(Msg::kVoiceText, voice);
    voice.roomId = 77;
    send(Msg::kVoiceText, voice);
    // With a part missing the message is dropped, as is the complete one below it that comes from
    // me.
    voice.text = "http://clip&你好";
    send(Msg::kVoiceText, voice);
    voice.userId = kMe;
    voice.text = "http://clip&我&1";
    send(Msg::kVoiceText, voice);
    EXPECT_EQ(chat.calls,
              (std::vector<std::string>{"voice http://clip|你好|123|别的房间", "voice http://clip|你好|123|"}));
}

TEST_F(BankerRoom, ReliefAndNoBanker) {
    atTable();
    send(Msg::kGoldPresent, bets::WordAt<8>{3000});
    // An amount of 0 means that no relief was given: a toast takes the place of the falling gold.
    send(Msg::kGoldPresent, bets::WordAt<8>{0});
    send(Msg::kNoBanker, bets::WordAt<0>{0});
    EXPECT_EQ(table.calls,
              (std::vector<std::string>{"goldFall 3000", "toast game_bankrupt_fail 22", "toast ttz_no_zj 22"}));
}

} // namespace
} // namespace hall::banker::testing
