// The lobby's menu bar: the quick start's gold edge, the exchange bubble's amount and bobbing, the free-draw
// countdown and the button's two looks, the restricted mode's hidden buttons, the notice push and the hidden task's
// reward with the game it leads to.
#include "BarsFixture.h"

#include "app/config/Settings.h"
#include "app/data/GameData.h"
#include "lobby/bars/LobbyMenuLayer.h"
#include "lobby/extras/GoldFallLayer.h"

#include <eng/text/AtlasLabel.h>

namespace hall::testing {
namespace {

using Menu = LobbyMenuLayer;

// menu_ is borrowed from the scene. A test may empty the scene and call build() again; menu_
// points to a removed bar in between and must not be used until build() has set it anew.
class MenuBarTest : public BarsTest {
protected:
    Menu& build() {
        menu_ = place<Menu>(103, 1000);
        return *menu_;
    }
    // The tick as the scheduler would run it, `n` times.
    void tick(int n = 1) {
        // Calls the bar's tick directly, so no real second has to pass. The tick shows CQDelay as
        // it stands and does not lower it first, so the tests set the next value themselves
        // between ticks.
        for (int i = 0; i < n; ++i) menu_->oneSecodeUpdate(1);
    }
    // Null stands for a missing button as well as for a missing child. A test that expects null
    // should therefore also show that the button itself is there.
    eng::Node* child(int buttonTag, int tag) const {
        eng::Node* button = menu_->buttonOf(buttonTag);
        return button ? button->getChildByTag(tag) : nullptr;
    }
    // The free draw's entry as the session answer leaves it.
    void drawEntry(int seconds) {
        user().initSessionRsp.ShowFlop = 1;
        user().initSessionRsp.CQDelay = seconds;
        user().setInitSession(true);
    }

