// The Sichuan table layer's share of the table for this area.
#include "sichuan/view/XLCHGameLayer.h"

#include "sichuan/logic/XLCHGameLogic.h"

namespace hall::sichuan {

void XLCHGameLayer::initEffectViews() {}
void XLCHGameLayer::clearEffectViews() {}
void XLCHGameLayer::claimAnima(const XLCH_MSG_SC_OperateResult&, int) {}
void XLCHGameLayer::kongEffect(int, std::uint32_t, std::uint32_t) {}
void XLCHGameLayer::huAnimaStart(const XLCH_MSG_SC_OperateResult&) {}
float XLCHGameLayer::huAnimaTotalTime() const { return 0; }
void XLCHGameLayer::endAnimaFlowerPig() {}
void XLCHGameLayer::endAnimaNotReady() {}

} // namespace hall::sichuan
