// The God-of-Wealth counter beside the two-player table's desk menu: the shared meter at the left of the table, its
// stars round the draw button, and the winner's gold flying to my seat.
#pragma once

#include "table/shop/WealthMeter.h"

namespace hall::mahjong {

class MJGameLayer;
class MJGameLogic;

class MJAddCSNum : public table::WealthMeter {
public:
    static constexpr float kX = 75, kBelowMiddle = 2, kBurstAboveMiddle = 22;
    static constexpr eng::Vec2 kStars[] = {{64, 291}, {59, 245}, {100, 277}};
    static constexpr float kStarFrom = 0.8f, kStarTo = 1.0f;
    static constexpr eng::Vec2 kFirstBurst{500, 365};
    // My head's middle in my seat's playing place (the seat at (42, 122), its head 35 across and 39 up).
    static constexpr eng::Vec2 kMyHead{77, 161};
    inline static const char* const kBurstCounter = "action/BCSAction/game_op_addgold.plist";

    static eng::RefPtr<MJAddCSNum> create() { return eng::make<MJAddCSNum>(); }
    bool init() override;

    MJGameLayer* getParentLayer() const { return parent_; }
    void setParentLayer(MJGameLayer* parent) { parent_ = parent; }
    // The logic whose progress the counter shows; the table layer's when not set.
    void setGameLogic(MJGameLogic* logic) { logic_ = logic; }

    // I won and go on: the gold flies to my seat.
    void addUserGoldAction();

private:
    MJGameLogic* logic() const;

    MJGameLayer* parent_ = nullptr;
    MJGameLogic* logic_ = nullptr;
};

} // namespace hall::mahjong
