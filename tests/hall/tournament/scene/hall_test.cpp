// The tournament scene and its registration hall on the offscreen surface with the built pictures: the cover until
// the login, the connection opened once and my grade asked for again on the way back from the table, the sign-up
// against the grade's entry gold, the back key's rule and the farewell, where each way out leads, the shop, and the
// logic's dialogs reaching whichever layer is shown.
#include "TournamentFixture.h"

#include <eng/text/BitmapLabel.h>

#include "app/data/UserData.h"
#include "dialogs/base/DialogParts.h"
#include "dialogs/shared/WaitingLayer.h"
#include "table/TableDialogHooks.h"
#include "tournament/scene/MatchBMMyInfo.h"
#include "tournament/scene/MatchBMRoomInfo.h"
#include "utils/text/Printed.h"

namespace hall::tournament::testing {
namespace {

using Tag = MatchBMLayer::Tag;

class TournamentHallTest : public TournamentTest {
protected:
    bool shown(Tag tag) const { return hall() && hall()->getChildByTag(static_cast<int>(tag)); }
    eng::Node* dialog() const { return hall() ? hall()->getChildByTag(static_cast<int>(Tag::Dialog)) : nullptr; }
    bool dialogSays(const std::string& text) const { return dialog() && showsText(*dialog(), text); }
};

TEST_F(TournamentHallTest, TheHallStartsUnderItsCoverAndOpensTheConnectionOnce) {
    MatchScene& tournament = makeScene();
    EXPECT_EQ(tournament.getSceneMode(), MatchSceneMode::Hall);
    ASSERT_NE(hall(), nullptr);
    EXPECT_TRUE(shown(Tag::LoadEntry));
    EXPECT_TRUE(hall()->getLoadingMode());
    EXPECT_EQ(tournament.getGameLogic(), nullptr);
    step(0.2f); // the cover waits a quarter of a second
    EXPECT_FALSE(hall()->getInitFinish());
    EXPECT_EQ(requests.connects, 0);
    step(0.1f);
    ASSERT_TRUE(hall()->getInitFinish());
    EXPECT_TRUE(tournament.getInitFinish());
    ASSERT_NE(tournament.getGameLogic(), nullptr);
    EXPECT_EQ(requests.connects, 1);
    EXPECT_NE(hall()->getMyInfo(), nullptr);
    EXPECT_NE(hall()->getRoomInfo(), nullptr);
    // The cover stays through the login and goes when it has finished.
    logIn(120000, 1);
    EXPECT_FALSE(shown(Tag::LoadEntry));
    EXPECT_FALSE(hall()->getLoadingMode());
    EXPECT_EQ(hall()->getRoomInfo()->getChildByTag(MatchBMRoomInfo::kEntryGold) != nullptr, true);

    // After a match the scene shows a new hall on the same connection, which only asks for my grade.
    tournament.enterMatchGame();
    EXPECT_EQ(tournament.getSceneMode(), MatchSceneMode::Table);
    EXPECT_EQ(hall(), nullptr);
    ASSERT_NE(tournament.getGameLayer(), nullptr);
    tournament.enterMatchBM();
    EXPECT_EQ(tournament.getGameLayer(), nullptr);
    step(0.3f);
    ASSERT_TRUE(hall()->getInitFinish());
    EXPECT_EQ(requests.connects, 1);
    EXPECT_EQ(sentOf(Msg::kGetMatchInfo), 1u);
    EXPECT_TRUE(shown(Tag::LoadEntry)); // until my grade comes
    receive(Msg::kCurrentGrade, CurrentGrade{2}.write());
    EXPECT_FALSE(shown(Tag::LoadEntry));
}

TEST_F(TournamentHallTest, MyPanelShowsMyGoldAndGemsAndOpensTheShopOnTheirPages) {
    UserData::getInstance()->setGold(1234567);
    UserData::getInstance()->setGem(36);
    MatchBMLayer& lobbyHall = startedHall();
    MatchBMMyInfo* mine = lobbyHall.getMyInfo();
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(mine->amountLabel(MatchBMMyInfo::kGoldBox), nullptr);
    EXPECT_EQ(mine->amountLabel(MatchBMMyInfo::kGoldBox)->getText(),
              UserData::getFormatDisplayByWanOrYi(1234567, true));
    EXPECT_EQ(mine->amountLabel(MatchBMMyInfo::kGemBox)->getText(), "36");

    const table::TableDialogHooks saved = table::tableDialogHooks();
    std::vector<int> opened, turned;
    table::TableDialogHooks::Close bought;
    table::tableDialogHooks().lobbyShop = [&](int page, const table::TableDialogHooks::Close&,
                                              table::TableDialogHooks::Close boughtGold) {
        opened.push_back(page);
        bought = std::move(boughtGold);
        return eng::Node::create();
    };
    table::tableDialogHooks().lobbyShopPage = [&](eng::Node&, int page) { turned.push_back(page); };
    mine->menuBuyGem();
    mine->menuBuyGold(); // the shop is open: it only turns to the gold page
    EXPECT_EQ(opened, (std::vector<int>{MatchBMLayer::kGemPage}));
    EXPECT_EQ(turned, (std::vector<int>{MatchBMLayer::kGoldPage}));
    EXPECT_TRUE(shown(Tag::Shop));
    EXPECT_EQ(lobbyHall.getChildByTag(static_cast<int>(Tag::Shop))->getLocalZOrder(),
              static_cast<int>(MatchBMLayer::Z::Shop));
    EXPECT_TRUE(lobbyHall.popups().contains(static_cast<int>(Tag::Shop)));
    // Gold bought in the shop shows at once, and the logic's record of me takes it.
    UserData::getInstance()->setGold(2000);
    ASSERT_TRUE(bought);
    bought();
    EXPECT_EQ(mine->amountLabel(MatchBMMyInfo::kGoldBox)->getText(), "2000");
    EXPECT_EQ(logic().getMyGameInfo().gold, 2000);
    table::tableDialogHooks() = saved;
}

TEST_F(TournamentHallTest, TheSignUpNeedsMyGradeAndGoldCoveringItsEntryGold) {
    struct Case {
        const char* name;
        bool gradeKnown;
        std::int64_t gold;
        bool toTable;
        bool goldDialog;
    };
    const Case cases[] = {
        {"before my grade has come", false, 100000, false, false},
        {"gold one short", true, 2999, false, true},
        {"gold exactly the entry gold", true, 3000, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (scene) scene->removeFromParent();
        scene = nullptr;
        tablesMade = 0;
        MatchBMLayer& lobbyHall = startedHall();
        lobbyHall.getRoomInfo()->menuBM(); // the logic's login has not come: nothing
        EXPECT_EQ(tablesMade, 0);
        if (c.gradeKnown) {
            logIn(c.gold, 3);
        } else {
            LoginSuccess me;
            me.userId = kMe;
            me.gold = c.gold;
            receive(Msg::kLoginSuccess, me.write());
            receive(Msg::kLadder, std::string(kLadder));
        }
        lobbyHall.getRoomInfo()->menuBM();
        EXPECT_EQ(tablesMade, c.toTable ? 1 : 0);
        EXPECT_EQ(scene->getSceneMode(), c.toTable ? MatchSceneMode::Table : MatchSceneMode::Hall);
        if (c.goldDialog) {
            EXPECT_TRUE(dialogSays(printed(textFor("match_join_no_gold_tip"), 3000)));
            // Its confirm is the quick buy of the shop's gold page.
            std::vector<int> pages;
            const table::TableDialogHooks saved = table::tableDialogHooks();
            table::tableDialogHooks().lobbyShop = [&](int page, const table::TableDialogHooks::Close&,
                                                      const table::TableDialogHooks::Close&) {
                pages.push_back(page);
                return eng::Node::create();
            };
            const auto firstRecharge = UserData::getInstance()->initSessionRsp.FirstRecharge;
            UserData::getInstance()->initSessionRsp.FirstRecharge = 0;
            lobbyHall.displayDialogGoldNotEnoughOK();
            EXPECT_EQ(pages, (std::vector<int>{MatchBMLayer::kGoldPage}));
            EXPECT_EQ(dialog(), nullptr);
            UserData::getInstance()->initSessionRsp.FirstRecharge = firstRecharge;
            table::tableDialogHooks() = saved;
        } else if (!c.toTable) {
            EXPECT_EQ(dialog(), nullptr);
        }
    }
}

TEST_F(TournamentHallTest, TheBackKeyWaitsForTheStartAndTheFarewellTellsTheServerOnce) {
    MatchScene& tournament = makeScene();
    hall()->onKeyReleased(eng::KeyCode::Back);
    hall()->menuBack();
    EXPECT_EQ(dialog(), nullptr);
    step(0.3f);
    logIn(120000, 1);
    // A dialog the key may close takes the key alone; one it may not close keeps it.
    hall()->displayDialog("a", nullptr, true);
    hall()->onKeyReleased(eng::KeyCode::Back);
    EXPECT_EQ(dialog(), nullptr);
    hall()->displayGamePlayingDialog();
    hall()->onKeyReleased(eng::KeyCode::Back);
    EXPECT_TRUE(dialogSays(textFor("match_game_playing_tip")));
    hall()->dialogDismiss();
    // Nothing open: the leave question, whose confirm starts the farewell.
    hall()->onKeyReleased(eng::KeyCode::Back);
    ASSERT_TRUE(dialogSays(textFor("game_quit_tips")));
    hall()->exitGame();
    EXPECT_EQ(sentOf(Msg::kLeave), 1u);
    EXPECT_TRUE(shown(Tag::Loading));
    EXPECT_TRUE(hall()->getIsExit());
    hall()->onKeyReleased(eng::KeyCode::Back);
    step(0.4f);
    EXPECT_TRUE(shellScenes.empty());
    step(0.2f);
    EXPECT_EQ(shellScenes, (std::vector<ShellScene>{ShellScene::Lobby}));
    EXPECT_EQ(tournament.getSceneMode(), MatchSceneMode::Switching);
    EXPECT_EQ(requests.closes, 1);
    EXPECT_EQ(sentOf(Msg::kLeave), 1u);
}

TEST_F(TournamentHallTest, AnotherGamesRecordLeadsToThatGameAndTheTournamentsToTheLobby) {
    struct Case {
        int kind;
        std::vector<GameScreen> games;
        std::vector<ShellScene> shell;
    };
    const Case cases[] = {
        {0, {GameScreen::Mahjong}, {}}, {1, {}, {ShellScene::Lobby}}, {2, {}, {ShellScene::Lobby}},
        {3, {GameScreen::Banker}, {}},  {4, {}, {ShellScene::Lobby}}, {5, {GameScreen::Wheel}, {}},
        {6, {GameScreen::Sichuan}, {}}, {7, {GameScreen::Dice}, {}},  {8, {GameScreen::Mahjong}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        if (scene) scene->removeFromParent();
        scene = nullptr;
        games.clear();
        shellScenes.clear();
        startedHall();
        logIn(120000, 1);
        mjtable::UserInOtherGame other;
        other.kind = c.kind;
        other.gameId = 11;
        other.name = "二人麻将";
        receive(Msg::kUserInOtherGame, other.write());
        ASSERT_NE(dialog(), nullptr);
        hall()->onKeyReleased(eng::KeyCode::Back); // the key may not close it
        ASSERT_NE(dialog(), nullptr);
        hall()->exitToOtherGame();
        step(0.6f);
        EXPECT_EQ(games, c.games);
        EXPECT_EQ(shellScenes, c.shell);
        EXPECT_EQ(scene->getSceneMode(), MatchSceneMode::Switching);
    }
}

TEST_F(TournamentHallTest, TheLogicsDialogsReachTheLayerShown) {
    startedHall();
    MatchScene& tournament = *scene;
    logIn(120000, 1);
    receive(Msg::kConnectError, ConnectError{2}.write());
    EXPECT_TRUE(dialogSays(textFor("game_network_room_closed_tip")));
    hall()->onKeyReleased(eng::KeyCode::Back);
    EXPECT_NE(dialog(), nullptr); // a way out only
    tournament.enterMatchGame();
    auto* table = tournament.getGameLayer();
    ASSERT_NE(table, nullptr);
    receive(Msg::kConnectError, ConnectError{2}.write());
    ASSERT_NE(table->getChildByTag(StandInTable::config().dialogTag), nullptr);
    EXPECT_TRUE(
        showsText(*table->getChildByTag(StandInTable::config().dialogTag), textFor("game_network_room_closed_tip")));
    // While the scene switches, no layer is shown and nothing is shown on either.
    tournament.setSceneMode(MatchSceneMode::Switching);
    tournament.dialogDismiss();
    EXPECT_NE(table->getChildByTag(StandInTable::config().dialogTag), nullptr);
}

// The logic's failures of the login end in dialogs whose one button is the way out: the login again, or the lobby.
TEST_F(TournamentHallTest, ALoginFailureOrACutLeadsOutThroughItsDialogEvenFromUnderTheSpinner) {
    struct Case {
        std::uint32_t id;
        net::Bytes record;
        const char* text;
        ShellScene end;
    };
    const Case cases[] = {
        {Msg::kLoginFailed, LoginFailed{100}.write(), "game_network_account_not_found_tip", ShellScene::Loading},
        {Msg::kLoginFailed, LoginFailed{111}.write(), "game_network_fail_tip", ShellScene::Lobby},
        {Msg::kConnectError, ConnectError{1}.write(), "game_network_fail_tip", ShellScene::Lobby},
    };
    for (const Case& c : cases) {
        for (const bool waiting : {false, true}) {
            SCOPED_TRACE(std::string(c.text) + (waiting ? " under the spinner" : ""));
            if (scene) scene->removeFromParent();
            scene = nullptr;
            shellScenes.clear();
            startedHall();
            // A pop-up's request that the cut left unanswered: its spinner swallows every touch above the hall.
            if (waiting) WaitingLayer::getInstance()->display();
            receive(c.id, c.record);
            EXPECT_EQ(runningScene()->getChildByTag(WaitingLayer::kTag), nullptr);
            EXPECT_FALSE(shown(Tag::LoadEntry));
            ASSERT_TRUE(dialogSays(textFor(c.text)));
            eng::Node* button = hall::testing::findTouchable(dialog(), static_cast<int>(GameDialog::Tag::Button));
            ASSERT_NE(button, nullptr);
            tap(*button);
            step(0.6f);
            EXPECT_EQ(shellScenes, (std::vector<ShellScene>{c.end}));
            EXPECT_EQ(scene->getSceneMode(), MatchSceneMode::Switching);
            WaitingLayer::dismiss();
        }
    }
}

// The table reads the scene's logic to its end: a scene that goes takes its table away before its logic.
TEST_F(TournamentHallTest, TheTableGoesBeforeTheLogicWhenTheSceneGoes) {
    startedHall();
    logIn(120000, 1);
    scene->enterMatchGame();
    ASSERT_NE(scene->getGameLayer(), nullptr);
    scene->removeFromParent();
    scene = nullptr;
    EXPECT_TRUE(tableSawLogicAtEnd);
}

TEST_F(TournamentHallTest, APaymentClosesTheOffersAndShowsMyNewBalance) {
    MatchBMLayer& lobbyHall = startedHall();
    logIn(120000, 1);
    for (Tag offer : {Tag::FirstRecharge, Tag::MonthVip}) {
        lobbyHall.addChild(eng::Node::create(), 12, static_cast<int>(offer));
        lobbyHall.pushGameLayer(static_cast<int>(offer));
    }
    UserData::getInstance()->setGold(777);
    UserData::getInstance()->setGem(9);
    lobbyHall.paymentFinished();
    EXPECT_FALSE(shown(Tag::FirstRecharge));
    EXPECT_FALSE(shown(Tag::MonthVip));
    EXPECT_TRUE(lobbyHall.popups().empty());
    EXPECT_EQ(lobbyHall.getMyInfo()->amountLabel(MatchBMMyInfo::kGoldBox)->getText(), "777");
    EXPECT_EQ(logic().getMyGameInfo().gems, 9);
}

// What the player sees once the login is in: the hall's ground, my balances and the sign-up with its entry gold.
TEST_F(TournamentHallTest, TheHallAsThePlayerSeesIt) {
    UserData::getInstance()->setGold(128000);
    UserData::getInstance()->setGem(36);
    startedHall();
    logIn(128000, 3);
    step(0.5f);
    shoot();
    EXPECT_TRUE(lit(320, 70)); // the sign-up button
}

} // namespace
} // namespace hall::tournament::testing
