// The God-of-Wealth records of a mahjong table.
#include "table/mahjong/logic/WealthCounter.h"

#include <algorithm>

#include "net/records/Json.h"

namespace hall::mjtable {

// Keeps the tier list, menu flag and draw result, and moves the view's meter and buttons as
// records arrive. setButtons is the gate: it refuses under flag 1, without a view or while the
// buttons are not shown, and its true answer lets listArrived use view_ unchecked.
int wealthProgressPercent(std::int64_t current, std::int64_t maximum) {
    if (maximum <= 0) return 0;
    // Multiplying first keeps what integer division would lose: 50 of 200 is 5000 / 200 = 25. A
    // current of -5 counts as 0, and 300 of 200 gives 150, cut to 100.
    return static_cast<int>(std::clamp<std::int64_t>(std::max<std::int64_t>(current, 0) * 100 / maximum, 0, 100));
}

bool WealthCounter::setButtons(bool roomOn) {
    if (menuFlag_ == kNewPlayer || !view_ || !view_->wealthButtonsShown()) return false;
    view_->wealthBadgeSetPressed(roomOn);
    view_->wealthMenuSetEnabled(roomOn);
    return true;
}

void WealthCounter::refreshButtons(bool roomOn) {
    if (!list_.configs.empty()) setButtons(roomOn);
}

void WealthCounter::newFlag(int flag, bool roomOn) {
    menuFlag_ = flag;
    refreshButtons(roomOn);
}

void WealthCounter::listArrived(std::string_view text, std::optional<bool> roomOn) {
    json::Owned parsed = json::parse(text);
    if (!parsed) return;
    list_.decode(parsed.get());
    if (!roomOn || !setButtons(*roomOn)) return;
    if (view_->wealthBadgeAdding())
        view_->wealthBadgeEndAdding();
    else
        view_->wealthBadgeRefresh();
}

void WealthCounter::added(std::int32_t value) {
    if (value == 0 || !view_ || !view_->wealthButtonsShown()) return;
    view_->wealthBadgePlayAdd();
    // Clearing the flag ends the new-player hold, so later refreshes reach the buttons again.
    menuFlag_ = 0;
    view_->wealthMenuSetEnabled(true);
}

void WealthCounter::drawFailed(std::int32_t status) {
    result_.succ = status;
    if (view_) view_->wealthDrawResult(false);
}

void WealthCounter::drawWon(std::int32_t rewardId) {
    result_.rewardID = rewardId;
    if (view_) view_->wealthDrawResult(true);
}

int WealthCounter::progress(bool loggedIn, std::optional<int> level) const {
    if (!loggedIn || !level) return 0;
    auto found = list_.configs.find(*level);
    if (found == list_.configs.end()) return 0;
    return wealthProgressPercent(found->second.Curlimit, found->second.Maxlimit);
}

} // namespace hall::mjtable
