// The betting shop: its title, its offers, a tap's purchase and its closing.
#include "table/bets/widgets/BettingShop.h"

#include "app/data/UserData.h"

namespace hall::bets {

// Runs a shop dialog from its first list to its closing. The purchase object is handed two
// callbacks that lead back to the virtual buy and askToPay, so the table's own shop decides what a
// request or question does. Taps find their offer by the card's tag, counted from kFirstOffer, and
// pass it to the purchase with the player's gems.
BettingShop::BettingShop(Look look)
    : comSubLayer(ViewType::Framed, kFrameSize), look_(std::move(look)),
      purchase_(table::ShopPurchase::Seller{
          .buy = [this](table::BuyType, std::int32_t offerId) { buy(offerId); },
          .askToPay = [this](table::BuyType, std::function<void()> pay) { askToPay(std::move(pay)); }}) {}

bool BettingShop::init() {
    if (!comSubLayer::init()) return false;
    setTitleSpriteName(look_.firstTitle);
    initTopMenu(kListOffers);
    return true;
}

std::int64_t BettingShop::myGems() const { return UserData::getInstance()->getGem(); }

eng::Node* BettingShop::list() const {
    eng::Scale9Sprite* body = getContextSprite();
    return body ? body->getChildByTag(kList) : nullptr;
}

void BettingShop::changeTitleType(int type) {
    for (const Title& title : look_.titles) {
        if (title.type != type) continue;
        if (title.ground)
            set9ImageTitleSpriteName(*title.ground, title.picture);
        else
            setTitleSpriteName(title.picture);
        return;
    }
}

void BettingShop::initTopMenu(int listFlag) {
    eng::Scale9Sprite* body = getContextSprite();
    if (!body) return;
    // The old list goes first, so the tag kList names a single node and list() finds the new one.
    // A flag other than kListOffers leaves an empty list.
    body->removeChildByTag(kList);
    eng::RefPtr<eng::Node> list = eng::Node::create();
    list->setContentSize(kFrameSize);
    list->setAnchorPoint({0, 0});
    list->setPosition(0, 0);
    body->addChild(list, 0, kList);
    if (listFlag == kListOffers) disShopListForGold(*list);
}

void BettingShop::disShopListForGold(eng::Node& list) {
    const std::vector<table::ShopOffer> shown = offers();
    const float y = list.getContentSize().height / 2 - kCardDrop;
    // With three offers the cards stand at x 10, 154 and 298 with tags 7, 8 and 9, all at y 294 /
    // 2 - 5 = 142.
    for (std::size_t i = 0; i < shown.size() && i < look_.shown; ++i)
        table::addGoldOfferCard(list, table::kGoldOfferArt, shown[i], i,
                                {kFirstCardX + kCardStep * static_cast<float>(i), y}, kFirstOffer + static_cast<int>(i),
                                [this](eng::MenuItem* button) { menuCallback(button); });
}

void BettingShop::menuCallback(eng::MenuItem* button) {
    if (!button) return;
    const int place = button->getTag() - kFirstOffer;
    // The offers are asked for again at the tap, so the list may have become shorter since the
    // cards were laid out; hence the check against its size as well as against the number sold.
    const std::vector<table::ShopOffer> all = offers();
    if (place < 0 || static_cast<std::size_t>(place) >= look_.sold || static_cast<std::size_t>(place) >= all.size())
        return;
    purchase_.choose(table::BuyType::Gold, all[static_cast<std::size_t>(place)], myGems());
}

void BettingShop::exitCallback(eng::Ref*) { dismiss(); }

void BettingShop::dismiss() {
    // Removal from the parent may drop the last reference to the shop; this one keeps it alive
    // until the function returns.
    eng::RefPtr<eng::Node> keep(this);
    closing();
    removeFromParent();
}

} // namespace hall::bets
