// The mahjong tables' meld row: each meld at the next slot of its slot table (steps shrinking along the row with the
// melds), anchored, tagged and ordered by the table, dropping into place when asked, and full at its capacity; the
// two-player opponent's row and the Sichuan rows are two tables of it.
#include <gtest/gtest.h>

#include <eng/scene/Node.h>

#include "table/mahjong/view/MeldRow.h"

namespace hall::mjtable {
namespace {

TEST(MeldSlots, EachSlotStepsFromTheLastByTheShrunkenStep) {
    const MeldSlots right{.first = {736, 173}, .step = {-21, 67}, .shrink = 0.07f, .z0 = 10, .zStep = -1};
    const struct {
        int k;
        eng::Vec2 point;
        float scale;
        int z;
    } cases[] = {
        {0, {736, 173}, 1, 10},
        {1, {715, 240}, 0.93f, 9},
        {2, {715 - 21 * 0.93f, 240 + 67 * 0.93f}, 0.86f, 8},
        {3, {715 - 21 * (0.93f + 0.86f), 240 + 67 * (0.93f + 0.86f)}, 0.79f, 7},
    };
    for (const auto& c : cases) {
        const MeldSlots::Slot slot = right.at(c.k);
        EXPECT_NEAR(slot.point.x, c.point.x, 1e-3) << c.k;
        EXPECT_NEAR(slot.point.y, c.point.y, 1e-3) << c.k;
        EXPECT_NEAR(slot.scale, c.scale, 1e-5) << c.k;
        EXPECT_EQ(slot.z, c.z) << c.k;
    }
    // Past the capacity the slots stop; before the first is the first.
    EXPECT_EQ(right.at(9).point, right.at(4).point);
    EXPECT_EQ(right.at(-2).point, right.at(0).point);
}

TEST(MeldRow, MeldsTakeTheNextSlotsUntilTheRowIsFull) {
    eng::RefPtr<MeldRow> row = MeldRow::create();
    row->setSlots({.first = {586, 398}, .step = {-87, 0}, .anchor = {1, 0}, .capacity = 2});
    EXPECT_EQ(row->nextPoint(), eng::Vec2(586, 398));
    EXPECT_EQ(row->addMeld(eng::Node::create(), ""), 0);
    EXPECT_EQ(row->addMeld(eng::Node::create(), "", 10, 0.2f), 1);
    EXPECT_EQ(row->addMeld(eng::Node::create(), ""), -1); // full
    EXPECT_EQ(row->addMeld(nullptr, ""), -1);
    ASSERT_EQ(row->getCurStandNum(), 2);
    const eng::Node* first = row->meldAt(0);
    const eng::Node* second = row->getChildByTag(MeldRow::kFirstTag + 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getTag(), MeldRow::kFirstTag);
    EXPECT_EQ(first->getAnchorPoint(), eng::Vec2(1, 0));
    EXPECT_EQ(first->getPosition(), eng::Vec2(586, 398));
    EXPECT_EQ(second->getPosition(), eng::Vec2(586 - 87, 398 + 10)); // dropping in from above
    EXPECT_EQ(row->getLastStandPos(), eng::Vec2(586 - 87, 398));
    EXPECT_EQ(row->meldAt(2), nullptr);
    row->clear();
    EXPECT_EQ(row->getCurStandNum(), 0);
    EXPECT_EQ(row->getChildrenCount(), 0u);
    EXPECT_EQ(row->getLastStandPos(), eng::Vec2(586, 398));
}

} // namespace
} // namespace hall::mjtable
