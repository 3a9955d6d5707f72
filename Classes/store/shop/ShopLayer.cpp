// The lobby shop's pages, its purchases with gems and its hand-off of money payments to the payment bridge.
#include "store/shop/ShopLayer.h"

#include "app/Texts.h"
#include "app/data/UserData.h"
#include "dialogs/base/DialogParts.h"
#include "dialogs/shared/ComDialog.h"
#include "dialogs/shared/ComToastText.h"
#include "dialogs/shared/WaitingLayer.h"
#include "net/hub/MsgControl.h"
#include "store/core/StoreParts.h"
#include "store/core/StoreRules.h"
#include "utils/text/Printed.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

#include <eng/scene/Director.h>
#include <eng/sprite/SpriteFrame.h>

#include <algorithm>

namespace hall {

namespace {

using namespace hall::anchor;

using store::fillText;

constexpr eng::Vec2 kTabBar{350, 349};
constexpr store::TabLook kTabLook{
    "lob_vip_an_d1.png", "lob_vip_an_d2.png", "lob_vip_sp.png", "lob_vip_zsbt.png", {176, 344}, {176 + 349, 344}, 8};
constexpr int kShopTaskId = 37; // the shop-purchase task
constexpr std::uint8_t kPressedOpacity = 188;
constexpr int kBonusLabelTag = 1;
constexpr float kBonusScale = 0.7f;

// Gold grid cells: three to a row, two rows.
constexpr float kGridX = 15, kGridStepX = 224, kGridY = 160, kGridStepY = 154;
constexpr eng::Vec2 kIconAt{70, 95};
constexpr eng::Vec2 kCountAt{120, 85}, kGemCountAt{130, 85};
constexpr eng::Vec2 kBonusAt{138, 125};
constexpr float kPriceY = 30, kGemPriceY = 34, kTextBelowIcon = 32;
constexpr float kGemTableBottom = 5, kGemTableShorter = 60;

// Says how one kind of package looks in the gold grid. An empty text means no caption picture is
// drawn under the icon.
struct GoldCellLook {
    int type;
    const char* icon; // empty: the numbered gold pile
    const char* text;
};
// A kind that is missing here is not drawn at all. A new card kind needs a row here and a case in
// cardCount.
constexpr GoldCellLook kGoldLooks[] = {
    {store::kGold, "", ""},
    {store::kTS, "com_icon_sc_tsk.png", "com_icon_big_tsk_text1.png"},
    {store::kQT, "com_icon_sc_qtk.png", ""},
    {store::kSP, "com_icon_sc_spk.png", ""},
    {store::kZD, "com_icon_sc_zdk.png", "com_icon_big_zdk_text1.png"},
    {store::kHP, "com_icon_sc_hpk.png", ""},
};

int cardCount(const GoldPackageItem& item) {
    switch (item.propsType) {
    case store::kTS:
        return item.content.DJ_TS;
    case store::kSP:
        return item.content.DJ_SP;
    case store::kQT:
        return item.content.DJ_QT;
    case store::kZD:
        return item.content.DJ_ZD;
    case store::kHP:
        return item.content.DJ_HP;
    default:
        // Gold ends up here, and so does any kind without a case of its own; such a card would
        // show its gold amount as its count.
        return item.gold;
    }
}

// The pressed look is the normal picture made slightly transparent, so it needs no frame of its
// own. A missing frame gives null, which is passed on to the caller.
eng::RefPtr<eng::Sprite> pressedCopy(const std::string& frame) {
    auto sprite = eng::Sprite::createWithSpriteFrameName(frame);
    if (sprite) sprite->setOpacity(kPressedOpacity);
    return sprite;
}

void dismissBox() {
    if (ComDialog::getInstance()->getComDialogStatus()) ComDialog::getInstance()->dismiss();
}

void showOkBox(const std::string& text) {
    ComDialog& box = *ComDialog::getInstance();
    box.display(text, ComDialog::kText);
    box.setDialogMenu(nullptr, 0, kRightButton, kRightButtonPressed, kConfirmCaption);
}

} // namespace

eng::RefPtr<ShopLayer> ShopLayer::create() { return eng::make<ShopLayer>(); }

ShopLayer::~ShopLayer() {
    // The requests are registered with a plain pointer to this layer, so an answer that came after
    // its end would call into a dead object. Each kind of request made with shopRspNotify needs
    // its cancel here.
    MsgControl& hub = *MsgControl::getInstance();
    hub.cancelGetCommodity(this, &ShopLayer::shopRspNotify);
    hub.cancelBuyCommodity(this, &ShopLayer::shopRspNotify);
    hub.cancelGetGoldPackages(this, &ShopLayer::shopRspNotify);
}

eng::MenuItem::Callback ShopLayer::call(void (ShopLayer::*method)(eng::MenuItem*)) {
    return store::weakCall(this, method);
}

bool ShopLayer::init() {
    // Loaded before the frame is built, since the pictures are looked up by name.
    store::loadStoreSheets();
    if (!comSubLayer::init()) return false;
    // No page is shown yet; the shop stays without a list until initTopMenu is called with a page.
    page_ = -1;
    // A placeholder order. itemMenuCallback puts a real one in before it opens a box whose buttons
    // read it.
    pending_ = {0, -1, -1, PayOrder::kNoCode};
    // Both records exist from here on, empty at first. The page code reads them without a null
    // check and takes an empty list to mean that it has not been loaded.
    goldRecord_ = std::make_unique<GetGoldPackageRsp>();
    commodityRecord_ = std::make_unique<GetCommodityRsp>();
    store::buildTabbedFrame(
        *this, *content(), kTabBar, 101,
        {GoldPlate, -1, GoldValue, GoldAdd, GemPlate, -1, GemValue, GemAdd, -1, -1, TsCount, -1, ZdCount},
        call(&ShopLayer::shopMenuCallback), 2);
    return true;
}

eng::Node* ShopLayer::content() const { return getContextSprite(); }

void ShopLayer::initTopMenu(int page) {
    // Stored before the checks and before any request, because the answer handlers have no page of
    // their own: initTableView looks at page_ to decide what to build.
    page_ = page;
    eng::Node* frame = content();
    if (!frame) return;
    // A page number that is none of the three clears the tab highlight and neither builds nor
    // requests anything.
    if (page != GoldPage && page != GemPage && page != PropPage)
        return store::showTabs(*frame, tabTouch_.tags(), kTabLook, -1);
    // There are two tabs for three pages: the prop page lights the right tab, as the gem page
    // does.
    store::showTabs(*frame, tabTouch_.tags(), kTabLook, page == GoldPage ? 0 : 1);
    MsgControl& hub = *MsgControl::getInstance();
    if (page == PropPage) {
        // A list that was loaded once is shown again without a request; fresh data comes through
        // chargeRefresh. An empty answer does not count as loaded, so the next visit asks again.
        if (!commodityRecord_->commoditys.empty()) return initTableView();
        WaitingLayer::getInstance()->display();
        return hub.getCommodity(this, &ShopLayer::shopRspNotify);
    }
    // The gem page builds from the start-up record; the gold list is its mark of a loaded shop.
    if (!goldRecord_->goldPackages.empty()) return initTableView();
    WaitingLayer::getInstance()->display();
    // Opening the gem page first also sends this request. When the gold list arrives, page_ is
    // still GemPage, so initTableView builds the gem table.
    hub.getGoldPackages(this, &ShopLayer::shopRspNotify);
}

bool ShopLayer::onTouchBegan(eng::Touch& touch) {
    // The page does not change on the press; this only notes where the touch began, and
    // onTouchEnded decides.
    tabTouch_.began(content(), touch.getLocation());
    return true;
}

void ShopLayer::onTouchEnded(eng::Touch& touch) {
    // The left tab shows page 0, the right one page 1.
    if (const int tab = tabTouch_.ended(content(), touch.getLocation()); tab >= 0) initTopMenu(tab);
}

void ShopLayer::shopMenuCallback(eng::MenuItem* button) {
    if (!button) return;
    // The add buttons lead to the page that sells the currency. On that very page a tap does
    // nothing, which spares a needless rebuild.
    if (button->getTag() == GoldAdd && page_ != GoldPage) initTopMenu(GoldPage);
    if (button->getTag() == GemAdd && page_ != GemPage) initTopMenu(GemPage);
}

void ShopLayer::exitCallback(eng::Ref*) { dismiss(); }

void ShopLayer::dismiss() {
    MsgControl::getInstance()->getEventNotifyCom();
    // Comes last, since the callback may take the shop away. The shop does not remove itself when
    // there is no callback.
    if (close_) close_();
}

void ShopLayer::chargeRefresh() {
    MsgControl& hub = *MsgControl::getInstance();
    // The request goes out even though a list is already loaded, and no waiting layer covers the
    // shop; the answer rebuilds the page. The gem page sends nothing, because its packages come
    // from the start-up record.
    if (page_ == GoldPage) hub.getGoldPackages(this, &ShopLayer::shopRspNotify);
    if (page_ == PropPage) hub.getCommodity(this, &ShopLayer::shopRspNotify);
    // The bar is redrawn from UserData, so the new balance must be stored there before this is
    // called.
    updateUserInfoGold(UserData::getInstance()->getGold());
    updateUserInfoGem(UserData::getInstance()->getGem());
}

void ShopLayer::updateUserInfoGold(long long gold) { store::redrawBarValue(*this, GoldValue, gold, 2); }

// The argument is ignored and the balance is read from UserData, so setGem has to come first.
// updateUserInfoGold, in contrast, draws the amount it is given.
void ShopLayer::updateUserInfoGem(int) { store::redrawBarValue(*this, GemValue, UserData::getInstance()->getGem(), 2); }

void ShopLayer::updateUserDJInfo(int ts, int zd, int hp) {
    store::setCount(*this, TsCount, ts);
    store::setCount(*this, ZdCount, zd);
    store::setCount(*this, HpCount, hp);
}

// --- the lists ---

eng::Node* ShopLayer::list() {
    eng::Node* frame = content();
    if (!frame) return nullptr;
    // One container serves all pages. It is made on first use and found by its tag afterwards, so
    // a page change swaps its children only.
    if (eng::Node* found = frame->getChildByTag(List)) return found;
    auto layer = eng::Layer::create();
    layer->setContentSize(kFrameSize);
    layer->setAnchorPoint(kBottomLeft);
    frame->addChild(layer, 0, List);
    // The raw pointer stays valid after the local reference is gone, because the frame now holds
    // the layer as its child.
    return layer.get();
}

void ShopLayer::initTableView() {
    eng::Node* container = list();
    if (!container) return;
    // The old page is cleared first, so calling this again for the same page redraws it without
    // doubling the cells. The gem table is built anew as well and loses its scroll position.
    container->removeAllChildren();
    // The page is the one open now, not the one open when a request was sent. If the player
    // changed tabs while waiting, the answer draws the new page.
    if (page_ == GoldPage) buildGoldGrid(*container);
    if (page_ == GemPage) buildGemTable(*container);
    if (page_ == PropPage) buildPropRow(*container);
}

void ShopLayer::buildGoldGrid(eng::Node& container) {
    const std::vector<GoldPackageItem>& items = goldRecord_->goldPackages;
    // The limit matches the tag range itemMenuCallback accepts for gold buttons. Items beyond it
    // are not drawn.
    const int shown = std::min<int>(int(items.size()), kMaxGoldCells);
    for (int i = 0; i < shown; ++i) addGoldCell(container, items[std::size_t(i)], i);
}

void ShopLayer::addGoldCell(eng::Node& container, const GoldPackageItem& item, int i) {
    const GoldCellLook* look = nullptr;
    for (const GoldCellLook& candidate : kGoldLooks)
        if (candidate.type == item.propsType) look = &candidate;
    if (!look) return;                     // an unknown kind keeps its slot empty
    const int column = i % 3, row = i / 3; // three cells to a row
    // Rows go downwards: cell 4 is column 1, row 1, so it starts at x 239 and y 6.
    const eng::Vec2 origin(kGridX + kGridStepX * float(column), kGridY - kGridStepY * float(row));
    // The tag carries the item's index in the record, skipped kinds included, so itemMenuCallback
    // can go straight from tag to item.
    auto button = MyPixoUtils::addMenu(&container, origin, eng::Sprite::createWithSpriteFrameName("lob_vip_k3.png"),
                                       pressedCopy("lob_vip_k3.png"), call(&ShopLayer::itemMenuCallback),
                                       FirstGoldButton + i, kBottomLeft, 0);
    if (!button) return;
    // The gold pile is picked by the cell's place, not by the amount: the first cell shows
    // com_icon_sc_01.png.
    const std::string icon = *look->icon ? look->icon : printed("com_icon_sc_0%d.png", i + 1);
    MyPixoUtils::addImageWithFrameName(button.get(), icon, kIconAt, kMiddle, 1, eng::kInvalidTag);
    if (*look->text)
        MyPixoUtils::addImageWithFrameName(button.get(), look->text, {kIconAt.x, kIconAt.y - kTextBelowIcon}, kMiddle,
                                           2, eng::kInvalidTag);
    // Gold amounts get their text and scale from gridGoldText, while card counts are printed in
    // full at a fixed scale. Only gold can carry a bonus.
    const bool gold = item.propsType == store::kGold;
    const store::GridText count =
        gold ? store::gridGoldText(item.gold) : store::GridText{std::to_string(cardCount(item)), 0.8f};
    auto label = MyPixoUtils::addLabelBMFont(button.get(), count.text, "lobFont/com_lobby_font_9.fnt", kCountAt,
                                             kMiddleLeft, 100, eng::kInvalidTag);
    if (label) label->setScale(count.scale);
    if (gold && item.exGold > 0) addBonus(*button, item.exGold, 56, 34);
    // The price is in gems. The money path shows up only in askToBuy, when the balance is too low.
    auto price = store::amountNode(item.costGem, "lobFont/com_lobby_font_3.fnt", "com_icon_s_gem.png", true, 2);
    price->setAnchorPoint(kMiddle);
    price->setPosition(button->getContentSize().width / 2, kPriceY);
    button->addChild(price, 3);
}

// Draws a ribbon, the amount to its right and a plate behind both. Without the ribbon picture
// nothing is drawn, as the other two take their places from its width.
void ShopLayer::addBonus(eng::Node& button, int amount, float minWidth, float height) {
    auto ribbon = MyPixoUtils::addImageWithFrameName(&button, "lob_vip_ds.png", kBonusAt, kMiddleLeft, 101, -1);
    if (!ribbon) return;
    const float pictureWidth = ribbon->getContentSize().width;
    // From 10000 on the amount is shown in units of ten thousand, and the rest is cut off, not
    // rounded: 9999 stays 9999, 19999 becomes 1W and 25000 becomes 2W.
    const std::string text = amount > 9999 ? std::to_string(amount / 10000) + "W" : std::to_string(amount);
    auto label =
        MyPixoUtils::addLabelBMFont(&button, text, "lobFont/lob_vip_font_4.fnt",
                                    {kBonusAt.x + pictureWidth, kBonusAt.y + 1.5f}, kMiddleLeft, 101, kBonusLabelTag);
    // The measured width is the unscaled one, so it is multiplied by the same scale the label gets
    // on the next line.
    const float labelWidth = label ? label->getContentSize().width * kBonusScale : 0;
    if (label) label->setScale(kBonusScale);
    // The plate covers ribbon and text plus 18 units, cut to a whole number. A ribbon of 30 and a
    // label of 40 give 30 + 28 + 18 = 76; short amounts fall back to minWidth.
    const float width = std::max(minWidth, float(int(pictureWidth + labelWidth + 18)));
    // Added last because its size depends on the label, yet it is drawn behind: its order is 100,
    // the ribbon and the label have 101.
    MyPixoUtils::add9ImageWithFrameName(&button, "lob_vip_zs_ts.png",
                                        {kBonusAt.x + (pictureWidth + labelWidth) / 2, kBonusAt.y - 2},
                                        eng::Size(width, height), eng::Rect(30, 10, 5, 5), kMiddle, 100, -1);
}

void ShopLayer::buildGemTable(eng::Node& container) {
    const eng::Size size = container.getContentSize();
    // The table is 60 units shorter than the container and starts 5 above its bottom, which leaves
    // 55 units free at the top.
    store::addPackageTable(container, *this, *this, {size.width, size.height - kGemTableShorter}, {0, kGemTableBottom},
                           0, GemTable);
}

std::size_t ShopLayer::numberOfCellsInTableView(eng::TableView&) {
    // The gem page has no record of its own; the count is taken from the start-up record each time
    // the table asks.
    return store::rowsFor(UserData::getInstance()->initSessionRsp.ybPackages.size());
}

eng::RefPtr<eng::TableViewCell> ShopLayer::tableCellAtIndex(eng::TableView& table, std::size_t index) {
    // The buttons' tags stop at the last gem button's.
    const std::size_t count = std::min<std::size_t>(UserData::getInstance()->initSessionRsp.ybPackages.size(),
                                                    LastGemButton - FirstGemButton + 1);
    // The i passed on is the package's index in the whole list; addGemCell uses it for the record,
    // the tag and the column.
    return store::packageRow(table, index, count, [this, &table](eng::Node& row, int i) { addGemCell(row, i, table); });
}

void ShopLayer::addGemCell(eng::Node& row, int index, eng::TableView& table) {
    const InitSessionRsp& session = UserData::getInstance()->initSessionRsp;
    const YBPackageItem& item = session.ybPackages[std::size_t(index)];
    // The column comes from the index within the list: package 5 sits in column 2, at x 463. The y
    // stays 0, since the table places the row itself.
    const eng::Vec2 at(kGridX + kGridStepX * float(index % 3), 0);
    auto button = MyPixoUtils::addMyMenu(&row, at, eng::Sprite::createWithSpriteFrameName("lob_vip_k3.png"),
                                         pressedCopy("lob_vip_k3.png"), call(&ShopLayer::itemMenuCallback),
                                         FirstGemButton + index, kBottomLeft, 0, true, &table);
    if (!button) return;
    std::string icon = printed("lob_vip_zs_%d.png", index + 1);
    // The icons count from 1, so package 0 has lob_vip_zs_1.png. The same picture stands in for a
    // package whose number has no frame.
    if (!eng::SpriteFrameCache::instance().getSpriteFrameByName(icon)) icon = "lob_vip_zs_1.png";
    MyPixoUtils::addImageWithFrameName(button.get(), icon, kIconAt, kMiddle, 1, eng::kInvalidTag);
    auto gems = MyPixoUtils::addLabelBMFont(button.get(), std::to_string(item.YBNum), "lobFont/com_lobby_font_9.fnt",
                                            kGemCountAt, kMiddleLeft, 100, eng::kInvalidTag);
    if (gems) gems->setScale(store::gemCountScale(item.YBNum));
    // A bonus needs both a gift in the package and the session's permission to show it, the same
    // rule as in BuyYuanBaoLayer.
    if (item.Gift > 0 && session.showGift != 0) addBonus(*button, item.Gift, 30, 32);
    // The price charged is the money amount, so that is the one the label shows.
    MyPixoUtils::addLabelBMFont(button.get(), "Y" + std::to_string(item.price), "lobFont/com_lobby_font_3.fnt",
                                {button->getContentSize().width / 2, kGemPriceY}, kMiddle, 101, 1);
}

void ShopLayer::buildPropRow(eng::Node& container) {
    const std::vector<CommodityItem>& items = commodityRecord_->commoditys;
    // At most six props are drawn, in a single row, and the list's order decides which ones.
    for (std::size_t i = 0; i < items.size() && i < 6; ++i) addPropCell(container, items[i], int(i));
}

void ShopLayer::addPropCell(eng::Node& container, const CommodityItem& item, int i) {
    // Props stand 250 units apart: the third one, with i 2, starts at x 502.
    auto button = MyPixoUtils::addMenu(&container, {2 + 250 * float(i), -5}, "game_shop_dj_btn_bg.png",
                                       call(&ShopLayer::itemMenuCallback), FirstPropButton + i, kBottomLeft, 101);
    if (!button) return;
    eng::Node* b = button.get();
    const eng::Size size = b->getContentSize();
    // The record's img is a part of the frame name here and again in the name picture below. An
    // img of "a" asks for shop_dj_pao_a.png and shop_dj_name_a.png, so a new value needs both
    // pictures.
    MyPixoUtils::addImageWithFrameName(b, printed("shop_dj_pao_%s.png", item.img.c_str()),
                                       {size.width / 2, size.height / 2}, kMiddle, 101, -1);
    MyPixoUtils::addImageWithFrameName(b, "shop_dj_price_bg.png", {size.width / 2, 50}, kMiddle, 100, -1);
    MyPixoUtils::addImageWithFrameName(b, "shop_dj_name_bg.png", {43, 247}, kMiddle, 103, -1);
    MyPixoUtils::addImageWithFrameName(b, printed("shop_dj_name_%s.png", item.img.c_str()), {33, 257}, kMiddle, 103,
                                       -1);
    MyPixoUtils::addImageWithFrameName(b, "shop_dj_dbj.png", {225, 90}, kMiddleRight, 104, -1);
    struct Card {
        const char* icon;
        eng::Vec2 iconAt;
        float scale;
        int count;
        eng::Vec2 countAt;
        eng::Vec2 anchor;
    };
    const Card cards[] = {
        {"com_icon_tsk.png", {175, 238}, 1, item.props.DJ_TS, {180, 198}, kBottomRight},
        {"com_icon_zdk.png", {78, 192}, 0.8f, item.props.DJ_ZD, {78, 160}, kMiddle},
        {"com_icon_hpk.png", {135, 132}, 0.7f, item.props.DJ_HP, {135, 100}, kMiddle},
    };
    // The three cards are drawn whatever their count is, so a prop without one of them shows x0
    // there.
    for (const Card& card : cards) {
        if (auto icon = MyPixoUtils::addImageWithFrameName(b, card.icon, card.iconAt, kMiddle, 104, -1))
            icon->setScale(card.scale);
        MyPixoUtils::addLabelBMFont(b, "x" + std::to_string(card.count), "lobFont/sc_dj_djgs.fnt", card.countAt,
                                    card.anchor, 104, -1);
    }
    auto gem = MyPixoUtils::addImageWithFrameName(b, "com_icon_s_gem.png", {200, 31}, kMiddleBottom, 104, -1);
    const float gemWidth = gem ? gem->getContentSize().width : 0;
    // The price ends 2 units left of the gem picture, which is centred on x 200. A gem 30 wide
    // gives 200 - 15 - 2 = 183, and longer prices grow to the left from there.
    MyPixoUtils::addLabelAtlas(b, std::to_string(item.costGem), "lobFont/shop_name_dj_price_num.png", 36, 39, U'0',
                               {200 - gemWidth / 2 - 2, 31}, kBottomRight, 104, -1);
}

// --- buying ---

void ShopLayer::itemMenuCallback(eng::MenuItem* button) {
    if (!button) return;
    const int tag = button->getTag();
    // The tag's range tells which page's list the button belongs to. Each branch checks the index
    // against the current list, as an answer may have replaced it after the button was drawn.
    if (tag >= FirstGoldButton && tag < FirstGoldButton + kMaxGoldCells) {
        const auto& items = goldRecord_->goldPackages;
        const std::size_t i = std::size_t(tag - FirstGoldButton);
        if (i >= items.size()) return;
        // Stored before the box opens: the box's buttons carry no item, and their callbacks work
        // on pending_ alone.
        pending_ = PayOrder::goldPackage(items[i]);
        return askToBuy(items[i].costGem, items[i].name, "shop_buy_gold_tip1");
    }
    if (tag >= FirstPropButton && tag < FirstPropButton + kMaxGoldCells) {
        const auto& items = commodityRecord_->commoditys;
        const std::size_t i = std::size_t(tag - FirstPropButton);
        if (i >= items.size()) return;
        pending_ = PayOrder::prop(items[i]);
        return askToBuy(items[i].costGem, items[i].name, "game_shop_buy_dj_error_pay");
    }
    if (tag >= FirstGemButton && tag <= LastGemButton) {
        const auto& items = UserData::getInstance()->initSessionRsp.ybPackages;
        const std::size_t i = std::size_t(tag - FirstGemButton);
        // Gem packages are paid with money at once. They need no box and leave pending_ as it was.
        if (i < items.size()) startPayment(PayOrder::gemPackage(items[i]));
    }
}

void ShopLayer::askToBuy(int price, const std::string& name, const char* shortText) {
    ComDialog& box = *ComDialog::getInstance();
    // Decides how the box's second button ends. With enough gems it leads to exchangeDJCallBack
    // and a purchase with gems; otherwise it leads to exchangeGoldCallBackPay, which pays for the
    // same item with money.
    if (!store::gemsCover(UserData::getInstance()->getGem(), price)) {
        box.display(textFor(shortText), ComDialog::kText);
        box.setDialogMenu(nullptr, call(&ShopLayer::exchangeGoldCallBackPay), 0, 0, kCancelCaption, "dt_bt_01.png");
        return;
    }
    // This text is the same for gold packages and props, with the item's name filled in; shortText
    // is used only when the gems fall short.
    box.display(fillText("shop_buy_dj_tip", {name}), ComDialog::kTextToo);
    box.setDialogMenu(nullptr, call(&ShopLayer::exchangeDJCallBack), 0, 0, kCancelCaption, kConfirmCaption);
}

void ShopLayer::exchangeGoldCallBackPay(eng::MenuItem*) {
    dismissBox();
    // The order was made from the chosen item in itemMenuCallback, so the payment is for that item
    // itself and not for a gem package.
    startPayment(pending_);
}

void ShopLayer::exchangeDJCallBack(eng::MenuItem*) {
    dismissBox();
    // Gold packages and props take the same request, told apart by id only. The answer reaches
    // onPurchase, which takes the waiting layer down for success and failure alike.
    MsgControl::getInstance()->buyCommodity(pending_.id, this, &ShopLayer::shopRspNotify);
    WaitingLayer::getInstance()->display();
}

// --- answers ---

void ShopLayer::shopRspNotify(CCProtocol* envelope) {
    // The parsed tree lives only until this function returns, so the handlers decode what they
    // need into records and must not keep the pointer.
    json::Owned root = store::readAnswer(envelope);
    if (!root) return;
    // All three requests name this one callback, so the answer's type field picks the handler. An
    // unknown type changes nothing in the shop.
    const std::string type = DecodeJson::jsonGetString(root.get(), "type");
    if (type == GetGoldPackageReq::kAnswer) onGoldList(root.get());
    if (type == GetCommodityReq::kAnswer) onPropList(root.get());
    if (type == BuyCommodityReq::kAnswer) onPurchase(root.get());
    MsgControl::getInstance()->getEventNotifyCom();
}

void ShopLayer::onGoldList(const cJSON* json) {
    // Decoded into the member, not a local record, because page changes and purchases draw from it
    // later without a new request.
    goldRecord_->decode(json);
    // On failure the cells already on screen stay as they are; the player sees only the server's
    // message.
    if (!goldRecord_->ok()) {
        WaitingLayer::dismiss();
        ComToastText::getInstance()->display(goldRecord_->emsg, store::kToastSize);
        return;
    }
    initTableView();
    WaitingLayer::dismiss();
    UserData& user = *UserData::getInstance();
    const PropCounts& p = goldRecord_->props;
    // The counts are stored as well as drawn, since onPurchase subtracts the stored ones to find
    // out what a purchase added.
    user.setDaoju_ts(p.DJ_TS);
    user.setDaoju_sp(p.DJ_SP);
    user.setDaoju_qt(p.DJ_QT);
    user.setDaoju_zd(p.DJ_ZD);
    user.setDaoju_hp(p.DJ_HP);
    updateUserDJInfo(p.DJ_TS, p.DJ_ZD, p.DJ_HP);
}

void ShopLayer::onPropList(const cJSON* json) {
    commodityRecord_->decode(json);
    if (!commodityRecord_->ok()) {
        ComToastText::getInstance()->display(commodityRecord_->emsg, store::kToastSize);
    } else {
        initTableView();
        const PropCounts& p = commodityRecord_->props;
        updateUserDJInfo(p.DJ_TS, p.DJ_ZD, p.DJ_HP);
    }
    // Placed after both branches, so the waiting layer goes away whether or not the list was
    // accepted.
    WaitingLayer::dismiss();
}

void ShopLayer::onPurchase(const cJSON* json) {
    BuyCommodityRsp answer;
    answer.decode(json);
    WaitingLayer::dismiss();
    // A refused purchase ends here: balances and counts stay untouched, no task is reported and
    // bought_ is not called.
    if (!answer.ok()) return showOkBox(answer.emsg);
    UserData& user = *UserData::getInstance();
    const PropCounts& p = answer.props;
    // The answer holds totals, not what was added, so the gain is worked out against the stored
    // counts. It must happen before the setters below: 3 cards before and 5 in the answer give 2,
    // but after the setters it would be 0.
    const int ts = p.DJ_TS - user.getDaoju_ts(), zd = p.DJ_ZD - user.getDaoju_zd(), hp = p.DJ_HP - user.getDaoju_hp();
    user.setGold(answer.gold);
    user.setGem(answer.gem);
    user.setDaoju_ts(p.DJ_TS);
    user.setDaoju_sp(p.DJ_SP);
    user.setDaoju_qt(p.DJ_QT);
    user.setDaoju_zd(p.DJ_ZD);
    user.setDaoju_hp(p.DJ_HP);
    // Has to follow setGem, because updateUserInfoGem reads the balance from UserData and not from
    // its argument.
    updateUserInfoGem(answer.gem);
    updateUserInfoGold(user.getGold());
    updateUserDJInfo(p.DJ_TS, p.DJ_ZD, p.DJ_HP);
    // Redraws the open page from the records already loaded; no list is requested again.
    initTableView();
    auto number = [](long long n) { return std::to_string(n); };
    // If one of these three counts rose, the box names the cards gained, with a fall shown as 0:
    // gains of 2, -1 and 0 read 2, 0, 0. Otherwise it shows the new gold and gem totals. The sp
    // and qt cards take no part in this choice.
    if (ts > 0 || zd > 0 || hp > 0)
        showOkBox(fillText("game_shop_buy_dj_succ",
                           {number(std::max(ts, 0)), number(std::max(zd, 0)), number(std::max(hp, 0))}));
    else
        showOkBox(fillText("shop_buy_succ", {number(answer.gold), number(answer.gem)}));
    MsgControl::getInstance()->submitTaskDoneReq(kShopTaskId);
    // Runs last, when UserData and the bar already hold the new values, so the callback can read
    // them.
    if (bought_) bought_();
}

} // namespace hall
