// The game logic's handlers beside the hand, fed message bytes through the message node: the shop's offers and
// purchase results, the props bar, the God-of-Wealth draw, the chat and red-packet hand-off, relief gold, and the
// change of table the ready countdown starts by itself.
#include <gtest/gtest.h>

#include "app/data/GameData.h"
#include "hall/mahjong/logic/FakeTableView.h"
#include "mahjong/protocol/MessageIds.h"
#include "mahjong_protocol/RecordBytes.h"

namespace hall::mahjong {
namespace {

using testing::FakeTableView;
using RecordBytes = test::RecordBytes;

// The ids are arbitrary. What matters is that the fixture seats kMe at chair 0 and kOther at chair
// 1, while 4242 in a later table sits nowhere.
constexpr std::int32_t kMe = 7101;
constexpr std::int32_t kOther = 7102;

// The chat area as the table hands to it, one line a call.
struct FakeChat : MJTableChat {
    // Held by reference: the logic owns this chat, and the log must outlive both so that a test
    // can still read it.
    std::vector<std::string>& calls;
    explicit FakeChat(std::vector<std::string>& log) : calls(log) {}
    void setUserCommonChat(const QuickChat& r) override { calls.push_back("quick " + std::to_string(r.index)); }
    void setUserInputChat(const TypedChat& r) override { calls.push_back("typed " + r.text); }
    void setVKVoiceMsg(const VoiceChat& v) override {
        // The pieces are logged as text, clip id, address and chair, which is not their order in
        // the message, so a swapped field shows up in the comparison.
        calls.push_back("voice " + v.recognisedText + " " + v.clipId + " " + v.clipAddress + " " +
                        std::to_string(v.chair));
    }
    void cleanResultItems() override { calls.emplace_back("cleanResults"); }
    void setRedPacketEvent(const RedPacketBegin& r) override {
        calls.push_back("event " + std::to_string(r.totalGold));
    }
    // Nothing of the item is logged, so the tests check how many grabbers arrive and not who they
    // are.
    void setReceivedPlayer(const RedPacketGrabbers::Item&) override { calls.emplace_back("grabber"); }
    void setUserResult(const RedPacketFinal& r) override { calls.push_back("totals " + std::to_string(r.gold)); }
    void setResultItem(const RedPacketRow& r) override { calls.push_back("row " + std::to_string(r.userId)); }
};

// A connection that keeps the whole requests.
struct KeepingTransport : MJGameTransport {
    std::vector<GameRequest>& sent;
    explicit KeepingTransport(std::vector<GameRequest>& list) : sent(list) {}
    void connect() override {}
    void close() override {}
    // Returning true tells the logic that the request went out. The whole request is kept because
    // some tests read bytes of its body.
    bool send(const GameRequest& request) override {
        sent.push_back(request);
        return true;
    }
};

// The formats of the texts the tests read back; every other key stands for itself.
std::string textOf(const std::string& key) {
    // The logic fills these formats in, so the kind and order of the placeholders must fit its
    // arguments. The middle one is %lld because the gold balance in the tests, 3000000000, does
    // not fit a 32-bit int.
    if (key == "shop_buy_succ_1") return "gold %d now %lld gems %d";
    if (key == "game_shop_buy_dj_succ") return "xray %d block %d swap %d";
    if (key == "game_buy_dj_tsk_succ" || key == "game_buy_dj_ddk_succ" || key == "gameInvite_cost_tip")
        return key + " %d";
    // Because an unlisted key comes back unchanged, an expected call such as "notice
    // shop_buy_fail" proves which key the logic chose.
    return key;
}

// The view over a literal ends before its terminating zero, so the payload is the bare JSON with
// no zero byte after it.
net::Bytes textBytes(std::string_view json) { return net::Bytes(json.begin(), json.end()); }

// Builds a logic with two seated players and fakes on all sides. A test feeds bytes through in(),
// then compares what reached view.calls, chat and sent. The logic is declared last, so it is
// destroyed first, while the scheduler, view and logs it refers to still exist.
struct ShopFixture : ::testing::Test {
    eng::Scheduler scheduler;
    FakeTableView view;
    std::vector<GameRequest> sent;
    std::vector<std::string> chat;
    FeeRule fee;
    std::unique_ptr<MJGameLogic> logic;

