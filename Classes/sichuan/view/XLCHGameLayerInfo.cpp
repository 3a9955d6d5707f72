// The Sichuan table layer's share of the table for this area.
#include "sichuan/view/XLCHGameLayer.h"

#include "sichuan/logic/XLCHGameLogic.h"

namespace hall::sichuan {

void XLCHGameLayer::initInfoViews() {}
void XLCHGameLayer::clearInfoViews() {}
void XLCHGameLayer::infoSetRoomInfo() {}
void XLCHGameLayer::infoDimRoomInfo() {}
void XLCHGameLayer::infoSetRemainCards(int) {}
void XLCHGameLayer::infoReduceCards(int) {}
void XLCHGameLayer::infoSetPlayerTime(int, int) {}
void XLCHGameLayer::infoClearPlayerTime() {}
void XLCHGameLayer::infoSetCurTime(int) {}
void XLCHGameLayer::infoSetPlayAudio(bool) {}
void XLCHGameLayer::directionTurnTo(int) {}
void XLCHGameLayer::outCardTipClear() {}
void XLCHGameLayer::playTipEnd() {}
void XLCHGameLayer::diceThrow(std::int32_t, std::int32_t) {}

} // namespace hall::sichuan
