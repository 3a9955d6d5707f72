// The day's discounted package: goods plus a gift, the discount, the full and the discounted price and the counter
// of what is left or bought, with a buy button. Everything comes from the daily discount record the lobby menu
// keeps; the dialog sends no request of its own and is built once.
#pragma once

#include <eng/scene/Scene.h>
#include <eng/ui/MenuItem.h>

#include <functional>

namespace hall {

class EveryDayDiscount : public eng::Layer {
public:
    enum Tag : int {
        Background = 100,
        Title = 101,
        BoughtPicture = 102,
        LeftPicture = 104,
        CounterEnd = 105,
        LeftNumber = 108,
        BoughtNumber = 109,
        GoodsTile = 110,
        Plus = 111,
        GiftTile = 112,
        Plate = 113,
        Badge = 115,
        GoodsIcon = 116,
        GiftIcon = 117,
        DiscountNumber = 118,
        Close = 119,
        Buy = 120,
    };

    // `close` removes the dialog (the lobby's closeEveryDayDiscount).
    static eng::RefPtr<EveryDayDiscount> create(std::function<void()> close);
    explicit EveryDayDiscount(std::function<void()> close) : close_(std::move(close)) {}
    bool init() override;
    bool onTouchBegan(eng::Touch&) override { return true; }

    void menuCallback(eng::MenuItem* button);
    void dismiss();

private:
    void initDiscountLayer();
    void addCounter(eng::Node& bg);
    void initDiscountContent(eng::Node& bg);
    void addPlateText(eng::Node& plate, int type, int amount, bool gift);
    void initBuyMenu(eng::Node& bg);

    std::function<void()> close_;
};

} // namespace hall
