// The tournament's God-of-Wealth draw over its table: the opening show and the ready wheel, one draw after another
// whatever the last one's answer was, prize lists of every length, and the prize kinds' looks.
#include <gtest/gtest.h>

#include "app/Texts.h"
#include "dialogs/shared/ComGetProp.h"
#include "dialogs/shared/ComToastText.h"
#include "hall/tournament/view/MatchTableFixture.h"
#include "rewards/wealth/WealthDrawAnimation.h"
#include "tournament/view/draw/MatchBaiCSLayer.h"
#include "utils/text/Printed.h"

#include <eng/sprite/Sprite.h>
#include <eng/sprite/SpriteFrame.h>
#include <eng/text/Label.h>

namespace hall::tournament::testing {
namespace {

using rewards::matchPrizeLook;
using rewards::WealthDrawAnimation;

TEST(MatchPrizeKinds, EachKindHasItsPictureUnitNameAndPopup) {
    struct Case {
        int kind;
        const char *icon, *unit, *name, *reveal;
        int popup;
        bool phone;
    };
    const Case cases[] = {
        {1, "com_icon_tsk.png", "bcs_zhang.png", "lobby_tsk_name", "com_icon_tsk.png", 2, false},
        {2, "com_icon_spk.png", "bcs_zhang.png", "", "com_icon_spk.png", 3, false},
        {3, "com_icon_qtk.png", "bcs_ge.png", "", "com_icon_qtk.png", 4, false},
        {4, "com_icon_zdk.png", "bcs_zhang.png", "lobby_zdk_name", "com_icon_zdk.png", 5, false},
        {5, "com_icon_hpk.png", "bcs_zhang.png", "lobby_hpk_name", "com_icon_hpk.png", 6, false},
        {100, "com_icon_m_gold.png", "", "lobby_gold_name", "com_icon_gold.png", 0, false},
        {102, "com_icon_hf.png", "bcs_yuan.png", "", "com_icon_hf.png", 1, true},
        // Gold's look, unnamed.
        {6, "com_icon_m_gold.png", "", "", "com_icon_gold.png", 0, false},
        {101, "com_icon_m_gold.png", "", "", "com_icon_gold.png", 0, false},
        {-3, "com_icon_m_gold.png", "", "", "com_icon_gold.png", 0, false},
    };
    for (const Case& c : cases) {
        const rewards::PrizeLook look = matchPrizeLook(c.kind);
        EXPECT_STREQ(look.icon, c.icon) << c.kind;
        EXPECT_STREQ(look.unit, c.unit) << c.kind;
        EXPECT_STREQ(look.nameKey, c.name) << c.kind;
        EXPECT_STREQ(look.revealIcon, c.reveal) << c.kind;
        EXPECT_STREQ(look.flash, c.phone ? "bcs_tb_01_1.png" : "bcs_tb_02_1.png") << c.kind;
        EXPECT_EQ(look.popupKind, c.popup) << c.kind;
        EXPECT_EQ(look.phoneCredit, c.phone) << c.kind;
    }
}

constexpr std::string_view kFivePrizes = R"({"type":[1,4,5,100,102],"reward":[2,3,1,25000,550]})";

class MatchPrizeDraw : public MatchTableTest {
protected:
    void SetUp() override {
        MatchTableTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        hookPrizeDraw(matchScreenHooks());
    }
    void TearDown() override {
        ComToastText::getInstance()->dismiss();
        ComGetProp::getInstance()->dismiss();
        MatchTableTest::TearDown();
    }

