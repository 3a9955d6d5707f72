// The wheel table on its real layer and logic: the children under their tags, the back key's order, the leave
// question in the words of the round, the phase banner only for a phase seen from its first second and the ring's
// run at the reveal banner's close, the banker queue's button as the server's answers move it, the shop's gems
// short, and the whole table looked at.
#include "hall/support/AreaLayerFixture.h"
#include "table/bets/widgets/MenuBar.h"
#include "wheel/protocol/MessageIds.h"
#include "wheel/scene/BenzScene.h"
#include "wheel/view/desk/BenzPhaseLayers.h"
#include "wheel/view/ring/BenzCarLayer.h"
#include "wheel/view/seats/BenzSeatLayer.h"

namespace hall::wheel {
namespace {

using hall::testing::kTableMe;
constexpr std::int32_t kBanker = 6001;
constexpr std::int32_t kOther = 7001;

class WheelLayerTest : public hall::testing::AreaLayerTest<BenzScene, BenzLayer, GameScreen::Wheel> {
protected:
    using Tag = BenzLayer::Tag;

    std::unique_ptr<BenzLogic> makeLogic(WheelTableView& view, bets::RoomSetup setup) override {
        return std::make_unique<BenzLogic>(view, std::move(setup));
    }
    static BZBMUserData user(std::int32_t id, std::int64_t gold = 100000, std::string name = "玩家") {
        BZBMUserData p;
        p.userId = id;
        p.nickname = std::move(name);
        p.gold = gold;
        return p;
    }
    // Logged in with this gold and gems; the room's limits, its ring, chips and multipliers.
    void logIn(std::int64_t gold = 50000, std::int32_t gems = 20) {
        send(Msg::kLoginSuccess,
             MSG_SC_BZBM_UserGameInfo{.userId = kTableMe, .nickname = "我", .gems = gems, .gold = gold, .vipLevel = 2});
        send(Msg::kLoginFinish, MSG_SC_BZBM_LoginFinish{77});
        send(Msg::kLimits, bets::AreaLimits{.bankerMinGold = 2000000, .betCap = 500000, .betMinGold = 1000});
        MSG_SC_BZBM_CarConfig ring;
        const std::int32_t kinds[] = {22, 1, 17, 2, 18, 3, 19, 4,  20, 49, 1, 17, 2, 18,
                                      38, 3, 19, 4, 20, 1, 17, 50, 2,  18, 3, 19, 4, 20};
        ring.slots.assign(std::begin(kinds), std::end(kinds));
        ring.chips = {100, 500, 1000, 2000, 5000};
        ring.multipliers = {2, 8, 8, 8, 8, 2, 8, 8, 8, 8, 12};
        send(Msg::kCarConfig, ring);
    }
    void betting(std::int32_t banker = kBanker, std::int32_t left = 15) {
        send(Msg::kStartXZ,
             MSG_SC_BZBM_XZData{.phase = 1, .totalSeconds = 15, .leftSeconds = left, .banker = user(banker, 9000000)});
    }
    void reveal(std::int32_t winSlot = 1, std::int32_t left = 20) {
        send(Msg::kKaiPai, MSG_SC_BZBM_KPData{.phase = 2,
                                              .totalSeconds = 20,
                                              .leftSeconds = left,
                                              .winSlot = winSlot,
                                              .banker = user(kBanker, 9000000)});
    }
    void queue(std::initializer_list<std::int32_t> ids) {
        std::vector<BZBMUserData> list;
        for (std::int32_t id : ids) list.push_back(user(id, 6000000000LL));
        receive(Msg::kSZPlayers, writeUserList(list));
    }
    BenzSZLayer* queueDialog() const { return layer()->getSZLayer(); }
    bool applyShown() const { return shows(queueDialog()->frame()->getChildByTag(bets::BankerQueueDialog::kApply)); }
    bool withdrawShown() const {
        return shows(queueDialog()->frame()->getChildByTag(bets::BankerQueueDialog::kWithdraw));
    }
};

TEST_F(WheelLayerTest, TheTableBuildsItsChildrenUnderTheirTagsAfterItsCover) {
    makeScene();
    step(0.1f);
    // The backdrop and the cover of the start, nothing else yet.
    EXPECT_NE(child(Tag::Background), nullptr);
    EXPECT_NE(child(Tag::LoadEntry), nullptr);
    EXPECT_EQ(child(Tag::Cars), nullptr);
    startedTable();
    const Tag built[] = {Tag::Cars, Tag::Time, Tag::Table,   Tag::Seats,   Tag::Result,
                         Tag::Menu, Tag::Tip,  Tag::WaitTip, Tag::GoldRain};
    const auto& children = layer()->getChildren();
    auto place = [&](eng::Node* node) {
        return std::find_if(children.begin(), children.end(), [node](const auto& c) { return c.get() == node; }) -
               children.begin();
    };
    std::ptrdiff_t previous = -1;
    for (Tag tag : built) {
        eng::Node* node = child(tag);
        ASSERT_NE(node, nullptr) << int(tag);
        EXPECT_GT(place(node), previous) << int(tag) << " is made in the table's order";
        previous = place(node);
    }
    EXPECT_EQ(child(Tag::LoadEntry)->getLocalZOrder(), 100);
}

TEST_F(WheelLayerTest, TheBackKeyWaitsForTheStartThenClosesADialogThenThePopUpsThenAsksToLeave) {
    makeScene();
    step(0.05f);
    backKey();
    EXPECT_EQ(dialog(), nullptr) << "the back key does nothing before the start";
    BenzLayer& table = startedTable();
    logIn();
    // A dialog the back key may not close stays, and nothing else happens.
    table.displayGameBackDialog("连接已断开");
    backKey();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_NE(hall::testing::findShown(dialog(), "连接已断开"), nullptr);
    table.dialogDismiss();
    step();
    // The pop-ups go first, then the leave question.
    table.menuBuyGold();
    table.showHelpLayer();
    ASSERT_NE(child(Tag::Help), nullptr);
    backKey();
    EXPECT_EQ(child(Tag::Help), nullptr);
    EXPECT_EQ(child(Tag::Shop), nullptr);
    EXPECT_EQ(dialog(), nullptr);
    backKey();
    EXPECT_TRUE(dialogSays("game_quit_tips"));
    // Its back key closes it again.
    backKey();
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(WheelLayerTest, TheLeaveQuestionWarnsWhileMyBetsOfTheRoundStand) {
    BenzLayer& table = startedTable();
    logIn();
    betting();
    send(Msg::kXZResult, MSG_SC_BZBM_UserXZResult{.area = 3, .userId = kTableMe, .amount = 500, .gold = 49500});
    played.clear();
    table.displayBackToLobbyConfirm();
    EXPECT_TRUE(dialogSays("benz_quit_ingame_tips"));
    EXPECT_TRUE(heard("ttz_exit_tip"));
    table.dialogDismiss();
    step();
    reveal(1, 12);
    played.clear();
    table.displayBackToLobbyConfirm();
    EXPECT_TRUE(dialogSays("game_quit_tips"));
    EXPECT_FALSE(heard("ttz_exit_tip"));
}

TEST_F(WheelLayerTest, TheBannerOpensOnlyAPhaseSeenFromItsFirstSecondAndItsCloseRunsTheRing) {
    BenzLayer& table = startedTable();
    logIn();
    ASSERT_TRUE(table.getCarLayer()->built());
    // Joined late in the betting: the clock, no banner.
    betting(kBanker, 9);
    EXPECT_FALSE(table.getTipLayer()->showing());
    EXPECT_TRUE(table.getTimeLayer()->showing());
    EXPECT_EQ(table.getTimeLayer()->count(), 7);
    // Joined late in the reveal: no banner and so no run.
    reveal(3, 12);
    step(2.5f);
    EXPECT_EQ(table.getCarLayer()->runState(), BenzCarLayer::Run::Idle);
    // From their first seconds: the banners, and the reveal's close sets the light running to the server's slot.
    betting();
    EXPECT_TRUE(table.getTipLayer()->showing());
    step(2.5f);
    reveal(5);
    EXPECT_TRUE(table.getTipLayer()->showing());
    step(1.7f);
    EXPECT_EQ(table.getCarLayer()->runState(), BenzCarLayer::Run::Idle);
    step(0.2f);
    EXPECT_NE(table.getCarLayer()->runState(), BenzCarLayer::Run::Idle);
    shoot();
}

TEST_F(WheelLayerTest, TheQueueDialogsButtonFollowsTheServersAnswers) {
    BenzLayer& table = startedTable();
    logIn();
    betting(kTableMe);
    const std::size_t asked = sentOf(Msg::kSZPlayers);
    table.showSZLayer();
    ASSERT_NE(queueDialog(), nullptr);
    EXPECT_EQ(sentOf(Msg::kSZPlayers), asked + 1) << "opening asks for the queue";
    queue({kOther});
    // As banker who has not stepped down: only the step-down button.
    EXPECT_TRUE(withdrawShown());
    EXPECT_FALSE(applyShown());
    EXPECT_EQ(queueDialog()->shownQueue().size(), 1u);
    // The server says I stepped down: while still banker, only the apply button.
    send(Msg::kSZResult, MSG_SC_BZBM_SZResult{.userId = kTableMe, .kind = 2});
    queue({kOther});
    EXPECT_TRUE(applyShown());
    EXPECT_FALSE(withdrawShown());
    shoot();
    // Another banker, then me again: the flag went with the change, so I can step down once more.
    betting(kBanker);
    queue({kTableMe});
    EXPECT_TRUE(withdrawShown()) << "queued";
    betting(kTableMe);
    queue({kOther});
    EXPECT_TRUE(withdrawShown());
    EXPECT_FALSE(applyShown());
    // The buttons send at once, without a check here.
    tap(*hall::testing::findTouchable(queueDialog()->frame(), bets::BankerQueueDialog::kWithdraw));
    EXPECT_EQ(sentOf(Msg::kApplySZ), 1u);
}

TEST_F(WheelLayerTest, AnOfferDearerThanMyGemsAsksToPayAndAPaymentBeforeAChoiceBuysNothing) {
    BenzLayer& table = startedTable();
    logIn(50000, 50);
    UserData::getInstance()->setGem(50); // the shop reads the hall's record of me
    const std::string offers = bets::writeQuickBuyOffers({{0, 60000, 60}, {1, 20000, 20}}, false);
    receive(Msg::kQuickBuyConfig, net::Bytes(offers.begin(), offers.end()));
    table.displayShopLayer(BenzLayer::kShopTitle);
    BenzShopLayer* shop = table.getShopLayer();
    ASSERT_NE(shop, nullptr);
    table.paymentFinished();
    EXPECT_EQ(sentOf(Msg::kQuickBuy), 0u);
    tap(*hall::testing::findTouchable(shop, bets::BettingShop::kFirstOffer));
    EXPECT_TRUE(dialogSays("shop_buy_gold_tip1"));
    EXPECT_EQ(sentOf(Msg::kQuickBuy), 0u);
    table.dialogDismiss();
    step();
    // Twenty gems buy the second at once.
    tap(*hall::testing::findTouchable(shop, bets::BettingShop::kFirstOffer + 1));
    EXPECT_EQ(sentOf(Msg::kQuickBuy), 1u);
}

// A gold message after the reveal: my seat shows the gold less my bets of the round and the reveal's settlement, so
// that the round's count-up brings it to the gold the server told without passing it; then nothing is held back.
TEST_F(WheelLayerTest, MyGoldAfterTheRevealHoldsBackMyBetsOnTheClothAndTheSettlement) {
    startedTable();
    logIn();
    const std::string sets = R"({"num":1,"1":[0,0,0,1,2,3,4,2]})";
    receive(Msg::kChipSets, net::Bytes(sets.begin(), sets.end()));
    betting(kBanker, 15);
    send(Msg::kXZResult, MSG_SC_BZBM_UserXZResult{.area = 1, .userId = kTableMe, .amount = 1000, .gold = 49000});
    MSG_SC_BZBM_KPData won{.phase = 2, .totalSeconds = 20, .leftSeconds = 20, .winSlot = 1};
    won.banker = user(kBanker, 9000000);
    won.myBets[1] = 1000;
    won.myWinLoss[1] = 3000;
    won.mySettlement = 3000;
    send(Msg::kKaiPai, won);
    send(Msg::kGoldGemChange, bets::GemGoldChange{.userId = kTableMe, .gems = 20, .gold = 53000});
    bets::SlotSeatLayer& seats = *layer()->getSeatLayer();
    EXPECT_EQ(seats.getOwnGold(), 49000);
    const bets::BettingCloth& cloth = layer()->getTableLayer()->cloth();
    std::int64_t most = seats.getOwnGold();
    for (float waited = 0; waited < 30 && cloth.countTicks() < bets::kCountUpTicks; waited += 0.1f) {
        step(0.1f);
        most = std::max(most, seats.getOwnGold());
    }
    EXPECT_EQ(cloth.countTicks(), bets::kCountUpTicks);
    EXPECT_EQ(most, 53000);
    EXPECT_EQ(seats.getOwnGold(), 53000);
    EXPECT_EQ(UserData::getInstance()->getGold(), 53000);
    send(Msg::kGoldGemChange, bets::GemGoldChange{.userId = kTableMe, .gems = 20, .gold = 53500});
    EXPECT_EQ(seats.getOwnGold(), 53500);
}

TEST_F(WheelLayerTest, TheMenuOpensTheHistoryAndTheHelpWithTheRoomsMultipliers) {
    BenzLayer& table = startedTable();
    logIn();
    bets::MenuBar& menu = *table.getMenuLayer();
    tap(*menu.item(103));
    ASSERT_NE(child(Tag::Help), nullptr);
    shoot();
    table.cleanGamePopLayer();
    tap(*menu.item(101));
    EXPECT_NE(child(Tag::History), nullptr);
    // The menu's buttons stand at their corners.
    const eng::Size visible = table.visibleSize();
    EXPECT_EQ(menu.item(101)->getPosition(), eng::Vec2(visible.width, 0));
    EXPECT_EQ(menu.item(102)->getPosition(), eng::Vec2(visible.width - 8, visible.height - 6));
}

} // namespace
} // namespace hall::wheel
