// The dice history's frame, list and rows.
#include "dice/view/dialogs/YBaoHistory.h"

#include <eng/sprite/Scale9Sprite.h>
#include <eng/text/BitmapLabel.h>

#include "dice/view/desk/YBaoGround.h"
#include "utils/text/Printed.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::dice {

namespace {

// Shows the rolls as a scrolling table inside a frame. init builds both and names this object as
// the table's delegate, and the table then asks back for the row count, the row size and the
// cells. rolls_ stays oldest first as it was handed over; tableCellAtIndex turns the order round,
// and fillRow draws a row and adds up its total.
constexpr const char* kFramePicture = "sgj_ls_d.png";
const eng::Rect kFrameInsets{16, 17, 14, 13};
constexpr const char* kNewestLight = "yb_sz_ls_lv2.png";
constexpr const char* kPlatePicture = "yb_sz_ls_lv.png";
constexpr const char* kPointsPicture = "yb_sz_ls_11.png";
constexpr const char* kTotalFont = "fonts/yb_sz_ls.fnt";

} // namespace

eng::RefPtr<YBaoHistory> YBaoHistory::create(std::vector<Roll> oldestFirst) {
    // The reference adopts the new object, so a failed init frees it on return and the caller gets
    // null.
    eng::RefPtr<YBaoHistory> history(new YBaoHistory(std::move(oldestFirst)), eng::adopt);
    return history->init() ? history : nullptr;
}

bool YBaoHistory::init() {
    if (!TapAwayLayer::init()) return false;
    eng::RefPtr<eng::Scale9Sprite> frame =
        MyPixoUtils::add9ImageWithFrameName(this, kFramePicture, {kFrameLeft, visible_.height / 2 - kFrameBelowMiddle},
                                            kFrameSize, kFrameInsets, anchor::kBottomLeft, 0, kFrame);
    // Without the frame picture the layer still opens, and list() gives null.
    if (!frame) return true;
    eng::RefPtr<eng::TableView> table = eng::TableView::create(this, {kFrameSize.width - 13, kFrameSize.height - 20});
    table->setDirection(eng::ScrollView::Direction::Vertical);
    table->setFillOrder(eng::TableView::FillOrder::TopDown);
    table->setTableDelegate(this);
    table->setPosition(6, 10);
    frame->addChild(table, 1, kList);
    // The table asks for its rows here, so the delegate has to be set by now; rolls_ is already
    // filled by the constructor.
    table->reloadData();
    return true;
}

eng::TableView* YBaoHistory::list() const {
    eng::Node* shown = frame();
    return shown ? shown->getChildByTag<eng::TableView>(kList) : nullptr;
}

eng::Size YBaoHistory::cellSizeForTable(eng::TableView&) { return kRowSize; }

std::size_t YBaoHistory::numberOfCellsInTableView(eng::TableView&) { return rolls_.size(); }

// Row 0 is the newest roll.
eng::RefPtr<eng::TableViewCell> YBaoHistory::tableCellAtIndex(eng::TableView& table, std::size_t index) {
    eng::RefPtr<eng::TableViewCell> cell = table.dequeueOrCreateCell();
    // With ten rolls, row 0 reads entry 9 and row 9 reads entry 0. The bound keeps the unsigned
    // subtraction from wrapping.
    if (index < rolls_.size()) fillRow(*cell, rolls_[rolls_.size() - 1 - index], index == 0);
    return cell;
}

void YBaoHistory::fillRow(eng::TableViewCell& cell, const Roll& roll, bool newest) const {
    using anchor::kBottomLeft;
    if (newest) MyPixoUtils::addImageWithFrameName(&cell, kNewestLight, {0, 2}, kBottomLeft, 0, kNewest);
    int total = 0;
    for (std::size_t i = 0; i < roll.size(); ++i) {
        total += roll[i];
        // The three dice take tags 2, 3 and 4, right up to kPlate at 5, and stand at x 5, 45 and
        // 85.
        if (eng::RefPtr<eng::Sprite> die = MyPixoUtils::addImageWithFrameName(
                &cell, printed("ttz_sezi_d_%d.png", int(roll[i])), {5 + kDieStep * static_cast<float>(i), 3},
                kBottomLeft, 1, kFirstDie + static_cast<int>(i)))
            die->setScale(kDieScale);
    }
    MyPixoUtils::addImageWithFrameName(&cell, kPlatePicture, {110, -10}, kBottomLeft, 1, kPlate);
    eng::RefPtr<eng::BitmapLabel> sum =
        MyPixoUtils::addLabelBMFont(&cell, std::to_string(total), kTotalFont, {kTotalX, 12}, kBottomLeft, 2, kTotal);
    // The points picture follows the width of the total, so one and two digits both sit close to
    // it: a label 20 wide puts it at x 152.
    const float width = sum ? sum->getContentSize().width : 0;
    MyPixoUtils::addImageWithFrameName(&cell, kPointsPicture, {kTotalX + width + 2, 12}, kBottomLeft, 2, kPoints);
    MyPixoUtils::addImageWithFrameName(&cell, rollKindPicture(roll), {177, 7}, kBottomLeft, 2, kKind);
}

} // namespace hall::dice
