// The Sichuan table layer's effects of a hand: the win show, whose length the sequencer's win step holds for, and the
// weave-forming effect, which reveals the new weave each seat's hand lays hidden. The kong, gold-change and end-check
// effects come with the opponents' seat views; until then their calls show nothing and hold no step, and my won
// tile, which my hand lays hidden for the win show to reveal, shows at once.
#include "sichuan/view/XLCHGameLayer.h"

#include "sichuan/logic/XLCHGameLogic.h"
#include "sichuan/view/desk/XLCHPlayerCardLayer.h"
#include "sichuan/view/effects/XLCHChangeGoldAnima.h"
#include "sichuan/view/effects/XLCHHuAnima.h"
#include "sichuan/view/effects/XLCHMyOpAnima.h"
#include "sichuan/view/hand/XLCHMyCardHu.h"
#include "sichuan/view/hand/XLCHMyCardLayer.h"

namespace hall::sichuan {

XLCHHuAnima* XLCHGameLayer::getHuAnima() const { return child<XLCHHuAnima>(TableTag::HuAnima); }
XLCHChangeGoldAnima* XLCHGameLayer::getChangeGoldAnima() const {
    return child<XLCHChangeGoldAnima>(TableTag::ChangeGold);
}
XLCHMyOpAnima* XLCHGameLayer::getMyOpAnima() const { return child<XLCHMyOpAnima>(TableTag::MyOpAnima); }

void XLCHGameLayer::initEffectViews() {
    if (auto* win = addTableChild(XLCHHuAnima::create(), TableTag::HuAnima, TableZ::HuAnima)) win->setParentLayer(this);
    if (auto* gold = addTableChild(XLCHChangeGoldAnima::create(), TableTag::ChangeGold, TableZ::ChangeGold))
        gold->setParentLayer(this);
    if (auto* weave = addTableChild(XLCHMyOpAnima::create(), TableTag::MyOpAnima, TableZ::MyOpAnima))
        weave->setParentLayer(this);
}

void XLCHGameLayer::clearEffectViews() {
    if (auto* win = getHuAnima()) win->clear();
    if (auto* gold = getChangeGoldAnima()) gold->clear();
    if (auto* weave = getMyOpAnima()) weave->clear();
}

void XLCHGameLayer::claimAnima(const XLCH_MSG_SC_OperateResult& record, int view) {
    if (auto* weave = getMyOpAnima()) weave->start(record, view);
}
void XLCHGameLayer::kongEffect(int, std::uint32_t, std::uint32_t) {}

void XLCHGameLayer::huAnimaStart(const XLCH_MSG_SC_OperateResult& record) {
    if (auto* win = getHuAnima()) win->start(record);
    const int myChair = logic_ ? logic_->getMyChairID() : -1;
    XLCHMyCardLayer* mine = myChair >= 0 && myChair < kSeats && record.acting[myChair] ? getMyCardLayer() : nullptr;
    if (XLCHMyCardHu* won = mine ? mine->getMyHuCard() : nullptr) won->lastCardDown(true);
    // Until the win show drops the opponents' won tiles itself, they drop in as the show starts.
    int winners = 0;
    for (int chair = 0; chair < kSeats && logic_; ++chair) {
        const int view = record.acting[chair] ? logic_->getViewIdByChairId(chair).value_or(0) : 0;
        XLCHOpponentCardLayer* other = getOpponentCardLayer(view);
        if (!other) continue;
        other->getHuCard()->lastCardDown(winners++ > 0);
        other->gameHuHandCardDown();
    }
}

float XLCHGameLayer::huAnimaTotalTime() const {
    const XLCHHuAnima* win = getHuAnima();
    return win ? win->getTotalTime() : 0;
}

void XLCHGameLayer::endAnimaFlowerPig() {}
void XLCHGameLayer::endAnimaNotReady() {}

} // namespace hall::sichuan
