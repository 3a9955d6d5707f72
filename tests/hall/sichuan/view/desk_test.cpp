// The Sichuan desk with the built pictures: the desk menu's buttons and their states, the God-of-Wealth meter from
// its progress (99 and 100), its effects and their silence in the restricted display mode, the winning-tile popup's
// width and edges, and the task banner's pictures by task kind and reward level with the done marks.
#include <gtest/gtest.h>

#include <eng/text/AtlasLabel.h>

#include "app/data/UserData.h"
#include "hall/sichuan/view/SichuanViewFixture.h"
#include "sichuan/view/info/XLCHGamePlayTingCardInfo.h"
#include "sichuan/view/info/XLCHGameTask.h"
#include "sichuan/view/seats/XLCHDeskMenu.h"
#include "sichuan/view/seats/XLCHDeskMenuTis.h"

namespace hall::sichuan {
namespace {

using MeterTag = table::WealthMeter::Tag;

class SichuanDesk : public testing::SichuanViewTest {
protected:
    void SetUp() override {
        SichuanViewTest::SetUp();
        // A skip or fatal failure in the base SetUp does not stop this function by itself, and
        // loading sheets without a working base would only add noise to the result.
        if (IsSkipped() || HasFatalFailure()) return;
        // The sheets have to be in the frame cache before a test creates a view, since the views
        // look up their pictures by frame name.
        for (const char* sheet :
             {"game_base.plist", "game_shop.plist", "game_info.plist", "game_majiang.plist", "four_mj.plist"})
            eng::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
        AnimatePacker::getInstance()->loadAnimations("action/BCSAction/gameCSAction.xml");
        UserData::getInstance()->setisCheck(false);
    }
    // Tests here switch the restricted mode on, and a failed ASSERT leaves a test before its own
    // reset. Resetting here keeps the singleton's flag from leaking into the next test.
    void TearDown() override {
        UserData::getInstance()->setisCheck(false);
        SichuanViewTest::TearDown();
    }
    // The badge with the progress the test sets (none: the login has not finished) and a desk menu's draw button.
    XLCHDeskMenuTis& meter() {
        XLCHDeskMenuTis& badge = add(XLCHDeskMenuTis::create());
        menu_ = &add(XLCHDeskMenu::create());
        menu_->changeCSBtnState(true);
        // The links are closures that read progress_, menu_ and the display flag at each call, so
        // a test can change them after the badge is built. They capture this, so the badge must
        // not use them once the fixture is gone.
        badge.setLinks({.progress = [this] { return progress_; },
                        .button = [this] { return menu_->getCSSprite(); },
                        .effectsAllowed = [] { return !UserData::getInstance()->getisCheck(); }});
        return badge;
    }
    // A missing node counts as not shown, so a lookup by tag can be passed in directly.
    static bool shown(const eng::Node* node) { return node && node->isVisible(); }

