// Where the lobby and the game tables get the store's dialogs: the factories of the dialog hooks and the pay-method
// choice, filled once when the library loads.
#include "java/VelkUtils.h"
#include "lobby/root/LobbyDialogHooks.h"
#include "lobby/root/LobbyLayer.h"
#include "net/records/shop/VipCards.h"
#include "store/core/StoreParts.h"
#include "store/offers/EveryDayDiscount.h"
#include "store/offers/FirstRecharge.h"
#include "store/pay/IosPayLayer.h"
#include "store/shop/BuyYuanBaoLayer.h"
#include "store/shop/ShopLayer.h"
#include "store/vip/BuyVipLayer.h"
#include "store/vip/MonthVipLayer.h"
#include "store/vip/VIPCardLayer.h"
#include "table/TableDialogHooks.h"

namespace hall {

namespace {

// A call on the lobby that runs only while the lobby lives.
std::function<void()> onLobby(LobbyLayer& lobby, void (LobbyLayer::*close)()) {
    return [weak = eng::WeakRef<LobbyLayer>(&lobby), close] {
        if (eng::RefPtr<LobbyLayer> live = weak.lock()) (live.get()->*close)();
    };
}

template <class T>
T* as(eng::Node& node) {
    return dynamic_cast<T*>(&node);
}

eng::RefPtr<eng::Node> firstRecharge(std::function<void()> close) {
    eng::RefPtr<FirstRecharge> offer = FirstRecharge::create();
    if (offer) offer->setSelector(std::move(close));
    return offer;
}

eng::RefPtr<eng::Node> monthVip(const LFCardPackageItem& item, int flag, std::function<void()> close) {
    eng::RefPtr<MonthVipLayer> offer = MonthVipLayer::create();
    if (!offer) return nullptr;
    offer->initContent(item, flag);
    offer->setSelector(std::move(close));
    return offer;
}

eng::RefPtr<ShopLayer> shopOnPage(int page, std::function<void()> close) {
    eng::RefPtr<ShopLayer> shop = ShopLayer::create();
    if (!shop) return nullptr;
    shop->setSelector(std::move(close));
    shop->initTopMenu(page);
    return shop;
}

void turnShopPage(eng::Node& shop, int page) {
    if (ShopLayer* s = as<ShopLayer>(shop)) s->initTopMenu(page);
}

void fillLobbyHooks(LobbyDialogHooks& hooks) {
    hooks.shop = [](LobbyLayer&, int tab, LobbyDialogHooks::Close close) -> LobbyDialogHooks::Dialog {
        return shopOnPage(tab, std::move(close));
    };
    hooks.shopTopMenu = turnShopPage;
    hooks.shopChargeRefresh = [](eng::Node& shop) {
        if (ShopLayer* s = as<ShopLayer>(shop)) s->chargeRefresh();
    };
    hooks.buyVip = [](LobbyLayer& lobby, bool page, bool moveBar) -> LobbyDialogHooks::Dialog {
        auto openShop = [weak = eng::WeakRef<LobbyLayer>(&lobby)](int tab) {
            if (eng::RefPtr<LobbyLayer> live = weak.lock()) {
                live->closeBuyVipLayer();
                live->enterShopLayer(tab);
            }
        };
        eng::RefPtr<BuyVipLayer> vip =
            store::build<BuyVipLayer>(onLobby(lobby, &LobbyLayer::closeBuyVipLayer), openShop);
        if (!vip) return nullptr;
        vip->setMoveBarEffect(moveBar);
        vip->initTopMenu(page ? BuyVipLayer::CardPage : BuyVipLayer::LevelPage);
        return vip;
    };
    hooks.firstRecharge = [](LobbyLayer&, LobbyDialogHooks::Close close) { return firstRecharge(std::move(close)); };
    hooks.monthVip = [](LobbyLayer&, const LFCardPackageItem& item, int longCardTime, LobbyDialogHooks::Close close) {
        return monthVip(item, longCardTime, std::move(close));
    };
    hooks.everyDayDiscount = [](LobbyLayer& lobby) -> LobbyDialogHooks::Dialog {
        return EveryDayDiscount::create(onLobby(lobby, &LobbyLayer::closeEveryDayDiscount));
    };
    hooks.buyYuanBao = [](LobbyLayer& lobby) -> LobbyDialogHooks::Dialog {
        return BuyYuanBaoLayer::create(onLobby(lobby, &LobbyLayer::closeBuyYBLayer));
    };
    hooks.buyYuanBaoRefresh = [](eng::Node& list) {
        if (BuyYuanBaoLayer* l = as<BuyYuanBaoLayer>(list)) l->initTopMenu();
    };
    hooks.vipCardRefresh = [](eng::Node& cards) {
        if (VIPCardLayer* c = as<VIPCardLayer>(cards)) c->reqVipCarInfo();
    };
}

void fillTableHooks(table::TableDialogHooks& hooks) {
    hooks.firstRecharge = [](table::TableDialogHooks::Close close) { return firstRecharge(std::move(close)); };
    hooks.lobbyShop = [](int page, table::TableDialogHooks::Close close,
                         table::TableDialogHooks::Close bought) -> table::TableDialogHooks::Dialog {
        eng::RefPtr<ShopLayer> shop = shopOnPage(page, std::move(close));
        if (shop) shop->setBuyGoldCallBack(std::move(bought));
        return shop;
    };
    hooks.lobbyShopPage = turnShopPage;
    hooks.monthVip = [](const LFCardPackageItem& item, int flag, table::TableDialogHooks::Close close) {
        return monthVip(item, flag, std::move(close));
    };
}

// The pay-method choice as the payment facade asks for it. The facade adds the layer to the running scene at once;
// the last one made is held until the next is made, so the facade always gets a live layer.
PaySelectLayer* makePaySelect() {
    // Never destroyed, so no node outlives the engine at the process's end.
    static auto* last = new eng::RefPtr<IosPayLayer>();
    *last = IosPayLayer::create();
    return last->get();
}

const bool kRegistered = [] {
    fillLobbyHooks(lobbyDialogHooks());
    fillTableHooks(table::tableDialogHooks());
    setPaySelectFactory(makePaySelect);
    return true;
}();

} // namespace

} // namespace hall
