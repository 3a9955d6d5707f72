// Around the hands of a practice two-player table: the bankruptcy relief, the hand task and its reward, the
// God-of-Wealth counter and draw, and the change of table.
//
// The hand task, chosen at each deal outside private rooms, is one of: kind 1, win on the task's tile; kind 2
// number 0, win on a self-drawn tile, number 1, win on a discard; kind 3, win with at least kTaskFans fans. Whoever
// wins meeting it completes it; the practice player is paid taskReward of its level with the end of the hand.
#include <algorithm>
#include <cstdlib>

#include "content/mahjong/MahjongTable.h"
#include "content/mahjong/TableTill.h"
#include "mahjong/protocol/Configs.h"
#include "mahjong/protocol/MessageIds.h"
#include "mahjong/rules/MJCard.h"

namespace practice::mahjong {

using namespace hall::mahjong;
using hall::net::ByteReader;
using hall::net::Bytes;

namespace {

constexpr std::int32_t kWealthNotFull = 1;

constexpr std::int32_t kTaskFans = 6;
constexpr std::int32_t kSelfDrawn = 128;
constexpr std::int32_t kOnDiscard = 64;

} // namespace

// ---- configurations and balances ----

void MahjongTable::sendGoods() {
    send(Msg::kPropConfig, propConfigText());
    sendOwnedProps();
    send(Msg::kGoldOffers, goldOffersText());
    send(Msg::kPropPackOffers, packOffersText());
    send(Msg::kSinglePropOffers, singleOffersText());
    send(Msg::kWealthList, wealthListText(goods_, wealthHandsNeeded(world_)));
}

// ---- change of table ----

void MahjongTable::changeDesk(ByteSpan message) {
    // Once both are ready the table is taken: the change-table countdown may still run out before the deal comes.
    if (handUnderWay() || player().gold < room_.entryGold || room_.isPrivate())
        return send(Msg::kChangeDeskFailed, Bytes(4, 0));
    // Another table always has someone at it.
    partnerTimer_.stop();
    partnerSeated_ = true;
    send(Msg::kChangeDeskStarted, ChangeDeskStarted{.value = requestWord(message).value_or(0) != 0 ? 1 : 0}.write());
    // The next of the tables' opponents (the first after a friend who sat here).
    const std::vector<std::int32_t>& ids = opponentIds();
    const auto at = std::find(ids.begin(), ids.end(), opponentId_);
    opponentId_ = at == ids.end() || std::next(at) == ids.end() ? ids.front() : *std::next(at);
    autoPlay_ = false;
    reseat();
    sendSeats(false);
    send(Msg::kChangeDeskFinished, Bytes(4, 0));
}

// ---- relief ----

void MahjongTable::checkBankrupt() {
    if (room_.isPrivate()) return;
    if (const auto record = bankruptcyOf(world_, goods_)) send(Msg::kBankrupt, record->write());
}

void MahjongTable::takeRelief() {
    const std::int32_t given = grantRelief(world_, goods_);
    send(Msg::kGoldPresent, GoldPresent{.value = given}.write());
    if (given != 0) sendMyGold();
}

// ---- the God of Wealth ----

void MahjongTable::offerToWealth() {
    const bool advanced = wealthOffer_ && !room_.isPrivate() && mahjong::offerToWealth(world_, goods_, room_.level);
    wealthOffer_ = false;
    sendGame(MSG_S_UserBoBingResult{.advanced = advanced ? 1 : 0}.write());
    send(Msg::kWealthList, wealthListText(goods_, wealthHandsNeeded(world_)));
}

void MahjongTable::wealthDraw() {
    const std::optional<int> rewardId = drawWealth(world_, goods_, room_.level, random_);
    if (!rewardId) return send(Msg::kWealthDrawFailed, WealthDrawFailed{.value = kWealthNotFull}.write());
    send(Msg::kWealthDrawDone, WealthDrawDone{.value = *rewardId}.write());
    sendMyGold();
    send(Msg::kWealthList, wealthListText(goods_, wealthHandsNeeded(world_)));
}

// ---- the hand task ----

void MahjongTable::setTask() {
    taskDone_ = {};
    wealthOffer_ = false;
    task_.reset();
    if (room_.isPrivate()) return;
    MSG_S_TempTask task;
    task.kind = static_cast<std::int32_t>(random_.below(3)) + 1;
    task.rewardLevel = static_cast<std::int32_t>(random_.below(5)) + 1;
    if (task.kind == 1) {
        const auto& set = MJCard::m_byCardDataArray;
        std::uint8_t tile = 0;
        while (tile == 0 || MJCard::IsHuaCard(tile)) tile = set[random_.below(static_cast<std::uint32_t>(set.size()))];
        task.tile = tile;
    }
    if (task.kind == 2) task.number = static_cast<std::int32_t>(random_.below(2));
    task_ = task;
    sendGame(task.write());
}

bool MahjongTable::checkTask(const MSG_S_GameEnd& end) const {
    if (!task_ || end.winner < 0 || end.winner >= kSeats || end.drawn) return false;
    switch (task_->kind) {
    case 1:
        return end.winningTile == static_cast<std::uint8_t>(task_->tile);
    case 2:
        return end.winKind == (task_->number == 0 ? kSelfDrawn : kOnDiscard);
    case 3:
        return end.fanTotal >= kTaskFans;
    default:
        return false;
    }
}

void MahjongTable::handEnded(ByteSpan record) {
    const std::optional<MSG_S_GameEnd> end = MSG_S_GameEnd::read(ByteReader(record));
    if (!end) return;
    wealthOffer_ = end->winner == kPlayer && !end->drawn && !room_.isPrivate();
    if (!checkTask(*end)) return;
    taskDone_[end->winner] = true;
    sendGame(MSG_S_TempTaskFinish{.chair = end->winner}.write());
    if (end->winner != kPlayer) return;
    std::lock_guard lock(world_.mutex);
    world_.player.gold += taskReward(task_->rewardLevel, room_.fanGold);
}

} // namespace practice::mahjong
