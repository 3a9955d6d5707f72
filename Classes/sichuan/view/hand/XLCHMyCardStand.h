// The row of my exposed melds at the Sichuan table, left of my hand: one meld stand per peng or kong, each 111.5
// points right of the last from x 100, and the width my hand's first slot starts past. The opponents' effects read
// the position of the latest meld to aim at it.
#pragma once

#include <eng/scene/Node.h>

#include <cstdint>

#include "sichuan/view/card/XLCHCardStand.h"
#include "table/mahjong/hand/OwnMeldRow.h"

namespace hall::sichuan {

class XLCHGameLogicData;

class XLCHMyCardStand : public mjtable::OwnMeldRow<XLCHCardStand, StandType::kPeng> {
public:
    static constexpr float kFirstX = 100, kStep = 111.5f, kBelowMiddle = 219;
    static constexpr int kMaxStands = 4;

    static eng::RefPtr<XLCHMyCardStand> create() { return eng::make<XLCHMyCardStand>(); }
    bool init() override;

    void addStandCard(eng::RefPtr<XLCHCardStand> stand, bool show);
    void addStand(int standType, std::uint8_t tile, bool show);
    void addStand(const XLCH_StuCardGroup& meld, int index, bool show);
    // The first meld of the tile becomes an added kong.
    void standJiaGang(std::uint8_t tile, bool visible);
    XLCHCardStand* getStandJiaGang(std::uint8_t tile) const;
    void changeSelStandCardStatus(std::uint8_t tile, bool on);
    // A robbed kong: every meld of the tile drops its fourth tile.
    void delJiaGangCard(std::uint8_t tile);
    // Rebuilt, shown, from my melds in the hand model (none without one).
    void updateAllStand(const XLCHGameLogicData* data);

private:
    eng::Size visible_;
};

} // namespace hall::sichuan
