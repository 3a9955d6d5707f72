// The Sichuan hand sequencer's step table and its end steps.
#include "sichuan/logic/XLCHGameProgress.h"

#include "sichuan/logic/XLCHGameLogic.h"

namespace hall::sichuan {

using namespace XLCHGameProcess;

// The logic and the view are kept by reference and must outlive the sequencer. The table is set in
// the body, once both references and the sequencer exist.
XLCHGameProgress::XLCHGameProgress(eng::Scheduler& scheduler, XLCHGameLogic& logic, XLCHTableView& view)
    : logic_(logic), view_(view), steps_(scheduler) {
    steps_.setSteps(stepTable());
}

table::StepSequencer::StepTable XLCHGameProgress::stepTable() {
    XLCHTableView& v = view_;
    XLCHGameLogic& l = logic_;
    // This is called during construction, so the logic must already have its model. The steps keep
    // a reference to it and read the values when they run, not when they are queued: a step that
    // waited shows the hand as it is by then.
    const XLCHGameLogicData& d = logic_.getGameLogicData();
    return {
        {kStart, {[&v] { v.startAnimaStart(); }, XLCHStepHold::kStart}},
        {kDice, {[&v, &d] { v.diceThrow(d.dice[0], d.dice[1]); }, XLCHStepHold::kDice}},
        {kDeal,
         {[&v] {
              // The dealing normally ends this step itself; the hold of 2.6 s is only the limit
              // that keeps the queue moving.
              v.dealAnimaStart();
              v.infoDimRoomInfo();
          },
          XLCHStepHold::kDealAtMost}},
        {kSwapBegins,
         {[&v, &d] {
              v.waitInitStatus(WaitState::kSwap, d.swapSeconds);
              v.swapChoosing(true);
              v.infoSetCurTime(d.swapSeconds);
              v.infoSetPlayAudio(false);
              v.myShowDefaultSwap(d.suggestedSwap);
          },
          XLCHStepHold::kSwapBegins}},
        {kSwapResult,
         {[&v] {
              v.swapChoosing(false);
              v.swapAnimaStart();
          },
          XLCHStepHold::kSwapResult}},
        {kMissingSuit,
         {[&v, &d] {
              v.dingQueStart();
              v.infoSetCurTime(d.missingSeconds);
              v.infoSetPlayAudio(false);
          },
          XLCHStepHold::kMissingSuit}},
        {kMissingSuitResult,
         {[&v] {
              v.dingQueResult();
              v.mySortAndGreyMissing();
          },
          XLCHStepHold::kMissingSuitResult}},
        {kPlayBegins,
         {[&v, &d] {
              v.dealAnimaClear();
              v.infoSetPlayerTime(d.bankerView, d.turnTime);
              v.seatStartTurn(d.currentView);
              v.infoSetRemainCards(d.wallCount);
              v.handsGameStart();
              v.propsShow(true);
              v.waitInitStatus(WaitState::kHidden, 0);
          },
          XLCHStepHold::kPlayBegins}},
        // The win animation was started by the operation's handler; the step holds for as long as it runs.
        {kWin, {[] {}, std::nullopt, [&v] { return v.huAnimaTotalTime(); }}},
        {kEndPanel,
         {[&v, &l, &d] {
              // The hand counts as ended until this step, and only now does the table wait for the
              // next one.
              l.setGameStatus(XLCHGameStatus::kWaiting);
              v.displayGameEnd();
              // A freed table gets its own waiting state from the kTableFreed step, so ready is
              // not offered for it.
              if (!d.tableFreed) v.waitInitStatus(WaitState::kReady, 0);
              v.goldBadge(l.getGameFlowAllGolds(), true);
          },
          XLCHStepHold::kEndPanel}},
        {kEndTip,
         {[&v] {
              v.playTipEnd();
              v.handsEndDisplay();
          },
          XLCHStepHold::kEndCheck}},
        {kFlowerPig, {[&v] { v.endAnimaFlowerPig(); }, XLCHStepHold::kEndCheck}},
        {kNotReady, {[&v] { v.endAnimaNotReady(); }, XLCHStepHold::kEndCheck}},
        {kTableFreed,
         {[&v] {
              v.seatsClearOthers();
              v.waitInitStatus(WaitState::kTableFreed, 0);
              v.dingQueClean();
          },
          XLCHStepHold::kTableFreed}},
    };
}

// Queues the end in a fixed order: the tip, the checks that apply, then the panel. With both
// checks the panel comes after three holds of 2.0 s, so 6 s after the tip begins.
void XLCHGameProgress::gameEndResult(const XLCH_MSG_SC_GameEnd& record) {
    steps_.append(kEndTip);
    bool flowerPig = false;
    int notReady = 0;
    for (int chair = 0; chair < kSeats; ++chair) {
        flowerPig = flowerPig || record.flowerPig[chair] != 0;
        notReady += record.ready[chair] == 0 ? 1 : 0;
    }
    if (flowerPig) steps_.append(kFlowerPig);
    // The check needs both kinds of seat: with four seats it runs for one to three not ready, and
    // is left out for none or all four.
    if (notReady > 0 && notReady < kSeats) steps_.append(kNotReady);
    steps_.append(kEndPanel);
    // A running step leads on to these when its hold ends, so a last win animation finishes first.
    // An idle sequencer has nothing to lead on, so it is started here after a pause of 2.0 s.
    if (steps_.getCurProcess() == table::kIdle) steps_.delayToNextProcess(XLCHStepHold::kBeforeEnd);
}

} // namespace hall::sichuan
