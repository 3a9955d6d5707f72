// The gold changes of one kind at the Sichuan table: each seat's gain or loss shown beside it, then my own change
// flying to the score-flow corner and my running gold of the hand refreshed. The kong effects, the win show and the
// end checks show their kinds through it; one kind shows at a time, a new one replacing the last at once.
#pragma once

#include <eng/scene/Node.h>
#include <eng/text/AtlasLabel.h>

#include <cstdint>

namespace hall::sichuan {

class XLCHGameLayer;
class XLCHGameLogic;

class XLCHChangeGoldAnima : public eng::Node {
public:
    inline static const char* const kGainFont = "fonts/xlch_add_gold_num.png";
    inline static const char* const kLossFont = "fonts/xlch_sub_gold_num.png";
    inline static const char* const kSparkFile = "action/gameCpgEffect/xlch_add_gold_effect.plist";
    inline static const char* const kGainFlight = "action/gameCpgEffect/xlch_add_gold_effect.png";
    inline static const char* const kLossFlight = "action/BCSAction/shouqianpeng.png";
    static constexpr float kShowSeconds = 2, kFlightSeconds = 0.25f;

    static eng::RefPtr<XLCHChangeGoldAnima> create() { return eng::make<XLCHChangeGoldAnima>(); }
    bool init() override;

    virtual XLCHGameLayer* getParentLayer() const { return parent_; }
    virtual void setParentLayer(XLCHGameLayer* layer) { parent_ = layer; }
    // The logic whose gold table the amounts come from and whose table shows my running gold.
    void setGameLogic(const XLCHGameLogic* logic) { logic_ = logic; }

    // Shows every seat's amount of a gold kind (a single bit from 1 to 4096; anything else shows nothing).
    void showPlayerChangeGoldAnima(std::uint32_t kind);
    void clear();
    // Sparkles over a gain's label.
    void showWinGoldEffect(eng::AtlasLabel* label);
    // My change flies to the score-flow corner; then my running gold of the hand is refreshed.
    void goldChangeEnd();
    void goldRunEnd();

    int getMySign() const { return mySign_; }
    // Where a view's amount stands (its label is drawn 25 to the left and slides there).
    eng::Vec2 amountPosition(int view) const;

private:
    void showAmount(int view, std::int32_t amount);

    XLCHGameLayer* parent_ = nullptr;
    const XLCHGameLogic* logic_ = nullptr;
    eng::Size visible_;
    int mySign_ = 1; // 1 I gained, -1 I lost, 0 no change
};

} // namespace hall::sichuan
