// My Sichuan meld row.
#include "sichuan/view/hand/XLCHMyCardStand.h"

#include <eng/scene/Director.h>

#include <algorithm>

#include "sichuan/logic/XLCHGameLogicData.h"
#include "utils/audio/Audio.h"

namespace hall::sichuan {

bool XLCHMyCardStand::init() {
    if (!eng::Node::init()) return false;
    visible_ = eng::Director::instance().getVisibleSize();
    // The row starts at x 100 and lies 219 below the middle of the visible area, so visible_ has
    // to be read first. With a step of 111.5 the fourth and last slot falls at 100 + 3 * 111.5 =
    // 434.5.
    setSlots({.first = {kFirstX, visible_.height / 2 - kBelowMiddle}, .step = {kStep, 0}, .capacity = kMaxStands});
    return true;
}

void XLCHMyCardStand::addStandCard(eng::RefPtr<XLCHCardStand> stand, bool show) {
    place(std::move(stand), show, "game_p_tanpai");
}

// The count of stands is read before the new one is placed, so it serves as the new stand's index:
// with two melds in the row the third gets index 2.
void XLCHMyCardStand::addStand(int standType, std::uint8_t tile, bool show) {
    addStandCard(XLCHCardStand::createFromStandType(standType, tile, getCurStandNum(), show), show);
}

void XLCHMyCardStand::addStand(const XLCH_StuCardGroup& meld, int index, bool show) {
    addStandCard(XLCHCardStand::create(meld, index, show), show);
}

// Tile 0 matches nothing, so a stand whose base tile reads 0 is not returned. With several matches
// the lowest slot wins, and nullptr means that standJiaGang does nothing.
XLCHCardStand* XLCHMyCardStand::getStandJiaGang(std::uint8_t tile) const {
    for (int i = 0; i < getCurStandNum(); ++i)
        if (XLCHCardStand* stand = getStandCard(i); stand && tile != 0 && stand->getBaseCardData() == tile)
            return stand;
    return nullptr;
}

void XLCHMyCardStand::standJiaGang(std::uint8_t tile, bool visible) {
    if (XLCHCardStand* stand = getStandJiaGang(tile)) stand->standJiaGang(visible);
}

void XLCHMyCardStand::changeSelStandCardStatus(std::uint8_t tile, bool on) {
    for (int i = 0; i < getCurStandNum(); ++i)
        if (XLCHCardStand* stand = getStandCard(i)) stand->changeSelStandCardStatus(tile, on);
}

void XLCHMyCardStand::delJiaGangCard(std::uint8_t tile) {
    for (int i = 0; i < getCurStandNum(); ++i)
        if (XLCHCardStand* stand = getStandCard(i); stand && tile != 0 && stand->getBaseCardData() == tile)
            stand->delStandJiaGangCard();
}

void XLCHMyCardStand::updateAllStand(const XLCHGameLogicData* data) {
    // Clearing comes before the null check, so a missing hand model leaves an empty row instead of
    // the old melds. The count is then capped at the four slots: a weaveCount of 6 would still
    // build only four stands.
    clear();
    if (!data) return;
    const int n = std::min<int>(data->weaveCount[0], kMaxStands);
    for (int i = 0; i < n; ++i) addStand(data->weaves[0][i], i, true);
}

} // namespace hall::sichuan
