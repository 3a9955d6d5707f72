// My panel on the registration hall: my gold and my gems in the lobby's boxes at the top right, each with its buy
// button and a wider touch area round it; buying opens the lobby's shop on its gold or gem page.
#pragma once

#include <eng/scene/Node.h>
#include <eng/text/BitmapLabel.h>

namespace hall::tournament {

class MatchBMLayer;

class MatchBMMyInfo : public eng::Node {
public:
    enum Tag : int { kGoldBox = 1, kGemBox = 2, kMenu = 3, kAmount = 4, kIcon = 5 };
    enum Z : int { kBoxes = 6, kButtons = 8 };
    static constexpr const char* kBox = "lob_gold_bg.png";
    static constexpr const char* kGoldIcon = "com_icon_s_gold.png";
    static constexpr const char* kGemIcon = "com_icon_s_gem.png";
    static constexpr const char* kFont = "lobFont/lob_gold_font.fnt";
    static constexpr const char* kAdd = "lob_add_btn_1.png";
    static constexpr const char* kAddPressed = "lob_add_btn_2.png";

    static eng::RefPtr<MatchBMMyInfo> create(MatchBMLayer* hall);
    bool init() override;

    MatchBMLayer* getParentLayer() const { return hall_; }
    void setParentLayer(MatchBMLayer* hall) { hall_ = hall; }

    // Both amounts from the hall's record of me again.
    void refreashMyInfo();
    void menuBuyGold();
    void menuBuyGem();
    void clear() {}

    // The amount shown in a box (kGoldBox or kGemBox).
    eng::BitmapLabel* amountLabel(Tag box) const;

private:
    void addBox(Tag tag, float right, const char* icon, float labelX);
    void addButtons();

    MatchBMLayer* hall_ = nullptr;
    eng::Size visible_;
};

} // namespace hall::tournament
