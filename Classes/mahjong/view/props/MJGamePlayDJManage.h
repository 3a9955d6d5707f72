// The two-player table's props bar: three slots on the right of the table (x-ray, block, and the swap prop that
// never shows), my gems from the login record, the use request through the table's message node, and the bar's
// two panels: the opponent's winning tiles after my x-ray and the counting result.
#pragma once

#include "mahjong/protocol/Configs.h"
#include "mahjong/protocol/GameRecords.h"
#include "mahjong/view/MJTileArt.h"
#include "table/props/PropEffects.h"
#include "table/props/PropsBar.h"

namespace hall::mahjong {

class HandHost;
class HandGame;

// One prop button of the two-player bar.
using MJGamePlayDJ = table::PropButton;
// One prop's configuration.
using GameDJInfo = table::GameDJInfo;

// The opponent's winning tiles (eavesdrop) and the counting panel, drawn with the opponent's tiles of a table's set.
class MJGamePlayDJQT : public table::WinningTilesPanel {
public:
    static eng::RefPtr<MJGamePlayDJQT> create(const TilePictureSet& set = kTwoPlayerTiles) {
        return eng::make<MJGamePlayDJQT>(&set);
    }
    bool init() override { return init(&kTwoPlayerTiles); }
    bool init(const TilePictureSet* set);
};

class MJGamePlayDJSP : public table::CountingPanel {
public:
    static eng::RefPtr<MJGamePlayDJSP> create(std::uint8_t tile, int count,
                                              const TilePictureSet& set = kTwoPlayerTiles) {
        return eng::make<MJGamePlayDJSP>(tile, count, &set);
    }
    using table::CountingPanel::init;
    bool init(std::uint8_t tile, int count, const TilePictureSet* set = &kTwoPlayerTiles);
};

class MJGamePlayDJManage : public table::PropsBar, public TileSetUser {
public:
    enum Tag : int { kCountingTag = 20, kWinningTag = 25 };
    static constexpr int kPanelZ = 8;
    static constexpr float kFirstX = 575, kStep = 70, kSide = 70, kBelowMiddle = 22;
    static constexpr float kWinningRight = 64, kWinningBelowTop = 86; // the eavesdrop panel's top-right corner
    static constexpr float kCountingRight = 108, kCountingY = 88;     // the counting panel's bottom-right corner

    // The two-player bar's slots: x-ray, block and swap, of which x-ray and block are offered.
    inline static const table::PropSlots kTwoPlayerSlots{{Prop::kXRay, Prop::kBlock, Prop::kSwap},
                                                         {Prop::kXRay, Prop::kBlock}};

    static eng::RefPtr<MJGamePlayDJManage> create() { return eng::make<MJGamePlayDJManage>(); }
    MJGamePlayDJManage();
    // A bar of other slots (a table's thin subclass gives them), a button for each from the left.
    explicit MJGamePlayDJManage(const table::PropSlots& slots);
    int slotCount() const { return static_cast<int>(ledger().slots().ids.size()); }

    HandHost* getParentLayer() const { return parent_; }
    void setParentLayer(HandHost* layer) { parent_ = layer; }
    void setGameLogic(HandGame* logic) { logic_ = logic; }

    void addDJInfo(const GameDJConfig& prop);
    // The use counts of a running hand after a reconnection, then the bar is shown.
    void gameSecenPlayingData(const MSG_GS_PLAY& record);
    void tsMenuSpaceStart() { PropsBar::tsMenuSpaceStart(Prop::kXRay); }
    void zdMenuSpaceCheck() { PropsBar::zdMenuSpaceCheck(Prop::kBlock); }
    void djSuanPaiRefreash() {} // a tile dealt changes nothing shown
    void djSuanPaiResult(const MSG_S_DJ_SuanPai& record);
    void clearSuanPaiResult();
    void displayOtherHuCard(const tagTingHuCard& winning, int seconds);
    void clearOtherHuCard();
    void clear() override;

    // The use counts of the snapshot: slot 0 at byte 293, slots 1 and 2 at bytes 1169 and 1173 (a bar of fewer
    // slots takes the first ones).
    static std::array<int, 3> snapshotUses(const MSG_GS_PLAY& record);

protected:
    bool isDJCurCanUse(int id) const override;
    std::int64_t myGems() const override;
    void sendUse(int id) override;
    void showToast(const std::string& key) override;
    void showGemDialog(int id, int price) override;

private:
    HandHost* parent_ = nullptr;
    HandGame* logic_ = nullptr;
};

} // namespace hall::mahjong
