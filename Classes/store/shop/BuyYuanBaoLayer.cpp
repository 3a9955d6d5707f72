// The gem purchase list's frame, table and buttons.
#include "store/shop/BuyYuanBaoLayer.h"

#include "app/data/UserData.h"
#include "dialogs/base/DialogParts.h"
#include "dialogs/shared/WaitingLayer.h"
#include "net/hub/MsgControl.h"
#include "store/core/PayOrder.h"
#include "store/core/StoreParts.h"
#include "store/core/StoreRules.h"
#include "utils/text/Printed.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

#include <eng/sprite/SpriteFrame.h>

#include <algorithm>

namespace hall {

namespace {

using namespace hall::anchor;

constexpr std::uint8_t kBackingAlpha = 154;
constexpr eng::Rect kFrameInsets{60, 0, 4, 394};
// The table is as wide as three button steps need: the columns start at x 2, 252 and 502, and
// kTableSize leaves 728 units to the right of the first.
constexpr eng::Vec2 kTableAt{10, 20};
constexpr eng::Size kTableSize{730, 300};
constexpr float kButtonX = 2, kButtonStep = 250;
constexpr float kCloseLeft = 14, kCloseDown = 12, kTitleBelowTop = 35, kExtraRight = 5;
constexpr eng::Vec2 kIconAt{65, 90};
constexpr float kPriceY = 34;

} // namespace

eng::RefPtr<BuyYuanBaoLayer> BuyYuanBaoLayer::create(std::function<void()> close) {
    return store::build<BuyYuanBaoLayer>(std::move(close));
}

eng::MenuItem::Callback BuyYuanBaoLayer::call(void (BuyYuanBaoLayer::*method)(eng::MenuItem*)) {
    return store::weakCall(this, method);
}

bool BuyYuanBaoLayer::init() {
    // The sheets come first because the pictures below are looked up by frame name.
    store::loadStoreSheets();
    if (!Layer::init()) return false;
    const eng::Size win = coverWithBacking(*this, kBackingAlpha);
    auto frame = MyPixoUtils::add9ImageWithFrameName(this, "buy_yb_bg.png", {win.width / 2, win.height / 2}, kFrameSize,
                                                     kFrameInsets, kMiddle, 100, Frame);
    // Nothing works without the frame: the title hangs on it, and initTopMenu finds it by its tag
    // to place the table. So init fails here and does not go on with a half-built list.
    if (!frame) return false;
    // The close button is a child of the layer, not of the frame, so its corner is taken from the
    // frame's box in the layer's coordinates.
    const eng::Rect box = frame->getBoundingBox();
    MyPixoUtils::addMenu(this, {box.maxX() - kCloseLeft, box.maxY() - kCloseDown}, "dt_grxx_bt_2a.png",
                         "dt_grxx_bt_2b.png", call(&BuyYuanBaoLayer::buyYBMenuCallback), Close, kTopRight, 102);
    MyPixoUtils::addImageWithFrameName(frame.get(), "buy_yb_title.png",
                                       {kFrameSize.width / 2, kFrameSize.height - kTitleBelowTop}, kMiddle, 101, Title);
    if (!UserData::getInstance()->initSessionRsp.ybPackages.empty()) {
        initTopMenu();
    } else {
        // No table is built on this path. Once the record has arrived, initTopMenu has to be
        // called from outside; it then finds no table under the frame and adds one.
        MsgControl::getInstance()->getInitSession();
        WaitingLayer::getInstance()->display();
    }
    MyPixoUtils::addMenu(this, {kFrameSize.width + kExtraRight, kFrameSize.height / 2}, "buy_yb_other_btn.png",
                         "buy_yb_other_btn_h.png", call(&BuyYuanBaoLayer::buyYBMenuCallback), Extra, kMiddle, 102);
    return true;
}

void BuyYuanBaoLayer::initTopMenu() {
    eng::Node* frame = getChildByTag(Frame);
    if (!frame) return;
    // A table that already exists is kept and refilled, so a second call never stacks two tables
    // under the same tag.
    if (auto* table = frame->getChildByTag<eng::TableView>(Table)) {
        // A scroll still running would go on moving the rows after the offset is put back to zero,
        // so the actions are stopped before the reload.
        table->stopAllActions();
        table->reloadData();
        table->setContentOffset({0, 0});
        return;
    }
    store::addPackageTable(*frame, *this, *this, kTableSize, kTableAt, 101, Table);
}

void BuyYuanBaoLayer::dismiss() {
    // The return keeps the two ways apart: with a close_ callback the removal is left to it alone,
    // and removeFromParent runs only without one.
    if (close_) return close_();
    removeFromParent();
}

void BuyYuanBaoLayer::buyYBMenuCallback(eng::MenuItem* button) {
    if (!button) return;
    if (button->getTag() == Close) dismiss();
    // The extra button's order does not depend on the package list, so it works while the list is
    // still empty.
    if (button->getTag() == Extra) startPayment(PayOrder::extraGems());
}

void BuyYuanBaoLayer::itemMenuCallback(eng::MenuItem* button) {
    if (!button) return;
    const int tag = button->getTag();
    const auto& items = UserData::getInstance()->initSessionRsp.ybPackages;
    // The record is read at the tap, not when the button was drawn, so it may have become shorter
    // since. With two packages, tag 401 gives index 1 and pays, while tag 402 gives index 2 and is
    // dropped.
    if (tag < FirstPackage || tag > kLastPackage || std::size_t(tag - FirstPackage) >= items.size()) return;
    startPayment(PayOrder::gemPackage(items[std::size_t(tag - FirstPackage)]));
}

std::size_t BuyYuanBaoLayer::numberOfCellsInTableView(eng::TableView&) {
    // Read from the record on each call, which is why reloadData alone is enough to show a new
    // package list.
    return store::rowsFor(UserData::getInstance()->initSessionRsp.ybPackages.size());
}

eng::RefPtr<eng::TableViewCell> BuyYuanBaoLayer::tableCellAtIndex(eng::TableView& table, std::size_t index) {
    // The buttons' tags stop at the last package's.
    const std::size_t count = std::min<std::size_t>(UserData::getInstance()->initSessionRsp.ybPackages.size(),
                                                    kLastPackage - FirstPackage + 1);
    // The i handed to addPackage is the index in the whole package list, not the place in the row;
    // addPackage derives the column from it.
    return store::packageRow(table, index, count, [this, &table](eng::Node& row, int i) { addPackage(row, i, table); });
}

eng::Vec2 BuyYuanBaoLayer::gemCountPosition(int gems, bool bonusShown, float bonusX, float bonusWidth,
                                            float countWidth) {
    // Counts of three digits stand above the bonus, at y 87, and drop to y 70 when there is none.
    if (gems > 99) return bonusShown ? eng::Vec2(169, 87) : eng::Vec2(169, 70);
    // Smaller counts share the line with the bonus. The bonus ends at bonusX and the count is
    // anchored at its middle, so half its width is taken off to make the two touch: bonusX 200,
    // bonus width 50 and count width 40 give x 130.
    if (bonusShown) return {bonusX - bonusWidth - countWidth / 2, 70};
    return gems >= 10 ? eng::Vec2(159, 70) : eng::Vec2(145, 70);
}

void BuyYuanBaoLayer::addPackage(eng::Node& row, int index, eng::TableView& table) {
    const InitSessionRsp& session = UserData::getInstance()->initSessionRsp;
    const YBPackageItem& item = session.ybPackages[std::size_t(index)];
    // Index 4 lands in column 1, at x 252. The y is 0 because each row is a node of its own.
    auto button = MyPixoUtils::addMyMenu(&row, {kButtonX + kButtonStep * float(index % 3), 0},
                                         eng::Sprite::createWithSpriteFrameName("shop_bg_menu.png"),
                                         eng::Sprite::createWithSpriteFrameName("shop_bg_menu_h.png"),
                                         call(&BuyYuanBaoLayer::itemMenuCallback), FirstPackage + index, kBottomLeft, 0,
                                         true, &table);
    if (!button) return;
    const float width = button->getContentSize().width;
    // The count is created without a position; that has to wait until the bonus has been measured.
    auto count = MyPixoUtils::addLabelAtlas(button.get(), std::to_string(item.YBNum), "lobFont/shop_name_num.png", 26,
                                            38, U'0', {}, kMiddleBottom, 1, -1);
    // Two conditions must hold: the package has a bonus and the session allows bonuses to be
    // shown.
    const bool bonus = item.Gift > 0 && session.showGift != 0;
    float bonusX = 0, bonusWidth = 0;
    if (bonus) {
        auto node = store::atlasNumberNode(item.Gift, "lobFont/shop_give_num.png", "shop_gem_give.png", 14, 19, true);
        bonusX = width - (item.YBNum > 99 ? 38 : 30);
        node->setAnchorPoint(kBottomRight);
        // The anchor is the bottom right corner, so the bonus grows to the left from bonusX. Above
        // 99 gems it moves down to y 53 to make room for the count over it.
        node->setPosition(bonusX, item.YBNum > 99 ? 53 : 70);
        bonusWidth = node->getContentSize().width;
        button->addChild(node, 1);
    }
    if (count)
        count->setPosition(gemCountPosition(item.YBNum, bonus, bonusX, bonusWidth, count->getContentSize().width));
    // The label shows what is charged: the money amount.
    auto price = store::atlasNumberNode(item.price, "lobFont/buy_yb_price_num.png", "buy_yb_rmb.png", 16, 22, true);
    price->setAnchorPoint(kMiddle);
    price->setPosition(width / 2, kPriceY);
    button->addChild(price, 1);
    std::string icon = printed("com_icon_gem_sc_%d.png", index);
    // Pictures are numbered from 0 by place in the list. A package beyond the last numbered
    // picture gets picture 0, so a longer list from the server still shows an icon.
    if (!eng::SpriteFrameCache::instance().getSpriteFrameByName(icon)) icon = "com_icon_gem_sc_0.png";
    MyPixoUtils::addImageWithFrameName(button.get(), icon, kIconAt, kMiddle, 2, -1);
}

} // namespace hall
