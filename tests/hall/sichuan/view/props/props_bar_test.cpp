// The Sichuan props bar and see-through effect on the table layer, with a logic on a fake connection: the button's
// place, count badge and looks; the enable rule; a use by a real tap and what stops it (the limit, the cool-down,
// the cost in prop cards and gems); the cost that rises after my use (that use's, bounded by the hand's limit); a
// cool-down of no seconds that holds nothing; the eye and beams at a seat for the record's seconds; and the hand's
// end. With HALL_TEST_SHOTS naming a folder the frames are kept as pictures.
#include <gtest/gtest.h>

#include <utility>

#include "dialogs/shared/ComToastText.h"
#include "hall/sichuan/view/SichuanSheetsFixture.h"
#include "hall/sichuan/view/props/PropsBarReading.h"
#include "sichuan/view/XLCHGameLayer.h"
#include "sichuan/view/props/XLCHGamePlayDJManage.h"
#include "sichuan/view/seats/XLCHGameUser.h"
#include "sichuan/view/seats/XLCHGameUserManage.h"
#include "utils/text/Printed.h"

namespace hall::sichuan {
namespace {

constexpr int kTs = XLCHGamePlayDJManage::kSeeThrough;

class SichuanPropsBar : public testing::SichuanLogicTest {
protected:
    void SetUp() override {
        SichuanLogicTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        eng::SpriteFrameCache::instance().addSpriteFramesWithFile("xlch_game_dj.plist");
        root_ = eng::Node::create();
        scene_->addChild(root_);
        if (eng::RefPtr<eng::Sprite> ground = eng::Sprite::create("four_game_bg.png")) {
            ground->setAnchorPoint({0, 0});
            ground->setScale(800 / ground->getContentSize().width, 450 / ground->getContentSize().height);
            root_->addChild(ground, -1);
        }
        table_ = XLCHGameLayer::create();
        root_->addChild(table_);
        table_->loadingDismiss();
        table_->initSeatViews();
        table_->initPropViews();
        bar_ = table_->getXLCHGamePlayDJManage();
        effect_ = table_->getXLCHGamePlayDJTSEffect();
        ASSERT_NE(bar_, nullptr);
        ASSERT_NE(effect_, nullptr);
        bar_->setGameLogic(logic_.get());
        logic_->setGameStatus(XLCHGameStatus::kPlaying);
    }
    void TearDown() override {
        if (root_) root_->removeFromParent();
        root_ = nullptr;
        ComToastText::desInstance();
        SichuanLogicTest::TearDown();
    }
    void configure(std::vector<int> cards, int price = 1, int tt = 10, int enabled = 1) {
        bar_->addDJInfo(
            GameDJConfig{.id = kTs, .enabled = enabled, .price = price, .tt = tt, .cards = std::move(cards)});
    }
    void show() {
        bar_->displayDJMenu(true);
        step(0.5f);
    }
    void gems(std::int32_t count) { logic_->loginSuccess(LoginSuccess{.userId = 8001, .gems = count}); }
    XLCHGamePlayDJ& button() const { return *bar_->getDJMenuByIndx(0); }
    eng::Vec2 centre() const { return testing::buttonCentre(*bar_); }
    std::string iconFrame() const {
        auto* icon = button().getChildByTag<eng::Sprite>(XLCHGamePlayDJ::kIcon);
        return icon && icon->getSpriteFrame() ? icon->getSpriteFrame()->getName() : std::string();
    }
    bool grey() const { return iconFrame() == "com_icon_tsk_e.png"; }
    std::size_t uses() const { return static_cast<std::size_t>(std::count(sent_.begin(), sent_.end(), 4012u)); }
    // The server took my use: what the logic does on 4014.
    void accepted() {
        bar_->addDJUsedTime(kTs);
        if (bar_->checkDJMenu(kTs)) bar_->tsMenuSpaceStart();
    }
    std::string costShown() const { return testing::costShown(*bar_); }
    eng::Vec2 head(int view) const {
        return table_->getXLCHGameUserManage()->getUserByViewID(view)->getHeadMiddlePos();
    }

