// The tables' message box (its sizes, the leave questions in two lines, one box a table, the back key by its flag,
// touches kept from the table) and the lobby's rate-me dialog (either button closes it; in leaving mode its no button
// leaves the hall).
#include "DialogFixture.h"

#include "dialogs/base/LobbyCalls.h"
#include "dialogs/game/GameDialog.h"
#include "dialogs/lobby/HelpLayer.h"
#include "dialogs/lobby/RateMeLayer.h"

#include <eng/text/Label.h>

namespace hall {
namespace {

// Puts the real dialogs on a scene, taps them and checks what remains in the node tree, what the
// lobby was asked to do and whether the hall was told to end. The message boxes go through one
// slot, whose tag finds the current box among the table's children, while the rate-me and help
// layers are added to the scene directly. A count of 0 in heardBeneath_ shows that no touch
// reached what lies under a dialog.
constexpr GameDialogSlot kSlot{88, 50};

class TableDialogs : public testing::DialogTest {
protected:
    void TearDown() override {
        // The rate-me test stores a lambda that refers to its local vector, so the calls are
        // emptied before anything later could reach a vector that is gone.
        lobbyCalls() = {};
        DialogTest::TearDown();
    }
    // Looks at the direct children only and takes the first label; gives null when there is none.
    static eng::Label* textOf(GameDialog& box) {
        for (const auto& child : box.getChildren())
            if (auto* label = dynamic_cast<eng::Label*>(child.get())) return label;
        return nullptr;
    }
};

TEST_F(TableDialogs, AOneLineTextGivesTheSmallBoxInTheMiddle) {
    auto box = GameDialog::create("连接已断开", nullptr);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getContentSize(), eng::Size(460, 240));
    EXPECT_EQ(box->getPosition(), eng::Vec2(170, 105));
    EXPECT_EQ(box->getKeyCanClose(), 1);
}

// The leave questions of every table read in at most two lines: where a text breaks its own line, the first line
// still fits the box, so no word is left alone on a third.
TEST_F(TableDialogs, EveryTablesLeaveQuestionTakesAtMostTwoLines) {
    auto textHeight = [](const std::string& text) {
        auto box = GameDialog::create(text, nullptr, nullptr);
        eng::Label* label = box ? textOf(*box) : nullptr;
        return label ? label->getContentSize().height : 0.f;
    };
    const float oneLine = textHeight("确定");
    ASSERT_GT(oneLine, 0);
    for (const char* key :
         {"game_quit_tips", "game_quit_ingame_tips", "privateRoom_nofd_quit_ingame_tips", "xlch_quit_ingame_tips",
          "match_game_back_tip", "ttz_quit_ingame_tips", "benz_quit_ingame_tips"})
        EXPECT_LT(textHeight(textFor(key)), 2.5f * oneLine) << key;
}

TEST_F(TableDialogs, ATallTextGrowsTheBoxBy175) {
    std::string text;
    for (int i = 0; i < 7; ++i) text += "第" + std::to_string(i) + "行\n";
    auto box = GameDialog::create(text, nullptr, nullptr);
    const float textHeight = textOf(*box)->getContentSize().height;
    // The sum below is checked only for a text taller than 130, where a text of 200, for example,
    // gives a box of 375.
    ASSERT_GT(textHeight, 130);
    EXPECT_EQ(box->getContentSize().height, textHeight + 175);
}

TEST_F(TableDialogs, ANewBoxReplacesTheShownOneAndTheBackKeyFollowsItsFlag) {
    eng::Node& table = *scene_;
    kSlot.show(table, GameDialog::create("一", nullptr), 1);
    kSlot.show(table, GameDialog::create("二", nullptr), 0);
    int boxes = 0;
    for (const auto& child : table.getChildren()) boxes += child->getTag() == kSlot.tag;
    EXPECT_EQ(boxes, 1);
    // The key counts as handled even though the flag 0 keeps the box open; it is reported
    // unhandled only when no box is shown, as the last check proves.
    EXPECT_TRUE(kSlot.backKey(table));
    EXPECT_NE(table.getChildByTag(kSlot.tag), nullptr);
    kSlot.show(table, GameDialog::create("三", nullptr), 1);
    EXPECT_TRUE(kSlot.backKey(table));
    EXPECT_EQ(table.getChildByTag(kSlot.tag), nullptr);
    EXPECT_FALSE(kSlot.backKey(table));
}

TEST_F(TableDialogs, TouchesOutsideTheBoxAreSwallowedAndAnEmptyButtonCloses) {
    GameDialog* box = kSlot.show(*scene_, GameDialog::create("一", nullptr), 1);
    tap(eng::Vec2(20, 20));
    EXPECT_EQ(heardBeneath_, 0);
    tap(*at(box, 0, 0));
    // The box is looked up by tag because the raw pointer is not to be used once the button has
    // closed it.
    EXPECT_EQ(scene_->getChildByTag(kSlot.tag), nullptr);
}

TEST_F(TableDialogs, RateMeClosesWithEitherButtonAndLeavesTheHallOnlyFromTheExitDialog) {
    struct Case {
        int type;
        RateMeLayer::Tag button;
        bool leaves;
    };
    // The one case that leaves comes last: nothing in the loop withdraws the end request, so a
    // case after it would still read true.
    for (const Case& c : {Case{RateMeLayer::kPlain, RateMeLayer::Tag::No, false},
                          Case{RateMeLayer::kPlain, RateMeLayer::Tag::Yes, false},
                          Case{RateMeLayer::kLeaving, RateMeLayer::Tag::Yes, false},
                          Case{RateMeLayer::kLeaving, RateMeLayer::Tag::No, true}}) {
        std::vector<int> popped;
        lobbyCalls().popLayerTag = [&](int tag) { popped.push_back(tag); };
        auto rate = RateMeLayer::create();
        rate->setType(c.type);
        scene_->addChild(rate, RateMeLayer::kLobbyZ, RateMeLayer::kLobbyTag);
        step();
        tap(eng::Vec2(5, 5));
        EXPECT_EQ(heardBeneath_, 0);
        tap(*at(rate.get(), int(RateMeLayer::Tag::Body), int(c.button), int(c.button)));
        // The local reference keeps the layer alive after it has left the scene, so its parent can
        // still be read.
        EXPECT_EQ(rate->getParent(), nullptr);
        EXPECT_EQ(popped, std::vector<int>{RateMeLayer::kLobbyTag});
        EXPECT_EQ(director().isEndRequested(), c.leaves) << c.type << "/" << int(c.button);
    }
}

TEST_F(TableDialogs, HelpTabsShowTheirPageWhenATouchBeginsAndEndsOnThem) {
    auto help = HelpLayer::create();
    scene_->addChild(help, 1000, 2040);
    step();
    eng::Node* bar = at(help.get(), int(HelpLayer::Tag::Ground), int(HelpLayer::Tag::TabBar));
    ASSERT_NE(bar, nullptr);
    // Tab tags run on from FirstTab, and the distance from it is the page number, so FirstTab + 3
    // opens page 3.
    tap(*bar->getChildByTag(int(HelpLayer::Tag::FirstTab) + 3));
    EXPECT_EQ(help->getShownPage(), 3);
    eng::Node* ground = help->getChildByTag(HelpLayer::Tag::Ground);
    // Page 3 sits under the scrolling tag and not the plain one; moving to page 1 must take the
    // scrolling page away again.
    EXPECT_NE(ground->getChildByTag(HelpLayer::Tag::ScrollPage), nullptr);
    EXPECT_EQ(ground->getChildByTag(HelpLayer::Tag::Page), nullptr);
    tap(*bar->getChildByTag(int(HelpLayer::Tag::FirstTab) + 1));
    EXPECT_EQ(help->getShownPage(), 1);
    EXPECT_EQ(ground->getChildByTag(HelpLayer::Tag::ScrollPage), nullptr);
    EXPECT_EQ(heardBeneath_, 0);
}

} // namespace
} // namespace hall