    XLCHDeskMenu* menu_ = nullptr;
    // Empty and 0 are different states: with no value a redraw leaves the label as it is, while 0
    // is a real progress that is drawn as "0:".
    std::optional<int> progress_;
};

TEST_F(SichuanDesk, TheDeskMenuHasItsFiveButtonsAndTheDrawWaitsForTheRoom) {
    XLCHDeskMenu& menu = add(XLCHDeskMenu::create());
    std::vector<std::string> pressed;
    // Each action holds its name by value but the list by reference, so the list has to outlive
    // every press of the menu.
    auto note = [&pressed](const char* name) { return [&pressed, name] { pressed.emplace_back(name); }; };
    menu.setActions({.back = note("back"),
                     .shop = note("shop"),
                     .wealth = note("wealth"),
                     .chat = note("chat"),
                     .gameFlow = note("flow")});
    const eng::Size size = director().getVisibleSize();
    struct Case {
        XLCHDeskMenu::Tag tag;
        eng::Vec2 at;
        const char* action;
    };
    // The draw button is placed from the top right corner and follows the screen size; the chat
    // and flow buttons have fixed places from the lower left. The back and shop buttons are
    // covered only by the count of five below.
    const Case cases[] = {{XLCHDeskMenu::kWealth, {size.width - 34, size.height - 80}, "wealth"},
                          {XLCHDeskMenu::kChat, {106, 120}, "chat"},
                          {XLCHDeskMenu::kGameFlow, {32, 40}, "flow"}};
    for (const Case& c : cases) {
        eng::MenuItem* item = menu.getItem(c.tag);
        ASSERT_NE(item, nullptr) << c.action;
        EXPECT_EQ(item->getPosition(), c.at) << c.action;
        // All three are pressed in turn, the draw first while it is still disabled, so its name
        // must be absent from the list.
        item->activate();
    }
    EXPECT_EQ(pressed, (std::vector<std::string>{"chat", "flow"})) << "the draw answers only once enabled";
    EXPECT_EQ(menu.getChildByTag(XLCHDeskMenu::kMenu)->getChildrenCount(), 5u);

    eng::MenuItem* wealth = menu.getItem(XLCHDeskMenu::kWealth);
    EXPECT_FLOAT_EQ(wealth->getScale(), 0.6f);
    EXPECT_FALSE(wealth->isVisible());
    EXPECT_FALSE(wealth->isEnabled());
    ASSERT_NE(menu.getCSSprite(), nullptr);
    menu.changeCSBtnState(true);
    EXPECT_TRUE(wealth->isVisible() && wealth->isEnabled());
    wealth->activate();
    EXPECT_EQ(pressed.back(), "wealth");
    // Visible and enabled are separate states: in this mode switching the button on still enables
    // it but keeps it out of sight.
    UserData::getInstance()->setisCheck(true);
    menu.changeCSBtnState(true);
    EXPECT_TRUE(wealth->isEnabled());
    EXPECT_FALSE(wealth->isVisible()) << "never shown in the restricted display mode";
    UserData::getInstance()->setisCheck(false);

    menu.changeChatBtnState(false);
    eng::MenuItem* chat = menu.getItem(XLCHDeskMenu::kChat);
    EXPECT_TRUE(chat->isVisible()) << "after giving up the chat stays in sight";
    EXPECT_FALSE(chat->isEnabled());
    menu.changeChatBtnState(true);
    EXPECT_TRUE(chat->isEnabled());
    step();
    shoot();
}

TEST_F(SichuanDesk, TheMeterReads99AndShowsFullWithTheStarsFrom100) {
    XLCHDeskMenuTis& badge = meter();
    auto* percent = badge.getChildByTag<eng::AtlasLabel>(MeterTag::Percent);
    eng::Node* full = badge.getChildByTag(MeterTag::Full);
    ASSERT_TRUE(percent && full);
    EXPECT_FALSE(shown(percent)) << "hidden until the room takes part";
    EXPECT_FLOAT_EQ(percent->getScale(), 0.7f);
    badge.changePressState(true);
    EXPECT_TRUE(shown(percent) && shown(badge.getChildByTag(MeterTag::Plate)));

    badge.updateBCSPress(); // before the login: nothing moves
    EXPECT_EQ(percent->getText(), "0:");
    struct Case {
        int progress;
        bool full;
        const char* text;
    };
    // From 100 on the full picture replaces the label, whose hidden text is expected to read "99:"
    // for 100 and 150 alike. The 0 at the end checks the way back: stars and button glow must stop
    // once the meter is no longer full.
    for (const Case& c : {Case{42, false, "42:"}, Case{99, false, "99:"}, Case{100, true, "99:"},
                          Case{150, true, "99:"}, Case{0, false, "0:"}}) {
        progress_ = c.progress;
        badge.changePressState(true); // as each tier list does before the redraw
        badge.updateBCSPress();
        EXPECT_EQ(shown(full), c.full) << c.progress;
        EXPECT_EQ(shown(percent), !c.full) << c.progress;
        EXPECT_EQ(percent->getText(), c.text) << c.progress;
        step(0.5f);
        for (int star = 0; star < 3; ++star) {
            // The three stars carry consecutive tags from FirstStar on, so an offset reaches each
            // of them.
            eng::Node* sprite = badge.getChildByTag(eng::toNumber(MeterTag::FirstStar) + star);
            EXPECT_EQ(shown(sprite), c.full) << c.progress << " star " << star;
            EXPECT_EQ(sprite->getNumberOfRunningActions() > 0, c.full) << c.progress << " star " << star;
        }
        EXPECT_EQ(menu_->getCSSprite()->getNumberOfRunningActions() > 0, c.full) << "the button glows when full";
        if (c.progress == 150) shoot();
    }
}

TEST_F(SichuanDesk, TheAddEffectBurstsChimesAndRedrawsButStaysStillInTheRestrictedMode) {
    XLCHDeskMenuTis& badge = meter();
    badge.changePressState(true);
    progress_ = 40;
    // The progress is already 40, so a redraw that ignored the mode would show "40:". The
    // unchanged "0:" and the empty sound list prove that both calls did nothing.
    UserData::getInstance()->setisCheck(true);
    badge.addCSDAction();
    badge.updateBCSPress();
    EXPECT_TRUE(played_.empty());
    EXPECT_EQ(badge.getChildByTag<eng::AtlasLabel>(MeterTag::Percent)->getText(), "0:");
    UserData::getInstance()->setisCheck(false);

    // The pieces are counted against the badge's own children: one more at once, then 1 + 1 + 2 =
    // 4 more after 0.45 s, with none of them removed yet.
    const std::size_t pieces = badge.getChildrenCount();
    badge.addCSDAction();
    EXPECT_EQ(playedCount(table::WealthMeter::kSound), 1);
    EXPECT_EQ(badge.getChildrenCount(), pieces + 1) << "the first shower";
    step(0.45f);
    EXPECT_EQ(badge.getChildrenCount(), pieces + 4) << "then one burst, then two at the meter";
    EXPECT_TRUE(shown(badge.getChildByTag(eng::toNumber(MeterTag::FirstStar))));
    shoot();
    // No redraw is requested after the effect starts, so the "40:" can only come from the effect's
    // own end, which lies within these 4.45 s.
    step(4);
    EXPECT_EQ(badge.getChildByTag<eng::AtlasLabel>(MeterTag::Percent)->getText(), "40:") << "the glow's end redraws";
}

TEST_F(SichuanDesk, TheWinningTilePopupIsSizedByItsTilesAndKeepsInsideTheTable) {
    XLCH_tagTingHuCard record;
    record.count = 1;
    record.tiles = {tileOf(Suit::kDots, 5)};
    record.multiples = {4};
    record.unseen = {0};
    struct Case {
        int count;
        float x;
        float width, left;
    };
    // The width is 53 plus 112 for each tile: 165 for one, 389 for three. The popup is centred on
    // x, so 400 - 165 / 2 = 317.5. At x = 20 that would give -62.5, and the left edge is held at
    // 6. At x = 760 it would give 565.5, and the edge is pulled back to 395, which puts the right
    // edge at 784.
    const Case cases[] = {{1, 400, 165, 317.5f}, {3, 400, 389, 205.5f}, {1, 20, 165, 6}, {3, 760, 389, 395}};
    for (const Case& c : cases) {
        record.count = static_cast<std::uint8_t>(c.count);
        // Only the first count entries are refilled. After the case of three tiles the record
        // still holds two old ones, so the width of 165 that follows shows that the count decides
        // and not the leftover tiles.
        for (int i = 0; i < c.count; ++i) {
            record.tiles[static_cast<std::size_t>(i)] = tileOf(Suit::kBamboo, i + 2);
            record.unseen[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i); // the first is sold out
        }
        auto popup = XLCHGamePlayTingCardInfo::create(nullptr, record, {c.x, 120}, true);
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(popup->frame(), nullptr);
        EXPECT_FLOAT_EQ(popup->frame()->getContentSize().width, c.width) << c.count << " at " << c.x;
        EXPECT_FLOAT_EQ(popup->frameLeft(), c.left) << c.count << " at " << c.x;
        EXPECT_EQ(popup->getRecord().count, c.count);
        // The layout is already fixed by create, so the other popups are measured without joining
        // the scene; just this one is added, for the picture.
        if (c.count == 3 && c.x == 400) {
            add(popup);
            step();
            shoot();
        }
    }
}

TEST_F(SichuanDesk, TheTaskBannerShowsItsKindAndRewardLevelAndWhoDidIt) {
    XLCHGameTask& task = add(XLCHGameTask::create());
    task.setFinishPlayer(0);
    EXPECT_EQ(task.getBanner(), nullptr) << "no mark without a banner";
    // kind, reward level: the banner's pictures (words, reward, level)
    const std::tuple<int, int, std::size_t> cases[] = {{1, 5, 3}, {2, 2, 3}, {3, 4, 3}, {4, 3, 2},
                                                       {2, 1, 2}, {3, 6, 2}, {0, 1, 1}};
    // The reward picture is there in every case. Kinds 1 to 3 add the words and reward levels 2 to
    // 5 add the level: kind 4 at level 3 has no words and gives 2, kind 2 at level 1 has no level
    // and gives 2, kind 0 at level 1 is left with 1. The counts also show that a new task replaces
    // the banner instead of adding to it.
    for (const auto& [kind, level, pieces] : cases) {
        task.setTaskInfo(MSG_S_TempTask{.kind = kind, .number = 1, .tile = 0x05, .rewardLevel = level});
        ASSERT_NE(task.getBanner(), nullptr);
        EXPECT_EQ(task.getBanner()->getChildrenCount(), pieces) << kind << " " << level;
    }
    task.setTaskInfo(MSG_S_TempTask{.kind = 2, .number = 1, .rewardLevel = 3});
    EXPECT_EQ(task.getBanner()->getPosition(), (eng::Vec2{42, director().getVisibleSize().height - 80}));
    task.setFinishPlayer(0);
    task.setFinishPlayer(2);
    const auto& marks = task.getBanner()->getChildren();
    // Kind 2 at level 3 has three pictures, so the marks follow as children 3 and 4, in the order
    // the players finished.
    ASSERT_EQ(marks.size(), 5u);
    EXPECT_EQ(marks[3]->getPosition(), (eng::Vec2{123, -2})) << "mine under the words";
    EXPECT_EQ(marks[4]->getPosition(), (eng::Vec2{123, 35})) << "another's over them";
    step();
    shoot();
    // Clearing drops the stored task as well as the banner, so the kind is back at 0.
    task.clear();
    EXPECT_EQ(task.getBanner(), nullptr);
    EXPECT_EQ(task.getTask().kind, 0);
}

} // namespace
} // namespace hall::sichuan