    void SetUp() override {
        // GameData is shared by the whole process, so flags left by an earlier test are put back
        // before the logic is built.
        GameData::getInstance()->setIsSiRenRoom(false);
        GameData::getInstance()->setInviteGame(false);
        MJGameLogic::Setup setup;
        setup.view = &view;
        setup.scheduler = &scheduler;
        setup.transport = std::make_unique<KeepingTransport>(sent);
        setup.text = textOf;
        setup.myUserId = kMe;
        // The rule is read from the fixture when the logic asks for it, so a test can change fee
        // between two messages without rebuilding the logic.
        setup.feeRule = [this] { return fee; };
        setup.chat = std::make_unique<FakeChat>(chat);
        logic = std::make_unique<MJGameLogic>(std::move(setup));
        seat(kMe, 0);
        seat(kOther, 1);
        // Seating the players may itself reach the view. Clearing here lets the tests compare the
        // complete call list.
        view.calls.clear();
    }
    void seat(std::int32_t userId, int chair) {
        MSG_GC_UserBaseInfo player;
        player.userId = userId;
        player.chair = chair;
        player.status = USER_STATUS::Seated;
        logic->userEnterDesk(player);
    }
    // Goes in through the message node, so the test covers the choice of handler by id as well as
    // the handler's reading of the bytes.
    void in(std::uint32_t id, const net::Bytes& payload) { logic->getGameMsg()->dispatch(id, payload); }
    void in(std::uint32_t id, const RecordBytes& payload) {
        logic->getGameMsg()->dispatch(id, net::Bytes(payload.span().begin(), payload.span().end()));
    }
    void game(const net::Bytes& record) { in(Msg::kGame, record); }
    std::vector<std::uint32_t> sentIds() const {
        std::vector<std::uint32_t> ids;
        for (const GameRequest& request : sent) ids.push_back(request.id);
        return ids;
    }
};

TEST_F(ShopFixture, OffersKeepTheirOrderAndAreReplacedByEachMessage) {
    // The second and third offers leave out fields that the first one has, and they must still be
    // listed.
    in(Msg::kGoldOffers, textBytes(R"([{"id":1,"g":1000,"b":10,"j":7},{"id":2,"g":5000},{"id":3,"g":9}])"));
    auto first = logic->getQuickBuyGoldInfo();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0]->id, 1);
    EXPECT_EQ(first[0]->gold, 1000);
    EXPECT_EQ(first[2]->id, 3);
    EXPECT_EQ(first, logic->getQuickBuyGoldInfo()); // the same offers, not copies
    EXPECT_EQ(first[0]->feeId, "0");                // no fee codes wanted

    // With fee codes wanted, the j of 33 below comes back as feeId "33". The first gold offer
    // carried a j of 7 and still read "0" under the default rule.
    fee = FeeRule{.needSetFee = true};
    in(Msg::kSinglePropOffers, textBytes(R"([{"id":11,"b":20,"j":33,"djid":4,"num":5}])"));
    auto single = logic->getQuickBuySingleDJInfo();
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0]->DJID, 4);
    EXPECT_EQ(single[0]->DJNum, 5);
    EXPECT_EQ(single[0]->feeId, "33");

    // Text that cannot be parsed empties the list instead of leaving the three earlier offers on
    // sale.
    in(Msg::kGoldOffers, textBytes("not json"));
    EXPECT_TRUE(logic->getQuickBuyGoldInfo().empty());
}

// One message and the full list of view calls it may cause. An empty list means that the view must
// hear nothing at all.
struct Case {
    const char* name;
    std::uint32_t id;
    RecordBytes payload;
    std::vector<std::string> calls; // exactly these, in order
};

