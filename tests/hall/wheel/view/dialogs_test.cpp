// The wheel table's own pop-ups on the offscreen surface with the built pictures: the help's tiles and the room's
// multipliers (0 before the room sends them), and the history strip's nine newest tiles fading upwards.
#include <gtest/gtest.h>

#include <eng/sprite/SpriteFrame.h>
#include <eng/text/AtlasLabel.h>

#include "../../dialogs/DialogFixture.h"
#include "wheel/view/dialogs/BenzHelp.h"
#include "wheel/view/dialogs/BenzHistory.h"

namespace hall::wheel {
namespace {

class WheelDialogTest : public hall::testing::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        for (const char* sheet : {"ttz_base.plist", "ttz_game_sub.plist", "benz.plist", "benz_sub.plist"})
            eng::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
        auto ground = eng::Sprite::create("sgj_bc.jpg");
        ASSERT_NE(ground, nullptr);
        ground->setAnchorPoint({0, 0});
        scene_->addChild(ground, -1);
    }
    template <class Layer>
    Layer& add(eng::RefPtr<Layer> layer) {
        EXPECT_NE(layer, nullptr);
        scene_->addChild(layer);
        return *layer;
    }
    static std::string digitsOf(eng::Node* node) {
        auto* label = dynamic_cast<eng::AtlasLabel*>(node);
        if (label) return label->getText();
        // A row of digit pictures: its first child says it.
        return node ? node->describe() : "none";
    }
};

TEST_F(WheelDialogTest, TheHelpShowsTheRoomsMultipliersByAreaAndTheGoldDragonsHundred) {
    const std::vector<std::int32_t> room{5, 40, 30, 20, 10, 5, 40, 30, 20, 10, 25};
    for (const std::vector<std::int32_t>& multipliers : {std::vector<std::int32_t>{}, room}) {
        auto& help = add(BenzHelp::create(multipliers));
        const auto& entries = BenzHelp::entries();
        ASSERT_EQ(entries.size(), 10u);
        // Characters on areas 1-4, winds on areas 6-9, the green dragon on area 10.
        const std::vector<int> areas{1, 2, 3, 4, 6, 7, 8, 9, 10, -1};
        for (std::size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(entries[i].area, areas[i]) << i;
            const std::int32_t expected =
                areas[i] < 0 ? 100 : (multipliers.empty() ? 0 : room[static_cast<std::size_t>(areas[i])]);
            EXPECT_EQ(help.shownMultiplier(areas[i]), expected) << i;
            ASSERT_NE(at(help.frame(), BenzHelp::kFirstTile + int(i)), nullptr) << i;
            EXPECT_NE(at(help.frame(), BenzHelp::kFirstMultiplier + int(i)), nullptr) << i;
        }
        // The winds stand under the characters, column for column.
        EXPECT_EQ(entries[4].tile.x, entries[0].tile.x);
        EXPECT_EQ(entries[7].tile.x, 365);
        if (!multipliers.empty()) shoot();
        help.removeFromParent();
    }
}

TEST_F(WheelDialogTest, TheHistoryShowsTheNineNewestFadingUpwardsAndClosesAtATapBeside) {
    std::list<CAR_TYPE> newestFirst;
    const CAR_TYPE kinds[] = {1, 17, 22, 38, 49, 50, 2, 18, 3, 19, 4, 20};
    for (CAR_TYPE kind : kinds) newestFirst.push_back(kind);
    auto& history = add(BenzHistory::create(newestFirst));
    for (std::size_t age = 0; age < BenzHistory::kShown; ++age) {
        eng::Node* entry = history.entry(age);
        ASSERT_NE(entry, nullptr) << age;
        EXPECT_EQ(entry->getOpacity(), 255 - 18 * static_cast<int>(age)) << age;
        EXPECT_FLOAT_EQ(entry->getPosition().y, 32.0f * static_cast<float>(age) + 11) << age;
        ASSERT_EQ(entry->getChildrenCount(), 1u);
        EXPECT_EQ(entry->getChildren().front()->describe(), darkTile(kinds[age])) << age;
    }
    EXPECT_EQ(history.entry(BenzHistory::kShown), nullptr);
    shoot();
    // A tap on the strip keeps it; one beside it closes it.
    eng::RefPtr<BenzHistory> keep(&history);
    tap(*history.frame());
    EXPECT_NE(history.getParent(), nullptr);
    tap(eng::Vec2{300, 200});
    EXPECT_EQ(history.getParent(), nullptr);

    auto& empty = add(BenzHistory::create({}));
    EXPECT_NE(empty.frame(), nullptr);
    EXPECT_EQ(empty.entry(0), nullptr);
}

} // namespace
} // namespace hall::wheel
