// The seat badges of the Sichuan table: the stamp of a seat that gave up, and the badge of a seat topping up its gold,
// followed by three dots running in turn. A give-up is final for the hand: later notices leave the stamp alone.
#pragma once

#include <eng/scene/Node.h>

#include <array>

#include "sichuan/logic/XLCHTableView.h"

namespace hall::sichuan {

class XLCHGameLayer;

class XLCHGameUserStatus : public eng::Node {
public:
    static constexpr int kToppingUpTag = 5; // + view; the gave-up stamp's tag is the view
    static constexpr int kBadgeZ = 1;
    static constexpr const char* kGaveUp = "xlch_game_dis_text_giveup.png";
    static constexpr const char* kToppingUp = "xlch_game_dis_status_czz.png";
    static constexpr const char* kDot = "xlch_game_dis_status_d.png";
    static constexpr float kDotGap = 14, kDotStep = 0.2f;

    // Where a view's badges stand, and its ready mark on the waiting panel.
    static eng::Vec2 badgePoint(int view, eng::Size visible);

    static eng::RefPtr<XLCHGameUserStatus> create() { return eng::make<XLCHGameUserStatus>(); }
    bool init() override;

    virtual XLCHGameLayer* getParentLayer() const { return parent_; }
    virtual void setParentLayer(XLCHGameLayer* layer) { parent_ = layer; }

    // A view's badge (Badge::kGaveUp, kToppingUp or kToppingUpEnds); views outside 0-3 are dropped.
    void disPlayerStatus(int view, int type);
    int getPlayerStatusByViewID(int view) const;
    void clear();

private:
    void addDots(eng::Node& badge);

    XLCHGameLayer* parent_ = nullptr;
    eng::Size visible_;
    std::array<int, kSeats> status_{};
};

} // namespace hall::sichuan
