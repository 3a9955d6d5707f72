// The exit dialog on a whole lobby: which offers it shows where, each number on its own plate once the answer is in,
// the countdown's ticks, what the offers and the leave button do, and a late answer after it closed.
#include "LobbyRootFixture.h"

#include "dialogs/lobby/RateMeLayer.h"
#include "lobby/root/QuitLayer.h"
#include "net/records/lobby/LobbyStatus.h"

#include <eng/text/BitmapLabel.h>

namespace hall {
namespace {

using ::testing::ElementsAre;

class QuitDialog : public testing::LobbyRootTest {
protected:
    // The default of 3725 seconds is 1 hour, 2 minutes and 5 seconds, which gives the "01:02:05"
    // expected below.
    QuitLayer* open(int showFlop, int showBcs, int secondsLeft = 3725) {
        user().initSessionRsp.ShowFlop = showFlop;
        user().initSessionRsp.ShowBcs = showBcs;
        user().initSessionRsp.CQDelay = secondsLeft;
        buildLobby(0.1f);
        // The list is thrown away here, so that a test's own sentTypes() after open() is about
        // what opening the dialog sent, not what building the lobby sent.
        sentTypes();
        // EXPECT rather than ASSERT, since gtest's ASSERT macros return without a value and cannot
        // be used in a function that returns a pointer.
        EXPECT_EQ(lobby_->backKey(), LobbyLayer::BackStep::OpenExitDialog);
        auto* quit = lobby_->getChildByTag<QuitLayer>(LobbyTag::Quit);
        EXPECT_NE(quit, nullptr);
        return quit;
    }
    // A succ of 0 is the accepted answer; the refusal test passes 1.
    static void answer(int percent, int popUp, int succ = 0) {
        deliver("desSessionRsp", R"({"type":"desSessionRsp","succ":)" + std::to_string(succ) + R"(,"percent":)" +
                                     std::to_string(percent) + R"(,"pop-up":)" + std::to_string(popUp) + "}");
    }
    static eng::Node* part(QuitLayer* quit, int tag) {
        eng::Node* frame = quit ? quit->getContextSprite() : nullptr;
        return frame ? frame->getChildByTag(tag) : nullptr;
    }
    // A button's item (its menu sits at the frame's origin under the same tag).
    static eng::Node* button(QuitLayer* quit, int tag) {
        eng::Node* menu = part(quit, tag);
        return menu ? menu->getChildByTag(tag) : nullptr;
    }
    static bool shown(QuitLayer* quit, int tag) {
        eng::Node* node = part(quit, tag);
        // A part that was never built also counts as not shown, so tests that need it absent
        // compare part() with nullptr instead.
        return node && node->isVisible();
    }
    static std::string text(QuitLayer* quit, int tag) {
        auto* label = dynamic_cast<eng::BitmapLabel*>(part(quit, tag));
        return label ? label->getText() : std::string("<none>");
    }
};

TEST_F(QuitDialog, BuildingAsksForTheLeavingFiguresAndShowsNoNumberYet) {
    QuitLayer* quit = open(1, 1);
    EXPECT_THAT(sentTypes(), ElementsAre("desSessionReq"));
    for (int tag : {QuitLayer::kWealthPercent, QuitLayer::kWealthPlate, QuitLayer::kDrawCountdown,
                    QuitLayer::kDrawPlate, QuitLayer::kLeavingText})
        EXPECT_FALSE(shown(quit, tag)) << tag;
    // With both offers on, the wealth button stands at 141 and the draw button at 363; a lone draw
    // offer moves to 246.
    EXPECT_EQ(button(quit, QuitLayer::kWealthButton)->getPositionX(), 141);
    EXPECT_EQ(button(quit, QuitLayer::kDrawButton)->getPositionX(), 363);
}

TEST_F(QuitDialog, EachNumberShowsOnItsOwnPlate) {
    QuitLayer* quit = open(1, 1);
    answer(40, 0);
    EXPECT_TRUE(shown(quit, QuitLayer::kWealthPercent));
    EXPECT_EQ(text(quit, QuitLayer::kWealthPercent), "40%");
    EXPECT_TRUE(shown(quit, QuitLayer::kWealthPlate));
    EXPECT_TRUE(shown(quit, QuitLayer::kDrawCountdown));
    EXPECT_EQ(text(quit, QuitLayer::kDrawCountdown), "01:02:05");
    EXPECT_TRUE(shown(quit, QuitLayer::kDrawPlate));
    EXPECT_FALSE(shown(quit, QuitLayer::kLeavingText));
}

TEST_F(QuitDialog, AFreeDrawHidesTheCountdownAndItsPlateOnly) {
    // Zero seconds left makes the draw free, while the wealth offer keeps its plate.
    QuitLayer* quit = open(1, 1, 0);
    answer(40, 0);
    EXPECT_FALSE(shown(quit, QuitLayer::kDrawCountdown));
    EXPECT_FALSE(shown(quit, QuitLayer::kDrawPlate));
    EXPECT_TRUE(shown(quit, QuitLayer::kWealthPlate));
    EXPECT_TRUE(shown(quit, QuitLayer::kDrawButton));
}

TEST_F(QuitDialog, TheLoneDrawOfferStandsInTheMiddleAndTicksEverySecond) {
    QuitLayer* quit = open(1, 0, 10);
    EXPECT_EQ(part(quit, QuitLayer::kWealthButton), nullptr);
    EXPECT_EQ(button(quit, QuitLayer::kDrawButton)->getPositionX(), 246);
    answer(0, 0);
    EXPECT_TRUE(shown(quit, QuitLayer::kDrawPlate));
    // The record jumps from 10 to 7 behind the dialog's back. A countdown kept privately would
    // show 9 after one tick, so reading 7 proves that each tick takes the value from the user
    // record.
    user().initSessionRsp.CQDelay = 7;
    // Slightly over a second, so that one tick has surely fallen due.
    step(1.05f);
    EXPECT_EQ(text(quit, QuitLayer::kDrawCountdown), "00:00:07");
}

TEST_F(QuitDialog, WithoutOffersTheLeavingTextShowsAfterTheAnswerAlsoInRestrictedMode) {
    QuitLayer* quit = open(0, 0);
    answer(0, 0);
    EXPECT_TRUE(shown(quit, QuitLayer::kLeavingText));
    quit->dismiss();

    // Both offers are switched on in the next open(), so it is the restricted mode alone that
    // keeps them out.
    user().setisCheck(true);
    quit = open(1, 1);
    answer(50, 0);
    EXPECT_EQ(part(quit, QuitLayer::kWealthButton), nullptr);
    EXPECT_EQ(part(quit, QuitLayer::kDrawButton), nullptr);
    EXPECT_TRUE(shown(quit, QuitLayer::kLeavingText));
    EXPECT_TRUE(shown(quit, QuitLayer::kLeaveButton));
    EXPECT_TRUE(shown(quit, QuitLayer::kStayButton));
}

TEST_F(QuitDialog, ARefusedAnswerLeavesItAsBuilt) {
    QuitLayer* quit = open(1, 1);
    // The percent and pop-up fields are filled in on purpose: a refused answer must not let either
    // of them through.
    answer(80, 1, 1);
    EXPECT_FALSE(shown(quit, QuitLayer::kWealthPercent));
    EXPECT_FALSE(shown(quit, QuitLayer::kLeavingText));
    EXPECT_EQ(quit->popUpMode(), 0);
}

TEST_F(QuitDialog, TheWealthOfferStartsAQuickGameBelowAFullPercentAndOpensTheDrawFromIt) {
    int draws = 0;
    lobbyDialogHooks().wealthDraw = [&](LobbyLayer&, GetBCSListInfoRsp&, GetBCSInfoRsp&,
                                        const LobbyDialogHooks::Close&) {
        ++draws;
        return eng::Node::create();
    };
    QuitLayer* quit = open(1, 1);
    // 99 and 100 are the two sides of the limit: at 99 the button enters a game, at 100 it opens
    // the draw.
    answer(99, 0);
    tap(*button(quit, QuitLayer::kWealthButton));
    EXPECT_THAT(entered_, ElementsAre(GameScreen::Mahjong));
    EXPECT_EQ(lobby_->dialogAt(LobbyTag::Quit), nullptr);

    quit = open(1, 1);
    answer(100, 0);
    tap(*button(quit, QuitLayer::kWealthButton));
    EXPECT_EQ(draws, 1);
    // The hook's empty node takes the draw dialog's place on the lobby's stack, under 2034.
    EXPECT_THAT(lobby_->layerStack(), ElementsAre(2034));
    EXPECT_EQ(lobby_->dialogAt(LobbyTag::Quit), nullptr);
}

TEST_F(QuitDialog, LeavingAsksForARatingFirstWhenTheAnswerSaysSo) {
    QuitLayer* quit = open(0, 0);
    answer(0, QuitLayer::kPopUpRateMe);
    tap(*button(quit, QuitLayer::kLeaveButton));
    auto* rate = lobby_->getChildByTag<RateMeLayer>(RateMeLayer::kLobbyTag);
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(rate->getType(), RateMeLayer::kLeaving);
    EXPECT_THAT(lobby_->layerStack(), ElementsAre(2031));
    EXPECT_EQ(lobby_->dialogAt(LobbyTag::Quit), nullptr);
    EXPECT_TRUE(director().getRunningScene() != nullptr); // the hall has not been told to end
}

TEST_F(QuitDialog, ALateAnswerAfterClosingChangesNothing) {
    QuitLayer* quit = open(1, 1);
    quit->dismiss();
    answer(40, 1); // nobody listens any more; nothing to crash into
    EXPECT_EQ(lobby_->dialogAt(LobbyTag::Quit), nullptr);
}

TEST(QuitTexts, CountdownAndPercent) {
    EXPECT_EQ(QuitLayer::countdownText(0), "00:00:00");
    EXPECT_EQ(QuitLayer::countdownText(59), "00:00:59");
    // 90061 seconds: the hours run on past 24 instead of wrapping into days, and the remaining 61
    // seconds make 01:01.
    EXPECT_EQ(QuitLayer::countdownText(3600 * 25 + 61), "25:01:01");
    EXPECT_EQ(QuitLayer::countdownText(-5), "00:00:00");
    EXPECT_EQ(QuitLayer::percentText(100), "100%");
}

} // namespace
} // namespace hall
