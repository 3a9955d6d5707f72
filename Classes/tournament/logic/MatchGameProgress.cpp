// The tournament's steps, its deal and its heartbeat.
#include "tournament/logic/MatchGameProgress.h"

#include "tournament/logic/MatchGameLogic.h"

namespace hall::tournament {

// Plays the show around a hand as a queue of timed steps, and ties the shared deal and heartbeat
// to the tournament's logic. The logic queues steps through gameMatchStart, gameEnd and the small
// header methods; the sequencer runs each action and then holds for its time. The deal has no
// time, so MatchPlayStartSendCard moves the queue on by calling nextProcess when it finishes. The
// step actions capture this object, so it must stay at one address while the sequencer holds them.
MatchGameProgress::MatchGameProgress(eng::Scheduler& scheduler, MatchGameLogic& logic,
                                     std::function<MatchTableView*()> table)
    : logic_(logic), table_(std::move(table)), steps_(scheduler) {
    steps_.setSteps(steps());
}

// The table is looked up when the step runs, not when it is queued, because the views may be built
// or torn down in between. With no table the action is skipped, but the step's hold still applies.
std::function<void()> MatchGameProgress::onTable(std::function<void(MatchTableView&)> action) {
    return [this, action = std::move(action)] {
        if (MatchTableView* table = table_ ? table_() : nullptr) action(*table);
    };
}

table::StepSequencer::StepTable MatchGameProgress::steps() {
    using namespace MatchGameProcess;
    auto nothing = [] {};
    // Each entry pairs an action with its hold in seconds; std::nullopt means no timer, so the
    // queue waits for nextProcess or clear.
    return {
        {kPause, {nothing, 0.5f}},
        {kMatchStart, {onTable([](MatchTableView& t) { t.tipMatchStart(); }), 2.5f}},
        {kStartChips,
         {[this, show = onTable([](MatchTableView& t) {
                     t.startChipsShow();
                     t.seatsRefreshGold();
                 })] {
              // The seats redraw before the start-chips mode is switched off. The switch stands
              // outside onTable, so the mode ends even when no table is built.
              show();
              logic_.setMatchStartGoldMode(false);
          },
          1.5f}},
        {kDeal,
         {[this] {
              if (MatchPlayStartSendCard* deal = logic_.getPlayStartSendCard()) deal->start();
          },
          std::nullopt}},
        {kMyFlowers, {onTable([](MatchTableView& t) { t.myLayOutFlowers(); }), 0.5f}},
        {kOtherFlowers, {onTable([](MatchTableView& t) { t.oppLayOutFlowers(); }), 0.8f}},
        {kMyWinPause, {nothing, 1.5f}},
        {kMyWinClaim,
         {onTable([](MatchTableView& t) {
              t.outTipClear();
              t.myOpAnimWin();
          }),
          2.5f}},
        {kMyWinShow,
         {onTable([](MatchTableView& t) {
              t.myOpAnimClear();
              t.huAnimStart(0);
          }),
          3.0f}},
        {kOtherWinPause, {nothing, 1.5f}},
        {kOtherWinShow,
         {onTable([](MatchTableView& t) {
              t.hideSpeaker();
              t.oppClear();
              t.huAnimStart(1);
          }),
          4.0f}},
        {kLayDown,
         {onTable([](MatchTableView& t) {
              // The clears come before the two end displays, so they cannot remove what those
              // draw.
              t.myClear();
              t.oppClear();
              t.propsClear();
              t.tingClear();
              t.huAnimClear();
              t.myEndDisplayCard();
              t.oppEndDisplayCard();
          }),
          0.25f}},
        {kFanSummary, {onTable([](MatchTableView& t) { t.tipFanSummary(); }), 2.5f}},
        // The result screen takes over: nothing runs after it until the next deal clears the sequencer.
        {kMatchResult, {onTable([](MatchTableView& t) { t.displayMatchResult(); }), std::nullopt}},
        {kDrawnShow,
         {onTable([](MatchTableView& t) {
              t.playTipDrawnHand();
              t.oppEndDisplayCard();
          }),
          4.0f}},
    };
}

void MatchGameProgress::gameMatchStart() {
    using namespace MatchGameProcess;
    // Decided when the steps are queued: the deal starts after 2.5 + 1.5 = 4 s with start chips,
    // or after 2.5 s without.
    if (logic_.isHaveMatchStartGold())
        steps_.queue({kMatchStart, kStartChips, kDeal});
    else
        steps_.queue({kMatchStart, kDeal});
}

void MatchGameProgress::gameEnd(int winnerView, bool bigFan) {
    using namespace MatchGameProcess;
    // Any view other than 0 counts as the opponent. My win holds 1.5 + 2.5 + 3 + 0.25 = 7.25 s,
    // the opponent's 1.5 + 4 + 0.25 = 5.75 s; a big fan adds 2.5 s.
    if (winnerView == 0)
        steps_.queue({kMyWinPause, kMyWinClaim, kMyWinShow, kLayDown});
    else
        steps_.queue({kOtherWinPause, kOtherWinShow, kLayDown});
    if (bigFan) steps_.queue({kFanSummary});
}

// Here `table` must hold a callable, as it is called without the empty test onTable makes, though
// it may return null. The logic is held by reference and must outlive the deal.
MatchPlayStartSendCard::MatchPlayStartSendCard(eng::Scheduler& scheduler, MatchGameLogic& logic,
                                               std::function<MatchTableView*()> table)
    : mahjong::HandDeal(
          scheduler, [table = std::move(table)]() -> mahjong::HandTableView* { return table(); },
          [&logic] { return logic.getGameLogicData().bankerView; },
          [&logic] {
              if (MatchGameProgress* progress = logic.getGameProgress()) progress->nextProcess();
          }) {}

// A beat is skipped while the logic has no message node; the second callback reports the lost
// connection to the logic.
MatchGameHeart::MatchGameHeart(eng::Scheduler& scheduler, MatchGameLogic& logic)
    : table::Heartbeat(
          scheduler,
          [&logic] {
              if (MatchGameMsg* msg = logic.getGameMsg()) msg->sendHeartMsg();
          },
          [&logic] { logic.connectionLost(); }) {}

} // namespace hall::tournament
