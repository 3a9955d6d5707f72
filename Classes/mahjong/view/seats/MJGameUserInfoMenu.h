// The two invisible touch areas over the seats of the two-player table, each following its seat's name and gold:
// touching a seat where a player sits opens that player's profile (my own seat, my own). The offline table has none.
#pragma once

#include "table/seats/SeatTouchAreas.h"

namespace hall::mahjong {

class HandGame;
class HandHost;

class MJGameUserInfoMenu : public table::SeatTouchAreas {
public:
    static constexpr float kAreaW = 150, kAreaH = 76;
    static constexpr float kStartX = 90, kStartY = 148, kStartTop = 48;

    static eng::RefPtr<MJGameUserInfoMenu> create() { return eng::make<MJGameUserInfoMenu>(); }
    bool init() override;

    virtual HandHost* getParentLayer() const { return parent_; }
    virtual void setParentLayer(HandHost* layer) { parent_ = layer; }
    void setGameLogic(const HandGame* logic);

private:
    HandHost* parent_ = nullptr;
};

} // namespace hall::mahjong
