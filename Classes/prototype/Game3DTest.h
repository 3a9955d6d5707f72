// A layout study of a four-player mahjong table seen in perspective, which no screen shows: fixed tile pictures for
// the own seat (bottom) and the three others (right, top, left) on a table ground, with no game behind them.
#pragma once

#include <eng/scene/Node.h>

namespace hall {
class XLCHGameLayer;
}

namespace hall::prototype {

class Game3DTest : public eng::Node {
public:
    static constexpr int kDiscards = 18, kDiscardRows = 3, kDiscardColumns = 6;
    static constexpr int kGroups = 4, kGroupTiles = 3, kWonTiles = 4, kSideHand = 13;
    static constexpr float kFartherShrink = 0.02f, kSideGroupShrink = 0.07f;

    ~Game3DTest() override;
    static eng::RefPtr<Game3DTest> create();
    bool init() override;

    XLCHGameLayer* getParentLayer() const { return parent_; }
    void setParentLayer(XLCHGameLayer* parent) { parent_ = parent; }
    // The scale of a tile `steps` rows or tiles farther from the viewer.
    static float fartherScale(int steps) { return 1 - kFartherShrink * float(steps); }

private:
    void initBG();
    void initMyCard();
    void initPlayer1Card();
    void initPlayer2Card();
    void initPlayer3Card();
    void sideSeat(bool right);

    XLCHGameLayer* parent_ = nullptr;
    eng::Size visible_;
    eng::Vec2 centre_;
};

} // namespace hall::prototype
