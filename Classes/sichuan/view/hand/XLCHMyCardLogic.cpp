// My Sichuan hand's tile list.
#include "sichuan/view/hand/XLCHMyCardLogic.h"

#include "sichuan/rules/Operations.h"
#include "sichuan/rules/XLCHCardRules.h"

namespace hall::sichuan {

void XLCHMyCardLogic::sortCardData(int missingSuit) {
    sortWith([missingSuit](std::span<std::uint8_t> tiles) { return XLCHCardRules::sortHandCard(tiles, missingSuit); });
}

void XLCHMyCardLogic::updateHandCardData(const XLCHGameLogicData& data) {
    addCards(data.hand[0].data(), data.handCount[0]);
    initSearchData();
}

// gameOpResult sends every operation but a pass through here. A win on another's tile gives a
// count of 0, so the loop is skipped and just the sort runs; a concealed kong runs it four times.
void XLCHMyCardLogic::deleteOpEndHandCard(std::uint32_t operation, std::uint8_t tile, int missingSuit) {
    const int taken = Op::tilesTaken(operation);
    for (int i = 0; i < taken; ++i) deleteCardData(tile);
    sortCardData(missingSuit);
}

} // namespace hall::sichuan
