// The Sichuan table layer's share of the table for this area.
#include "sichuan/view/XLCHGameLayer.h"

#include "sichuan/logic/XLCHGameLogic.h"

namespace hall::sichuan {

void XLCHGameLayer::initHandViews() {}
void XLCHGameLayer::clearHandViews() {}
void XLCHGameLayer::myHandDeal() {}
void XLCHGameLayer::mySetCanTouch(bool) {}
void XLCHGameLayer::myOutCardResult() {}
void XLCHGameLayer::myOfferClaim(const XLCH_MSG_SC_OutCardResult&) {}
void XLCHGameLayer::myTrustResult(bool, std::uint8_t) {}
void XLCHGameLayer::myShowDefaultSwap(const std::array<std::uint8_t, 3>&) {}
void XLCHGameLayer::mySortAndGreyMissing() {}
void XLCHGameLayer::myHandGameEnd() {}
void XLCHGameLayer::handDraw(int, const XLCH_MSG_SC_SendCard&) {}
void XLCHGameLayer::handOperation(int, const XLCH_MSG_SC_OperateResult&) {}
void XLCHGameLayer::handDelRobbedKong(int, std::uint8_t) {}
void XLCHGameLayer::handsGameStart() {}
void XLCHGameLayer::handsEndDisplay() {}
void XLCHGameLayer::handSnapshot(int) {}
void XLCHGameLayer::claimClear() {}
void XLCHGameLayer::claimOffer(std::uint32_t) {}
void XLCHGameLayer::dealAnimaStart() {}
void XLCHGameLayer::dealAnimaClear() {}
void XLCHGameLayer::swapChoosing(bool) {}
void XLCHGameLayer::swapAnimaStart() {}
void XLCHGameLayer::dingQueStart() {}
void XLCHGameLayer::dingQueResult() {}
void XLCHGameLayer::dingQueShowAll(const PerChair<std::int32_t>&) {}
void XLCHGameLayer::dingQueClean() {}

} // namespace hall::sichuan
