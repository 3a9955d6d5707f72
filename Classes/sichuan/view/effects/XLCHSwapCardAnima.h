// The swap of three tiles at the Sichuan table: bubbles at the other seats while the players choose, my three picked
// tiles leaving my hand for the middle when I confirm, and the 1.5 s show of the swap: every seat's three tiles to
// the middle, the direction tip and its turning arts, the tiles back out to the seats, and the received tiles
// joining the hands.
#pragma once

#include <eng/scene/Node.h>

namespace hall::sichuan {

class XLCHGameLayer;

class XLCHSwapCardAnima : public eng::Node {
public:
    // The three-tile pictures of views 0-3 stand under MyTiles + view.
    enum class Tag : int { Tip = 0, MyTiles = 1, LeftArrow = 6, RightArrow = 7, FirstBubble = 9 };
    static constexpr float kLift = 0.1f, kToMiddle = 0.15f, kMiddleRate = 2;
    static constexpr float kLiftY = 76, kMiddleBelow = 86;
    static constexpr float kTurnAt = 0.25f, kBackAt = 1.05f, kEndAt = 1.5f; // the sequencer's 1.5 s
    static constexpr float kTrioMove = 0.25f, kTrioFade = 0.2f;
    static constexpr int kTrio = 3;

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
    void swapCardBack();
    // A seat's three tiles between its seat and the middle, to the middle or back out.
    void handCardMove(int view, bool toMiddle);
    // The other seats' standing backs, three fewer while their tiles are away, as many again when they come back.
    void showOthersGiving(bool giving);
    void swapAnimaEnd();

    XLCHGameLayer* parent_ = nullptr;
    bool myTilesOut_ = false;
    bool choosing_ = false;
    bool othersAway_ = false;
};

} // namespace hall::sichuan