TEST_F(ShopFixture, PurchaseAndPropMessagesShowTheirOutcome) {
    // Sets the balance that the first row reads back. The gold is above 2147483647, so a cut to 32
    // bits would show, and the 5000 bought is reported without being added to it.
    logic->loginSuccess(LoginSuccess{.userId = kMe, .gems = 12, .gold = 3000000000LL});
    // Payloads are zero-filled records of the given size with values written at byte offsets. In
    // the bought pack, prop 1 at offset 28 has its count 3 at 32 and prop 5 at 40 has its count 2
    // at 44; prop 4 is absent, hence "xray 3 block 0 swap 2". The last row is one byte short of
    // the 8 the first row uses, and must be dropped without a call.
    const Case cases[] = {
        {"gold bought", Msg::kBuyGoldDone, RecordBytes(8).i32(4, 5000), {"notice gold 5000 now 3000000000 gems 12"}},
        {"gold failed", Msg::kBuyGoldFailed, RecordBytes(1), {"notice game_shop_buy_dj_fail"}},
        {"gold not paid", Msg::kBuyGoldFailed, RecordBytes(1).u8(0, 2), {"notice game_shop_buy_dj_fail_tip_pay"}},
        {"pack bought",
         Msg::kBuyPropPackDone,
         RecordBytes(88).i32(28, 1).i32(32, 3).i32(40, 5).i32(44, 2),
         {"notice xray 3 block 0 swap 2"}},
        {"pack failed", Msg::kBuyPropPackFailed, RecordBytes(1), {"notice shop_buy_fail"}},
        {"pack not paid", Msg::kBuyPropPackFailed, RecordBytes(1).u8(0, 2), {"notice shop_buy_fail_tip_pay"}},
        {"x-ray bought",
         Msg::kBuySinglePropDone,
         RecordBytes(8).i32(0, 1).i32(4, 3),
         {"toast20 game_buy_dj_tsk_succ 3"}},
        {"egg bought", Msg::kBuySinglePropDone, RecordBytes(8).i32(0, 4).i32(4, 2), {"toast20 game_buy_dj_ddk_succ 2"}},
        {"swap bought", Msg::kBuySinglePropDone, RecordBytes(8).i32(0, 5).i32(4, 2), {}},
        {"single unpaid", Msg::kBuySinglePropFailed, RecordBytes(5).u8(4, 1), {"toast20 game_shop_buy_dj_error_pay"}},
        {"single failed", Msg::kBuySinglePropFailed, RecordBytes(5).u8(4, 2), {"toast20 game_shop_buy_dj_fail2"}},
        {"single other", Msg::kBuySinglePropFailed, RecordBytes(5).u8(4, 3), {}},
        {"use failed",
         Msg::kPropFailed,
         RecordBytes(8).i32(0, 3).i32(4, 1),
         {"propsCheck 1", "toast20 game_dj_fail_3"}},
        {"use failed why", Msg::kPropFailed, RecordBytes(8).i32(0, 9).i32(4, 4), {"propsCheck 4", "toast20 "}},
        {"my x-ray used",
         Msg::kPropUsed,
         RecordBytes(8).i32(0, kMe).i32(4, 1),
         {"propsAddUsed 1", "propsCheck 1", "propsXRayCooldownStart"}},
        {"my egg used",
         Msg::kPropUsed,
         RecordBytes(8).i32(0, kMe).i32(4, 4),
         {"propsAddUsed 4", "propsCheck 4", "propsBlockCooldownCheck"}},
        {"their x-ray", Msg::kPropUsed, RecordBytes(8).i32(0, kOther).i32(4, 1), {}},
        {"stranger's x-ray", Msg::kPropUsed, RecordBytes(8).i32(0, 4242).i32(4, 1), {}},
        {"owned", Msg::kOwnedProps, RecordBytes(0), {"propsClearCounts"}},
        {"relief given", Msg::kGoldPresent, RecordBytes(16).i32(12, 2000), {"goldFall 2000"}},
        {"relief refused", Msg::kGoldPresent, RecordBytes(16), {"toast22 game_bankrupt_fail"}},
        {"my invitation", Msg::kInviteCost, RecordBytes(8).i32(0, kMe).i32(4, 50), {"toast20 gameInvite_cost_tip 50"}},
        {"their invitation", Msg::kInviteCost, RecordBytes(8).i32(0, kOther).i32(4, 50), {}},
        {"short record", Msg::kBuyGoldDone, RecordBytes(7), {}},
    };
    // The rows share one logic, so only the view's log is cleared between them. Whatever state a
    // row leaves in the logic carries over to the next.
    for (const Case& c : cases) {
        view.calls.clear();
        in(c.id, c.payload);
        EXPECT_EQ(view.calls, c.calls) << c.name;
    }
    // A use of mine that leaves the button unusable starts no cool-down.
    view.usable = false;
    view.calls.clear();
    in(Msg::kPropUsed, RecordBytes(8).i32(0, kMe).i32(4, 1));
    // Looks for this one name only, since the other calls of a used prop are not at issue here.
    EXPECT_FALSE(view.calledName("propsXRayCooldownStart"));
}

