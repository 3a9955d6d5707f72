// The deal's passes.
#include "mahjong/logic/HandDeal.h"

#include "mahjong/logic/HandTableView.h"

namespace hall::mahjong {

namespace {
// Deals a new hand as a chain of one-shot timers. `start` resets the pass count and calls
// `nextSend`, which serves the banker at once, then the other seat, then runs itself again until
// the count is reached and `dealt_` is told. Both timers share this key and one timer group, so
// `clear` can stop the chain at either pause.
const std::string kPassKey = "deal-pass";
} // namespace

HandDeal::HandDeal(eng::Scheduler& scheduler, std::function<HandTableView*()> view, std::function<int()> bankerView,
                   std::function<void()> dealt)
    : view_(std::move(view)), bankerView_(std::move(bankerView)), dealt_(std::move(dealt)), timers_(scheduler) {}

void HandDeal::start() {
    clear();
    if (HandTableView* view = view_()) view->playEffect("game_p_start");
    nextSend();
}

void HandDeal::clear() {
    passes_ = 0;
    timers_.unscheduleAll();
}

void HandDeal::dealTo(int view) {
    HandTableView* table = view_();
    if (!table) return;
    const int dealt =
        view == 0 ? table->myDealTiles(kTilesPerPass, kTileMove) : table->oppDealTiles(kTilesPerPass, kTileMove);
    if (dealt > 0) table->infoReduceCards(dealt);
}

// One pass: the banker's two, a pause, the other seat's two, a pause, the next pass.
void HandDeal::nextSend() {
    timers_.unscheduleAll();
    // The count rises as a pass begins, so an eighth call ends the deal: 7 × (0.2 + 0.3) = 3.5 s
    // after `start`.
    if (passes_ >= kPasses) {
        if (dealt_) dealt_();
        return;
    }
    ++passes_;
    // The mask keeps the view at 0 or 1, so `1 - banker` is the other seat.
    const int banker = bankerView_() & 1;
    dealTo(banker);
    timers_.scheduleOnce(
        kPassKey,
        [this, banker](float) {
            dealTo(1 - banker);
            timers_.scheduleOnce(
                kPassKey, [this](float) { nextSend(); }, kAfterOther);
        },
        kAfterBanker);
}

} // namespace hall::mahjong
