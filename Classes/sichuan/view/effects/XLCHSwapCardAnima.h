// The swap of three tiles at the Sichuan table, its least show: my three picked tiles leave my hand for the middle
// of the table (when I confirm, or at the swap show when the picking time ran out) while bubbles at the other seats
// show them choosing, the tip with the direction of
// the hand model's swap and its turning arrows stand in the middle, and the tiles I received join my hand.
#pragma once

#include <eng/scene/Node.h>

namespace hall::sichuan {

class XLCHGameLayer;

class XLCHSwapCardAnima : public eng::Node {
public:
    enum class Tag : int { Tip = 0, MyTiles = 1, LeftArrow = 6, RightArrow = 7, FirstBubble = 9 };
    static constexpr float kLift = 0.1f, kToMiddle = 0.15f, kMiddleRate = 2;
    static constexpr float kLiftY = 76, kMiddleBelow = 86;
    static constexpr float kTurnAt = 0.3f, kEndAt = 1.3f; // within the sequencer's 1.5 s

    static eng::RefPtr<XLCHSwapCardAnima> create() { return eng::make<XLCHSwapCardAnima>(); }

    XLCHGameLayer* getParentLayer() const { return parent_; }
    void setParentLayer(XLCHGameLayer* parent) { parent_ = parent; }
    bool getMyTilesOut() const { return myTilesOut_; }
    bool getChoosing() const { return choosing_; }

    // While the players pick: the choosing bubbles at the other seats, up or down.
    void changePlayerSelCardStatus(bool choosing);
    // My picked tiles leave for the middle.
    void myHandCardIn();
    void swapAnimaStart();
    void clear();

private:
    void swapTip();
    void swapRotate();
    void swapAnimaEnd();

    XLCHGameLayer* parent_ = nullptr;
    bool myTilesOut_ = false;
    bool choosing_ = false;
};

} // namespace hall::sichuan
