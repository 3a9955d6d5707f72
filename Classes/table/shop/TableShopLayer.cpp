// The in-table shop dialog: its header and tabs, the two offer lists, a tap's purchase and the tabs' touches.
#include "table/shop/TableShopLayer.h"

#include <eng/ui/Menu.h>

#include "app/Texts.h"
#include "app/data/UserData.h"
#include "table/RoomLayer.h"
#include "table/shop/GoldOfferCard.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::table {

namespace {

using anchor::kMiddle;
using anchor::kMiddleLeft;
using anchor::kMiddleRight;

} // namespace

// Both callbacks lead to virtual methods that a table's shop supplies. The constructor only stores
// them; they first run from a tap, through menuCallback and ShopPurchase::choose, when the derived
// object is complete.
TableShopLayer::TableShopLayer(const Tags& tags)
    : comSubLayer(ViewType::Framed, kFrameSize), tags_(tags),
      purchase_(ShopPurchase::Seller{
          .buy = [this](BuyType type, std::int32_t offerId) { buy(type, offerId); },
          .askToPay = [this](BuyType type, std::function<void()> pay) { askToPay(type, std::move(pay)); }}) {}

bool TableShopLayer::init() {
    if (!comSubLayer::init()) return false;
    initHeader();
    return true;
}

std::int64_t TableShopLayer::myGems() const { return UserData::getInstance()->getGem(); }

// Both lit tab pictures are placed at the bar's centre, the gold one anchored at its right edge
// and the prop one at its left, so they meet in the middle and each covers its own half. They are
// created once and stay in the frame; initTopMenu only switches which one is visible.
void TableShopLayer::initHeader() {
    eng::Scale9Sprite* body = getContextSprite();
    if (!body) return;
    setTitleSpriteName(kTitle);
    const eng::Vec2 tabs{body->getContentSize().width / 2, kTabsY};
    MyPixoUtils::addImageWithFrameName(body, kTabBar, tabs, kMiddle, eng::toNumber(Z::TabBar), tags_.tabBar);
    MyPixoUtils::addImageWithFrameName(body, kGoldTabLit, tabs, kMiddleRight, eng::toNumber(Z::TabLit), tags_.goldTab);
    MyPixoUtils::addImageWithFrameName(body, kPropTabLit, tabs, kMiddleLeft, eng::toNumber(Z::TabLit), tags_.propTab);
}

// A type other than these two leaves the present title as it is.
void TableShopLayer::changeTitleType(int type) {
    if (type == kShortTitle) setTitleSpriteName(kTitle);
    if (type == kBankruptTitle) set9ImageTitleSpriteName(kWideTitle, kBankruptTitlePicture);
}

// Builds the list for a tab and may be called again at any time. init does not call it, so the
// dialog has a header but no cards until this runs. A value other than kPropTab opens the gold
// tab.
void TableShopLayer::initTopMenu(int tab) {
    eng::Scale9Sprite* body = getContextSprite();
    if (!body) return;
    tab_ = tab == kPropTab ? kPropTab : kGoldTab;
    // The old list goes first, taking its cards with it. Otherwise two lists would share one tag
    // and the old cards would stay under the new ones.
    body->removeChildByTag(tags_.list);
    eng::RefPtr<eng::Node> list = eng::Node::create();
    list->setContentSize(kFrameSize);
    list->setAnchorPoint({0, 0});
    list->setPosition(0, 0);
    body->addChild(list, eng::toNumber(Z::List), tags_.list);
    if (eng::Node* lit = body->getChildByTag(tags_.goldTab)) lit->setVisible(tab_ == kGoldTab);
    if (eng::Node* lit = body->getChildByTag(tags_.propTab)) lit->setVisible(tab_ == kPropTab);
    if (tab_ == kGoldTab)
        disShopListForGold(*list);
    else
        disShopListForDJ(*list);
}

eng::MenuItem* TableShopLayer::addCard(eng::Node& list, float x, int tag) {
    eng::RefPtr<eng::MenuItemSprite> card = MyPixoUtils::addMenu(
        &list, {x, kCardY}, kCard, [this](eng::MenuItem* button) { menuCallback(button); }, tag, kMiddleLeft, 0);
    // The caller gets a plain pointer that owns nothing: the local reference ends here, so the
    // card lives only as long as the list's node tree holds it.
    return card.get();
}

void TableShopLayer::addAt(eng::Node& card, const eng::RefPtr<eng::Node>& node, eng::Vec2 at, Z z) {
    addOnCard(card, node, at, eng::toNumber(z));
}

eng::RefPtr<eng::Node> TableShopLayer::priceRow(std::int32_t gems) const {
    return makeRow({{digits(std::to_string(gems), kPriceFont)}, {picture(kGem), kPriceGap}});
}

// A card's tag is firstGold plus the offer's index, which menuCallback turns back into the index.
// With the default tags, three offers stand at x 10, 154 and 298 under tags 1011 to 1013; further
// offers are not shown.
void TableShopLayer::disShopListForGold(eng::Node& list) {
    const std::vector<ShopOffer> offers = goldOffers();
    for (std::size_t i = 0; i < offers.size() && i < kMaxGoldOffers; ++i)
        addGoldOfferCard(list, kGoldOfferArt, offers[i], i, {kGoldCardX + kCardStep * static_cast<float>(i), kCardY},
                         tags_.firstGold + static_cast<int>(i),
                         [this](eng::MenuItem* button) { menuCallback(button); });
}

