// The betting room's lists.
#include "table/bets/data/RoomLists.h"

namespace hall::bets {

// The VIP level is not taken here; `PlayerItem` reads it from the record itself.
RoomPlayer::RoomPlayer(const BetPlayer& player)
    : name_(player.nickname), gold_(player.gold), gem_(player.gems), gender_(player.gender), faceId_(player.faceId),
      userId_(player.userId) {}

std::vector<std::shared_ptr<QuickBuyInfo>> makeQuickBuyInfos(const std::vector<QuickBuyOffer>& offers) {
    std::vector<std::shared_ptr<QuickBuyInfo>> infos;
    infos.reserve(offers.size());
    for (const QuickBuyOffer& offer : offers) infos.push_back(std::make_shared<QuickBuyInfo>(offer));
    return infos;
}

// Clearing first makes the answer replace the list. Copies handed out earlier keep their old items
// alive.
void RoomLists::setPlayers(const std::vector<BetPlayer>& players) {
    cleanPlayerItems();
    for (const BetPlayer& player : players) setPlayerItem(player);
}

// The id must match as well as the index, because a refilled list may hold another player at that
// place.
void RoomLists::setPlayerVipLv(std::size_t index, std::int32_t userId, std::int32_t vipLv) {
    if (index < players_.size() && players_[index]->getUserId() == userId) players_[index]->setVipLv(vipLv);
}

void RoomLists::setQueue(const std::vector<BetPlayer>& players, bool playersOnly) {
    cleanSZPlayerItems();
    for (const BetPlayer& player : players) {
        // The filter drops id 0 as well as the system's 1 to 100.
        if (!playersOnly || isPlayerUser(player.userId)) setSZPlayerItem(player);
    }
}

} // namespace hall::bets
