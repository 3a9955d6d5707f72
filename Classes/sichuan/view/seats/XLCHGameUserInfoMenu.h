// The four invisible 60 x 60 touch areas over the heads of the Sichuan table's seats: touching a head where a player
// sits opens that player's profile. The offline table has none.
#pragma once

#include "table/seats/SeatTouchAreas.h"

namespace hall::sichuan {

class XLCHGameLayer;
class XLCHGameLogic;

class XLCHGameUserInfoMenu : public table::SeatTouchAreas {
public:
    static constexpr float kAreaSide = 60;

    static eng::RefPtr<XLCHGameUserInfoMenu> create() { return eng::make<XLCHGameUserInfoMenu>(); }
    bool init() override;

    virtual XLCHGameLayer* getParentLayer() const { return parent_; }
    virtual void setParentLayer(XLCHGameLayer* layer) { parent_ = layer; }
    // Whose seats the areas open (by default the parent layer's logic, asked at each touch).
    void setGameLogic(const XLCHGameLogic* logic) { logic_ = logic; }

private:
    const XLCHGameLogic* logic() const;

    XLCHGameLayer* parent_ = nullptr;
    const XLCHGameLogic* logic_ = nullptr;
};

} // namespace hall::sichuan
