// The dice table's ground and its own pop-ups on the offscreen surface with the built pictures: the multipliers
// replaced only as far as the room's list goes, the roll strip at its first showing and after a round, the kinds of
// a roll, the history of rolls with the newest lit, and the history's taps.
#include <gtest/gtest.h>

#include <eng/sprite/SpriteFrame.h>
#include <eng/text/BitmapLabel.h>

#include "../../dialogs/DialogFixture.h"
#include "../../support/NodeFinders.h"
#include "dice/view/desk/YBaoGround.h"
#include "dice/view/dialogs/YBaoHelpLayer.h"
#include "dice/view/dialogs/YBaoHistory.h"

namespace hall::dice {
namespace {

class DiceGroundTest : public hall::testing::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // A skip or fatal failure in the base SetUp leaves only that function, so it has to be
        // checked here before the sheets are loaded.
        if (IsSkipped() || HasFatalFailure()) return;
        for (const char* sheet : {"ttz_base.plist", "ttz_game_sub.plist", "benz.plist", "benz_sub.plist", "ybao.plist"})
            eng::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
    }
    // The scene holds the layer after this returns, so the reference is good while the layer stays
    // in the tree. A test that closes a layer and then reads it keeps a RefPtr of its own.
    template <class Layer>
    Layer& add(eng::RefPtr<Layer> layer) {
        EXPECT_NE(layer, nullptr);
        scene_->addChild(layer);
        return *layer;
    }
    // Looks the label up by its tag, kFirstMultiplier plus the area. A missing label reads as
    // "none", so the comparison fails in words and not through a null pointer.
    static std::string multiplierOn(const YBaoGround& ground, std::size_t area) {
        auto* label = ground.cloth()->getChildByTag<eng::BitmapLabel>(YBaoGround::kFirstMultiplier + int(area));
        return label ? label->getText() : "none";
    }
    static std::vector<Roll> rolls(std::initializer_list<Roll> list) { return list; }
};

TEST(DiceKinds, ATripleIsItsOwnKindAndATotalAboveTenIsBig) {
    // The last number is the expected kind: 0 small, 1 big, 2 a triple. The triple wins over the
    // total, so 6 6 6 is 2 although it adds up to 18. The border lies between 4 3 3, which makes
    // 10 and is small, and 5 3 3, which makes 11 and is big.
    const std::tuple<int, int, int, int> cases[] = {
        {1, 1, 1, 2}, {6, 6, 6, 2}, {1, 2, 3, 0}, {4, 3, 3, 0}, {5, 3, 3, 1}, {6, 5, 4, 1}, {2, 2, 6, 0},
    };
    for (const auto& [a, b, c, kind] : cases) EXPECT_EQ(getDiceType(a, b, c), kind) << a << b << c;
}

TEST_F(DiceGroundTest, AShortMultiplierListReplacesOnlyItsAreasAndALongOneStopsAtSeventeen) {
    auto& ground = add(YBaoGround::create());
    // The defaults until the room says otherwise.
    EXPECT_EQ(multiplierOn(ground, 0), "2");
    EXPECT_EQ(multiplierOn(ground, 3), "60");
    EXPECT_EQ(multiplierOn(ground, 16), "60");
    // Three values cover areas 0 to 2, so area 3 must still show its default of 60.
    ground.showBeiLv({1, 24, 1});
    EXPECT_EQ(multiplierOn(ground, 0), "1");
    EXPECT_EQ(multiplierOn(ground, 1), "24");
    EXPECT_EQ(multiplierOn(ground, 3), "60");
    // Twenty values for seventeen areas: 0 to 16 take the 9, and no label may appear under the tag
    // for area 17.
    std::vector<std::int64_t> long_(20, 9);
    ground.showBeiLv(long_);
    EXPECT_EQ(multiplierOn(ground, 16), "9");
    EXPECT_EQ(ground.cloth()->getChildByTag(YBaoGround::kFirstMultiplier + 17), nullptr);
    EXPECT_EQ(YBaoGround::multiplierPoint(9), eng::Vec2(653, 249));
    EXPECT_EQ(YBaoGround::multiplierPoint(16), eng::Vec2(651, 171));
}

