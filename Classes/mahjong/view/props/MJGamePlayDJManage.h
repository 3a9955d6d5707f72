// The two-player table's props bar: three slots on the right of the table (x-ray, block, and the swap prop that
// never shows), my gems from the login record, the use request through the table's message node, and the bar's
// two panels: the opponent's winning tiles after my x-ray and the counting result.
#pragma once

#include "mahjong/protocol/Configs.h"
#include "mahjong/protocol/GameRecords.h"
#include "table/props/PropEffects.h"
#include "table/props/PropsBar.h"

namespace hall::mahjong {

class HandHost;
class HandGame;

// One prop button of the two-player bar.
using MJGamePlayDJ = table::PropButton;
// One prop's configuration.
using GameDJInfo = table::GameDJInfo;

// The opponent's winning tiles (eavesdrop) and the counting panel, drawn with the two-player table's tiles.
class MJGamePlayDJQT : public table::WinningTilesPanel {
public:
    static eng::RefPtr<MJGamePlayDJQT> create() { return eng::make<MJGamePlayDJQT>(); }
    bool init() override;
};

class MJGamePlayDJSP : public table::CountingPanel {
public:
    static eng::RefPtr<MJGamePlayDJSP> create(std::uint8_t tile, int count) {
        return eng::make<MJGamePlayDJSP>(tile, count);
    }
    using table::CountingPanel::init;
    bool init(std::uint8_t tile, int count);
};

class MJGamePlayDJManage : public table::PropsBar {
public:
    enum Tag : int { kCountingTag = 20, kWinningTag = 25 };
    static constexpr int kPanelZ = 8;
    static constexpr float kFirstX = 575, kStep = 70, kSide = 70, kBelowMiddle = 22;
    static constexpr float kWinningRight = 64, kWinningBelowTop = 86; // the eavesdrop panel's top-right corner
    static constexpr float kCountingRight = 108, kCountingY = 88;     // the counting panel's bottom-right corner

    static eng::RefPtr<MJGamePlayDJManage> create() { return eng::make<MJGamePlayDJManage>(); }
    MJGamePlayDJManage();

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

    // The use counts of the snapshot: slot 0 at byte 293, slots 1 and 2 at bytes 1169 and 1173.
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