    eng::RefPtr<eng::Node> root_;
    eng::RefPtr<XLCHGameLayer> table_;
    XLCHGamePlayDJManage* bar_ = nullptr;
    XLCHGamePlayDJTS* effect_ = nullptr;
};

TEST_F(SichuanPropsBar, OneButtonAtTheRightWithItsCountOrThePlusSign) {
    EXPECT_EQ(table_->getChildByTag(static_cast<int>(TableTag::DJManage)), bar_);
    EXPECT_EQ(bar_->getLocalZOrder(), 14);
    EXPECT_EQ(effect_->getLocalZOrder(), 15);
    EXPECT_EQ(bar_->getDJRectByIndx(0), eng::Rect(800 - 56, 225 - 117, 47, 47));
    EXPECT_EQ(button().getPosition(), centre());
    EXPECT_EQ(button().getTag(), 10);
    EXPECT_EQ(bar_->getDJMenuByIndx(1), nullptr);
    EXPECT_FALSE(button().isVisible()); // until play starts
    EXPECT_EQ(bar_->getDJIdByIndx(2), kTs);
    EXPECT_EQ(bar_->getDJIndxById(4), 0);
    EXPECT_FALSE(bar_->isDJExist(4));
    configure({1, 1});
    bar_->addDJInfo(GameDJConfig{.id = 4, .enabled = 1, .cards = {1}});
    EXPECT_EQ(bar_->getDJInfo(4), nullptr);
    show();
    EXPECT_TRUE(button().isVisible());
    EXPECT_FLOAT_EQ(button().getScale(), 1.0f);
    eng::Node* badge = button().getChildByTag(XLCHGamePlayDJ::kBadge);
    eng::Node* plus = button().getChildByTag(XLCHGamePlayDJ::kEmpty);
    ASSERT_NE(badge, nullptr);
    ASSERT_NE(plus, nullptr);
    EXPECT_EQ(badge->getPosition(), eng::Vec2(44, 9));
    EXPECT_FALSE(badge->isVisible());
    EXPECT_TRUE(plus->isVisible());
    bar_->setDJNum(kTs, 150);
    EXPECT_TRUE(badge->isVisible());
    EXPECT_FALSE(plus->isVisible());
    EXPECT_EQ(badge->getChildByTag<eng::AtlasLabel>(XLCHGamePlayDJ::kCount)->getText(), "99");
    EXPECT_EQ(bar_->getDJNum(kTs), 150);
    EXPECT_EQ(iconFrame(), "com_icon_tsk.png");
    EXPECT_FLOAT_EQ(button().getChildByTag(XLCHGamePlayDJ::kIcon)->getScale(), 0.6f);
    shoot();
}

TEST_F(SichuanPropsBar, TheEnableRuleNeedsAnEnabledPropUsesLeftAndMeNotYetWon) {
    const struct {
        const char* name;
        bool configured;
        int enabled, usesDone;
        bool won, shown, touchable;
    } cases[] = {
        {"no configuration", false, 1, 0, false, false, false}, {"not enabled", true, 0, 0, false, false, false},
        {"enabled, uses left", true, 1, 1, false, true, true},  {"the limit reached", true, 1, 2, false, true, false},
        {"I have won", true, 1, 0, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bar_->clear();
        bar_->clearDJConfig();
        if (c.configured) configure({1, 1}, 1, 10, c.enabled);
        model().won[0] = c.won ? 1 : 0;
        for (int i = 0; i < c.usesDone; ++i) bar_->addDJUsedTime(kTs);
        show();
        EXPECT_EQ(button().isVisible(), c.shown);
        EXPECT_EQ(button().isCanTounch(), c.touchable);
        EXPECT_EQ(grey(), !c.touchable);
    }
}

TEST_F(SichuanPropsBar, ATapSendsTheUseAfterAutoPlayOffAndHoldsTheButtonUntilTheAnswer) {
    configure({1, 1, 1});
    bar_->setDJNum(kTs, 1);
    show();
    logic_->setTrustStatus(true);
    tap(centre());
    EXPECT_EQ(sent_, (std::vector<std::uint32_t>{4006, 4012}));
    EXPECT_FALSE(button().isCanTounch());
    tap(centre()); // no answer yet: nothing more is sent
    EXPECT_EQ(uses(), 1u);
    // A refusal re-checks the button: it may be pressed again.
    EXPECT_TRUE(bar_->checkDJMenu(kTs));
    // A finger slid off the button uses nothing.
    events().touchesBegan(1, centre());
    step();
    events().touchesMoved(1, centre() + eng::Vec2{0, 60});
    events().touchesEnded(1, centre() + eng::Vec2{0, 60});
    step();
    EXPECT_EQ(uses(), 1u);
}

// n owned cards plus g gems at p cards a gem (a price below 2 counts one) must cover this use's cost.
TEST_F(SichuanPropsBar, TheCostIsCoveredByOwnedCardsAndGemsAtThePrice) {
    const struct {
        int price, owned, gems, cost;
        bool sent;
    } cases[] = {
        {0, 0, 5, 5, true}, {1, 0, 4, 5, false},  {3, 0, 2, 6, true}, {3, 0, 2, 7, false},
        {3, 1, 2, 7, true}, {2, 0, -5, 1, false}, {5, 0, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::vector<int>{c.price, c.owned, c.gems, c.cost}));
        sent_.clear();
        table_->dialogDismiss();
        bar_->clear();
        configure({c.cost, 1}, c.price);
        bar_->setDJNum(kTs, c.owned);
        gems(c.gems);
        show();
        tap(centre());
        EXPECT_EQ(uses(), c.sent ? 1u : 0u);
        eng::Node* dialog = table_->getChildByTag(static_cast<int>(TableTag::Dialog));
        EXPECT_EQ(dialog != nullptr, !c.sent);
        if (!c.sent) {
            EXPECT_TRUE(showsText(*dialog, printed(textFor("game_dj_1_use_no_gem"), c.price)));
            EXPECT_TRUE(button().isCanTounch()); // a refused cost keeps the button for another try
        }
    }
}

TEST_F(SichuanPropsBar, TheLimitAndTheCoolDownStopAUseWithTheirToasts) {
    configure({0, 0}, 1, 3);
    show();
    tap(centre());
    accepted();
    EXPECT_TRUE(button().isInTouchSpace());
    EXPECT_TRUE(grey());
    tap(centre());
    EXPECT_EQ(toastText(), textFor("game_dj_time_space"));
    EXPECT_EQ(uses(), 1u);
    // A cool-down of 3 s: held after the third tick, free on the fourth.
    step(1.0f), step(1.0f), step(1.0f);
    EXPECT_TRUE(button().isInTouchSpace());
    step(1.0f);
    EXPECT_FALSE(button().isInTouchSpace());
    EXPECT_FALSE(grey());
    tap(centre());
    accepted(); // the last use: the button greys for the hand and no cool-down starts
    EXPECT_EQ(uses(), 2u);
    EXPECT_FALSE(button().isInTouchSpace());
    EXPECT_TRUE(grey());
    ComToastText::desInstance();
    tap(centre());
    EXPECT_EQ(toastText(), textFor("game_dj_times_out"));
    EXPECT_EQ(uses(), 2u);
}

// A cool-down of no seconds holds nothing: the next use may follow at once.
TEST_F(SichuanPropsBar, ACoolDownOfNoSecondsDoesNotHoldTheButton) {
    for (int tt : {0, -2}) {
        SCOPED_TRACE(tt);
        sent_.clear();
        bar_->clear();
        configure({0, 0, 0}, 1, tt);
        show();
        tap(centre());
        accepted();
        EXPECT_FALSE(button().isInTouchSpace());
        EXPECT_FALSE(grey());
        tap(centre());
        EXPECT_EQ(uses(), 2u);
    }
}

// The cost that rises is the one of the use just counted, however many uses the hand has had.
TEST_F(SichuanPropsBar, TheRisingCostIsThatOfTheUseJustCounted) {
    std::vector<int> cards(25);
    for (std::size_t i = 0; i < cards.size(); ++i) cards[i] = static_cast<int>(i) + 1;
    cards[1] = -3;
    configure(cards);
    EXPECT_EQ(bar_->getDJInfo(kTs)->getCardsNum(), 20);
    show();
    bar_->disUsedDJNumAction(); // a result before its use was counted shows the first use's cost
    EXPECT_EQ(costShown(), "1");
    const struct {
        int uses;
        const char* cost;
    } cases[] = {{1, "1"}, {2, "0"}, {3, "3"}, {20, "20"}, {21, "20"}};
    int done = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uses);
        for (; done < c.uses; ++done) bar_->addDJUsedTime(kTs);
        bar_->disUsedDJNumAction();
        EXPECT_EQ(costShown(), c.cost);
        EXPECT_EQ(bar_->getChildrenCount(), 2u); // the button and one bubble: the earlier one went
    }
    eng::Node* bubble = bar_->getChildByTag(XLCHGamePlayDJManage::kCostTag);
    // "-20" would run past the screen's edge beside the button: it is drawn back to end 4 short of it.
    EXPECT_FLOAT_EQ(bubble->getPositionX() + bubble->getContentSize().width, 800 - 4);
    EXPECT_FLOAT_EQ(bubble->getPositionY(), centre().y + 20);
    EXPECT_EQ(bubble->getLocalZOrder(), 10);
    step(0.25f);
    shoot();
    // The sign and the number rise and fade; the empty bubble stays until the next replaces it.
    step(0.5f);
    for (const auto& child : bubble->getChildren()) EXPECT_EQ(child->getOpacity(), 0);
    EXPECT_EQ(bubble->getChildren().front()->getPositionY(), 10 + 26 + 9);
}

