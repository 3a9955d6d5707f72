// The opponent's last discard on the two-player table, shown large in a frame near the top for a second, or until
// the claim it offers me is answered.
#pragma once

#include <eng/scene/Node.h>

#include <cstdint>

#include "mahjong/view/MJTileArt.h"

namespace hall::mahjong {

class HandHost;

class MJGamePlayOutCardTip : public eng::Node, public TileSetUser {
public:
    static constexpr int kFrameTag = 7, kFrameZ = 6;
    static constexpr float kDrop = 120, kShowSeconds = 1.0f;

    static eng::RefPtr<MJGamePlayOutCardTip> create() { return eng::make<MJGamePlayOutCardTip>(); }
    bool init() override;

    virtual HandHost* getParentLayer() const { return parent_; }
    virtual void setParentLayer(HandHost* parent) { parent_ = parent; }

    // Shows the opponent's discard (view 1 only, never tile 0); `keep` holds it until `clear`.
    void displayOutCard(int view, std::uint8_t tile, bool keep);
    void clear();

private:
    HandHost* parent_ = nullptr;
    eng::Size size_;
};

} // namespace hall::mahjong
