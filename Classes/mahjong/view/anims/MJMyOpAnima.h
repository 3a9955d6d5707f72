// The short shows of my own seat: after a claim of mine (chi, peng, gang) the new meld is drawn over its place in
// my melds row for a moment before the row reveals its own; when I win, the winning tile flies to the middle of
// the table and bursts into light while the table shakes. One overlay of the table layer; every step is an action
// on the overlay itself, so clearing it cuts a show off.
#pragma once

#include <eng/scene/Node.h>

#include <array>
#include <cstdint>

#include "mahjong/protocol/GameRecords.h"

#include "mahjong/view/MJTileArt.h"

namespace hall::mahjong {

class HandHost;
class MJMyCardStand;

class MJMyOpAnima : public eng::Node, public TileSetUser {
public:
    static constexpr float kCentreDrop = 86;   // the winning tile stands this far below the table's middle
    static constexpr float kClaimDelay = 0.5f; // from the claim record to the meld's show
    static constexpr float kClaimShow = 1.5f;  // how long the overlay draws the meld
    static constexpr float kFlight = 0.25f, kFlightRate = 2, kFlightStartScale = 0.6f;
    static constexpr eng::Vec2 kDrawnTileLift{26, 39}; // from my last hand tile's corner to its middle
    static constexpr float kBeforeSound = 0.25f, kAfterSound = 0.4f;
    static constexpr float kBurstScale = 2;
    static constexpr eng::Vec2 kPillarOffset{8, -66}, kStarOffset{8, 18};
    enum Tag : int { Meld = 30, WinTile = 10, Pillar = 11, Star = 12 };
    enum Z : int { MeldZ = 6, WinTileZ = 6, BurstZ = 7 };

    static eng::RefPtr<MJMyOpAnima> create() { return eng::make<MJMyOpAnima>(); }
    bool init() override;

    virtual HandHost* getParentLayer() const { return parent_; }
    virtual void setParentLayer(HandHost* parent) { parent_ = parent; }

    // The show of a claim of mine; a record with no operation only clears.
    void start(const MSG_S_OperateResult& record);
    // The show of my winning tile, from the kept end record.
    void opHuStart();
    // Stops every step and removes what the overlay draws; a claim show cut short reveals my melds row at once.
    void clear();

    int getOperateCode() const { return operation_; }
    eng::Vec2 getCentrePoint() const { return centre_; }
    bool isClaimShowing() const { return claimPending_; }

private:
    void opEffectStart();
    void opEffectEnd();
    void opHuEffect1();
    void revealMelds();
    MJMyCardStand* myStand() const;
    void playOnce(const char* animation, eng::Vec2 anchor, eng::Vec2 at, int tag);

    HandHost* parent_ = nullptr;
    eng::Size visible_;
    eng::Vec2 centre_;
    float centreLine_ = 0;
    std::int32_t operation_ = 0;
    std::uint8_t isPublic_ = 0;
    std::array<std::uint8_t, 4> tiles_{};
    bool claimPending_ = false; // a claim show runs: my melds row still hides the new meld
};

} // namespace hall::mahjong
