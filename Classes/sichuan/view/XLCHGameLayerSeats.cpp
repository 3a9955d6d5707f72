// The Sichuan table layer's share of the table for this area.
#include "sichuan/view/XLCHGameLayer.h"

#include "sichuan/logic/XLCHGameLogic.h"

namespace hall::sichuan {

void XLCHGameLayer::initSeatViews() {}
void XLCHGameLayer::clearSeatViews() {}
void XLCHGameLayer::seatPlayerEntry(int, const XLCH_SaveUserBaseInfo&) {}
void XLCHGameLayer::seatChangeStatus(int, USER_STATUS) {}
void XLCHGameLayer::seatShowGold(std::int32_t, std::int64_t, std::int32_t, std::int32_t) {}
void XLCHGameLayer::seatStartTurn(int) {}
void XLCHGameLayer::seatsClearOthers() {}
void XLCHGameLayer::seatClearMine() {}
void XLCHGameLayer::waitInitStatus(int, int) {}
void XLCHGameLayer::waitPlayerReady(int) {}
void XLCHGameLayer::waitClear() {}
void XLCHGameLayer::matchingStart() {}
void XLCHGameLayer::startAnimaStart() {}
void XLCHGameLayer::startAnimaClear() {}
void XLCHGameLayer::tipsSetGenders(const std::array<bool, kSeats>&) {}
void XLCHGameLayer::tipsStart(int, std::uint32_t) {}
void XLCHGameLayer::statusBadge(int, int) {}
void XLCHGameLayer::goldBadge(std::int64_t, bool) {}
void XLCHGameLayer::wealthBadgeRefresh() {}

} // namespace hall::sichuan
