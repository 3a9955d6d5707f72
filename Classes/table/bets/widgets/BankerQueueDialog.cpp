// The banker queue dialog: its frame, buttons and list, the rule's buttons, its rows and its touches.
#include "table/bets/widgets/BankerQueueDialog.h"

#include <eng/sprite/Scale9Sprite.h>
#include <eng/text/BitmapLabel.h>

#include "app/data/UserData.h"
#include "table/bets/widgets/QueueTexts.h"
#include "table/seats/SeatHead.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::bets {

namespace {

using namespace anchor;

// Builds a framed list of waiting players over a darkened layer and leaves each decision about
// applying, withdrawing and which button shows to the rule it owns. Creation lays out the frame,
// buttons and panel, fills the list from the rule, sets the buttons and only then tells the rule
// that the dialog is open. The table draws its rows from queue_, a copy taken by initTableView, so
// a changed queue shows only after that is called again. Frame, panel, list and buttons are looked
// up by tag each time instead of being kept as pointers.
const eng::Rect kFrameInsets{22, 22, 1, 1};
const eng::Rect kPanelInsets{16, 16, 1, 1};
constexpr const char* kFramePicture = "game_phb_10.png";
constexpr const char* kPanelPicture = "ttz_talk_bg_3.png";
constexpr const char* kCloseNormal = "dt_grxx_bt_2a.png";
constexpr const char* kClosePressed = "dt_grxx_bt_2b.png";
constexpr const char* kApplyNormal = "ttz_ej_bt_1a.png";
constexpr const char* kApplyPressed = "ttz_ej_bt_1b.png";
constexpr const char* kWithdrawNormal = "ttz_ej_bt_2a.png";
constexpr const char* kWithdrawPressed = "ttz_ej_bt_2b.png";
constexpr const char* kTitle = "ttz_ej_sz_sqsz.png";
constexpr const char* kNameHead = "ttz_ej_sz_wj.png";
constexpr const char* kGoldHead = "ttz_ej_sz_jb.png";
constexpr const char* kPlaceHead = "ttz_ej_sz_pd.png";
constexpr const char* kRule = "ttz_ej_sz_line.png";
constexpr const char* kGoldIcon = "game_icon_gold.png";
constexpr const char* kGoldFont = "lobFont/lob_gold_font.fnt";
constexpr const char* kPlaceDigits = "lobFont/ttz_ej_num2.png";
constexpr const char* kMyRow = "ttz_ej_sz_01.png";
constexpr int kPlaceCellWidth = 21, kPlaceCellHeight = 26;
constexpr float kConditionSize = 14, kNameSize = 16, kGoldIconHeight = 18;
constexpr eng::Color3B kNameColor{172, 218, 146};
constexpr eng::Color3B kWhite{255, 255, 255};
constexpr eng::Size kRuleSize{412, 2};
// The first two order the dialog's own children and the last two the frame's, so the numbers
// compare only within their own parent.
enum Z : int { kBackingZ = 0, kFrameZ = 100, kOnFrameZ = 1, kButtonZ = 2 };

eng::Vec2 at(float x, float y) { return {x, y}; }

} // namespace

// Gives null for a missing rule or a failed init, so a dialog that is handed out has a rule and
// the other methods use rule_ unchecked.
eng::RefPtr<BankerQueueDialog> BankerQueueDialog::create(std::unique_ptr<QueueRule> rule, TapAway tapAway) {
    if (!rule) return nullptr;
    eng::RefPtr<BankerQueueDialog> dialog(new BankerQueueDialog(std::move(rule), tapAway), eng::adopt);
    return dialog->init() ? dialog : nullptr;
}

bool BankerQueueDialog::init() {
    if (!TapAwayLayer::init()) return false;
    addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, kBackingAlpha), visible_.width, visible_.height), kBackingZ);
    addFrame();
    changeSZStatus();
    // Comes last, so the list and buttons already stand if the rule answers at once.
    rule_->opened();
    return true;
}

void BankerQueueDialog::addFrame() {
    eng::RefPtr<eng::Scale9Sprite> frame =
        MyPixoUtils::add9ImageWithFrameName(this, kFramePicture, {visible_.width / 2, visible_.height / 2}, kFrameSize,
                                            kFrameInsets, kMiddle, kFrameZ, kFrame);
    // Without the frame picture the dialog still opens, as the dark layer alone; list and
    // changeSZStatus cope with the missing frame.
    if (!frame) return;
    MyPixoUtils::addImageWithFrameName(frame.get(), kTitle, at(229, 432), kMiddleTop, kOnFrameZ, -1);
    // The needed gold is read here once; reloading the list does not renew this text.
    MyPixoUtils::addLabel(frame.get(), at(229, 400), bankerConditionText(rule_->leastGold()), kConditionSize, kWhite,
                          kMiddleTop, kCondition, kOnFrameZ);
    addButtons(*frame);
    addPanel(*frame);
}

