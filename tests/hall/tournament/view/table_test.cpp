// The tournament table layer: its two roads in (the pairing screen and the join request of a new match, the entry
// loading and the re-entry request of a running hand), its children's tags and z-orders, the next match's request,
// the back key over pop-ups and message boxes, the ways out and the payment of the shop's offer.
#include <gtest/gtest.h>

#include "hall/tournament/view/MatchTableFixture.h"
#include "table/shop/ShopPurchase.h"
#include "tournament/view/info/MatchDeskInfo.h"
#include "tournament/view/info/MatchPlayInfo.h"
#include "tournament/view/info/MatchPlayStartGold.h"
#include "tournament/view/info/MatchPlayStatus.h"
#include "tournament/view/info/MatchPlayTip.h"
#include "tournament/view/seats/MatchUserInfoMenu.h"
#include "tournament/view/seats/MatchUserManage.h"
#include "utils/ui/SheetLease.h"

namespace hall::tournament::testing {
namespace {

using MatchTableLayerTest = MatchTableTest;

TEST_F(MatchTableLayerTest, ANewMatchShowsThePairingAtOnceAndJoinsOnceTheViewsAreBuilt) {
    makeTable(false);
    EXPECT_EQ(pairingsMade, 1);
    ASSERT_NE(table->getPairingLayer(), nullptr);
    EXPECT_EQ(table->getPairingLayer()->getLocalZOrder(), static_cast<int>(MatchZ::Pairing));
    EXPECT_EQ(table->getChildByTag(static_cast<int>(MatchTag::LoadEntry)), nullptr);
    step(0.2f);
    EXPECT_FALSE(table->getInitFinish());
    // The back key does nothing before the views are built.
    table->onKeyReleased(eng::KeyCode::Back);
    EXPECT_EQ(table->getChildByTag(static_cast<int>(MatchTag::Dialog)), nullptr);
    ASSERT_TRUE(stepUntilBuilt());
    EXPECT_EQ(sentOf(Msg::kJoinMatch), 1u);
    EXPECT_EQ(sentOf(Msg::kGetGamePlaying), 0u);
    EXPECT_EQ(table->getDeskMenu(), nullptr) << "the room's widgets wait for the pairing's end";
    EXPECT_EQ(scene.builtTable(), table.get());
}

TEST_F(MatchTableLayerTest, ARunningHandIsEnteredAgainBehindTheEntryLoadingWithTheReEntryRequest) {
    logic->setEntryGamePlaying(true);
    makeTable(false);
    EXPECT_EQ(pairingsMade, 0);
    EXPECT_NE(table->getChildByTag(static_cast<int>(MatchTag::LoadEntry)), nullptr);
    EXPECT_TRUE(table->getLoadingMode());
    ASSERT_TRUE(stepUntilBuilt());
    EXPECT_EQ(sentOf(Msg::kGetGamePlaying), 1u);
    EXPECT_EQ(sentOf(Msg::kJoinMatch), 0u);
    EXPECT_NE(table->getDeskMenu(), nullptr);
    table->loadingDismiss();
    EXPECT_FALSE(table->getLoadingMode());
    EXPECT_EQ(table->getChildByTag(static_cast<int>(MatchTag::LoadEntry)), nullptr);
}

// The hall holds the lobby menu's sheet as the table comes in, and goes only after the table has borrowed it for the
// pairing screen's award icons: the icons still build once the hall is gone, and the sheet goes with the table.
TEST_F(MatchTableLayerTest, ASheetBorrowedWhileTheHallHeldItOutlivesTheHallAndGoesWithTheTable) {
    eng::SpriteFrameCache& frames = eng::SpriteFrameCache::instance();
    ASSERT_FALSE(frames.isSheetLoaded("lobby_menu.plist"));
    auto hallSheets = std::make_unique<SheetLease>();
    hallSheets->take("lobby_menu.plist");
    makeTable(false).loadAreaSheet("lobby_menu.plist");
    hallSheets.reset();
    EXPECT_NE(eng::Sprite::createWithSpriteFrameName("com_icon_s_gold.png"), nullptr);
    EXPECT_NE(eng::Sprite::createWithSpriteFrameName("com_icon_s_gem.png"), nullptr);
    table->removeFromParent();
    table = nullptr;
    EXPECT_FALSE(frames.isSheetLoaded("lobby_menu.plist"));
}

TEST_F(MatchTableLayerTest, EveryViewStandsUnderItsTagAndZOrder) {
    makeTable();
    table->matchEntry();
    struct Case {
        MatchTag tag;
        MatchZ z;
    };
    for (const Case& c :
         {Case{MatchTag::DeskInfo, MatchZ::DeskInfo}, Case{MatchTag::DeskLong, MatchZ::DeskLong},
          Case{MatchTag::UserInfoMenu, MatchZ::UserInfoMenu}, Case{MatchTag::UserManage, MatchZ::UserManage},
          Case{MatchTag::PlayStartGold, MatchZ::PlayStartGold}, Case{MatchTag::PlayInfo, MatchZ::PlayInfo},
          Case{MatchTag::PlayStatus, MatchZ::PlayStatus}, Case{MatchTag::PlayTip, MatchZ::PlayTip},
          Case{MatchTag::DeskMenu, MatchZ::DeskMenu}}) {
        const eng::Node* view = table->getChildByTag(static_cast<int>(c.tag));
        ASSERT_NE(view, nullptr) << static_cast<int>(c.tag);
        EXPECT_EQ(view->getLocalZOrder(), static_cast<int>(c.z)) << static_cast<int>(c.tag);
    }
    EXPECT_NE(table->getDeskInfo(), nullptr);
    EXPECT_NE(table->getPlayTip(), nullptr);
    EXPECT_EQ(table->getPlayWait(), nullptr);
    // A second build finds every tag taken and adds nothing.
    const std::size_t children = table->getChildrenCount();
    table->initGameInfo();
    table->initRoomInfo();
    EXPECT_EQ(table->getChildrenCount(), children);
}

TEST_F(MatchTableLayerTest, TheOpponentsArrivalIsRevealedByThePairingScreenOrSeatsBothAtOnceWithoutOne) {
    makeTable();
    seatBoth();
    EXPECT_EQ(reveals, 1);
    EXPECT_FALSE(table->getUserManage()->getUserByViewID(1)->isVisible()) << "the pairing screen hands over later";
    matchScreenHooks().pairingFoundOpponent = nullptr;
    seat(player(kOther, 1, "南山竹"));
    EXPECT_TRUE(table->getUserManage()->getUserByViewID(1)->isVisible());
    EXPECT_NE(table->getDeskMenu(), nullptr);
}

TEST_F(MatchTableLayerTest, TheNextMatchIsTheReviveWhenOneWasBoughtElseAJoin) {
    makeTable();
    sent.clear();
    table->entryPZLayer(true);
    EXPECT_TRUE(sent.empty());
    logic->getBMData().setFuHuoStatus(true);
    table->entryPZLayer(false);
    EXPECT_EQ(sentOf(Msg::kRevive), 1u);
    EXPECT_FALSE(logic->getBMData().getFuHuoStatus());
    table->entryPZLayer(false);
    EXPECT_EQ(sentOf(Msg::kJoinMatch), 1u);
    EXPECT_EQ(sentOf(Msg::kRevive), 1u);
    EXPECT_EQ(pairingsMade, 1) << "the pairing screen still open is kept";
}

TEST_F(MatchTableLayerTest, TheBackKeyClosesAMessageBoxThenEveryPopUpAtOnceThenAsksToLeave) {
    makeTable();
    seatBoth();
    table->displayDialog("locked", nullptr, false);
    table->onKeyReleased(eng::KeyCode::Back);
    EXPECT_NE(table->getChildByTag(static_cast<int>(MatchTag::Dialog)), nullptr) << "a box the key may not close";
    table->dialogDismiss();

    matchScreenHooks().shop = [](MatchGameLayer&, int, const MatchScreenHooks::Close&) { return eng::Node::create(); };
    table->displayShopLayer(2);
    table->displayPlayerInfo(kOther);
    table->displayPlayerInfo(kOther); // an open profile is replaced
    table->displayShopLayer(2);       // an open shop is kept
    EXPECT_EQ(table->popups().tags(),
              (std::vector<int>{static_cast<int>(MatchTag::Shop), static_cast<int>(MatchTag::Profile)}));
    table->onKeyReleased(eng::KeyCode::Back);
    EXPECT_EQ(table->getShopLayer(), nullptr);
    EXPECT_EQ(table->getChildByTag(static_cast<int>(MatchTag::Profile)), nullptr);
    EXPECT_EQ(table->getChildByTag(static_cast<int>(MatchTag::Dialog)), nullptr);
    table->onKeyReleased(eng::KeyCode::Back);
    ASSERT_NE(table->getChildByTag(static_cast<int>(MatchTag::Dialog)), nullptr);
    table->onKeyReleased(eng::KeyCode::Back);
    EXPECT_EQ(table->getChildByTag(static_cast<int>(MatchTag::Dialog)), nullptr);
}

TEST_F(MatchTableLayerTest, LeavingAskedInAHandSaysWhatItCosts) {
    makeTable();
    EXPECT_EQ(table->quitConfirmText(), textFor("game_quit_tips"));
    logic->setGameStatus(MatchGameStatus::kPlaying);
    EXPECT_EQ(table->quitConfirmText(), textFor("match_game_back_tip"));
    logic->setGameStatus(MatchGameStatus::kHandEnded);
    EXPECT_EQ(table->quitConfirmText(), textFor("game_quit_tips"));
}

TEST_F(MatchTableLayerTest, LeavingSendsTheLeaveRequestAndEndsInTheLobbyAfterHalfASecond) {
    makeTable();
    loginAs(kMe);
    table->exitGame();
    EXPECT_EQ(sentOf(Msg::kLeave), 1u);
    EXPECT_TRUE(table->getIsExit());
    EXPECT_NE(table->getChildByTag(static_cast<int>(MatchTag::Loading)), nullptr);
    // A shake asked for now leaves the table where it is.
    table->screenShakeTwo();
    step(0.1f);
    EXPECT_EQ(table->getPosition(), eng::Vec2(0, 0));
    EXPECT_TRUE(table->exits.empty());
    step(0.5f);
    EXPECT_EQ(table->exits, std::vector<table::TableExit>{table::TableExit::Lobby});
}

TEST_F(MatchTableLayerTest, AnotherGameThatIsTheTournamentItselfLeadsToTheLobby) {
    makeTable();
    for (int kind : {mjtable::OtherGameKind::kTournament, mjtable::OtherGameKind::kSichuan}) {
        mahjong::UserInOtherGame other;
        other.kind = kind;
        other.gameId = 31;
        top(Msg::kUserInOtherGame, other.write());
        table->exitToOtherGameEnd();
    }
    EXPECT_EQ(table->exits, (std::vector<table::TableExit>{table::TableExit::Lobby, table::TableExit::OtherGame}));
    EXPECT_EQ(table->otherKinds.back(), mjtable::OtherGameKind::kSichuan);
}

TEST_F(MatchTableLayerTest, APaidOfferIsBoughtByTheRequestOfItsOwnList) {
    makeTable();
    sent.clear();
    table->buyAfterPayment(static_cast<int>(table::BuyType::Gold), 3);
    table->buyAfterPayment(static_cast<int>(table::BuyType::Prop), 7);
    table->buyAfterPayment(static_cast<int>(table::BuyType::Nothing), 9);
    EXPECT_EQ(sent, (std::vector<std::uint32_t>{Msg::kBuyGold, Msg::kBuySingleProp}));
}

TEST_F(MatchTableLayerTest, AFinishedPaymentReadsMyGoldAndGemsAgainWithNoShopOpen) {
    makeTable();
    loginAs(kMe, 100, 1);
    hallBalance = {98000, 40};
    table->paymentFinished();
    EXPECT_EQ(logic->getMyGameInfo().gold, 98000);
    EXPECT_EQ(logic->getMyGameInfo().gems, 40);
    EXPECT_EQ(sentOf(Msg::kBuyGold) + sentOf(Msg::kBuySingleProp), 0u) << "nothing is bought without the shop";
}

TEST_F(MatchTableLayerTest, ClearingTheDeskEmptiesTheSeatsAndTheHandsViews) {
    makeTable();
    seatBoth();
    table->matchEntry();
    table->tipMatchStart();
    table->getDeskInfo()->displayMatchInfo();
    table->clearGameDesk();
    EXPECT_EQ(table->getPlayTip()->getChildrenCount(), 0u);
    EXPECT_EQ(table->getDeskInfo()->getChildrenCount(), 0u);
    EXPECT_FALSE(table->getUserManage()->getUserByViewID(0)->isVisible());
    EXPECT_FALSE(table->getUserManage()->getUserByViewID(1)->isVisible());
}

} // namespace
} // namespace hall::tournament::testing
