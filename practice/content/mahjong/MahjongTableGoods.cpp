// Around the hands of a practice two-player table: the bankruptcy relief, the hand task and its reward, the
// God-of-Wealth counter and draw, and the change of table.
//
// The hand task, chosen at each deal outside private rooms, is one of: kind 1, win on the task's tile; kind 2
// number 0, win on a self-drawn tile, number 1, win on a discard; kind 3, win with at least kTaskFans fans. Whoever
// wins meeting it completes it; the practice player is paid taskReward of its level with the end of the hand.
#include <algorithm>
#include <cstdlib>

#include "content/mahjong/MahjongTable.h"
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

// "relief=always": the player counts as out of gold after every hand, whatever the gold, while reliefs are left.
bool alwaysBankrupt(World& world) {
    std::lock_guard lock(world.mutex);
    return world.scenario.is("relief", "always");
}

} // namespace

// ---- configurations and balances ----

void MahjongTable::sendGoods() {
    send(Msg::kPropConfig, propConfigText());
    sendOwnedProps();
    send(Msg::kGoldOffers, goldOffersText());
    send(Msg::kPropPackOffers, packOffersText());
    send(Msg::kSinglePropOffers, singleOffersText());
    send(Msg::kWealthList, wealthListText(goods_, wealthHands()));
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
    const PracticePlayer me = player();
    if (room_.isPrivate() || (me.gold >= kRelief.below && !alwaysBankrupt(world_))) return;
    send(Msg::kBankrupt, BankruptInfo{.userId = static_cast<std::int32_t>(me.userId),
                                      .reliefGold = kRelief.gold,
                                      .reliefsTaken = goods_.reliefsTaken,
                                      .reliefsAllowed = kRelief.perDay}
                             .write());
}

void MahjongTable::takeRelief() {
    bool given = false;
    const bool always = alwaysBankrupt(world_);
    {
        std::lock_guard lock(world_.mutex);
        if ((world_.player.gold < kRelief.below || always) && goods_.reliefsTaken < kRelief.perDay) {
            world_.player.gold += kRelief.gold;
            ++goods_.reliefsTaken;
            given = true;
        }
    }
    send(Msg::kGoldPresent, GoldPresent{.value = given ? kRelief.gold : 0}.write());
    if (given) sendMyGold();
}

// ---- the God of Wealth ----

int MahjongTable::wealthHands() const {
    std::lock_guard lock(world_.mutex);
    const int hands = std::atoi(world_.scenario.get("wealth_hands", "0").c_str());
    return hands > 0 ? hands : kWealthHands;
}

void MahjongTable::offerToWealth() {
    const WealthTier* tier = wealthTier(room_.level);
    int& offered = goods_.wealth[room_.level];
    const bool advanced = wealthOffer_ && tier && !room_.isPrivate() && offered < wealthHands();
    wealthOffer_ = false;
    if (advanced) ++offered;
    sendGame(MSG_S_UserBoBingResult{.advanced = advanced ? 1 : 0}.write());
    send(Msg::kWealthList, wealthListText(goods_, wealthHands()));
}

void MahjongTable::wealthDraw() {
    const WealthTier* tier = wealthTier(room_.level);
    int& offered = goods_.wealth[room_.level];
    if (!tier || tier->prizes.empty() || offered < wealthHands())
        return send(Msg::kWealthDrawFailed, WealthDrawFailed{.value = kWealthNotFull}.write());
    offered = 0;
    const auto& [rewardId, gold] = tier->prizes[random_.below(static_cast<std::uint32_t>(tier->prizes.size()))];
    {
        std::lock_guard lock(world_.mutex);
        world_.player.gold += gold;
    }
    send(Msg::kWealthDrawDone, WealthDrawDone{.value = rewardId}.write());
    sendMyGold();
    send(Msg::kWealthList, wealthListText(goods_, wealthHands()));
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
