// The Sichuan table layer's effects of a hand: the win show, whose length the sequencer's win step holds for, and
// which drops in the won tiles the seats' rows hold hidden for it. The weave, kong, gold-change and end-check effects
// come with the opponents' seat views; until then their calls show nothing and hold no step, and my new meld, which
// my hand lays hidden for the weave effect to reveal, shows at once.
#include "sichuan/view/XLCHGameLayer.h"

#include "sichuan/logic/XLCHGameLogic.h"
#include "sichuan/view/effects/XLCHChangeGoldAnima.h"
#include "sichuan/view/effects/XLCHHuAnima.h"
#include "sichuan/view/hand/XLCHMyCardLayer.h"
#include "sichuan/view/hand/XLCHMyCardStand.h"

namespace hall::sichuan {

XLCHHuAnima* XLCHGameLayer::getHuAnima() const { return child<XLCHHuAnima>(TableTag::HuAnima); }
XLCHChangeGoldAnima* XLCHGameLayer::getChangeGoldAnima() const {
    return child<XLCHChangeGoldAnima>(TableTag::ChangeGold);
}

void XLCHGameLayer::initEffectViews() {
    if (auto* win = addTableChild(XLCHHuAnima::create(), TableTag::HuAnima, TableZ::HuAnima)) win->setParentLayer(this);
    if (auto* gold = addTableChild(XLCHChangeGoldAnima::create(), TableTag::ChangeGold, TableZ::ChangeGold))
        gold->setParentLayer(this);
}

void XLCHGameLayer::clearEffectViews() {
    if (auto* win = getHuAnima()) win->clear();
    if (auto* gold = getChangeGoldAnima()) gold->clear();
}

void XLCHGameLayer::claimAnima(const XLCH_MSG_SC_OperateResult&, int view) {
    XLCHMyCardLayer* mine = view == 0 ? getMyCardLayer() : nullptr;
    if (XLCHMyCardStand* melds = mine ? mine->getMyStandCard() : nullptr) melds->displayAllStand();
}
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
