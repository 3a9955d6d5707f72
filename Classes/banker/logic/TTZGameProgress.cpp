// The banker round's steps: what each does on the table and how long it holds the queue, and the chains.
#include "banker/logic/TTZGameProgress.h"

#include "banker/logic/TTZGameLogic.h"

namespace hall::banker {

namespace {

using P = TTZGameProcess;

// How long each step holds the queue, timed to the widget animation it starts. The opening lasts as long as the
// hands widget reports.
constexpr float kPauseHold = 0.5f;
// A new banker is shown with zjRefreash(true) and the same one with false, hence the long hold
// here and the short one below.
constexpr float kNewBankerHold = 2.0f;
constexpr float kSameBankerHold = 0.25f;
constexpr float kShuffleHold = 1.8f;
constexpr float kDiceHold = 3.8f;
constexpr float kDealHold = 1.5f;
constexpr float kBetsStopHold = 3.0f;
constexpr float kWinLightHold = 1.5f;
constexpr float kHistoryHold = 0.2f;
constexpr float kPaysAllHold = 1.8f;
constexpr float kTakesAllHold = 1.5f;
constexpr float kCollectHold = 1.2f;
constexpr float kMyWinLossHold = 2.0f;
constexpr float kBigWinnerHold = 4.0f;
constexpr float kBankruptHold = 1.0f;

} // namespace

// The step table's lambdas capture this, so the object must stay at the same address for as long
// as steps_ can run them.
TTZGameProgress::TTZGameProgress(eng::Scheduler& scheduler, TTZGameLogic& logic) : logic_(logic), steps_(scheduler) {
    steps_.setSteps(stepTable());
}

// Each entry holds an action, a fixed hold and an optional function giving the hold. Codes come
// from TTZGameProcess, so a step queued by the chains below needs its entry here.
table::StepSequencer::StepTable TTZGameProgress::stepTable() {
    // A step whose layer is gone does nothing but still holds the queue for its time.
    auto onTable = [this](void (BankerTableView::*action)()) {
        // action is copied because the parameter is gone by the time the step runs. The layer is
        // looked up on each run, not when the table is built, since it may have changed or gone in
        // between.
        return [this, action] {
            if (BankerTableView* view = logic_.getParentLayer()) (view->*action)();
        };
    };
    auto code = [](P step) { return static_cast<table::StepCode>(step); };
    table::StepSequencer::StepTable steps;
    // No action: the step only waits.
    steps[code(P::Pause)] = {nullptr, kPauseHold, nullptr};
    steps[code(P::NewBanker)] = {[this] {
                                     if (BankerTableView* view = logic_.getParentLayer()) view->zjRefreash(true);
                                 },
                                 kNewBankerHold, nullptr};
    steps[code(P::SameBanker)] = {[this] {
                                      if (BankerTableView* view = logic_.getParentLayer()) view->zjRefreash(false);
                                  },
                                  kSameBankerHold, nullptr};
    steps[code(P::Shuffle)] = {onTable(&BankerTableView::standShuffleCardStart), kShuffleHold, nullptr};
    steps[code(P::Dice)] = {onTable(&BankerTableView::shaiziStartRock), kDiceHold, nullptr};
    steps[code(P::Deal)] = {onTable(&BankerTableView::cardsSendCardStart), kDealHold, nullptr};
    steps[code(P::BetsStop)] = {onTable(&BankerTableView::statusTipXzStopTip), kBetsStopHold, nullptr};
    // The fixed hold is empty because the time depends on the hands, so the function supplies it.
    // Without a view it gives 0 and the chain moves straight on.
    steps[code(P::Open)] = {onTable(&BankerTableView::cardsOpenCardStart), std::nullopt, [this] {
                                BankerTableView* view = logic_.getParentLayer();
                                return view ? view->cardsGetOpenAllCardTime() : 0.0f;
                            }};
    steps[code(P::WinLight)] = {onTable(&BankerTableView::xzRectGameEndWinLight), kWinLightHold, nullptr};
    // Works on the logic, not the view, so the round is recorded even when the layer is gone.
    steps[code(P::History)] = {[this] { logic_.addHistory(); }, kHistoryHold, nullptr};
    steps[code(P::BankerPaysAll)] = {onTable(&BankerTableView::statisticTipZJTP), kPaysAllHold, nullptr};
    steps[code(P::BankerTakesAll)] = {onTable(&BankerTableView::statisticTipZJTS), kTakesAllHold, nullptr};
    steps[code(P::BankerCollects)] = {onTable(&BankerTableView::xzStackZjCollectChip), kCollectHold, nullptr};
    steps[code(P::PlayersCollect)] = {onTable(&BankerTableView::xzStackPlayerCollectChip), kCollectHold, nullptr};
    steps[code(P::MyWinLoss)] = {onTable(&BankerTableView::cardsCollectMyWLGold), kMyWinLossHold, nullptr};
    steps[code(P::BigWinner)] = {onTable(&BankerTableView::bigWinnerDisplay), kBigWinnerHold, nullptr};
    steps[code(P::Bankrupt)] = {onTable(&BankerTableView::checkBankrupt), kBankruptHold, nullptr};
    return steps;
}

void TTZGameProgress::startWhenIdle() {
    // Starts the chain only if nothing is running. A step still holding the queue is not cut
    // short, and the newly queued ones follow it.
    if (steps_.getCurProcess() == table::kIdle) steps_.nextProcess();
}

// Queues the deal from the stored record. With the same banker and no new wall the holds add up to
// 0.5 + 0.25 + 3.8 + 1.5 = 6.05; a new banker and a shuffle make it 9.6.
void TTZGameProgress::gameStart() {
    clear();
    const BankerTableView* view = logic_.getParentLayer();
    queue(P::Pause);
    // With no view the same-banker step is queued, the shorter of the two.
    queue(view && view->isNextNewZJ() ? P::NewBanker : P::SameBanker);
    if (logic_.getGameLogicData().getNewWall()) queue(P::Shuffle);
    queue(P::Dice);
    queue(P::Deal);
    startWhenIdle();
}

void TTZGameProgress::gameEnd() {
    clear();
    const TTZGameLogicData& data = logic_.getGameLogicData();
    queue(P::BetsStop);
    queue(P::Open);
    if (data.isPlayerHaveWinArea()) queue(P::WinLight);
    queue(P::History);
    // At most one of the two tips is queued, and paying all is asked first.
    if (data.isZJTP())
        queue(P::BankerPaysAll);
    else if (data.isZJTS())
        queue(P::BankerTakesAll);
    // The banker's collecting is queued ahead of the players', so the lost chips go before
    // winnings are handed out.
    if (data.isZJHaveWinArea()) queue(P::BankerCollects);
    if (data.isPlayerHaveWinGoldArea()) queue(P::PlayersCollect);
    // Any nonzero total counts, so a loss plays the step too; breaking even skips it.
    if (data.getMyTotalWLGold() != 0) queue(P::MyWinLoss);
    if (bets::isPlayerUser(data.getBigWinner().userId)) queue(P::BigWinner);
    startWhenIdle();
}

// Does not clear the queue, unlike the two chains above: arriving during the opening, this step
// waits until the round's remaining steps have played. An allowed value of 0 queues nothing.
void TTZGameProgress::gameBankrupt() {
    if (logic_.getBankruptInfo().allowed == 0) return;
    queue(P::Bankrupt);
    startWhenIdle();
}

void TTZGameProgress::clear() { steps_.clear(); }

} // namespace hall::banker
