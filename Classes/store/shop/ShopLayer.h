// The lobby shop: gold and prop-card packages bought with gems (page 0), gem packages bought with money (page 1)
// and props bought with gems (page 2), under a bar of the player's balances. A package whose gem price the player
// cannot cover may be paid with money instead. The shop never removes itself: its close button calls the opener's
// close callback.
#pragma once

#include "dialogs/base/comSubLayer.h"
#include "net/hub/Protocol.h"
#include "net/records/shop/GoldPackages.h"
#include "net/records/shop/PropsShop.h"
#include "store/core/PayOrder.h"
#include "store/core/StoreParts.h"

#include <eng/sprite/Sprite.h>
#include <eng/ui/TableView.h>

#include <functional>
#include <memory>

namespace hall {

class ShopLayer : public comSubLayer, public eng::TableViewDataSource, public eng::TableViewDelegate {
public:
    enum Tag : int {
        LeftHighlight = 102,
        RightHighlight = 106,
        LeftLabel = 103,
        RightLabel = 104,
        List = 118,
        GemTable = 185,
        FirstGoldButton = 119,
        FirstPropButton = 126,
        FirstGemButton = 133,
        LastGemButton = 183,
        // The top bar, on the shop itself.
        GoldPlate = 105,
        GoldValue = 107,
        GoldAdd = 116,
        GemPlate = 101,
        GemValue = 108,
        GemAdd = 117,
        TsCount = 109,
        ZdCount = 110,
        HpCount = 111,
    };
    enum Page : int { GoldPage = 0, GemPage = 1, PropPage = 2 };
    static constexpr int kMaxGoldCells = 6;
    static constexpr eng::Size kFrameSize{700, 375};
    static constexpr eng::Size kCellSize{700, 156};

    static eng::RefPtr<ShopLayer> create();
    ShopLayer() : comSubLayer(ViewType::Framed, kFrameSize) {}
    ~ShopLayer() override;

    bool init() override;
    bool onTouchBegan(eng::Touch& touch) override;
    void onTouchEnded(eng::Touch& touch) override;
    void exitCallback(eng::Ref* sender) override;

    void initTopMenu(int page);
    // The opener's close callback; the buy-gold callback runs after every successful purchase.
    void setSelector(std::function<void()> close) { close_ = std::move(close); }
    void setBuyGoldCallBack(std::function<void()> bought) { bought_ = std::move(bought); }
    void chargeRefresh();
    void dismiss();

    void updateUserInfoGold(long long gold);
    void updateUserInfoGem(int gem);
    void updateUserDJInfo(int ts, int zd, int hp);
    void shopRspNotify(CCProtocol* envelope);
    void itemMenuCallback(eng::MenuItem* button);
    void shopMenuCallback(eng::MenuItem* button);
    void exchangeGoldCallBackPay(eng::MenuItem* button);
    void exchangeDJCallBack(eng::MenuItem* button);

    // The table of gem packages.
    eng::Size cellSizeForTable(eng::TableView&) override { return kCellSize; }
    eng::RefPtr<eng::TableViewCell> tableCellAtIndex(eng::TableView& table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(eng::TableView& table) override;

    int getPage() const { return page_; }
    const PayOrder& pendingOrder() const { return pending_; }
    GetGoldPackageRsp& goldPackages() { return *goldRecord_; }
    GetCommodityRsp& commodities() { return *commodityRecord_; }

private:
    eng::Node* content() const;
    eng::Node* list();
    void initTableView();
    void buildGoldGrid(eng::Node& list);
    void buildGemTable(eng::Node& list);
    void buildPropRow(eng::Node& list);
    void addGoldCell(eng::Node& list, const GoldPackageItem& item, int index);
    void addBonus(eng::Node& button, int amount, float minWidth, float height);
    void addGemCell(eng::Node& row, int index, eng::TableView& table);
    void addPropCell(eng::Node& list, const CommodityItem& item, int index);
    // The shortage box (pay with money) or the confirmation box (buy with gems).
    void askToBuy(int price, const std::string& name, const char* shortText);
    void onGoldList(const cJSON* json);
    void onPropList(const cJSON* json);
    void onPurchase(const cJSON* json);
    eng::MenuItem::Callback call(void (ShopLayer::*method)(eng::MenuItem*));

    int page_ = -1;
    std::unique_ptr<GetGoldPackageRsp> goldRecord_;
    std::unique_ptr<GetCommodityRsp> commodityRecord_;
    // The tab pieces and the frame children a touch may begin on.
    store::TabTouch tabTouch_{{LeftHighlight, LeftLabel, RightHighlight, RightLabel}, 100, 118};
    std::function<void()> close_;
    std::function<void()> bought_;
    PayOrder pending_{0, -1, -1, PayOrder::kNoCode};
};

} // namespace hall
