// The Sichuan table layer's effects of a hand: the win show, whose length the sequencer's win step holds for, and
// which drops in the won tiles the seats' rows hold hidden for it; the weave-forming effect, which reveals the new
// weave each seat's hand lays hidden; the wind and rain of a kong; the gold changes by seat; the end-of-hand checks.
#include "sichuan/view/XLCHGameLayer.h"

#include "sichuan/logic/XLCHGameLogic.h"
#include "sichuan/rules/Operations.h"
#include "sichuan/view/effects/XLCHChangeGoldAnima.h"
#include "sichuan/view/effects/XLCHGameEndAnima.h"
#include "sichuan/view/effects/XLCHGangEffect.h"
#include "sichuan/view/effects/XLCHHuAnima.h"
#include "sichuan/view/effects/XLCHMyOpAnima.h"
#include "sichuan/view/hand/XLCHMyCardLayer.h"

namespace hall::sichuan {

XLCHHuAnima* XLCHGameLayer::getHuAnima() const { return child<XLCHHuAnima>(TableTag::HuAnima); }
XLCHChangeGoldAnima* XLCHGameLayer::getChangeGoldAnima() const {
    return child<XLCHChangeGoldAnima>(TableTag::ChangeGold);
}
XLCHMyOpAnima* XLCHGameLayer::getMyOpAnima() const { return child<XLCHMyOpAnima>(TableTag::MyOpAnima); }
XLCHGangEffect* XLCHGameLayer::getGangEffect() const { return child<XLCHGangEffect>(TableTag::GangEffect); }
XLCHGameEndAnima* XLCHGameLayer::getGameEndAnima() const { return child<XLCHGameEndAnima>(TableTag::EndAnima); }

void XLCHGameLayer::initEffectViews() {
    if (auto* win = addTableChild(XLCHHuAnima::create(), TableTag::HuAnima, TableZ::HuAnima)) win->setParentLayer(this);
    if (auto* gold = addTableChild(XLCHChangeGoldAnima::create(), TableTag::ChangeGold, TableZ::ChangeGold)) {
        gold->setParentLayer(this);
        gold->setGameLogic(getGameLogic());
    }
    if (auto* weave = addTableChild(XLCHMyOpAnima::create(), TableTag::MyOpAnima, TableZ::MyOpAnima))
        weave->setParentLayer(this);
    if (auto* kong = addTableChild(XLCHGangEffect::create(), TableTag::GangEffect, TableZ::GangEffect))
        kong->setParentLayer(this);
    if (auto* checks = addTableChild(XLCHGameEndAnima::create(), TableTag::EndAnima, TableZ::EndAnima)) {
        checks->setParentLayer(this);
        checks->setGameLogic(getGameLogic());
    }
}

void XLCHGameLayer::clearEffectViews() {
    if (auto* win = getHuAnima()) win->clear();
    if (auto* gold = getChangeGoldAnima()) gold->clear();
    if (auto* weave = getMyOpAnima()) weave->clear();
    if (auto* kong = getGangEffect()) kong->allEffect_clear();
    if (auto* checks = getGameEndAnima()) checks->clear();
}

void XLCHGameLayer::claimAnima(const XLCH_MSG_SC_OperateResult& record, int view) {
    if (auto* weave = getMyOpAnima()) weave->start(record, view);
}
void XLCHGameLayer::kongEffect(int view, std::uint32_t operation, std::uint32_t goldKind) {
    XLCHGangEffect* kong = getGangEffect();
    if (!kong) return;
    if (operation == Op::kAddedKong || operation == Op::kDirectKong)
        kong->showWindEffectStart(view, goldKind);
    else if (operation == Op::kConcealedKong)
        kong->showRainEffectStart(view, goldKind);
}

void XLCHGameLayer::huAnimaStart(const XLCH_MSG_SC_OperateResult& record) {
    if (auto* win = getHuAnima()) win->start(record);
}

float XLCHGameLayer::huAnimaTotalTime() const {
    const XLCHHuAnima* win = getHuAnima();
    return win ? win->getTotalTime() : 0;
}

void XLCHGameLayer::endAnimaFlowerPig() {
    if (auto* checks = getGameEndAnima()) checks->showChaHuaZhu();
}
void XLCHGameLayer::endAnimaNotReady() {
    if (auto* checks = getGameEndAnima()) checks->showChaDaJiao();
}

} // namespace hall::sichuan
