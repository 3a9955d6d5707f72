// The table view: row layout from the data source, making and recycling the rows in sight, and row taps.
#include <eng/ui/TableView.h>

#include <algorithm>

namespace eng {

// A failed base init returns before the source is stored. No rows are made here: refreshCells does
// nothing until reloadData has set loaded_.
bool TableView::init(TableViewDataSource* source, Size viewSize) {
    if (!ScrollView::init(viewSize, nullptr)) return false;
    setDirection(Direction::Vertical);
    source_.reset(source);
    return true;
}

// The same object is registered twice, here for row events and in the base for scroll events, so
// both references change together.
void TableView::setTableDelegate(TableViewDelegate* delegate) {
    tableDelegate_.reset(delegate);
    setDelegate(delegate);
}

// Before the first load only the value is stored, because reloadData reads it then. Afterwards
// every row position depends on the order, so the layout is rebuilt.
void TableView::setFillOrder(FillOrder order) {
    if (fillOrder_ == order) return;
    fillOrder_ = order;
    if (loaded_) reloadData();
}

// --- layout ---

Vec2 TableView::offsetOfIndex(std::size_t index) const {
    // Rows are placed by their lower left corner. Top-down rows count from the top while y grows
    // upwards, so a row's bottom edge is the total minus the next row's start. With starts_ {0,
    // 50, 120}, row 0 sits at y 70 and row 1 at y 0.
    if (index >= cellCount()) return {};
    if (!vertical()) return {starts_[index], 0};
    if (fillOrder_ == FillOrder::BottomUp) return {0, starts_[index]};
    return {0, starts_.back() - starts_[index + 1]};
}

// Takes a point in container space and returns -1 when it lies outside all rows. The last start
// not past the point names the row: with starts_ {0, 50, 120}, a distance of 60 finds entry 2,
// hence row 1.
long TableView::indexAtPoint(Vec2 p) const {
    const std::size_t n = cellCount();
    if (n == 0) return -1;
    float along = vertical() ? p.y : p.x;
    if (vertical() && fillOrder_ == FillOrder::TopDown) along = starts_.back() - along;
    if (along < 0 || along >= starts_.back()) return -1;
    const auto it = std::upper_bound(starts_.begin(), starts_.end(), along);
    return long(it - starts_.begin()) - 1;
}

// Gives the visible stretch in the units of starts_, measured from the first row's outer edge. The
// content offset goes negative as the view moves along the content, hence the sign change;
// top-down order also mirrors the stretch against the total length.
void TableView::visibleSpan(float& from, float& to) const {
    const Vec2 offset = getContentOffset();
    const Size view = getViewSize();
    if (!vertical()) {
        from = -offset.x;
        to = from + view.width;
        return;
    }
    const float bottom = -offset.y, top = bottom + view.height;
    if (fillOrder_ == FillOrder::BottomUp) {
        from = bottom;
        to = top;
    } else {
        from = starts_.back() - top;
        to = starts_.back() - bottom;
    }
}

// --- rows ---

RefPtr<TableViewCell> TableView::dequeueCell() {
    if (spare_.empty()) return nullptr;
    RefPtr<TableViewCell> cell = std::move(spare_.back());
    spare_.pop_back();
    return cell;
}

RefPtr<TableViewCell> TableView::dequeueOrCreateCell() {
    RefPtr<TableViewCell> cell = dequeueCell();
    return cell ? cell : TableViewCell::create();
}

TableViewCell* TableView::cellAtIndex(std::size_t index) const {
    auto it = shown_.find(index);
    return it == shown_.end() ? nullptr : it->second.get();
}

// Takes its own reference before erasing the map entry, so the cell outlives its removal. The
// highlight ends and the delegate is told before reset clears the row, and only then does it join
// the spare rows.
void TableView::recycle(std::map<std::size_t, RefPtr<TableViewCell>>::iterator it) {
    RefPtr<TableViewCell> cell = it->second;
    shown_.erase(it);
    if (cell == touched_) releaseTouchedCell(false);
    if (TableViewDelegate* d = tableDelegate_.get()) d->tableCellWillRecycle(*this, *cell);
    if (cell->getParent()) cell->removeFromParent(true);
    cell->reset();
    spare_.push_back(std::move(cell));
}

void TableView::placeCell(std::size_t index) {
    TableViewDataSource* source = source_.get();
    if (!source) return;
    RefPtr<TableViewCell> cell = source->tableCellAtIndex(*this, index);
    if (!cell) return;
    // A data source that hands back a row still on show elsewhere moves it here.
    for (auto it = shown_.begin(); it != shown_.end(); ++it) {
        if (it->second == cell) {
            shown_.erase(it);
            break;
        }
    }
    // The data source may return a cell that still lies among the spare rows; left there, it could
    // be handed out again while on show.
    std::erase(spare_, cell);
    cell->setIndex(index);
    cell->setIgnoreAnchorPointForPosition(false);
    cell->setAnchorPoint({0, 0});
    cell->setPosition(offsetOfIndex(index));
    if (cell->getParent() != getContainer()) {
        if (cell->getParent()) cell->removeFromParent(false);
        getContainer()->addChild(cell);
    }
    shown_[index] = std::move(cell);
}

void TableView::refreshCells() {
    // A data source that scrolls the table from inside tableCellAtIndex must not start a second pass.
    if (refreshing_ || !loaded_) return;
    refreshing_ = true;
    RefPtr<TableView> keep(this);
    const std::size_t n = cellCount();
    // With first above last, any index fails the range test below, so every shown row is recycled
    // and none is placed.
    std::size_t first = 1, last = 0; // empty
    if (n > 0) {
        float from = 0, to = 0;
        visibleSpan(from, to);
        // The first row is the one containing `from`, the last is the last one starting before
        // `to`. With starts_ {0, 50, 120, 200} and a span of 60 to 120, both are row 1, since row
        // 2 only touches the edge.
        const auto begin = std::upper_bound(starts_.begin(), starts_.end(), from);
        const auto end = std::lower_bound(starts_.begin(), starts_.end(), to);
        first = begin == starts_.begin() ? 0 : std::size_t(begin - starts_.begin()) - 1;
        last = end == starts_.begin() ? 0 : std::min(n - 1, std::size_t(end - starts_.begin()) - 1);
        if (from >= starts_.back() || to <= 0) first = 1, last = 0;
    }
    for (auto it = shown_.begin(); it != shown_.end();) {
        // Recycling erases the entry, so the next iterator is taken beforehand.
        auto next = std::next(it);
        if (it->first < first || it->first > last) recycle(it);
        it = next;
    }
    for (std::size_t i = first; i <= last && i < n; ++i)
        if (!shown_.count(i)) placeCell(i);
    refreshing_ = false;
}

void TableView::reloadData() {
    while (!shown_.empty()) recycle(shown_.begin());
    // starts_ holds one entry more than there are rows, the last being the total length. The
    // leading 0 keeps back() valid without a source or rows.
    starts_.assign(1, 0);
    const Size view = getViewSize();
    if (TableViewDataSource* source = source_.get()) {
        const std::size_t n = source->numberOfCellsInTableView(*this);
        starts_.reserve(n + 1);
        // Negative lengths count as 0, which keeps starts_ in ascending order for the binary
        // searches.
        for (std::size_t i = 0; i < n; ++i)
            starts_.push_back(starts_.back() + std::max(0.0f, cellLength(source->tableCellSizeForIndex(*this, i))));
    }
    const float total = starts_.back();
    setContainerSize(vertical() ? Size(view.width, total) : Size(total, view.height));
    const bool first = !loaded_;
    loaded_ = true;
    const bool topDown = vertical() && fillOrder_ == FillOrder::TopDown;
    // Worked out after the container has its new size, which sets the limits. The first load of a
    // top-down table starts at the minimum offset to show row 0 at the top; later loads keep the
    // current position as far as the new size allows.
    Vec2 offset = first ? (topDown ? Vec2(0, minContainerOffset().y) : Vec2()) : clampedOffset(getContentOffset());
    stopMotion();
    if (offset == getContentOffset())
        refreshCells();
    else
        setContentOffset(offset, false); // refreshes through offsetChanged
}

// A row out of sight needs nothing, as it is requested afresh when it scrolls in. The row's length
// is not read again, so a changed size needs reloadData.
void TableView::updateCellAtIndex(std::size_t index) {
    auto it = shown_.find(index);
    if (it == shown_.end()) return;
    recycle(it);
    placeCell(index);
}

void TableView::offsetChanged() {
    refreshCells();
    ScrollView::offsetChanged();
}

// --- touches ---

void TableView::releaseTouchedCell(bool touched) {
    // Emptying touched_ before the delegate is called means a nested or later release finds
    // nothing, so a touch is reported at most once.
    RefPtr<TableViewCell> cell = std::move(touched_);
    if (!cell) return;
    RefPtr<TableView> keep(this); // a delegate may remove the table
    TableViewDelegate* d = tableDelegate_.get();
    if (d) d->tableCellUnhighlight(*this, *cell);
    // Read again because the unhighlight call may have replaced or cleared the delegate.
    d = tableDelegate_.get();
    if (touched && d) d->tableCellTouched(*this, *cell);
}

bool TableView::onTouchBegan(Touch& touch) {
    if (!ScrollView::onTouchBegan(touch)) return false;
    const long index = indexAtPoint(getContainer()->convertToNodeSpace(touch.getLocation()));
    if (index >= 0) {
        if (TableViewCell* cell = cellAtIndex(std::size_t(index))) {
            touched_ = cell;
            if (TableViewDelegate* d = tableDelegate_.get()) d->tableCellHighlight(*this, *cell);
        }
    }
    // The touch is kept even when it hits no row, so a drag can start on empty space.
    return true;
}

void TableView::onTouchMoved(Touch& touch) {
    ScrollView::onTouchMoved(touch);
    // Once the touch becomes a drag the row is let go, and the end of the touch then has no row to
    // report as tapped.
    if (isTouchMoved()) releaseTouchedCell(false);
}

void TableView::onTouchEnded(Touch& touch) {
    // Read before the base handles the end of the touch, which may change the moved state.
    const bool tap = !isTouchMoved();
    RefPtr<TableView> keep(this);
    ScrollView::onTouchEnded(touch);
    releaseTouchedCell(tap);
}

void TableView::onTouchCancelled(Touch& touch) {
    ScrollView::onTouchCancelled(touch);
    releaseTouchedCell(false);
}

} // namespace eng
