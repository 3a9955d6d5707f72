// The two invisible touch areas over the seats of the tournament table, of the two-player table's size and places,
// each following its seat: touching a seat where a player sits opens that player's profile (my own seat, my own);
// an empty seat does nothing. The offline mode has none.
#pragma once

#include "table/seats/SeatTouchAreas.h"

namespace hall::tournament {

class MatchGameLayer;
class MatchGameLogic;

class MatchUserInfoMenu : public table::SeatTouchAreas {
public:
    static eng::RefPtr<MatchUserInfoMenu> create() { return eng::make<MatchUserInfoMenu>(); }
    bool init() override;

    virtual MatchGameLayer* getParentLayer() const { return parent_; }
    virtual void setParentLayer(MatchGameLayer* layer) { parent_ = layer; }
    // Who sits at each view, asked at each touch.
    void setGameLogic(const MatchGameLogic* logic);

private:
    MatchGameLayer* parent_ = nullptr;
};

} // namespace hall::tournament