TEST_F(ShopFixture, PropConfigurationAndOwnedCounts) {
    // The second number in the expected call is the length of the cards list: three for prop 1,
    // and 0 for prop 4, which has no list.
    in(Msg::kPropConfig, textBytes(R"([{"id":1,"enabled":1,"cards":[1,2,3]},{"id":4,"cc":3,"tt":20}])"));
    EXPECT_EQ(view.calls, (std::vector<std::string>{"propsAddConfig 1 3", "propsAddConfig 4 0"}));
    view.calls.clear();
    // Keys are prop ids and values are counts. The clearing must come first, or it would wipe the
    // counts just set.
    in(Msg::kOwnedProps, textBytes(R"({"1":2,"4":7})"));
    EXPECT_EQ(view.calls, (std::vector<std::string>{"propsClearCounts", "propsSetCount 1 2", "propsSetCount 4 7"}));
}

TEST_F(ShopFixture, AfterAPaymentASinglePropOfferIsBoughtAsASingleProp) {
    // The first argument picks the kind of offer: 1 sends a single-prop purchase, 0 a gold
    // purchase, and 2 sends nothing. The second argument is the offer's id.
    logic->purchaseAfterPayment(1, 9);
    logic->purchaseAfterPayment(0, 3);
    logic->purchaseAfterPayment(2, 3); // nothing chosen
    ASSERT_EQ(sentIds(), (std::vector<std::uint32_t>{Msg::kBuySingleProp, Msg::kBuyGold}));
    // The offer's id is read back at byte 45 of the body, so an id lost or written elsewhere fails
    // here even if the right request was sent.
    EXPECT_EQ(sent[0].body[45], 9);
    EXPECT_EQ(sent[1].body[45], 3);
}

TEST_F(ShopFixture, GodOfWealthButtonsProgressAndDraw) {
    // One tier, numbered 2, with a limit of 200 and a value of 30. The progress checked further
    // down comes from these two numbers.
    const char* list = R"({"type":[2],"limit":{"2":200},"value":{"2":30},"item":{"2":[{"id":1,"t":1,"r":500}]}})";
    RoomConfig room;
    room.inWealthDraw = true;
    in(Msg::kRoomConfig, room.write());
    in(Msg::kWealthList, textBytes(list));
    EXPECT_TRUE(view.calls.empty()); // mode 1 leaves the buttons as built
    in(Msg::kNewPlayerFlag, RecordBytes(4));
    EXPECT_EQ(view.calls, (std::vector<std::string>{"wealthBadgeSetPressed 1", "wealthMenuSetEnabled 1"}));
    view.calls.clear();
    // Makes the view report that its adding animation is running. A new list must then end that
    // animation and not refresh the badge under it.
    view.wealthAdding = true;
    in(Msg::kWealthList, textBytes(list));
    EXPECT_TRUE(view.called("wealthBadgeEndAdding"));
    EXPECT_FALSE(view.calledName("wealthBadgeRefresh"));

    // The progress needs the login's end and this room's level among the list's tiers.
    EXPECT_EQ(logic->getCSNumProgress(), 0);
    eng::RefPtr<NormalRoomInfo> info(new NormalRoomInfo(), eng::adopt);
    // The same 9901 comes with the end of the login, which is how the logic finds this room. Its
    // level 2 then picks tier "2" of the list.
    info->setGameId(9901);
    info->setLevel(2);
    GameData::getInstance()->addNormalRoom(info.get());
    logic->loginFinished(LoginFinished{9901});
    // A value of 30 out of a limit of 200 is 15 percent.
    EXPECT_EQ(logic->getCSNumProgress(), 15);

    view.calls.clear();
    logic->setisDisCSMenu(1);
    game(MSG_S_UserBoBingResult{.advanced = 1}.write());
    EXPECT_EQ(view.calls, (std::vector<std::string>{"wealthBadgePlayAdd", "wealthMenuSetEnabled 1"}));
    EXPECT_EQ(logic->getisDisCSMenu(), 0);

    // A successful draw carries its reward id at offset 4. The failure below carries its code at
    // offset 0, and that code ends up in succ, so a succ of 3 there does not mean success.
    in(Msg::kWealthDrawDone, RecordBytes(8).i32(4, 6));
    EXPECT_EQ(logic->getBCSResult().rewardID, 6);
    in(Msg::kWealthDrawFailed, RecordBytes(4).i32(0, 3));
    EXPECT_EQ(logic->getBCSResult().succ, 3);
    EXPECT_TRUE(view.called("wealthDrawResult 1"));
    EXPECT_TRUE(view.called("wealthDrawResult 0"));
}

