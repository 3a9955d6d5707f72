// The Sichuan table layer's effects of a hand: the win show, whose length the sequencer's win step holds for. The
// weave, kong, gold-change and end-check effects come with the opponents' seat views; until then their calls show
// nothing and hold no step.
#include "sichuan/view/XLCHGameLayer.h"

#include "sichuan/logic/XLCHGameLogic.h"
#include "sichuan/view/effects/XLCHHuAnima.h"

namespace hall::sichuan {

XLCHHuAnima* XLCHGameLayer::getHuAnima() const { return child<XLCHHuAnima>(TableTag::HuAnima); }

void XLCHGameLayer::initEffectViews() {
    if (auto* win = addTableChild(XLCHHuAnima::create(), TableTag::HuAnima, TableZ::HuAnima)) win->setParentLayer(this);
}

void XLCHGameLayer::clearEffectViews() {
    if (auto* win = getHuAnima()) win->clear();
}

void XLCHGameLayer::claimAnima(const XLCH_MSG_SC_OperateResult&, int) {}
void XLCHGameLayer::kongEffect(int, std::uint32_t, std::uint32_t) {}

void XLCHGameLayer::huAnimaStart(const XLCH_MSG_SC_OperateResult& record) {
    if (auto* win = getHuAnima()) win->start(record);
}

float XLCHGameLayer::huAnimaTotalTime() const {
    const XLCHHuAnima* win = getHuAnima();
    return win ? win->getTotalTime() : 0;
}

void XLCHGameLayer::endAnimaFlowerPig() {}
void XLCHGameLayer::endAnimaNotReady() {}

} // namespace hall::sichuan
