// The small shop that opens over a game table when the player is short of gold or wants props without leaving:
// a framed dialog with two tabs, gold offers and single-prop offers, each an offer card with its goods, its
// amount and its gem price. A tap buys the offer with gems, or asks to pay for it on the platform when the gems do
// not suffice (ShopPurchase). A table's shop says where its offers, requests and questions go.
#pragma once

#include <optional>
#include <vector>

#include "dialogs/base/comSubLayer.h"
#include "table/shop/ShopPurchase.h"
#include "table/shop/ShopRow.h"

namespace hall::table {

class RoomLayer;

class TableShopLayer : public comSubLayer {
public:
    // Children of the frame (tabs, list) and of the list (offer cards).
    enum class Tag : int {
        FirstProp = 1001, // 1001, 1002
        TabBar = 1007,
        GoldTab = 1008,
        PropTab = 1009,
        List = 1010,
        FirstGold = 1011, // 1011 to 1013
        TouchLast = 5000,
    };
    // The tags a shop gives its children; every table's shop keeps the same layout under its own numbers. A touch
    // records the frame's children from `firstProp` to `touchLast`.
    struct Tags {
        int firstProp, tabBar, goldTab, propTab, list, firstGold, touchLast;
    };
    static constexpr Tags kTags{static_cast<int>(Tag::FirstProp), static_cast<int>(Tag::TabBar),
                                static_cast<int>(Tag::GoldTab),   static_cast<int>(Tag::PropTab),
                                static_cast<int>(Tag::List),      static_cast<int>(Tag::FirstGold),
                                static_cast<int>(Tag::TouchLast)};
    enum class Z : int { List = 0, TabBar = 101, TabLit = 102, Goods = 100, Amount = 101, Price = 103 };
    enum Tab : int { kGoldTab = 0, kPropTab = 1 };
    // Title types: the player ran out of gold; the player is short of gold (as the opening title).
    enum TitleType : int { kBankruptTitle = 1, kShortTitle = 2 };

    static constexpr eng::Size kFrameSize{450, 294};
    static constexpr std::size_t kMaxGoldOffers = 3, kMaxPropOffers = 2;
    static constexpr float kTabsY = 250;
    static constexpr float kCardY = 115, kCardStep = 144, kGoldCardX = 10, kPropCardX = 85;
    static constexpr float kGoodsDrop = 10, kAmountY = 192, kPriceY = 28, kPriceGap = 5;
    static constexpr eng::Size kWideTitle{300, 53};
    inline static const char* const kTitle = "pcbz_db_4.png";
    inline static const char* const kBankruptTitlePicture = "pcbz_db_2.png";
    inline static const char* const kTabBar = "pcbz_bqy_bt_1a.png";
    inline static const char* const kGoldTabLit = "pcbz_bqy_bt_1b.png";
    inline static const char* const kPropTabLit = "pcbz_bqy_bt_1c.png";
    inline static const char* const kCard = "pcbz_db.png";
    inline static const char* const kGem = "com_icon_s_gem.png";
    inline static const char* const kGoldShortText = "shop_buy_gold_tip1";
    inline static const char* const kPropShortText = "game_shop_buy_dj_error_pay";
    inline static const DigitFont kPriceFont{"lobFont/buy_yb_price_num.png", 16, 22, U'0'};

    explicit TableShopLayer(const Tags& tags = kTags);
    bool init() override;

    void initTopMenu(int tab);
    void changeTitleType(int type);
    void menuCallback(eng::MenuItem* button);
    // The close button and the table's way of closing the shop.
    void exitCallback(eng::Ref* sender) override;
    void dismiss();
    void refreshProfile() {}

    bool onTouchBegan(eng::Touch& touch) override;
    void onTouchEnded(eng::Touch& touch) override;

    BuyType getBuyType() const { return purchase_.getBuyType(); }
    std::int32_t getShopPropID() const { return purchase_.getShopPropID(); }
    int getTab() const { return tab_; }

    // The pictures of a prop offer's goods and of its name after the card count; none leaves its place empty.
    struct PropArt {
        std::string goods;
        std::string name;
    };

protected:
    virtual std::vector<ShopOffer> goldOffers() const = 0;
    virtual std::vector<ShopOffer> propOffers() const = 0;
    virtual std::optional<PropArt> propArt(std::int32_t propId) const = 0;
    virtual std::int64_t myGems() const;
    // The table's purchase request, and its question when the gems are short (`pay` starts the payment).
    virtual void buy(BuyType type, std::int32_t offerId) = 0;
    virtual void askToPay(BuyType type, std::function<void()> pay) = 0;
    // The table's part of closing, before the shop goes.
    virtual void closing() = 0;
    // The question of a table's shop when the gems are short, in the table's message box: its confirm button
    // closes the box and starts the payment.
    static void askToPayOn(RoomLayer* room, BuyType type, std::function<void()> pay);
    // Whether a touch on the tabs switches them.
    virtual bool tabsOpen() const { return true; }
    const Tags& tags() const { return tags_; }

private:
    void initHeader();
    void disShopListForGold(eng::Node& list);
    void disShopListForDJ(eng::Node& list);
    eng::MenuItem* addCard(eng::Node& list, float x, int tag);
    static void addAt(eng::Node& card, const eng::RefPtr<eng::Node>& node, eng::Vec2 at, Z z);
    eng::RefPtr<eng::Node> priceRow(std::int32_t gems) const;
    int touchedTag(eng::Vec2 point) const;

    Tags tags_;
    ShopPurchase purchase_;
    int tab_ = kGoldTab;
    int touchedTag_ = 0;
};

} // namespace hall::table
