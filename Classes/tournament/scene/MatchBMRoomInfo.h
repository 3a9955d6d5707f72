// The registration hall's grade panel: the entry gold of my current grade and the sign-up button. It is redrawn
// when my grade arrives; the sign-up goes through the hall's checks.
#pragma once

#include <eng/scene/Node.h>

namespace hall::tournament {

class MatchBMLayer;

class MatchBMRoomInfo : public eng::Node {
public:
    enum Tag : int { kEntryGold = 7, kSignUp = 10 };
    enum Z : int { kEntryGoldLine = 8, kButton = 10 };
    static constexpr const char* kButtonPicture = "match_bm_bt_1.png";
    static constexpr const char* kEntryGoldFont = "fonts/match_bm_txt_7.png";
    static constexpr int kEntryGoldGlyphW = 12, kEntryGoldGlyphH = 11;
    static constexpr const char* kEntryGoldCaption = "match_bm_txt_6.png"; // written after the entry gold
    static constexpr float kButtonDrop = 116;                              // the button's top below the middle
    static constexpr float kEntryGoldDrop = 100;                           // the entry gold line's middle below it

    static eng::RefPtr<MatchBMRoomInfo> create(MatchBMLayer* hall);
    bool init() override;

    MatchBMLayer* getParentLayer() const { return hall_; }
    void setParentLayer(MatchBMLayer* hall) { hall_ = hall; }

    // My grade has arrived: its entry gold line, in place of the one shown.
    void displayRoomNum();
    void menuBM();

private:
    void addSignUpButton();

    MatchBMLayer* hall_ = nullptr;
    eng::Size visible_;
};

} // namespace hall::tournament
