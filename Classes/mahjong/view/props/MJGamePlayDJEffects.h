// The two-player table's prop effects: the x-ray over a seat's head and the eggs of the block prop, placed at the
// seats' heads, an egg on my side shuddering the table.
#pragma once

#include "table/props/PropEffects.h"

namespace hall::mahjong {

class HandHost;

class MJGamePlayDJTS : public table::XRayEffect {
public:
    static eng::RefPtr<MJGamePlayDJTS> create() { return eng::make<MJGamePlayDJTS>(); }
    HandHost* getParentLayer() const { return parent_; }
    void setParentLayer(HandHost* layer) { parent_ = layer; }

protected:
    eng::Vec2 headPoint(int view) const override;

private:
    HandHost* parent_ = nullptr;
};

using MJGamePlayDJZDEffect = table::EggSplash;

class MJGamePlayDJZD : public table::EggThrow {
public:
    static eng::RefPtr<MJGamePlayDJZD> create() { return eng::make<MJGamePlayDJZD>(); }
    HandHost* getParentLayer() const { return parent_; }
    void setParentLayer(HandHost* layer) { parent_ = layer; }

protected:
    eng::Vec2 headPoint(int view) const override;
    void onPulse() override;

private:
    HandHost* parent_ = nullptr;
};

// Where a seat's head stands while a hand runs, when the table has no seats to ask.
eng::Vec2 playingHeadPoint(int view);

} // namespace hall::mahjong