void TableShopLayer::disShopListForDJ(eng::Node& list) {
    const std::vector<ShopOffer> offers = propOffers();
    for (std::size_t i = 0; i < offers.size() && i < kMaxPropOffers; ++i) {
        const std::optional<PropArt> art = propArt(offers[i].propId);
        // A prop without art is skipped but its place is not reused, since position and tag both
        // follow the offer's index. If the first offer has no art, the second still stands at x
        // 229 with tag 1002.
        if (!art) continue;
        eng::MenuItem* card =
            addCard(list, kPropCardX + kCardStep * static_cast<float>(i), tags_.firstProp + static_cast<int>(i));
        if (!card) continue;
        const eng::Size size = card->getContentSize();
        addAt(*card, picture(art->goods), {size.width / 2, size.height / 2 - kGoodsDrop}, Z::Goods);
        addAt(*card,
              makeRow({{digits(std::to_string(offers[i].propCount), kPriceFont)}, {picture(art->name), kPriceGap}}),
              {size.width / 2, kAmountY}, Z::Price);
        addAt(*card, priceRow(offers[i].gems), {size.width / 2, kPriceY}, Z::Price);
    }
}

void TableShopLayer::menuCallback(eng::MenuItem* button) {
    if (!button) return;
    const int tag = button->getTag();
    // Gold and prop cards share this callback and are told apart by tag alone, so firstGold must
    // lie above every prop card's tag. With the default tags, 1012 means gold offer 1 and 1002
    // means prop offer 1.
    const bool gold = tag >= tags_.firstGold;
    const std::vector<ShopOffer> offers = gold ? goldOffers() : propOffers();
    const int index = tag - (gold ? tags_.firstGold : tags_.firstProp);
    // The offers are fetched anew at the tap, so the index is checked against the list as it is
    // now; a tap beyond its end does nothing.
    if (index < 0 || static_cast<std::size_t>(index) >= offers.size()) return;
    purchase_.choose(gold ? BuyType::Gold : BuyType::Prop, offers[static_cast<std::size_t>(index)], myGems());
}

void TableShopLayer::askToPayOn(RoomLayer* room, BuyType type, std::function<void()> pay) {
    if (!room) return;
    // The message box may still be open when the room is gone, so the callback holds the room
    // weakly and looks it up when confirmed.
    eng::WeakRef<RoomLayer> owner(room);
    room->displayDialog(
        textFor(type == BuyType::Gold ? kGoldShortText : kPropShortText), nullptr,
        [owner, pay = std::move(pay)](eng::MenuItem*) {
            // The box goes with this callback, so what it runs is taken first.
            const std::function<void()> payment = pay;
            // A room that is gone only skips the dismissal; the payment starts either way.
            if (RoomLayer* layer = owner.get()) layer->dialogDismiss();
            payment();
        },
        true);
}

void TableShopLayer::exitCallback(eng::Ref*) { dismiss(); }

void TableShopLayer::dismiss() {
    // Removal from the parent may drop the last reference to the shop, so this one keeps it alive
    // until the method returns. closing() runs first, while the shop is still attached.
    eng::RefPtr<eng::Node> keep(this);
    closing();
    removeFromParent();
}

// The frame's child under the point that was drawn last (the highest z-order, then the later child), among the
// tabs and the list.
int TableShopLayer::touchedTag(eng::Vec2 point) const {
    eng::Scale9Sprite* body = getContextSprite();
    if (!body) return 0;
    int found = 0, foundZ = 0;
    for (const eng::RefPtr<eng::Node>& child : body->getChildren()) {
        const int tag = child->getTag();
        if (tag < tags_.firstProp || tag > tags_.touchLast) continue;
        if (!child->getBoundingBox().contains(point)) continue;
        // Equal z-orders go to the later child, hence >=. The first match is taken whatever its
        // z-order, and 0 means nothing was hit. Over a tab, the lit picture at 102 wins over the
        // bar at 101 and the list at 0. Visibility is not checked, so an unlit tab's hidden
        // picture is found too.
        if (found == 0 || child->getLocalZOrder() >= foundZ) {
            found = tag;
            foundZ = child->getLocalZOrder();
        }
    }
    return found;
}

bool TableShopLayer::onTouchBegan(eng::Touch& touch) {
    eng::Scale9Sprite* body = getContextSprite();
    touchedTag_ = body ? touchedTag(body->convertTouchToNodeSpace(touch)) : 0;
    // Claiming every touch, even one that hits nothing, keeps it from what lies below and brings
    // its end to onTouchEnded.
    return true;
}

// A switch needs both ends of the touch: it must end on a tab and have begun on that same tab or
// on the bar. Sliding from the prop tab to the gold tab therefore changes nothing, nor does a
// touch begun on the list.
void TableShopLayer::onTouchEnded(eng::Touch& touch) {
    eng::Scale9Sprite* body = getContextSprite();
    if (!body || !tabsOpen()) return;
    const eng::Vec2 point = body->convertTouchToNodeSpace(touch);
    const auto endsOn = [&](int tab) {
        eng::Node* lit = body->getChildByTag(tab);
        return lit && lit->getBoundingBox().contains(point);
    };
    const bool onBar = touchedTag_ == tags_.tabBar;
    // Gold is tested first, so it wins where the two boxes share an edge. A touch on the tab
    // already open rebuilds its list with fresh offers.
    if (endsOn(tags_.goldTab) && (onBar || touchedTag_ == tags_.goldTab))
        initTopMenu(kGoldTab);
    else if (endsOn(tags_.propTab) && (onBar || touchedTag_ == tags_.propTab))
        initTopMenu(kPropTab);
}

} // namespace hall::table
