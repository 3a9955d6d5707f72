// A list on a scroll view that makes only the rows in sight. The data source says how many rows there are, how
// big each is and builds the row for an index, reusing a row that scrolled out of sight (dequeueCell) so that a
// list of thousands keeps a handful of nodes. Rows go along the scroll direction: left to right, or in a vertical
// list from the top down (row 0 at the top) or from the bottom up.
#pragma once

#include <eng/ui/ScrollView.h>

#include <map>
#include <vector>

namespace eng {

class TableView;

// One row. Its index is set by the table; reset() is called when it scrolls out of sight.
class TableViewCell : public Node {
public:
    static RefPtr<TableViewCell> create() { return make<TableViewCell>(); }
    std::size_t getIndex() const { return index_; }
    void setIndex(std::size_t index) { index_ = index; }
    // Back to blank before reuse: by default the row's children go.
    virtual void reset() { removeAllChildren(); }

private:
    std::size_t index_ = 0;
};

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual std::size_t numberOfCellsInTableView(TableView& table) = 0;
    // The row to show at the index: usually table.dequeueCell() filled anew, or a new cell.
    virtual RefPtr<TableViewCell> tableCellAtIndex(TableView& table, std::size_t index) = 0;
    // Every row's size; override tableCellSizeForIndex for rows of different sizes.
    virtual Size cellSizeForTable(TableView& /*table*/) { return {}; }
    virtual Size tableCellSizeForIndex(TableView& table, std::size_t /*index*/) { return cellSizeForTable(table); }
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    // A tap on a row (a touch that began and ended on it without dragging).
    virtual void tableCellTouched(TableView& /*table*/, TableViewCell& /*cell*/) {}
    // The finger came down on a row / left it (lifted, dragged away, or the row scrolled out).
    virtual void tableCellHighlight(TableView& /*table*/, TableViewCell& /*cell*/) {}
    virtual void tableCellUnhighlight(TableView& /*table*/, TableViewCell& /*cell*/) {}
    // The row scrolled out of sight and waits to be reused.
    virtual void tableCellWillRecycle(TableView& /*table*/, TableViewCell& /*cell*/) {}
};

class TableView : public ScrollView {
public:
    enum class FillOrder { TopDown, BottomUp };

    bool init() override { return init(nullptr, Size(200, 200)); }
    bool init(TableViewDataSource* source, Size viewSize);
    static RefPtr<TableView> create(TableViewDataSource* source, Size viewSize) {
        return make<TableView>(source, viewSize);
    }

    void setDataSource(TableViewDataSource* source) { source_.reset(source); }
    TableViewDataSource* getDataSource() const { return source_.get(); }
    // The table delegate also hears scrolling.
    void setTableDelegate(TableViewDelegate* delegate);
    TableViewDelegate* getTableDelegate() const { return tableDelegate_.get(); }
    FillOrder getFillOrder() const { return fillOrder_; }
    void setFillOrder(FillOrder order);

    // Asks the data source again for everything. The first load shows the start of the list (its top, for a
    // top-down list); later loads keep the offset, kept inside the edges if the list got shorter.
    void reloadData();
    // A row that scrolled out of sight, ready to be filled again; null when there is none.
    RefPtr<TableViewCell> dequeueCell();
    // A row to fill: one that scrolled out of sight (already emptied by its reset()), or else a new one.
    RefPtr<TableViewCell> dequeueOrCreateCell();
    // The row on show at the index, or null.
    TableViewCell* cellAtIndex(std::size_t index) const;
    // Builds the row at the index again (if it is on show).
    void updateCellAtIndex(std::size_t index);

    std::size_t cellCount() const { return starts_.empty() ? 0 : starts_.size() - 1; }
    // The bottom-left corner of the row in the container.
    Vec2 offsetOfIndex(std::size_t index) const;
    // The row at a point of the container, or -1.
    long indexAtPoint(Vec2 containerPoint) const;
    // Rows on show, and rows waiting for reuse: together, every row node the table holds.
    std::size_t shownCellCount() const { return shown_.size(); }
    std::size_t spareCellCount() const { return spare_.size(); }

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;

protected:
    void offsetChanged() override;

private:
    bool vertical() const { return getDirection() != Direction::Horizontal; }
    float cellLength(Size size) const { return vertical() ? size.height : size.width; }
    // The span of the list, measured from its start, that the view shows.
    void visibleSpan(float& from, float& to) const;
    void refreshCells();
    void recycle(std::map<std::size_t, RefPtr<TableViewCell>>::iterator it);
    void placeCell(std::size_t index);
    void releaseTouchedCell(bool touched);

    DelegateHandle<TableViewDataSource> source_;
    DelegateHandle<TableViewDelegate> tableDelegate_;
    FillOrder fillOrder_ = FillOrder::TopDown;
    std::vector<float> starts_; // where each row starts along the list, and the total at the end
    std::map<std::size_t, RefPtr<TableViewCell>> shown_;
    std::vector<RefPtr<TableViewCell>> spare_;
    RefPtr<TableViewCell> touched_;
    bool loaded_ = false;
    bool refreshing_ = false;
};

} // namespace eng
