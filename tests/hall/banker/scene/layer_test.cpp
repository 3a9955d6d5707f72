// The banker table's main layer: its start under the cover and its widgets by tag, the back key's order, the leave
// question, leaving before and after the login, the payment's purchase, the switch to another game (this one again
// through a new layer) and the profile of my own seat.
#include "BankerLayerFixture.h"

#include "banker/view/dialogs/TTShopLayer.h"
#include "table/TableDialogHooks.h"
#include "table/bets/protocol/Offers.h"

namespace hall::banker::testing {
namespace {

using hall::testing::findShown;
using hall::testing::findTouchable;

class BankerSceneTest : public BankerLayerTest {};

TEST_F(BankerSceneTest, TheTableStartsUnderItsCoverAndBuildsItsWidgetsAQuarterSecondLater) {
    TTZScene& banker = makeScene();
    EXPECT_EQ(EventController::getInstance()->getLiveScene(GameScreen::Banker), &banker);
    ASSERT_NE(layer(), nullptr);
    EXPECT_EQ(layer()->getTag(), table::kTableLayerTag);
    ASSERT_NE(child(Tag::LoadEntry), nullptr);
    EXPECT_TRUE(layer()->getLoadingMode());
    // Before the table is built neither the cover's way back nor the back key asks anything.
    eng::Node* coverBack = findTouchable(child(Tag::LoadEntry), 2);
    ASSERT_NE(coverBack, nullptr);
    tap(*coverBack);
    backKey();
    EXPECT_EQ(dialog(), nullptr);

    step(0.2f);
    EXPECT_EQ(layer()->getGameLogic(), nullptr);
    step(0.1f);
    ASSERT_TRUE(layer()->getInitFinish());
    EXPECT_EQ(logicsMade, 1);
    struct Placed {
        Tag tag;
        TTZGameLayer::Z z;
    };
    using Z = TTZGameLayer::Z;
    const Placed widgets[] = {
        {Tag::DeskMenu, Z::DeskMenu},   {Tag::DeskInfo, Z::DeskInfo},   {Tag::MyTable, Z::MyTable},
        {Tag::RoomBoard, Z::RoomBoard}, {Tag::Seats, Z::Seats},         {Tag::Stand, Z::Stand},
        {Tag::Cards, Z::Cards},         {Tag::StatusTip, Z::StatusTip}, {Tag::StatisticTip, Z::StatisticTip},
        {Tag::Areas, Z::Areas},         {Tag::Piles, Z::Piles},         {Tag::Dice, Z::Dice},
        {Tag::BigWinner, Z::BigWinner}, {Tag::GoldRain, Z::GoldRain},
    };
    for (const Placed& widget : widgets) {
        SCOPED_TRACE(static_cast<int>(widget.tag));
        eng::Node* made = child(widget.tag);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->getLocalZOrder(), static_cast<int>(widget.z));
    }
    // The cover stays until the login has finished, and now its way back asks to leave.
    EXPECT_NE(child(Tag::LoadEntry), nullptr);
    tap(*coverBack);
    EXPECT_TRUE(dialogSays(textFor("game_quit_tips")));
    layer()->dialogDismiss();
    logIn();
    EXPECT_EQ(child(Tag::LoadEntry), nullptr);
    EXPECT_FALSE(layer()->getLoadingMode());
}

TEST_F(BankerSceneTest, TheBackKeyClosesTheBoxFirstThenEveryPopUpAtOnceThenAsksToLeave) {
    TTZGameLayer& table = startedTable();
    logIn();
    table.displayHelpLayer();
    table.displayHistoryLayer();
    ASSERT_NE(child(Tag::Help), nullptr);
    ASSERT_NE(child(Tag::History), nullptr);
    backKey();
    EXPECT_EQ(child(Tag::Help), nullptr);
    EXPECT_EQ(child(Tag::History), nullptr);
    EXPECT_TRUE(table.popups().empty());
    EXPECT_EQ(dialog(), nullptr);
    backKey();
    EXPECT_TRUE(dialogSays(textFor("game_quit_tips")));
    backKey(); // the leave question lets the key close it
    EXPECT_EQ(dialog(), nullptr);

    // A pop-up that closed itself keeps its tag on the stack, and the key passes it by.
    table.displayHistoryLayer();
    tap({100, 400});
    EXPECT_EQ(child(Tag::History), nullptr);
    EXPECT_TRUE(table.popups().contains(static_cast<int>(Tag::History)));
    backKey();
    EXPECT_TRUE(dialogSays(textFor("game_quit_tips")));

    // The network failure's box keeps the key: it stays, and nothing else opens.
    table.displayGameBackDialog(textFor("game_network_fail_tip"));
    table.displayHelpLayer();
    backKey();
    EXPECT_TRUE(dialogSays(textFor("game_network_fail_tip")));
    EXPECT_NE(child(Tag::Help), nullptr);
}

TEST_F(BankerSceneTest, TheLeaveQuestionSpeaksOfTheRoundWhileMyBetsAreInIt) {
    struct Case {
        const char* name;
        PerArea<std::int32_t> mine;
        bool betting;
        const char* text;
        bool sound;
    };
    const Case cases[] = {
        {"my bets in the betting phase", {500, 0, 0}, true, "ttz_quit_ingame_tips", true},
        {"no bets in the betting phase", {0, 0, 0}, true, "game_quit_tips", false},
        {"before any round", {0, 0, 0}, false, "game_quit_tips", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (scene) scene->removeFromParent();
        scene = nullptr;
        played.clear();
        TTZGameLayer& table = startedTable();
        logIn();
        if (c.betting) betting(15, c.mine);
        table.displayBackToLobbyConfirm();
        EXPECT_TRUE(dialogSays(textFor(c.text)));
        EXPECT_EQ(heard("ttz_exit_tip"), c.sound);
    }
}

TEST_F(BankerSceneTest, LeavingBeforeTheLoginSendsNoLeaveRequestAndReachesTheLobbyHalfASecondLater) {
    TTZGameLayer& table = startedTable();
    table.displayBackToLobbyConfirm();
    eng::Node* leave = findShown(dialog(), "sz_bt_7.png");
    ASSERT_NE(leave, nullptr);
    tap(*leave);
    EXPECT_EQ(sentOf(Msg::kLeave), 0u);
    EXPECT_TRUE(table.getIsExit());
    EXPECT_NE(child(Tag::Loading), nullptr);
    step(0.4f);
    EXPECT_FALSE(entered(ShellScene::Lobby));
    step(0.2f);
    EXPECT_TRUE(entered(ShellScene::Lobby));
    EXPECT_FALSE(table.resources().loaded());
}

TEST_F(BankerSceneTest, LeavingAfterTheLoginSaysSoOnceAndHearsNothingMore) {
    TTZGameLayer& table = startedTable();
    logIn();
    table.exitGame();
    EXPECT_EQ(sentOf(Msg::kLeave), 1u);
    // What the server still sends is dropped: the heartbeat's answer reaches nobody.
    EXPECT_FALSE(logic().acceptsMessages());
    table.exitGame(); // the back key and the buttons are dead while leaving
    backKey();
    step(0.6f);
    EXPECT_EQ(sentOf(Msg::kLeave), 1u);
    EXPECT_EQ(std::count(shellScenes.begin(), shellScenes.end(), ShellScene::Lobby), 1);
}

TEST_F(BankerSceneTest, APaymentBuysTheOfferTheShopWasPayingFor) {
    TTZGameLayer& table = startedTable();
    logIn(50000, 10);
    const std::string offers = bets::writeQuickBuyOffers({{0, 50000, 12}, {1, 200000, 30}}, false);
    receive(Msg::kQuickBuyConfig, net::Bytes(offers.begin(), offers.end()));
    table.displayShopLayer(TTZGameLayer::kShortOfGoldShop);
    TTShopLayer* shop = table.getShopLayer();
    ASSERT_NE(shop, nullptr);
    // A payment before any offer was chosen buys nothing.
    table.paymentFinished();
    EXPECT_EQ(sentOf(Msg::kQuickBuy), 0u);
    // Ten gems do not pay for twelve: the table asks to pay on the platform, and the payment's end buys the offer.
    eng::Node* first = findTouchable(shop, bets::BettingShop::kFirstOffer);
    ASSERT_NE(first, nullptr);
    tap(*first);
    EXPECT_TRUE(dialogSays(textFor("shop_buy_gold_tip1")));
    EXPECT_EQ(sentOf(Msg::kQuickBuy), 0u);
    EXPECT_EQ(shop->getBuyType(), table::BuyType::Gold);
    table.paymentFinished();
    ASSERT_EQ(sentOf(Msg::kQuickBuy), 1u);
    EXPECT_EQ(lastSent(Msg::kQuickBuy)->body.at(45), 0);
    // My gold and gems are read again from the hall's record of me.
    UserData::getInstance()->setGold(76543);
    table.paymentFinished();
    EXPECT_EQ(logic().getMyGameInfo().gold, 76543);
    // While the table is left a payment buys nothing more.
    table.exitGame();
    table.paymentFinished();
    EXPECT_EQ(sentOf(Msg::kQuickBuy), 2u);
}

TEST_F(BankerSceneTest, AnUnfinishedBankerGameIsEnteredThroughANewTableAndAnotherGameByItsKind) {
    struct Case {
        const char* name;
        std::int32_t kind;
        GameScreen screen;
    };
    const Case cases[] = {{"this game", 3, GameScreen::Banker}, {"the wheel", 5, GameScreen::Wheel}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (scene) scene->removeFromParent();
        scene = nullptr;
        games.clear();
        logicsMade = 0;
        TTZGameLayer& table = startedTable();
        logIn();
        eng::WeakRef<TTZGameLayer> first(&table);
        MSG_SC_TTZ_InOtherGame other;
        other.kind = c.kind;
        other.name = "娱乐场";
        send(Msg::kUserInOtherGame, other);
        ASSERT_NE(dialog(), nullptr);
        eng::Node* go = findShown(dialog(), "sz_bt_7.png");
        ASSERT_NE(go, nullptr);
        tap(*go);
        step(0.6f);
        if (c.screen == GameScreen::Banker) {
            EXPECT_EQ(first.get(), nullptr);
            ASSERT_NE(layer(), nullptr);
            EXPECT_NE(child(Tag::LoadEntry), nullptr);
            step(0.3f);
            EXPECT_EQ(logicsMade, 2);
            EXPECT_TRUE(layer()->getInitFinish());
        } else {
            EXPECT_EQ(games, (std::vector<GameScreen>{c.screen}));
        }
        EXPECT_TRUE(shellScenes.empty());
    }
}

TEST_F(BankerSceneTest, MyOwnProfileShowsWhatTheRoundHasNotYetPaidMe) {
    const table::TableDialogHooks saved = table::tableDialogHooks();
    std::vector<std::int32_t> opened;
    std::vector<std::int64_t> changes;
    table::tableDialogHooks().profile = [&](int userId, const table::TableDialogHooks::Close&) {
        opened.push_back(userId);
        return eng::Node::create();
    };
    table::tableDialogHooks().profileGoldChange = [&](eng::Node&, std::int64_t change) { changes.push_back(change); };
    TTZGameLayer& table = startedTable();
    logIn();
    logic().getGameLogicData().setMyTotalWLGold(300);
    table.requestPlayerInfo(kTableMe);
    table.requestPlayerInfo(8002); // another player's replaces mine, with no change
    EXPECT_EQ(opened, (std::vector<std::int32_t>{kTableMe, 8002}));
    EXPECT_EQ(changes, (std::vector<std::int64_t>{-300}));
    EXPECT_NE(child(Tag::Profile), nullptr);
    EXPECT_EQ(child(Tag::Profile)->getLocalZOrder(), static_cast<int>(TTZGameLayer::Z::Profile));
    table::tableDialogHooks() = saved;
}

} // namespace
} // namespace hall::banker::testing
