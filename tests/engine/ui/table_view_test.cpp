// The table view: rows placed top-down, bottom-up and left to right, only the rows in sight made and the others
// reused, taps on rows against drags, a fling that recycles rows as it glides, and reloads of a changed list.
#include "../core/CoreFixture.h"

#include <eng/input/EventDispatcher.h>
#include <eng/ui/TableView.h>

#include <set>
#include <vector>

namespace {

using eng::RefPtr;
using eng::Size;
using eng::TableView;
using eng::TableViewCell;
using eng::Vec2;

// A counting data source stands behind a table that is scrolled by code and by a finger on a
// stepped clock. The table asks for a row when it comes into sight, and the source first tries to
// take a used cell from the table and makes one only if there is none; made and asked tell reuse
// from creation. With 1000 rows of 40 units the content is 40000 high, so offsets run from -39800
// at the top to 0 at the bottom.
constexpr float kFrame = 1.0f / 60;
constexpr float kRow = 40;

// A list of `rows` rows of 40 units; it counts the cells it makes and hears the table's reports.
struct Rows : eng::TableViewDataSource, eng::TableViewDelegate {
    std::size_t rows = 1000;
    int made = 0;
    std::vector<long> touched;
    // A set, so a row that comes into sight twice still counts once.
    std::set<std::size_t> asked;
    int highlights = 0, unhighlights = 0;
    Size size{200, kRow};

    std::size_t numberOfCellsInTableView(TableView&) override { return rows; }
    Size cellSizeForTable(TableView&) override { return size; }
    RefPtr<TableViewCell> tableCellAtIndex(TableView& table, std::size_t index) override {
        asked.insert(index);
        RefPtr<TableViewCell> cell = table.dequeueCell();
        // Null means that the table has no spare cell, as on the first load.
        if (!cell) {
            cell = TableViewCell::create();
            ++made;
        }
        EXPECT_EQ(cell->getChildrenCount(), 0u) << "a reused row comes back empty";
        // The child is there for the check above: if the table handed a cell back without emptying
        // it, its next use would find this node.
        cell->addChild(eng::Node::create());
        return cell;
    }
    void tableCellTouched(TableView&, TableViewCell& cell) override { touched.push_back(long(cell.getIndex())); }
    void tableCellHighlight(TableView&, TableViewCell&) override { ++highlights; }
    void tableCellUnhighlight(TableView&, TableViewCell&) override { ++unhighlights; }
};

class TableViewTest : public core_test::CoreTest {
protected:
    // A 200 x 200 table at (100, 100).
    TableView* addTable(TableView::FillOrder order = TableView::FillOrder::TopDown,
                        eng::ScrollView::Direction direction = eng::ScrollView::Direction::Vertical) {
        // A test may add a second table, which then goes into the scene that is already running.
        if (!scene_) scene_ = runScene();
        auto table = TableView::create(&rows_, Size(200, 200));
        table->setDirection(direction);
        table->setFillOrder(order);
        table->setTableDelegate(&rows_);
        table->setPosition(100, 100);
        scene_->addChild(table);
        // The reload comes last because the rows are placed by the direction, fill order and sizes
        // set before it.
        table->reloadData();
        return table.get();
    }
    eng::EventDispatcher& events() { return director().getEventDispatcher(); }
    std::set<std::size_t> shownIndices(const TableView& table) const {
        std::set<std::size_t> shown;
        for (std::size_t i = 0; i < rows_.rows; ++i)
            if (table.cellAtIndex(i)) shown.insert(i);
        return shown;
    }
    void step(int count) {
        for (int i = 0; i < count; ++i) director().mainLoop(kFrame);
    }

