// The won hand laid open before the result panel. My win: the table darkens, a dragon emblem builds up and turns
// in the middle, and my hand is laid along the bottom edge (melds, standing tiles, the winning tile), which then
// falls over face up in bursts of light. The opponent's win: its hand is laid along the top edge face down, then
// turned face up. One overlay of the table layer; its steps run on timer nodes of its own, so clearing it cuts
// them off.
#pragma once

#include <eng/scene/Node.h>

#include <cstdint>
#include <span>

#include "mahjong/protocol/HandEnd.h"

#include "mahjong/view/MJTileArt.h"

namespace hall::mahjong {

class HandHost;

class MJHuAnima : public eng::Node, public TileSetUser {
public:
    static constexpr std::uint8_t kVeilAlpha = 200;
    static constexpr float kVeilFade = 0.5f;
    static constexpr float kMyRowLeft = 30, kMeldGap = 6, kMyMeldY = 8;
    static constexpr float kMyStep = 52, kMyWinGap = 18, kMyFaceUpY = 15;
    static constexpr float kOppRowRight = 586, kOppRowDrop = 52, kOppStep = 27, kOppWinGap = 8;
    static constexpr float kMyBurstLeft = 78, kMyBurstStep = 156, kMyBurstY = 54, kMyBurstScale = 2.5f;
    static constexpr float kOppBurstLeft = 40.5f, kOppBurstStep = 81, kOppBurstLift = 21;
    static constexpr int kTilesPerBurst = 3;
    enum Tag : int {
        DragonTimer = 5,
        DragonSun = 6,
        DragonDisc = 8,
        DragonRingA = 10,
        DragonRingB = 11,
        DragonEmblem = 12,
        DragonFlash = 13,
        RowTimer = 50,
        FirstTile = 60,
        Veil = 90,
    };
    enum Z : int { VeilZ = 0, BurstZ = 3, RowZ = 5 };

    static eng::RefPtr<MJHuAnima> create() { return eng::make<MJHuAnima>(); }
    bool init() override;

    virtual HandHost* getParentLayer() const { return parent_; }
    virtual void setParentLayer(HandHost* parent) { parent_ = parent; }

    // View 0 plays my win (veil, dragon, my row); any other view the opponent's row only.
    void start(int view);
    void clear();

    static void cardStrikeSound();
    static void nodeClear(eng::Node* node);
    // How many bursts a row of that many tiles gets.
    static int burstCount(int tiles);
    // The tiles of the shown row, in order (from tag 60 on).
    int getShownTiles() const { return shown_; }

private:
    // The dragon, step by step on its timer node.
    void long_effect();
    void long_effect_1();
    void long_effect_2();
    void long_effect_3();
    void long_effect_4();
    void long_effect_5();
    void long_effect_6();
    void long_effect_7();
    void dragonStep(float delay, void (MJHuAnima::*step)());
    // My row.
    void myHuCardEffect();
    void myHuCardEffect_1();
    void myHuCardEffect_2();
    // The opponent's row.
    void playerHuCardEffect();
    void playerHucardEffect_1();
    void playerHucardEffect_2();
    void playerHucardEffect_3();
    void rowStep(float delay, void (MJHuAnima::*step)());

    bool selfDrawn() const;
    std::span<const std::uint8_t> winnerTiles() const;
    void addBurst(eng::Vec2 at, float scale);
    void removeRow();
    eng::Node* part(int tag) const { return getChildByTag(tag); }

    HandHost* parent_ = nullptr;
    eng::Size visible_;
    eng::Vec2 centre_;
    const HandEnd* end_ = nullptr;
    float myX_ = kMyRowLeft;
    float oppX_ = kOppRowRight;
    float oppY_ = 0;
    int shown_ = 0;
};

} // namespace hall::mahjong
