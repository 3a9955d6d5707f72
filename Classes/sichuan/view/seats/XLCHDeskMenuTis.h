// The badge of my running gold total for the hand, over the gold-flow button at the Sichuan table's lower left: it is
// made with the hand's first gold change, shows the total with its sign, pops and sends a pulse of light along
// itself at each change, and goes when the table clears its hand. (The God-of-Wealth meter beside the desk menu's
// button comes with the desk menu.)
#pragma once

#include <eng/scene/Node.h>

#include <cstdint>
#include <string>

namespace hall::sichuan {

class XLCHGameLayer;

class XLCHDeskMenuTis : public eng::Node {
public:
    enum Tag : int { kGoldPlate = 1006, kGoldText = 1007, kGoldPulse = 1008 };
    enum Z : int { kZPlate = 4, kZText = 5, kZPulse = 6, kZBurst = 5 };
    static constexpr const char* kPlate = "xlch_game_gold_his_bg.png";
    static constexpr const char* kPulse = "xlch_game_gold_action.png";
    static constexpr float kTextSize = 14;
    static constexpr eng::Color3B kTextColor{255, 255, 0};

    static eng::RefPtr<XLCHDeskMenuTis> create() { return eng::make<XLCHDeskMenuTis>(); }
    bool init() override;

    virtual XLCHGameLayer* getParentLayer() const { return parent_; }
    virtual void setParentLayer(XLCHGameLayer* layer) { parent_ = layer; }
    virtual bool getisAddCSnum() const { return addPending_; }
    virtual void setisAddCSnum(bool pending) { addPending_ = pending; }

    // Shows the total (made on the first call) or, with `show` false, removes the badge.
    void changeGameFlowGold(std::int64_t amount, bool show);
    // "+12", "0" or "-12".
    static std::string signedGold(std::int64_t amount);
    // The gold that greets the next hand after a won one, flying into my head.
    void addUserGoldAction();

private:
    XLCHGameLayer* parent_ = nullptr;
    bool addPending_ = false;
};

} // namespace hall::sichuan