TEST_F(SichuanPropsBar, TheSeeThroughBlinksAtTheUsersSeatWithThreeBeams) {
    // As the player at my right sees my use, and as I see the right seat's.
    effect_->playerTSStart(0, 1);
    step(0.5f);
    shoot();
    effect_->clear();
    effect_->playerTSStart(1, 1);
    step(0.5f);
    shoot();
    effect_->clear();
    effect_->playerTSStart(1, 2);
    const eng::Vec2 h = head(1);
    const int beams[] = {7, 12, 17};
    const float turns[] = {203, 148, 177};
    for (int i = 0; i < 3; ++i) {
        const eng::Node* beam = effect_->getChildByTag(beams[i]);
        ASSERT_NE(beam, nullptr) << i;
        EXPECT_EQ(beam->getPosition(), h);
        EXPECT_FLOAT_EQ(beam->getRotation(), turns[i]);
        EXPECT_EQ(beam->getAnchorPoint(), eng::Vec2(0.03f, 0.48f));
    }
    ASSERT_NE(effect_->getChildByTag(1 + 31), nullptr);
    ASSERT_NE(effect_->getChildByTag(1 + 26), nullptr);
    EXPECT_EQ(effect_->getChildByTag(1 + 26)->getPosition(), h);
    // My own use: the eye at the foot of the screen, no ground under it, the beams from below the middle.
    effect_->playerTSStart(0, 1);
    EXPECT_EQ(effect_->getChildByTag(0 + 31), nullptr);
    EXPECT_EQ(effect_->getChildByTag(0 + 26)->getPosition(), eng::Vec2(400, 23.5f));
    EXPECT_EQ(effect_->getChildByTag(6)->getPosition(), eng::Vec2(400 - 17, -31));
    EXPECT_FLOAT_EQ(effect_->getChildByTag(11)->getRotation(), -90);
    effect_->playerTSStart(2, 2);
    EXPECT_EQ(effect_->getChildByTag(2 + 6)->getPosition(), eng::Vec2(400 - 2.5f, 450 + 24));
    step(0.6f);
    shoot();
    // One blink a second: the shared length is the last one given (2); view 0 started with 1 but reads it too.
    step(0.5f);
    EXPECT_EQ(effect_->getBlinks(1), 1);
    step(1.0f);
    for (int view : {0, 1, 2}) {
        SCOPED_TRACE(view);
        EXPECT_EQ(effect_->getChildByTag(view + 26), nullptr);
        EXPECT_EQ(effect_->getChildByTag(view + 6), nullptr);
    }
    EXPECT_EQ(effect_->getChildrenCount(), 0u);
}

TEST_F(SichuanPropsBar, ALengthOfNoSecondsBlinksOnceAndTheHandsEndClearsEverything) {
    for (int seconds : {0, 1}) {
        SCOPED_TRACE(seconds);
        effect_->playerTSStart(3, seconds);
        step(0.9f);
        EXPECT_NE(effect_->getChildByTag(3 + 26), nullptr);
        step(0.2f);
        EXPECT_EQ(effect_->getChildrenCount(), 0u);
    }
    configure({1, 1});
    show();
    bar_->addDJUsedTime(kTs);
    effect_->playerTSStart(2, 5);
    table_->propsClear();
    EXPECT_EQ(bar_->getDJUserdTime(kTs), 0);
    EXPECT_FALSE(bar_->getCanUse());
    EXPECT_FALSE(button().isVisible());
    EXPECT_EQ(effect_->getChildrenCount(), 0u);
    EXPECT_EQ(effect_->getDuration(), 0);
    tap(centre());
    EXPECT_EQ(uses(), 0u); // a hidden bar takes no touch
}

} // namespace
} // namespace hall::sichuan
