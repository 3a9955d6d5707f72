// The two-player table layer's share of the table's display around the seats: the seats and their head pictures,
// the ready and change-table panel, and the partner-matching animation.
#include "mahjong/view/MJGameLayer.h"

#include "mahjong/logic/MJGameLogic.h"

namespace hall::mahjong {

void MJGameLayer::initSeatViews() {}
void MJGameLayer::clearSeatViews() {}

void MJGameLayer::seatPlayerEntry(const MSG_GC_UserBaseInfo& player) { seatGold_.try_emplace(player.userId, 0); }

void MJGameLayer::seatShowGold(std::int32_t userId, std::int64_t gold, std::int32_t, std::int32_t) {
    seatGold_[userId] = gold;
}

std::int64_t MJGameLayer::getSeatGold(int view) const {
    if (!logic_) return 0;
    auto found = seatGold_.find(logic_->getUserIdByViewId(view));
    return found == seatGold_.end() ? 0 : found->second;
}

void MJGameLayer::seatChangeStatus(int, USER_STATUS) {}
void MJGameLayer::seatSetBanker(int) {}
void MJGameLayer::seatsGameStart() {}
void MJGameLayer::seatsGameEnd() {}
void MJGameLayer::provideUserDataStart() {}
void MJGameLayer::provideUserDataItem(const UserProvideInfo&) {}
void MJGameLayer::provideUserDataEnd() {}
void MJGameLayer::waitInitStatus(int, bool) {}
void MJGameLayer::waitInitMenu() {}
void MJGameLayer::waitRefreshChangeTime() {}
void MJGameLayer::waitStartChangeCountdown() {}
void MJGameLayer::waitShowReadyHint() {}
void MJGameLayer::waitClearReadyHint() {}
void MJGameLayer::waitClear() {}

} // namespace hall::mahjong
