// The banker table's lists.
#include "banker/logic/TTSubDataMgr.h"

namespace hall::banker {

// Whole-list answers clear the old list and go through the one-item call entry by entry. The
// history drops its last item before adding in front, so it never exceeds kHistoryItems.
void TTSubDataMgr::pushHistoryItem(const HistoryItem& item) {
    if (history_.size() >= kHistoryItems) history_.pop_back();
    history_.push_front(item);
}

void TTSubDataMgr::setHistory(const std::vector<HistoryItem>& oldestFirst) {
    cleanHistoryItems();
    // Each push goes in front, so oldest-first input ends newest first; of ten entries the first
    // two drop out.
    for (const HistoryItem& item : oldestFirst) pushHistoryItem(item);
}

void TTSubDataMgr::setRoomPlayers(const std::vector<UserTTZData>& users) {
    cleanPlayerItems();
    for (const UserTTZData& user : users) setPlayerItem(user);
}

void TTSubDataMgr::setRoomPlayersEx(const std::vector<MSG_SC_TTZ_PlayerEx>& records) {
    for (std::size_t i = 0; i < records.size(); ++i) {
        // An id of 0 is skipped but still counts in i, so later entries keep their player's index.
        if (records[i].userId != 0) setPlayerVipLv(i, records[i].userId, records[i].vipLevel);
    }
}

void TTSubDataMgr::setSZPlayers(const std::vector<UserTTZData>& users) {
    cleanSZPlayerItems();
    for (const UserTTZData& user : users) setSZPlayerItem(user);
}

} // namespace hall::banker