    // The table with the prizes of `items`, the draw opened and its opening show played.
    MatchBaiCSLayer* open(std::string_view items = kFivePrizes) {
        makeTable();
        seatBoth();
        text(Msg::kPrizeItems, items);
        EXPECT_TRUE(openPrizeDraw(*table));
        step(MatchBaiCSLayer::kOpening + 0.1f);
        return draw();
    }
    MatchBaiCSLayer* draw() const { return dynamic_cast<MatchBaiCSLayer*>(table->getBCSLayer()); }
    eng::Node* button() const { return at(draw(), 1002, 1002); }
    bool buttonReady() const {
        auto* item = dynamic_cast<eng::MenuItem*>(button());
        return item && item->isEnabled() && at(draw(), 1002)->isVisible();
    }
    void pressDraw() { tap(*button()); }
    std::string bubbleText() {
        auto* label = dynamic_cast<eng::Label*>(at(draw(), 1032, 1031));
        return label ? label->getText() : std::string();
    }
    // Game time passes until `done` holds, at most `seconds`.
    template <class Done>
    bool stepUntil(Done done, float seconds = 30) {
        for (float t = 0; t < seconds; t += 0.1f) {
            if (done()) return true;
            step(0.1f);
        }
        return done();
    }
    void answer(bool ok, std::int32_t kind = 0, std::int32_t amount = 0) {
        if (ok)
            top(Msg::kPrizeDrawDone, PrizeDrawDone{.kind = kind, .amount = amount}.write());
        else
            top(Msg::kPrizeDrawFailed, {});
    }
    bool popupShown() { return scene_->getChildByTag(ComGetProp::kTag) != nullptr; }
    // The draw has revealed a prize: the button hidden, the bubble telling the prize.
    bool revealed() { return draw()->getBCSActionOK() && !at(draw(), 1002)->isVisible(); }
};

TEST_F(MatchPrizeDraw, TheOpeningShowLeadsToTheReadyWheel) {
    makeTable();
    seatBoth();
    text(Msg::kPrizeItems, kFivePrizes);
    ASSERT_TRUE(openPrizeDraw(*table));
    EXPECT_FALSE(openPrizeDraw(*table)) << "a second opening while it is open";
    step(0.1f);
    ASSERT_NE(draw(), nullptr);
    EXPECT_EQ(at(draw(), 1002), nullptr) << "the dialog is built after the show";
    bool token = false;
    for (const auto& child : draw()->getChildren()) token = token || frameOf(child.get()) == "match_end_w_cs.png";
    EXPECT_TRUE(token);
    step(MatchBaiCSLayer::kOpening);
    ASSERT_NE(button(), nullptr);
    EXPECT_TRUE(buttonReady());
    EXPECT_TRUE(at(draw(), 1003)->isVisible()) << "the glow";
    EXPECT_EQ(bubbleText(), textFor("bcs_cs_dis_text_1"));
    const eng::Vec2 centre = at(draw(), 1000)->getPosition();
    const eng::Size window = director().getWinSize();
    EXPECT_EQ(centre, eng::Vec2(window.width / 2 + 18, window.height / 2));
    const char* icons[] = {"com_icon_tsk.png", "com_icon_zdk.png", "com_icon_hpk.png", "com_icon_m_gold.png",
                           "com_icon_hf.png"};
    for (int i = 0; i < 5; ++i) {
        eng::Node* icon = at(draw(), 1004, 1006 + i);
        ASSERT_NE(icon, nullptr) << i;
        EXPECT_EQ(frameOf(icon), icons[i]) << i;
        EXPECT_EQ(icon->getPosition(), centre + rewards::WealthDrawLayer::kSlotOffsets[i]) << i;
        EXPECT_NE(at(draw(), 1005, 1024 + i), nullptr) << "the amount of " << i;
    }
    // The close button takes the dialog off the table and its stack.
    tap(*at(draw(), 1001, 1001));
    EXPECT_EQ(table->getBCSLayer(), nullptr);
}

// The prizes' icons share their sheet with the table's own icons (its props bar's see-through card, the red
// packet's credit): the table took it first, so the draw's closing must leave it, and give back the one it added.
TEST_F(MatchPrizeDraw, ClosingLeavesTheSheetsTheTableHeldAndGivesBackItsOwn) {
    eng::SpriteFrameCache& frames = eng::SpriteFrameCache::instance();
    ASSERT_TRUE(frames.isSheetLoaded("BCS_Layer.plist") || frames.addSpriteFramesWithFile("BCS_Layer.plist"));
    ASSERT_FALSE(frames.isSheetLoaded("BCS_bg.plist"));
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(frames.isSheetLoaded("BCS_bg.plist"));
    tap(*at(draw(), 1001, 1001));
    ASSERT_EQ(table->getBCSLayer(), nullptr);
    step(0.1f);
    EXPECT_TRUE(frames.isSheetLoaded("BCS_Layer.plist"));
    EXPECT_NE(eng::Sprite::createWithSpriteFrameName("com_icon_tsk.png"), nullptr);
    EXPECT_FALSE(frames.isSheetLoaded("BCS_bg.plist"));
}

TEST_F(MatchPrizeDraw, NothingToDrawFromOpensNothing) {
    makeTable();
    seatBoth();
    for (std::string_view items : {std::string_view(R"({"type":[],"reward":[]})"),
                                   std::string_view(R"({"type":[0,-1],"reward":[5,5]})"), std::string_view("[")}) {
        text(Msg::kPrizeItems, items);
        EXPECT_FALSE(openPrizeDraw(*table)) << items;
        EXPECT_EQ(table->getBCSLayer(), nullptr) << items;
    }
}

// The first draw ends one way; a second draw then reaches its prize whatever the first one's answer left behind.
TEST_F(MatchPrizeDraw, ADrawAfterARefusalOrASilenceReachesItsPrize) {
    struct Case {
        const char* name;
        bool answered; // the first draw gets 6532; otherwise nothing at all
        const char* toast;
    };
    const Case cases[] = {{"refused", true, "bcs_error_dis"}, {"silent", false, "game_timeout_tips"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        pressDraw();
        EXPECT_EQ(sentOf(Msg::kPrizeDraw), 1u);
        EXPECT_FALSE(buttonReady());
        pressDraw();
        EXPECT_EQ(sentOf(Msg::kPrizeDraw), 1u) << "a tap while the draw runs";
        if (c.answered) answer(false);
        ASSERT_TRUE(stepUntil([&] { return toastText() == textFor(c.toast); }));
        EXPECT_TRUE(buttonReady());
        EXPECT_FALSE(popupShown());
        EXPECT_EQ(at(draw(), 1030)->getChildrenCount(), 0u) << "the animation is cleared";
        EXPECT_TRUE(at(draw(), 1004, 1006)->isVisible()) << "the prizes are back";
        ComToastText::getInstance()->dismiss();

        pressDraw();
        EXPECT_EQ(sentOf(Msg::kPrizeDraw), 2u);
        step(0.5f);
        answer(true, 5, 1); // the swap cards, in the third place
        ASSERT_TRUE(stepUntil([&] { return revealed(); }));
        EXPECT_EQ(bubbleText(), printed(textFor("bcs_cs_dis_text_3"), ("1" + textFor("lobby_hpk_name")).c_str()));
        EXPECT_TRUE(popupShown());
        EXPECT_NE(toastText(), textFor(c.toast));
        table->clearBCSLayer();
        ComGetProp::getInstance()->dismiss();
        table->removeFromParent();
        table = nullptr;
        sent.clear();
    }
}

// However many prizes came, the wheel shows at most five, the draw flashes those, and the won prize opens in one
// of the places shown; a prize the wheel does not show takes the first place.
TEST_F(MatchPrizeDraw, ShortAndLongListsDrawAmongThePrizesShown) {
    struct Case {
        const char* items;
        std::size_t shown;
        int kind, amount;
        const char* won; // the won prize's icon
    };
    const Case cases[] = {
        {R"({"type":[1,2,3],"reward":[1,2,3]})", 3, 2, 2, "com_icon_spk.png"},
        {R"({"type":[1],"reward":[7]})", 1, 1, 7, "com_icon_tsk.png"},
        {R"({"type":[1,2,3,4,5,100,102],"reward":[1,1,1,1,1,9000,800]})", 5, 4, 1, "com_icon_zdk.png"},
        // The sixth and seventh are not shown; the answer names the seventh.
        {R"({"type":[1,2,3,4,5,100,102],"reward":[1,1,1,1,1,9000,800]})", 5, 102, 800, "com_icon_hf.png"},
        // An answer the list does not hold at all.
        {R"({"type":[1,2],"reward":[1,1]})", 2, 100, 123, "com_icon_m_gold.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        open(c.items);
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_EQ(at(draw(), 1004, 1006 + int(i)) != nullptr, i < c.shown) << "icon " << i;
        pressDraw();
        step(0.1f);
        eng::Node* animation = at(draw(), 1030);
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_EQ(animation->getChildByTag(WealthDrawAnimation::kBall0 + int(i)) != nullptr, i < c.shown)
                << "ball " << i;
        answer(true, c.kind, c.amount);
        ASSERT_TRUE(stepUntil([&] { return revealed(); }));
        int places = 0;
        for (std::size_t i = 0; i < 5; ++i) {
            eng::Node* icon = at(draw(), 1004, 1006 + int(i));
            EXPECT_EQ(icon != nullptr, i < c.shown) << "icon " << i;
            if (icon && frameOf(icon) == c.won) ++places;
        }
        EXPECT_GE(places, 1) << "the won prize is on the wheel";
        EXPECT_TRUE(popupShown());
        table->clearBCSLayer();
        ComGetProp::getInstance()->dismiss();
        table->removeFromParent();
        table = nullptr;
    }
}

TEST_F(MatchPrizeDraw, AnAnswerOutsideADrawChangesNothing) {
    open();
    answer(true, 1, 2);
    answer(false);
    step(1);
    EXPECT_TRUE(buttonReady());
    EXPECT_FALSE(draw()->getBCSInfoOK());
    // A draw then waits for its own answer.
    pressDraw();
    ASSERT_TRUE(stepUntil([&] { return toastText() == textFor("game_timeout_tips"); }));
}

TEST_F(MatchPrizeDraw, ClosingBeforeTheRevealStillTellsThePrize) {
    open();
    pressDraw();
    answer(true, 100, 25000);
    step(0.5f);
    table->clearBCSLayer();
    EXPECT_EQ(toastText(), printed(textFor("bcs_cs_dis_text_3"), ("25000" + textFor("lobby_gold_name")).c_str()));
}

} // namespace
} // namespace hall::tournament::testing

namespace hall::tournament::testing {
namespace {

// The draw as a player sees it over the table: the opening show, the ready wheel, the draw running, the prize, and a
// refused draw's toast. With HALL_TEST_SHOTS naming a folder every frame is kept there to be looked at.
class MatchPrizeDrawShots : public MatchPrizeDraw {
protected:
    eng::Vec2 centre() { return at(draw(), 1000)->getPosition(); }
    eng::Color4B pixelAt(eng::Vec2 p) { return pixel(int(p.x), int(p.y)); }
};

TEST_F(MatchPrizeDrawShots, FromTheOpeningShowToThePrize) {
    makeTable();
    seatBoth();
    text(Msg::kPrizeItems, kFivePrizes);
    ASSERT_TRUE(openPrizeDraw(*table));
    const eng::Size window = director().getWinSize();
    step(0.15f);
    shoot(); // the grade's token leaves in a flash
    EXPECT_TRUE(lit(345, int(window.height / 2 + 90), 250)) << "the token and its flash";
    step(0.25f);
    shoot(); // the God of Wealth flies in
    EXPECT_TRUE(lit(150, int(window.height / 2 - 65), 200)) << "the God of Wealth's robe on his way";
    step(0.4f);
    shoot(); // ready
    EXPECT_TRUE(lit(int(centre().x), int(centre().y + 115), 200)) << "the first prize";
    EXPECT_TRUE(lit(int(centre().x - 55), int(centre().y - 180), 200)) << "the draw button";
    pressDraw();
    step(1.7f);
    shoot(); // the prizes flash into pearls
    step(1.6f);
    shoot(); // the ball spins in the middle
    EXPECT_TRUE(lit(int(centre().x), int(centre().y), 250)) << "the spinning ball";
    answer(true, 100, 25000);
    ASSERT_TRUE(stepUntil([&] { return revealed(); }));
    step(1.2f);
    shoot(); // the prize, its bubble and the popup
    EXPECT_TRUE(popupShown());
}

TEST_F(MatchPrizeDrawShots, ARefusedDraw) {
    open();
    pressDraw();
    answer(false);
    ASSERT_TRUE(stepUntil([&] { return toastText() == textFor("bcs_error_dis"); }));
    step(0.6f);
    shoot();
    EXPECT_TRUE(lit(int(centre().x - 55), int(centre().y - 180), 200)) << "the draw button, back";
}

} // namespace
} // namespace hall::tournament::testing