TEST_F(DiceGroundTest, TheStripShowsSixNewestFirstStillAtFirstAndPopsTheNewestAfterARound) {
    auto& ground = add(YBaoGround::create());
    ground.showHistory({});
    EXPECT_EQ(ground.shownRolls(), 0u);
    std::vector<Roll> history;
    history.reserve(8);
    // The third die runs 1 to 6 and then 1, 2, so the last roll pushed is 1 2 2 with a total of 5.
    // The vector goes from oldest to newest, while the strip counts its ages from the newest.
    for (int i = 0; i < 8; ++i) history.push_back({1, 2, static_cast<std::uint8_t>(1 + i % 6)});
    ground.showHistory(history);
    ASSERT_EQ(ground.shownRolls(), 6u);
    for (std::size_t age = 0; age < 6; ++age) {
        EXPECT_FLOAT_EQ(ground.roll(age)->getPosition().x, 165 + 30.0f * static_cast<float>(age)) << age;
        EXPECT_TRUE(ground.roll(age)->isVisible());
    }
    // The newest, 1 2 2, is small.
    EXPECT_EQ(ground.roll(0)->describe(), "yb_bj_zs_01.png");

    history.push_back({5, 5, 5});
    ground.showHistory(history);
    ASSERT_EQ(ground.shownRolls(), 6u);
    EXPECT_EQ(ground.roll(0)->describe(), "yb_bj_zs_03.png");
    // Right after a round the new roll is hidden and the one before it still stands at 165. The
    // steps below then show it at double size after 0.15 s, and by 0.65 s at normal size with its
    // neighbour moved on to 195.
    EXPECT_FALSE(ground.roll(0)->isVisible());
    EXPECT_FLOAT_EQ(ground.roll(1)->getPosition().x, 165);
    step(0.15f);
    EXPECT_TRUE(ground.roll(0)->isVisible());
    EXPECT_FLOAT_EQ(ground.roll(0)->getScale(), 2);
    step(0.5f);
    EXPECT_FLOAT_EQ(ground.roll(0)->getScale(), 1);
    EXPECT_FLOAT_EQ(ground.roll(1)->getPosition().x, 195);
    shoot();
    // A later history of no rolls clears the strip.
    ground.showHistory({});
    EXPECT_EQ(ground.shownRolls(), 0u);
}

TEST_F(DiceGroundTest, TheHistoryListsEveryRollNewestFirstWithTheNewestLit) {
    auto& empty = add(YBaoHistory::create({}));
    ASSERT_NE(empty.list(), nullptr);
    EXPECT_EQ(empty.numberOfCellsInTableView(*empty.list()), 0u);
    empty.removeFromParent();

    // Given oldest first, so row 0 must be 4 5 6 with total 15 and the big picture, and row 2 must
    // be 1 2 3, whose third die shows a 3.
    auto& history = add(YBaoHistory::create(rolls({{1, 2, 3}, {6, 6, 6}, {4, 5, 6}})));
    eng::TableView& list = *history.list();
    ASSERT_EQ(history.numberOfCellsInTableView(list), 3u);
    eng::RefPtr<eng::TableViewCell> newest = history.tableCellAtIndex(list, 0);
    EXPECT_NE(newest->getChildByTag(YBaoHistory::kNewest), nullptr);
    EXPECT_EQ(newest->getChildByTag<eng::BitmapLabel>(YBaoHistory::kTotal)->getText(), "15");
    EXPECT_EQ(newest->getChildByTag(YBaoHistory::kKind)->describe(), "yb_bj_zs_02.png");
    eng::RefPtr<eng::TableViewCell> oldest = history.tableCellAtIndex(list, 2);
    EXPECT_EQ(oldest->getChildByTag(YBaoHistory::kNewest), nullptr);
    EXPECT_EQ(oldest->getChildByTag(YBaoHistory::kFirstDie + 2)->describe(), "ttz_sezi_d_3.png");
    shoot();
}

TEST_F(DiceGroundTest, ATouchThatBeganInsideTheHistoryNeverClosesIt) {
    auto& history = add(YBaoHistory::create(rolls({{1, 2, 3}})));
    // Closing takes the layer off the scene; this reference keeps it alive so that getParent() can
    // still be asked afterwards.
    eng::RefPtr<YBaoHistory> keep(&history);
    const eng::Vec2 inside = history.frame()->convertToWorldSpace({100, 100});
    const eng::Vec2 outside{600, 200};
    events().touchesBegan(1, inside);
    // The touch ends outside but began inside the frame, so the layer has to stay. The tap further
    // down both begins and ends outside, and that one closes it.
    events().touchesEnded(1, outside);
    step();
    EXPECT_NE(history.getParent(), nullptr);
    tap(outside);
    EXPECT_EQ(history.getParent(), nullptr);
}

TEST_F(DiceGroundTest, TheRulesPageShowsItsExamplesAndItsCloseButtonClosesIt) {
    auto& help = add(YBaoHelpLayer::create());
    ASSERT_NE(help.frame(), nullptr);
    shoot();
    eng::RefPtr<YBaoHelpLayer> keep(&help);
    eng::Node* close = hall::testing::findTouchable(help.frame(), YBaoHelpLayer::kClose);
    ASSERT_NE(close, nullptr);
    tap(*close);
    EXPECT_EQ(help.getParent(), nullptr);
}

} // namespace
} // namespace hall::dice