void BankerQueueDialog::addButtons(eng::Node& frame) {
    // One handler serves all three buttons and tells them apart by tag, so a new button needs its
    // own case in menuCallback.
    auto pressed = [this](eng::MenuItem* button) { menuCallback(button); };
    MyPixoUtils::addMenu(&frame, at(454, 436), kCloseNormal, kClosePressed, pressed, kClose, kTopRight, kButtonZ);
    // Apply and withdraw stand on the same spot, and changeSZStatus must hide one of them before
    // the dialog is seen.
    MyPixoUtils::addMenu(&frame, at(229, 17), kApplyNormal, kApplyPressed, pressed, kApply, kMiddleBottom, kButtonZ);
    MyPixoUtils::addMenu(&frame, at(229, 17), kWithdrawNormal, kWithdrawPressed, pressed, kWithdraw, kMiddleBottom,
                         kButtonZ);
}

void BankerQueueDialog::addPanel(eng::Node& frame) {
    // Centred on 229, half the frame's 458, and 434 wide, the panel runs from x 12 to 446; it
    // rises from 74 to 382, clear of the buttons below.
    eng::RefPtr<eng::Scale9Sprite> panel = MyPixoUtils::add9ImageWithFrameName(
        &frame, kPanelPicture, at(229, 74), kPanelSize, kPanelInsets, kMiddleBottom, kOnFrameZ, kPanel);
    if (!panel) return;
    MyPixoUtils::addImageWithFrameName(panel.get(), kNameHead, at(50, 296), kTopLeft, 1, -1);
    MyPixoUtils::addImageWithFrameName(panel.get(), kGoldHead, at(218, 296), kMiddleTop, 1, -1);
    MyPixoUtils::addImageWithFrameName(panel.get(), kPlaceHead, at(399, 296), kTopRight, 1, -1);
    if (eng::RefPtr<eng::Sprite> rule =
            MyPixoUtils::addImageWithFrameName(panel.get(), kRule, at(217, 268), kMiddleTop, 1, -1)) {
        // The line picture is stretched to 412 by 2 whatever its own size, each axis by itself: a
        // 206 by 1 picture gets the scales 2 and 2. An empty picture is left alone, as its size is
        // the divisor.
        const eng::Size size = rule->getContentSize();
        if (size.width > 0 && size.height > 0)
            rule->setScale(kRuleSize.width / size.width, kRuleSize.height / size.height);
    }
    initTableView();
}

eng::TableView* BankerQueueDialog::list() const {
    eng::Node* frame = getChildByTag(kFrame);
    eng::Node* panel = frame ? frame->getChildByTag(kPanel) : nullptr;
    return panel ? panel->getChildByTag<eng::TableView>(kList) : nullptr;
}

void BankerQueueDialog::initTableView() {
    // The copy is renewed before reloadData, because the row count and the rows are both read from
    // it. The first call also makes the table; later ones reuse it.
    queue_ = rule_->queue();
    eng::TableView* table = list();
    if (!table) {
        eng::Node* frame = getChildByTag(kFrame);
        eng::Node* panel = frame ? frame->getChildByTag(kPanel) : nullptr;
        if (!panel) return;
        eng::RefPtr<eng::TableView> made = eng::TableView::create(this, kListSize);
        made->setDirection(eng::ScrollView::Direction::Vertical);
        made->setFillOrder(eng::TableView::FillOrder::TopDown);
        made->setTableDelegate(this);
        // The list's top lies at 5 + 260 = 265, just under the heading line, which spans 268 down
        // to 266; its 424 width leaves 5 on either side of the 434 panel.
        made->setPosition(5, 5);
        panel->addChild(made, 2, kList);
        table = made.get();
    }
    table->reloadData();
}

void BankerQueueDialog::changeSZStatus() {
    eng::Node* frame = getChildByTag(kFrame);
    if (!frame) return;
    const bool withdraw = rule_->showsWithdraw();
    eng::Node* applyMenu = frame->getChildByTag(kApply);
    eng::Node* withdrawMenu = frame->getChildByTag(kWithdraw);
    if (applyMenu) applyMenu->setVisible(!withdraw);
    if (withdrawMenu) withdrawMenu->setVisible(withdraw);
}

