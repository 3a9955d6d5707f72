// The first-recharge offer: the one-time money package of the start-up record (its goods, its awards and its price)
// with a buy button. It is built once from the record of that moment; its close button calls the opener's close
// callback, and the opener removes it.
#pragma once

#include <eng/scene/Scene.h>
#include <eng/ui/MenuItem.h>

#include <functional>

namespace hall {

struct InitSessionRsp;

class FirstRecharge : public eng::Layer {
public:
    enum Tag : int { Background = 1000, Close = 1001, Buy = 1002, Headline = 1003 };
    static constexpr float kAwardX = 305, kAwardStep = 95, kAwardY = 203, kAwardAmountY = 164;

    static eng::RefPtr<FirstRecharge> create();
    bool init() override;
    bool onTouchBegan(eng::Touch&) override { return true; }

    void setSelector(std::function<void()> close) { close_ = std::move(close); }
    void dismiss();
    void menuCallback(eng::MenuItem* button);

    // The number node of the offer: `money` writes hundredths as units; otherwise an amount of 100,000 or more is
    // written in tens of thousands followed by the unit picture.
    static eng::RefPtr<eng::Node> numberNode(int value, const std::string& font, const std::string& picture,
                                             bool pictureFirst, const std::string& unit, bool money);

private:
    void initFirstRechargeLayer();
    void addHeadline(eng::Node& background, eng::Vec2 titleCentre, float titleHeight);
    void addGoods(eng::Node& background, const InitSessionRsp& offer);
    void addAwards(eng::Node& background, const InitSessionRsp& offer);

    std::function<void()> close_;
};

} // namespace hall