TEST_F(ShopFixture, ChatAndRedPacketsGoToTheChatArea) {
    // Offsets differ by message: the speaker's id is at 0 here, at 1 in typed chat and at 2 in
    // voice. The voice record holds no chair, so the 1 at the end of its logged line comes from
    // where kOther sits.
    in(Msg::kQuickChat, RecordBytes(20).i32(0, kOther).i32(12, 1).i32(16, 6));
    in(Msg::kTypedChat, RecordBytes(22).i32(1, kOther).i32(13, 1).text(17, "hi"));
    // The text splits at "&" into address, recognised text and clip id. The record with only two
    // pieces must leave no line.
    RecordBytes voice = RecordBytes(1203).i32(2, kOther).text(171, "http://clip&hello&42");
    in(Msg::kVoice, voice);
    in(Msg::kVoice, RecordBytes(1203).i32(2, kOther).text(171, "only&two")); // dropped
    EXPECT_EQ(chat, (std::vector<std::string>{"quick 6", "typed hi", "voice hello 42 http://clip 1"}));

    chat.clear();
    auto side = [&](std::uint32_t channel, std::uint32_t id, const RecordBytes& bytes) {
        logic->getGameMsg()->dispatchSideChannel(channel, id, bytes.span());
    };
    // The value at offset 4 tells the red-packet messages apart: 1 opens the event, with its total
    // gold at 24, and 3 in the next message brings grabbers.
    side(5, 5, RecordBytes(36).i32(0, 1).i32(4, 1).i32(24, 8000));
    // The 80 bytes after the 20-byte head give two grabbers of 40 bytes.
    side(5, 5, RecordBytes(20 + 80).i32(0, 1).i32(4, 3));
    // The final list announces 50 rows and carries two: two rows are filed, none past the payload.
    RecordBytes final = RecordBytes(56 + 2 * 56).i32(0, 100).i32(4, 3).i32(20, 700).i32(52, 50);
    // Rows are 56 bytes long after a 56-byte head, so the two user ids lie at 56 and 112, and the
    // payload ends at 168.
    final.i32(56, 31).i32(112, 32);
    side(2, 200, final);
    EXPECT_EQ(chat, (std::vector<std::string>{"cleanResults", "event 8000", "grabber", "grabber", "cleanResults",
                                              "totals 700", "row 31", "row 32"}));
    EXPECT_EQ(view.calls, (std::vector<std::string>{"redPacketRainStart", "redPacketShowResult"}));
}

TEST_F(ShopFixture, TheCountdownsChangeOfTableGetsReadyAgainAtTheNewTable) {
    // The flag at byte 45 tells the two kinds of change apart: 1 for the countdown's own, 0 for
    // the button's. The change stays hidden until the finish message arrives.
    logic->changeDeskBySelf();
    EXPECT_TRUE(logic->getChangeDeskHide());
    ASSERT_EQ(sentIds(), (std::vector<std::uint32_t>{Msg::kChangeDesk}));
    EXPECT_EQ(sent[0].body[45], 1);
    in(Msg::kChangeDeskStarted, ChangeDeskStarted{1}.write());
    in(Msg::kChangeDeskFinished, net::Bytes{});
    EXPECT_EQ(sent.back().id, Msg::kReady);
    EXPECT_FALSE(view.calledName("waitInitStatus"));
    EXPECT_FALSE(logic->getChangeDeskHide());

    // The button's change offers the buttons again at the new table and sends nothing more.
    sent.clear();
    logic->changeDeskByButton();
    // at() throws if no request was sent, where plain indexing of an empty vector would be
    // undefined.
    EXPECT_EQ(sent.at(0).body[45], 0);
    in(Msg::kChangeDeskStarted, ChangeDeskStarted{0}.write());
    in(Msg::kChangeDeskFinished, net::Bytes{});
    // Comparing the whole list proves that no ready followed the change.
    EXPECT_EQ(sentIds(), (std::vector<std::uint32_t>{Msg::kChangeDesk}));
    EXPECT_TRUE(view.called("waitInitStatus 3 0"));
}

} // namespace
} // namespace hall::mahjong