void BankerQueueDialog::menuCallback(eng::MenuItem* button) {
    if (!button) return;
    // Holds the dialog until this method returns, since closing it or a call into the rule may
    // drop the last other reference.
    eng::RefPtr<eng::Node> keep(this);
    switch (button->getTag()) {
    case kClose:
        return dismiss();
    case kApply:
        return rule_->apply();
    case kWithdraw:
        changeSZStatus();
        return rule_->withdraw();
    default:
        return;
    }
}

eng::Size BankerQueueDialog::cellSizeForTable(eng::TableView&) { return kRowSize; }

std::size_t BankerQueueDialog::numberOfCellsInTableView(eng::TableView&) { return queue_.size(); }

eng::RefPtr<eng::TableViewCell> BankerQueueDialog::tableCellAtIndex(eng::TableView& table, std::size_t index) {
    eng::RefPtr<eng::TableViewCell> cell = table.dequeueOrCreateCell();
    // Row 0 gets tag 199 and row 3 gets 202, well above the tags 1 to 7 of the parts inside a row.
    cell->setTag(kFirstRow + static_cast<int>(index));
    // An index past the copied queue yields a cell with nothing filled in instead of reading
    // beyond the vector.
    if (index < queue_.size()) fillRow(*cell, index);
    return cell;
}

void BankerQueueDialog::fillRow(eng::TableViewCell& cell, std::size_t index) const {
    const QueueEntry& entry = queue_[index];
    const bool mine = entry.userId == rule_->myUserId();
    const float middle = kRowSize.height / 2;
    if (eng::RefPtr<eng::Node> head =
            table::SeatHead::roundHead(table::SeatHead::headPicture(entry.userId, entry.female, entry.faceId))) {
        // The head is the mask's size: drawn at the row's head side.
        if (eng::RefPtr<eng::Sprite> mask = eng::Sprite::createWithSpriteFrameName(table::SeatHead::kMask))
            head->setScale(kHeadSide / std::max(1.0f, mask->getContentSize().width));
        head->setPosition(6 + kHeadSide / 2, middle);
        cell.addChild(head, 1, kRowHead);
    }
    // A player with no gold gets level 1 directly, without asking the gold table.
    const int level = entry.gold != 0 ? UserData::getInstance()->getPlayerHeadLvlByGold(entry.gold) : 1;
    if (eng::RefPtr<eng::Sprite> ring =
            MyPixoUtils::addImageWithFrameName(&cell, table::SeatHead::goldLevelFrame(level).picture,
                                               at(6 + kHeadSide / 2, middle), kMiddle, 2, kRowFrame)) {
        const float side = std::max(1.0f, ring->getContentSize().width);
        // The ring is a tenth wider than the head, 41.8 against 38, so around x 25 it ends near
        // 46, short of the name at 52.
        ring->setScale(kHeadSide * 1.1f / side);
    }
    MyPixoUtils::addLabel(&cell, at(52, middle), entry.name, kNameSize, mine ? kWhite : kNameColor, kMiddleLeft,
                          kRowName, 2);
    // The amount follows the icon's scaled width: a 36 by 36 icon shrinks by 0.5 to 18, putting
    // the text at 162 + 18 + 2 = 182. Without the icon it starts at 162 itself.
    float goldX = 162;
    if (eng::RefPtr<eng::Sprite> icon =
            MyPixoUtils::addImageWithFrameName(&cell, kGoldIcon, at(162, middle), kMiddleLeft, 2, kRowIcon)) {
        const float height = std::max(1.0f, icon->getContentSize().height);
        icon->setScale(kGoldIconHeight / height);
        goldX += icon->getContentSize().width * icon->getScale() + 2;
    }
    MyPixoUtils::addLabelBMFont(&cell, queueGoldText(entry.gold), kGoldFont, at(goldX, middle), kMiddleLeft, 2,
                                kRowGold);
    // The negative depth puts the highlight behind the other parts of my row.
    if (mine) MyPixoUtils::addImageWithFrameName(&cell, kMyRow, at(kRowSize.width / 2, middle), kMiddle, -1, kRowMine);
    // Places count from 1, so the player at index 0, next to become banker, shows 1.
    MyPixoUtils::addLabelAtlas(&cell, std::to_string(index + 1), kPlaceDigits, kPlaceCellWidth, kPlaceCellHeight, U'0',
                               at(374, middle), kMiddle, 3, kRowPlace);
}

} // namespace hall::bets