    Menu* menu_ = nullptr;
};

TEST_F(MenuBarTest, QuickStartEntersWithExactlyTheLowestEntryGoldAndNotWithOneLess) {
    // The limit is set by the test, so that 4999 and 5000 lie exactly on either side of it.
    GameData::getInstance()->setLowRoomEntryGold(5000);
    build();
    eng::MenuItem* quick = menu_->buttonOf(Menu::kTagQuickStart);
    ASSERT_NE(quick, nullptr);
    user().setGold(4999);
    // The handler gets the button as its sender, as it would from a touch.
    menu_->lobbymenuCB(quick);
    EXPECT_TRUE(entered_.empty());
    // The shortfall is the whole entry amount, 5000, not the single coin that is missing.
    EXPECT_EQ(Menu::quickStartShortfall(4999, 5000), 5000);
    user().setGold(5000);
    menu_->lobbymenuCB(quick);
    // One entry after two presses: the press with 4999 was refused and the one with 5000 went
    // through, so the comparison with the limit includes equality.
    EXPECT_EQ(entered_, std::vector<GameScreen>{GameScreen::Mahjong});
    EXPECT_TRUE(GameData::getInstance()->getQuickStart());
}

TEST_F(MenuBarTest, TheExchangeBubbleShowsWholeYuanAndBobsFromTenYuan) {
    struct Case {
        int tickets;
        bool shown;
        const char* digits;
        bool bobs;
    };
    build();
    // A hundred tickets make one yuan and the rest is dropped: 950 shows 9, 1000 shows 10 and
    // starts the bobbing. Going from 1000 to 0 and back to 1000 checks that the bobbing stops with
    // the hidden bubble and can start again.
    for (const Case& c : {Case{950, true, "9", false}, Case{1000, true, "10", true}, Case{0, false, "0", false},
                          Case{1000, true, "10", true}}) {
        user().setTicket(c.tickets);
        menu_->lobbyNewStatus();
        eng::Node* bubble = child(Menu::kTagExchange, Menu::kTagExchangeBubble);
        ASSERT_NE(bubble, nullptr) << c.tickets;
        EXPECT_EQ(bubble->isVisible(), c.shown) << c.tickets;
        EXPECT_EQ(menu_->isBubbleBobbing(), c.bobs) << c.tickets;
        eng::Node* content = bubble->getChildByTag(Menu::kTagBubbleContent);
        ASSERT_NE(content, nullptr);
        // The digits are the middle one of three children, hence index 1 below. The content is
        // kept up to date even while the bubble is hidden, as the case with 0 tickets shows.
        ASSERT_EQ(content->getChildrenCount(), 3u);
        auto* digits = dynamic_cast<eng::AtlasLabel*>(content->getChildren()[1].get());
        ASSERT_NE(digits, nullptr);
        EXPECT_EQ(digits->getText(), c.digits) << c.tickets;
        // The bubble is as wide as what it says, plus its margins.
        EXPECT_FLOAT_EQ(bubble->getContentSize().width, content->getContentSize().width + 20);
    }
}

TEST_F(MenuBarTest, TheCountdownRunsToTheFreeDrawAndTheButtonChangesItsLookAtTheLastSecond) {
    // 3725 seconds are 3600 + 2 × 60 + 5, shown as 01:02:05.
    drawEntry(3725);
    build();
    tick();
    EXPECT_EQ(menu_->countdownText(), "01:02:05");
    EXPECT_FALSE(menu_->isFreeLook());
    EXPECT_NE(menu_->getChildByTag(Menu::kTagCountdownBg), nullptr);
    eng::Node* star = child(Menu::kTagDrawLots, Menu::kTagDrawStar);
    ASSERT_NE(star, nullptr);
    EXPECT_TRUE(star->isVisible());

    // The look already changes with one second left, while the countdown is still on show; the
    // free text comes only at 0.
    user().initSessionRsp.CQDelay = 1;
    tick();
    EXPECT_EQ(menu_->countdownText(), "00:00:01");
    EXPECT_TRUE(menu_->isFreeLook());
    eng::Node* glow = child(Menu::kTagDrawLots, Menu::kTagDrawGlow);
    ASSERT_NE(glow, nullptr);
    EXPECT_TRUE(glow->isVisible());
    // The star is hidden, not removed, so the pointer taken before the change is still good here.
    EXPECT_FALSE(star->isVisible());

    // At 0 the countdown's background is removed from the bar, and the free text and its particles
    // take over. The next wait has to undo this.
    user().initSessionRsp.CQDelay = 0;
    tick();
    EXPECT_EQ(menu_->countdownText(), "");
    EXPECT_EQ(menu_->getChildByTag(Menu::kTagCountdownBg), nullptr);
    eng::Node* free = menu_->getChildByTag(Menu::kTagFreeText);
    ASSERT_NE(free, nullptr);
    EXPECT_TRUE(free->isVisible());
    EXPECT_NE(menu_->getChildByTag(Menu::kTagFreeParticles), nullptr);

    // A new wait counts again, in the counting look.
    user().initSessionRsp.CQDelay = 59;
    tick();
    EXPECT_EQ(menu_->countdownText(), "00:00:59");
    EXPECT_EQ(menu_->getChildByTag(Menu::kTagFreeText), nullptr);
    EXPECT_FALSE(menu_->isFreeLook());
}

TEST_F(MenuBarTest, AFreeDrawWaitingAtTheLobbysEntryGetsTheFreeLook) {
    // Here the wait is over before the bar exists, so the tick never sees the last second at which
    // the look changes in a running countdown. A value of 0 must bring the free look by itself.
    drawEntry(0);
    build();
    tick();
    EXPECT_TRUE(menu_->isFreeLook());
    eng::Node* glow = child(Menu::kTagDrawLots, Menu::kTagDrawGlow);
    ASSERT_NE(glow, nullptr);
    EXPECT_TRUE(glow->isVisible());
    EXPECT_NE(menu_->getChildByTag(Menu::kTagFreeText), nullptr);
}

TEST_F(MenuBarTest, RestrictedModeHidesExchangeDrawAndFirstRechargeAndCoversTheVipButton) {
    user().setisCheck(true);
    drawEntry(100);
    // Together with the draw entry above, this meets the conditions under which both buttons would
    // show, so that only the restricted mode can be what hides them.
    user().initSessionRsp.FirstRecharge = 1;
    build();
    tick();
    // The exchange button is not made at all, while the draw and first recharge buttons exist and
    // are merely invisible. Code that asks for the exchange button must be ready for null.
    EXPECT_EQ(menu_->buttonOf(Menu::kTagExchange), nullptr);
    ASSERT_NE(menu_->buttonOf(Menu::kTagDrawLots), nullptr);
    EXPECT_FALSE(menu_->buttonOf(Menu::kTagDrawLots)->isVisible());
    EXPECT_FALSE(menu_->buttonOf(Menu::kTagFirstRecharge)->isVisible());
    EXPECT_EQ(menu_->countdownText(), "");
    EXPECT_NE(child(Menu::kTagVip, Menu::kTagRestrictedCover), nullptr);
    // The cover found just before proves that the VIP button exists, so null here really means
    // that the star is missing.
    EXPECT_EQ(child(Menu::kTagVip, Menu::kTagVipStarFirst), nullptr);
    // The friends button keeps the place it has beside the left-out exchange button.
    EXPECT_FLOAT_EQ(menu_->buttonOf(Menu::kTagFriends)->getPositionX(), 400 - 154 - 80);

    // The exchange button was never made on the first bar, so turning the mode off calls for a
    // second bar. The first one is taken off the scene before build() places the new one under the
    // same tag.
    user().setisCheck(false);
    scene_->removeAllChildren();
    build();
    tick();
    EXPECT_NE(menu_->buttonOf(Menu::kTagExchange), nullptr);
    EXPECT_TRUE(menu_->buttonOf(Menu::kTagDrawLots)->isVisible());
    EXPECT_TRUE(menu_->buttonOf(Menu::kTagFirstRecharge)->isVisible());
    EXPECT_EQ(child(Menu::kTagVip, Menu::kTagRestrictedCover), nullptr);
    EXPECT_NE(child(Menu::kTagVip, Menu::kTagVipStarFirst), nullptr);
}

TEST_F(MenuBarTest, TheDailyOfferButtonFollowsTheAnswerAndMovesTheFirstRechargeButton) {
    user().initSessionRsp.FirstRecharge = 1;
    build();
    eng::Node* discount = menu_->buttonOf(Menu::kTagDailyDiscount);
    eng::Node* recharge = menu_->buttonOf(Menu::kTagFirstRecharge);
    ASSERT_TRUE(discount && recharge);
    EXPECT_FALSE(discount->isVisible()); // no offer known yet
    menu_->lobMenuRsp(lobbyMessage("getDailyPreRsp", R"({"type":"getDailyPreRsp","succ":0,"id":7,"isBuy":0})"));
    EXPECT_TRUE(discount->isVisible());
    // While the offer shows, the first recharge button stands to its left by the offer's width
    // plus a gap of 26, and 4 higher. Once the offer is bought, it moves into the offer's own x.
    EXPECT_FLOAT_EQ(recharge->getPositionX(), discount->getPositionX() - discount->getContentSize().width - 26);
    EXPECT_FLOAT_EQ(recharge->getPositionY(), discount->getPositionY() + 4);
    menu_->lobMenuRsp(lobbyMessage("getDailyPreRsp", R"({"type":"getDailyPreRsp","succ":0,"id":7,"isBuy":1})"));
    EXPECT_FALSE(discount->isVisible());
    EXPECT_FLOAT_EQ(recharge->getPositionX(), discount->getPositionX());
    // A refusal keeps the last offer and says why.
    menu_->lobMenuRsp(lobbyMessage("getDailyPreRsp", R"({"type":"getDailyPreRsp","succ":3,"emsg":"稍后再试"})"));
    // The refused answer names no isBuy, so a bar that stored it anyway could lose the 1 from the
    // answer before.
    EXPECT_EQ(user().dailyPreRsp.isBuy, 1);
    step();
    EXPECT_NE(scene_->getChildByTag(2026), nullptr);
}

TEST_F(MenuBarTest, TheEventFlagsLightTheDotsAndThePulse) {
    build();
    // The flags are numbers, and 2 counts as set just as 1 does. A flag that the answer leaves
    // out, such as the gift, counts as not set.
    menu_->lobMenuRsp(lobbyMessage("getEventNotifyRsp", R"({"type":"getEventNotifyRsp","succ":0,"task":2,"vip":1})"));
    EXPECT_TRUE(user().getHasTaskReward());
    EXPECT_FALSE(user().getHasGiftReward());
    // The answer puts the flags into the player's data; this refresh carries them to the dots and
    // the pulse before they are checked.
    menu_->lobbyNewStatus();
    EXPECT_TRUE(child(Menu::kTagTasks, Menu::kTagTasksDot)->isVisible());
    EXPECT_FALSE(child(Menu::kTagFriends, Menu::kTagFriendsDot)->isVisible());
    EXPECT_TRUE(child(Menu::kTagVip, Menu::kTagVipPulse)->isVisible());
}

TEST_F(MenuBarTest, AQuietNoticeIsKeptAndStoredAndShowsTheNoticeButton) {
    build();
    // The button is there from the start and only hidden, so the push has nothing to build and
    // just makes it visible.
    ASSERT_NE(menu_->buttonOf(Menu::kTagNotice), nullptr);
    EXPECT_FALSE(menu_->buttonOf(Menu::kTagNotice)->isVisible());
    const std::string push = R"({"type":"SystemPostPush","succ":0,"autoShow":0,"tips":"公告","info":"今晚维护"})";
    menu_->lobMenuRsp(lobbyMessage("SystemPostPush", push));
    EXPECT_TRUE(menu_->buttonOf(Menu::kTagNotice)->isVisible());
    EXPECT_TRUE(user().getHasNotice());
    EXPECT_EQ(user().systemPostPush.Info, "今晚维护");
    // The settings keep the message as it came, character for character, and not a text put
    // together again from the parsed fields.
    EXPECT_EQ(Settings::getInstance()->getSysPostPush(), push);
}

TEST_F(MenuBarTest, AHiddenTaskRewardPaysAndEntersTheRewardedGameAfterTheGoldHasFallen) {
    struct Case {
        int command;
        std::vector<GameScreen> entered;
        int gameId;
    };
    build();
    // Commands 102 and 103 lead to the same screen and differ only in the game id, 41 or 42. 104
    // and 105 have screens of their own and leave the id alone, and 106 pays without entering
    // anything.
    for (const Case& c :
         {Case{102, {GameScreen::Mahjong}, 41}, Case{103, {GameScreen::Mahjong}, 42},
          Case{104, {GameScreen::Banker}, -1}, Case{105, {GameScreen::Tournament}, -1}, Case{106, {}, -1}}) {
        entered_.clear();
        // Cleared each round, as the id 42 left by command 103 would otherwise still stand when
        // 104 expects -1.
        GameData::getInstance()->setEnterGameID(-1);
        // A reference into the player's data, not a copy: the bar reads the reward through it, and
        // the test sees the bar clear hasReward.
        HiddenTaskPush& task = user().hiddenTaskPush;
        task.hasReward = true;
        task.rewardCmd = c.command;
        task.goldNum = 2000;
        menu_->lobMenuRsp(
            lobbyMessage("submitHiddenTaskRsp", R"({"type":"submitHiddenTaskRsp","succ":0,"gold":"130000"})"));
        // The answer's gold is the new total, sent as text. goldNum is not added on top, so the
        // amount is still 130000 after every round.
        EXPECT_EQ(user().getGold(), 130000) << c.command;
        EXPECT_FALSE(task.hasReward) << c.command;
        EXPECT_TRUE(GoldFallLayer::getInstance()->isShowing()) << c.command;
        // The entry waits for the falling gold: nothing may be entered after 1.0 second, and the
        // game must be entered by 1.3.
        step(1.0f);
        EXPECT_TRUE(entered_.empty()) << c.command;
        step(0.3f);
        EXPECT_EQ(entered_, c.entered) << c.command;
        EXPECT_EQ(GameData::getInstance()->getEnterGameID(), c.gameId) << c.command;
        step(1.0f); // the falling gold goes
    }
    // A refused reward changes nothing.
    user().hiddenTaskPush.hasReward = true;
    // The answer carries a gold of 1 on purpose: if the refusal were overlooked, the player's
    // 130000 would be overwritten. The reward stays marked as open.
    menu_->lobMenuRsp(lobbyMessage("submitHiddenTaskRsp", R"({"type":"submitHiddenTaskRsp","succ":1,"gold":"1"})"));
    EXPECT_EQ(user().getGold(), 130000);
    EXPECT_TRUE(user().hiddenTaskPush.hasReward);
}

TEST_F(MenuBarTest, TheBottomBarLeavesBelowTheScreenAndComesBack) {
    build();
    eng::Node* bar = menu_->getChildByTag(Menu::kTagBottomBar);
    ASSERT_NE(bar, nullptr);
    // The bar comes in once first, so that leaving starts from the shown state.
    menu_->bottomInAction();
    step(0.4f);
    EXPECT_EQ(bar->getOpacity(), 255);
    menu_->bottomOutAction();
    step(0.4f);
    EXPECT_FALSE(bar->isVisible());
    // Its whole height below the lower edge, so no strip stays in view. The same node is moved
    // back to 0 afterwards, which is why the pointer can be kept throughout.
    EXPECT_FLOAT_EQ(bar->getPositionY(), -bar->getContentSize().height);
    menu_->bottomInAction();
    step(0.4f);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FLOAT_EQ(bar->getPositionY(), 0);
}

} // namespace
} // namespace hall::testing
