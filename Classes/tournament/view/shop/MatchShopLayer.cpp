// The tournament table's shop: its modes and titles, the gold-short banner, its offers, requests and questions, and
// how the table makes it.
#include "tournament/view/shop/MatchShopLayer.h"

#include "app/Texts.h"
#include "table/mahjong/view/MahjongShopOffers.h"
#include "tournament/logic/MatchGameLogic.h"
#include "tournament/view/MatchGameLayer.h"
#include "tournament/view/MatchScreens.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::tournament {

namespace {

// The list handed on holds pointers into the caller's vector, in the same order, so that vector
// must stay alive and unchanged until the conversion returns.
std::vector<table::ShopOffer> offersOf(const std::vector<MatchQuickBuyInfo>& offers) {
    std::vector<const MatchQuickBuyInfo*> kept;
    kept.reserve(offers.size());
    for (const MatchQuickBuyInfo& offer : offers) kept.push_back(&offer);
    return mjtable::shopOffersOf(kept);
}

} // namespace

// The sheet is loaded before the shop exists, so the banner's frame can be found by name when
// initTopMenu() builds the gold-short page. The shop keeps only a weak reference to the table and
// does not prolong its life.
eng::RefPtr<MatchShopLayer> MatchShopLayer::create(MatchGameLayer& table) {
    // The banner's plate is on the tournament's common sheet, which the table does not load for itself.
    table.loadAreaSheet(kBannerSheet);
    eng::RefPtr<MatchShopLayer> shop = eng::make<MatchShopLayer>();
    if (shop) shop->table_ = &table;
    return shop;
}

// Null once the table is gone, or while it has no logic; the callers below check for that before
// they use the result.
MatchGameLogic* MatchShopLayer::logic() const {
    MatchGameLayer* table = table_.get();
    return table ? table->getGameLogic() : nullptr;
}

// Accepts modes 0 to 2; with any other, or without a dialog body, the shop stays as it was. mode_
// is set before the shared menu is built, so tabsOpen() already answers for the new mode during
// the build. Gold-short uses the gold page, then strips the tabs from it and puts the banner in.
void MatchShopLayer::initTopMenu(int mode) {
    eng::Scale9Sprite* body = getContextSprite();
    if (!body || mode < kGoldShort || mode >= kNoMode) return;
    mode_ = mode;
    TableShopLayer::initTopMenu(mode == kPropMode ? kPropTab : kGoldTab);
    if (mode != kGoldShort) return;
    for (int tab : {tags().goldTab, tags().propTab})
        if (eng::Node* lit = body->getChildByTag(tab)) lit->setVisible(false);
    body->removeChildByTag(tags().tabBar);
    disMatchAwardTip();
}

// The title is chosen apart from the mode, and an unknown type leaves the present one standing.
// Out of gold goes through the nine-slice call because its title is wide.
void MatchShopLayer::changeTitleType(int type) {
    if (type == kGoldShortTitle) setTitleSpriteName(kGoldShortTitlePicture);
    if (type == kOutOfGoldTitle) set9ImageTitleSpriteName(kWideTitle, kBankruptTitlePicture);
    if (type == kShopTitle) setTitleSpriteName(kTitle);
}

// The grades still to play, this one counted, and the champion's prize in whole units.
void MatchShopLayer::disMatchAwardTip() {
    eng::Scale9Sprite* body = getContextSprite();
    MatchGameLogic* game = logic();
    if (!body || !game) return;
    eng::RefPtr<eng::Sprite> banner =
        MyPixoUtils::addImageWithFrameName(body, kBanner, kBannerAt, anchor::kMiddle, kBannerZ, -1);
    // The numbers are children of the banner and placed in its coordinates, so without the banner
    // there is nothing to write on.
    if (!banner) return;
    const MatchBMData& ladder = game->getBMData();
    const auto write = [&](std::int32_t value, eng::Vec2 at, float scale) {
        if (auto label = MyPixoUtils::addLabelAtlas(banner.get(), std::to_string(value), kBannerFont.picture,
                                                    kBannerFont.cellWidth, kBannerFont.cellHeight, kBannerFont.first,
                                                    at, anchor::kMiddle, kBannerZ, -1))
            label->setScale(scale);
    };
    // The remaining count leaves out the grade at hand, hence the one added: with 2 remaining the
    // banner shows 3.
    write(ladder.getRemainGrade() + 1, kGradesAt, kGradesScale);
    // Whole-number division drops the hundredths: a prize of 1250 is shown as 12.
    write(ladder.getFinalAwardHuaFeiValue() / kPrizeUnit, kPrizeAt, kPrizeScale);
}

// With the table or its logic gone the page gets an empty list; propOffers() does the same.
std::vector<table::ShopOffer> MatchShopLayer::goldOffers() const {
    MatchGameLogic* game = logic();
    return game ? offersOf(game->getQuickBuyGoldInfo()) : std::vector<table::ShopOffer>{};
}

std::vector<table::ShopOffer> MatchShopLayer::propOffers() const {
    MatchGameLogic* game = logic();
    return game ? offersOf(game->getQuickBuySingleDJInfo()) : std::vector<table::ShopOffer>{};
}

std::optional<MatchShopLayer::PropArt> MatchShopLayer::propArt(std::int32_t propId) const {
    return mjtable::shopPropArt(propId);
}

// Each type of purchase has its own request, sent before the logic is told to await the outcome.
// Without logic nothing is sent.
void MatchShopLayer::buy(table::BuyType type, std::int32_t offerId) {
    MatchGameLogic* game = logic();
    if (!game) return;
    if (type == table::BuyType::Gold) game->getGameMsg()->sendQuickBuyGoldMsg(offerId);
    if (type == table::BuyType::Prop) game->getGameMsg()->sendQuickBuyDJSingleMsg(offerId);
    game->awaitPurchase();
}

// The payment step is handed on with the question and not run here.
void MatchShopLayer::askToPay(table::BuyType type, std::function<void()> pay) {
    askToPayOn(table_.get(), type, std::move(pay));
}

void MatchShopLayer::closing() {
    if (close_) close_();
}

// Both openers give the shop its closing callback before building the page, and set the title
// last. The general one opens on the gold tab with the title its caller asks for; the gold-short
// one fixes both, pairing the kGoldShort page with the shop's own title, not with kGoldShortTitle.
void MatchShopLayer::hook(MatchScreenHooks& hooks) {
    hooks.shop = [](MatchGameLayer& table, int titleType, MatchScreenHooks::Close close) -> MatchScreenHooks::Screen {
        eng::RefPtr<MatchShopLayer> shop = MatchShopLayer::create(table);
        shop->setSelector(std::move(close));
        shop->initTopMenu(MatchShopLayer::kGoldMode);
        shop->changeTitleType(titleType);
        return shop;
    };
    hooks.goldShortShop = [](MatchGameLayer& table, MatchScreenHooks::Close close) -> MatchScreenHooks::Screen {
        eng::RefPtr<MatchShopLayer> shop = MatchShopLayer::create(table);
        shop->setSelector(std::move(close));
        shop->initTopMenu(MatchShopLayer::kGoldShort);
        shop->changeTitleType(MatchShopLayer::kShopTitle);
        return shop;
    };
}

namespace {
// Initialising this constant is what registers the shop: the lambda runs during static
// initialisation, so no other code has to call hook(). The value itself carries no meaning, and
// removing the constant would leave both hooks unset by this file.
const bool kHooked = [] {
    MatchShopLayer::hook(matchScreenHooks());
    return true;
}();
} // namespace

} // namespace hall::tournament
