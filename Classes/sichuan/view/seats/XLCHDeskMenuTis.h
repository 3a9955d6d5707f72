// The badge of my running gold total for the hand, over the gold-flow button at the Sichuan table's lower left: it is
// made with the hand's first gold change, shows the total with its sign, pops and sends a pulse of light along
// itself at each change, and goes when the table clears its hand; and the shared God-of-Wealth meter under the desk
// menu's draw button at the top right, which stays still in the restricted display mode.
#pragma once

#include <cstdint>
#include <string>

#include "table/shop/WealthMeter.h"

namespace hall::sichuan {

class XLCHGameLayer;

class XLCHDeskMenuTis : public table::WealthMeter {
public:
    enum BadgeTag : int { kGoldPlate = 1006, kGoldText = 1007, kGoldPulse = 1008 };
    enum Z : int { kZPlate = 4, kZText = 5, kZPulse = 6, kZBurst = 5 };
    static constexpr const char* kPlate = "xlch_game_gold_his_bg.png";
    static constexpr const char* kPulse = "xlch_game_gold_action.png";
    static constexpr float kTextSize = 14;
    static constexpr eng::Color3B kTextColor{255, 255, 0};
    // The meter's places, from the top right corner: the counter, its bursts and the three stars.
    static constexpr float kMeterInset = 34, kCounterBelowTop = 100, kBurstBelowTop = 90;
    static constexpr eng::Vec2 kStarsFromCorner[] = {{45, 68}, {38, 88}, {21, 72}};
    static constexpr float kPieceScale = 0.7f, kStarFrom = 0.56f;
    static constexpr eng::Vec2 kFirstBurst{400, 106};
    inline static const char* const kBurstCounter = "action/BCSAction/xlch_op_addgold.plist";

    static eng::RefPtr<XLCHDeskMenuTis> create() { return eng::make<XLCHDeskMenuTis>(); }
    bool init() override;

    virtual XLCHGameLayer* getParentLayer() const { return parent_; }
    virtual void setParentLayer(XLCHGameLayer* layer) { parent_ = layer; }

    // Shows the total (made on the first call) or, with `show` false, removes the badge.
    void changeGameFlowGold(std::int64_t amount, bool show);
    // "+12", "0" or "-12".
    static std::string signedGold(std::int64_t amount);
    // The gold that greets the next hand after a won one, flying into my head.
    void addUserGoldAction();

private:
    XLCHGameLayer* parent_ = nullptr;
};

} // namespace hall::sichuan
