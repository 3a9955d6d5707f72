// The banker table's small lists: the room's players and the banker queue (as every betting room keeps them) and the
// last rounds' results, newest first and at most eight; plus the quick-buy offer item under the banker table's name.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "banker/protocol/Records.h"
#include "table/bets/data/RoomLists.h"

namespace hall::banker {

using PlayerItem = bets::PlayerItem;
using SZPlayerItem = bets::SZPlayerItem;
using TTZQuickBuyInfo = bets::QuickBuyInfo;

class TTSubDataMgr : public bets::RoomLists {
public:
    static constexpr std::size_t kHistoryItems = 8;

    // Red-packet totals the banker table keeps but never sets.
    std::int64_t getTotalHBNum() const { return totalHBNum_; }
    void setTotalHBNum(std::int64_t count) { totalHBNum_ = count; }
    std::int64_t getTotalReceivedPlayer() const { return totalReceivedPlayer_; }
    void setTotalReceivedPlayer(std::int64_t count) { totalReceivedPlayer_ = count; }

    // A new round's result goes to the front; a ninth drops the oldest.
    void pushHistoryItem(const HistoryItem& item);
    void cleanHistoryItems() { history_.clear(); }
    // Newest first.
    std::list<HistoryItem> getHistroyItems() const { return history_; }
    // The whole history from a history answer (its non-empty entries, oldest first).
    void setHistory(const std::vector<HistoryItem>& oldestFirst);

    // The room players from 1250 and their VIP levels from 1251 (entry i to player i, where the ids match).
    void setRoomPlayers(const std::vector<UserTTZData>& users);
    void setRoomPlayersEx(const std::vector<MSG_SC_TTZ_PlayerEx>& records);
    // The banker queue from 1212, in record order.
    void setSZPlayers(const std::vector<UserTTZData>& users);

private:
    std::int64_t totalHBNum_ = 0;
    std::int64_t totalReceivedPlayer_ = 0;
    std::list<HistoryItem> history_;
};

} // namespace hall::banker
