// The Sichuan table layer's share of the table for this area.
#include "sichuan/view/XLCHGameLayer.h"

#include "sichuan/logic/XLCHGameLogic.h"

namespace hall::sichuan {

void XLCHGameLayer::initDeskViews() {}
void XLCHGameLayer::clearDeskViews() {}
void XLCHGameLayer::oppSetCount(int, int) {}
void XLCHGameLayer::oppThrowOutCard(int, std::uint8_t) {}
void XLCHGameLayer::oppRefreshWinningMarks() {}
void XLCHGameLayer::discardsRemoveClaimed(int, std::uint32_t) {}
void XLCHGameLayer::discardsClearArrow() {}
void XLCHGameLayer::discardsSnapshot() {}
void XLCHGameLayer::opponentDraw(int, const XLCH_MSG_SC_SendCard&) {}
void XLCHGameLayer::opponentOperation(int, const XLCH_MSG_SC_OperateResult&) {}
void XLCHGameLayer::opponentDelRobbedKong(int, std::uint8_t) {}
void XLCHGameLayer::opponentsGameStart() {}
void XLCHGameLayer::opponentsEndDisplay() {}
void XLCHGameLayer::opponentSnapshot(int) {}

} // namespace hall::sichuan
