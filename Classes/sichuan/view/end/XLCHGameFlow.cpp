// The gold-flow panel: its window, its total and its list.
#include "sichuan/view/end/XLCHGameFlow.h"

#include <eng/scene/Director.h>
#include <eng/text/AtlasLabel.h>
#include <eng/ui/Menu.h>

#include "sichuan/logic/XLCHGameLogic.h"
#include "sichuan/view/XLCHGameLayer.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::sichuan {

namespace {
using anchor::kBottomLeft;
using anchor::kMiddle;
using anchor::kMiddleLeft;
constexpr int kTotalCellW = 20, kTotalCellH = 29;
// The tip's left edge and its distance below the window's top, then the space between the tip and
// the total.
constexpr float kTipX = 134, kTipBelowTop = 40, kTotalGap = 10;
} // namespace

// The plate is 490 wide and centred on 250, so it reaches from 5 to 495 in the row. Its middle and
// that of the labels are both at 20, and the labels stand at level 101, just above it. The fields
// must be named in the order FlowRowStyle declares them.
const FlowRowStyle XLCHGameFlow::kRowStyle{.fontSize = 20,
                                           .y = 20,
                                           .descriptionX = 25,
                                           .multiplierX = 290,
                                           .amountX = 350,
                                           .counterpartX = 440,
                                           .text = {132, 96, 77},
                                           .gain = {189, 38, 12},
                                           .loss = {0, 91, 36},
                                           .plate = "xlch_game_flow_text_list_bg.png",
                                           .plateSize = {490, 41},
                                           .plateInsets = {19, 13, 1, 1},
                                           .plateAt = {250, 20},
                                           .plateZ = 100};

bool XLCHGameFlow::init(XLCHGameLogic* logic) {
    if (!eng::Layer::init() || !logic) return false;
    // Set before the two build steps, which read the total and the records through it.
    logic_ = logic;
    size_ = eng::Director::instance().getVisibleSize();
    listenToTouches(true);
    initXLCHGameFlow();
    initChatView();
    return true;
}

void XLCHGameFlow::initXLCHGameFlow() {
    eng::RefPtr<eng::Scale9Sprite> window =
        MyPixoUtils::add9ImageWithFrameName(this, "sz_db_3.png", {size_.width / 2, size_.height / 2},
                                            {kFrameWidth, kFrameHeight}, {158, 44, 8, 8}, kMiddle, kZFrame, kFrame);
    // Without its window the panel stays empty; the methods that look the window up again each
    // test for null.
    if (!window) return;
    // The parts below are placed from the window's bottom-left corner using its real size, so
    // those tied to its top or right edge follow if the frame's size changes.
    const eng::Size box = window->getContentSize();
    MyPixoUtils::add9ImageWithFrameName(window.get(), "xlch_dialog_text_bg.png", {12, 10}, {510, 268}, {36, 38, 1, 1},
                                        kBottomLeft, kZWindow, kField);
    MyPixoUtils::addImageWithFrameName(window.get(), "sz_tt_db.png", {box.width / 2, box.height + 4}, kMiddle, kZWindow,
                                       kTitleBar);
    MyPixoUtils::addImageWithFrameName(window.get(), "xlch_game_flow_text.png", {box.width / 2, box.height + 7},
                                       kMiddle, kZWindow, kTitle);
    eng::RefPtr<eng::Menu> menu = eng::Menu::create();
    menu->setPosition(0, 0);
    if (eng::RefPtr<eng::MenuItem> close =
            MyPixoUtils::addMenuItemSprite("sz_gb_btn.png", "sz_gb_btn_2.png", kMiddle, {box.width - 5, box.height - 5},
                                           [this](eng::MenuItem* sender) { menuCallback(sender->getTag()); })) {
        // The callback passes on only the sender's tag, so without this tag the button would do
        // nothing.
        close->setTag(kClose);
        menu->addItem(close);
    }
    window->addChild(menu, kZWindow);
    eng::RefPtr<eng::Sprite> tip = MyPixoUtils::addImageWithFrameName(
        window.get(), "xlch_game_flow_tis_text.png", {kTipX, box.height - kTipBelowTop}, kMiddleLeft, kZWindow, 0);
    // Remembered because the total is made anew on each reload. With a tip 200 wide it starts at
    // 134 + 200 + 10 = 344; with the tip's picture missing, at 144. It must be set before
    // showTotal is called.
    tipEnd_ = {kTipX + (tip ? tip->getContentSize().width : 0) + kTotalGap, box.height - kTipBelowTop};
    showTotal();
}

void XLCHGameFlow::showTotal() {
    eng::Node* window = frame();
    if (!window) return;
    // The label is replaced and not rewritten, because its font is chosen by the sum and may have
    // to change with it.
    window->removeChildByTag(kTotal);
    const std::int64_t sum = logic_->getGameFlowAllGolds();
    MyPixoUtils::addLabelAtlas(window, flowrow::fontDigits(sum), totalFont(sum), kTotalCellW, kTotalCellH, U'/',
                               tipEnd_, kMiddleLeft, kZWindow, kTotal);
}

void XLCHGameFlow::initChatView() {
    eng::Node* window = frame();
    // The guard keeps a second call from adding another list; later changes go through reload.
    if (!window || window->getChildByTag(kList)) return;
    flowrow::addList(*window, this, this, {kListWidth, kListHeight}, {17, 26}, kZList, kList);
}

eng::TableView* XLCHGameFlow::list() const {
    eng::Node* window = frame();
    return window ? window->getChildByTag<eng::TableView>(kList) : nullptr;
}

eng::AtlasLabel* XLCHGameFlow::total() const {
    eng::Node* window = frame();
    return window ? window->getChildByTag<eng::AtlasLabel>(kTotal) : nullptr;
}

// The count is read from the logic each time it is asked for, so no copy of the records has to be
// kept in step.
std::size_t XLCHGameFlow::numberOfCellsInTableView(eng::TableView&) { return logic_->getGameFlowList().size(); }

eng::RefPtr<eng::TableViewCell> XLCHGameFlow::tableCellAtIndex(eng::TableView& table, std::size_t index) {
    return flowrow::cell(table, index, *logic_, kRowStyle);
}

void XLCHGameFlow::menuCallback(int senderTag) {
    if (senderTag == kClose) dismiss();
}

void XLCHGameFlow::dismiss() {
    // With a parent set, the closing is left to it and the panel does not remove itself. Only a
    // panel standing alone takes itself out of the scene.
    if (parent_) return parent_->closeGameFlowLayer();
    removeFromParent();
}

// Total and list come from the same records in the logic, so they are refreshed together to keep
// them in agreement. The window, title and tip stay as they are.
void XLCHGameFlow::reload() {
    showTotal();
    if (eng::TableView* table = list()) table->reloadData();
}

} // namespace hall::sichuan