    eng::Scene* scene_ = nullptr;
    Rows rows_;
};

TEST_F(TableViewTest, ATopDownListStartsAtItsTopAndMakesOnlyTheRowsInSight) {
    TableView* table = addTable();
    // The view's 200 units hold exactly five rows of 40.
    EXPECT_EQ(shownIndices(*table), (std::set<std::size_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(rows_.asked, (std::set<std::size_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(table->offsetOfIndex(0), Vec2(0, 1000 * kRow - kRow)) << "row 0 at the top of the container";
    EXPECT_EQ(table->getContentOffset(), Vec2(0, 200 - 1000 * kRow));
    TableViewCell* first = table->cellAtIndex(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getPosition(), table->offsetOfIndex(0));
}

TEST_F(TableViewTest, ScrollingThroughThousandsReusesAHandfulOfRows) {
    TableView* table = addTable();
    // Steps of 13 are shorter than a row, so no row is jumped over and each of the 1000 has to be
    // asked for.
    for (float y = 200 - 1000 * kRow; y < 0; y += 13) table->setContentOffset({0, y});
    table->setContentOffset({0, 0});
    // At most six rows can be in sight at once, the first and the last in part, which leaves room
    // for one spare.
    EXPECT_LE(rows_.made, 7);
    EXPECT_LE(table->shownCellCount() + table->spareCellCount(), 7u);
    EXPECT_EQ(shownIndices(*table), (std::set<std::size_t>{995, 996, 997, 998, 999}));
    EXPECT_EQ(rows_.asked.size(), 1000u) << "every row was built once it came into sight";
    // The view then covers 20020..20220 of the container, while rows begin at multiples of 40:
    // from the one at 20000 to the one at 20200 there are six.
    table->setContentOffset({0, -20 - 500 * kRow}); // half a row in: six rows show a part
    EXPECT_EQ(shownIndices(*table).size(), 6u);
}

TEST_F(TableViewTest, FillsBottomUpAndLeftToRightToo) {
    TableView* up = addTable(TableView::FillOrder::BottomUp);
    EXPECT_EQ(up->offsetOfIndex(0), Vec2(0, 0));
    EXPECT_EQ(up->getContentOffset(), Vec2(0, 0)) << "it starts with row 0 at the bottom of the view";
    EXPECT_EQ(shownIndices(*up), (std::set<std::size_t>{0, 1, 2, 3, 4}));
    // The first table goes before rows_.size changes, as both tables read the same source.
    scene_->removeAllChildren();
    // Width and height swap roles: the rows now follow one another along x and fill the view's
    // height.
    rows_.size = {kRow, 200};
    TableView* across = addTable(TableView::FillOrder::TopDown, eng::ScrollView::Direction::Horizontal);
    EXPECT_EQ(across->offsetOfIndex(3), Vec2(3 * kRow, 0)) << "a row of this list is 40 wide";
    EXPECT_EQ(shownIndices(*across).size(), 5u);
}

TEST_F(TableViewTest, ATapTouchesTheRowUnderTheFingerAndADragTouchesNone) {
    TableView* table = addTable();
    // The view's top is at y 300: row 0 spans 260..300, row 2 spans 180..220.
    events().touchesBegan(1, {150, 200});
    EXPECT_EQ(rows_.highlights, 1);
    events().touchesEnded(1, {150, 200});
    EXPECT_EQ(rows_.touched, (std::vector<long>{2}));
    EXPECT_EQ(rows_.unhighlights, 1);

    // This press lands on row 2 again and highlights it a second time. When the drag starts the
    // highlight is taken back, which brings unhighlights to 2 while touched stays at one entry.
    events().touchesBegan(1, {150, 210});
    step(1);
    events().touchesMoved(1, {150, 220}); // the drag starts here
    step(1);
    events().touchesMoved(1, {150, 260});
    events().touchesEnded(1, {150, 260});
    EXPECT_EQ(rows_.touched.size(), 1u);
    EXPECT_EQ(rows_.unhighlights, 2);
    // The content followed the finger upwards, so the offset is above its starting value.
    EXPECT_GT(table->getContentOffset().y, 200 - 1000 * kRow);
}

TEST_F(TableViewTest, AFlickRecyclesRowsAsItGlides) {
    TableView* table = addTable();
    events().touchesBegan(1, {150, 150});
    for (int i = 1; i <= 3; ++i) {
        step(1);
        // The finger moves 30 units a frame. The first move only starts the drag, so the content
        // has followed it by 60 when it lifts.
        events().touchesMoved(1, {150, 150 + 30.0f * float(i)});
    }
    events().touchesEnded(1, {150, 240});
    const float released = table->getContentOffset().y;
    step(120);
    EXPECT_FALSE(table->isMoving());
    EXPECT_GT(table->getContentOffset().y - released, 300) << "it glided on well past the finger";
    EXPECT_LE(table->shownCellCount() + table->spareCellCount(), 7u);
    const auto shown = shownIndices(*table);
    ASSERT_FALSE(shown.empty());
    // With the slowing of 0.95 a frame the glide adds about 30 x 0.95 / 0.05 = 570 to those 60.
    // That is some 630 units, or about 15 rows; 10 leaves a margin.
    EXPECT_GT(*shown.begin(), 10u);
}

TEST_F(TableViewTest, RowsOfDifferentSizesStackAndAreFoundByPoint) {
    struct Mixed : Rows {
        // Even rows are 30 high and odd ones 100. This overrides the single size that Rows gives
        // for the whole table.
        Size tableCellSizeForIndex(TableView&, std::size_t index) override { return {200, index % 2 ? 100.0f : 30.0f}; }
    } mixed;
    mixed.rows = 6; // 30, 100, 30, 100, 30, 100: 390 high
    if (!scene_) scene_ = runScene();
    // Neither direction nor fill order is set, so the expected positions also pin the defaults:
    // vertical and top-down.
    auto table = TableView::create(&mixed, Size(200, 200));
    scene_->addChild(table);
    table->reloadData();
    EXPECT_EQ(table->offsetOfIndex(0), Vec2(0, 360));
    // Row 0 takes 360..390 of the container, so row 1, 100 high, starts at 260.
    EXPECT_EQ(table->offsetOfIndex(1), Vec2(0, 260));
    EXPECT_EQ(table->offsetOfIndex(5), Vec2(0, 0));
    EXPECT_EQ(table->indexAtPoint({10, 380}), 0);
    // Row 2 spans 230..260, so 259 is just below the border with row 1.
    EXPECT_EQ(table->indexAtPoint({10, 259}), 2);
    // The content ends at 390; a point beyond it belongs to no row and gives -1.
    EXPECT_EQ(table->indexAtPoint({10, 391}), -1);
    // The view shows 190..390, and row 3 spans 130..230, so only its upper 40 units are in sight.
    EXPECT_EQ(table->shownCellCount(), 4u) << "the view's 200 units reach into the fourth row";
}

TEST_F(TableViewTest, AReloadOfAShorterListKeepsTheOffsetInsideTheEdges) {
    TableView* table = addTable();
    table->setContentOffset({0, -100}); // near the end of the long list
    // The table does not learn of the change until the reload. Until then it still holds cells for
    // rows that the source no longer has.
    rows_.rows = 3;
    table->reloadData();
    EXPECT_EQ(table->getContentOffset(), table->clampedOffset(table->getContentOffset()));
    EXPECT_EQ(shownIndices(*table), (std::set<std::size_t>{0, 1, 2}));
    // The three rows are 120 high, less than the view's 200, and row 0 lies at 120 - 40 = 80
    // inside the container.
    EXPECT_EQ(table->cellAtIndex(0)->getPosition().y, 80) << "a short top-down list sits at the top of the view";
    rows_.rows = 0;
    table->reloadData();
    // An empty list must also take away the cells shown before.
    EXPECT_EQ(table->shownCellCount(), 0u);
}

} // namespace
