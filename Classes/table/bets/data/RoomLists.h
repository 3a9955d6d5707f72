// The small lists a betting room keeps for its dialogs and its chat panel: the room's players and the banker queue,
// and the quick-buy offer item; plus the one test of whether a user id is the system's.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "table/bets/protocol/Offers.h"
#include "table/bets/protocol/PlayerRecord.h"

namespace hall::bets {

// User ids 1 to 100 stand for the system (the system banker); players have ids above 100, and 0 is nobody.
inline constexpr std::int32_t kLastSystemUserId = 100;
inline constexpr bool isSystemUser(std::int32_t userId) { return userId >= 1 && userId <= kLastSystemUserId; }
inline constexpr bool isPlayerUser(std::int32_t userId) { return userId > kLastSystemUserId; }

// What the room's lists show of a player.
class RoomPlayer {
public:
    RoomPlayer() = default;
    explicit RoomPlayer(const BetPlayer& player);

    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    std::int64_t getGold() const { return gold_; }
    void setGold(std::int64_t gold) { gold_ = gold; }
    std::int32_t getGem() const { return gem_; }
    void setGem(std::int32_t gem) { gem_ = gem; }
    std::int32_t getGender() const { return gender_; }
    void setGender(std::int32_t gender) { gender_ = gender; }
    std::int32_t getFaceId() const { return faceId_; }
    void setFaceId(std::int32_t faceId) { faceId_ = faceId; }
    std::int32_t getUserId() const { return userId_; }
    void setUserId(std::int32_t userId) { userId_ = userId; }

private:
    std::string name_;
    std::int64_t gold_ = 0;
    std::int32_t gem_ = 0;
    std::int32_t gender_ = 0;
    std::int32_t faceId_ = 0;
    std::int32_t userId_ = 0;
};

// A player of the room, as the chat panel lists them, with the VIP level a later answer brings.
class PlayerItem : public RoomPlayer {
public:
    PlayerItem() = default;
    explicit PlayerItem(const BetPlayer& player) : RoomPlayer(player), vipLv_(player.vipLevel) {}
    std::int32_t getVipLv() const { return vipLv_; }
    void setVipLv(std::int32_t vipLv) { vipLv_ = vipLv; }

private:
    std::int32_t vipLv_ = 0;
};

// An entry of the banker queue; the first is the next banker. The index is the dialogs' to set.
class SZPlayerItem : public RoomPlayer {
public:
    SZPlayerItem() = default;
    explicit SZPlayerItem(const BetPlayer& player) : RoomPlayer(player) {}
    std::int32_t getIndex() const { return index_; }
    void setIndex(std::int32_t index) { index_ = index; }

private:
    std::int32_t index_ = 0;
};

// A quick-buy offer as the shops show it.
class QuickBuyInfo {
public:
    QuickBuyInfo() = default;
    explicit QuickBuyInfo(const QuickBuyOffer& offer) : offer_(offer) {}

    std::int32_t getID() const { return offer_.id; }
    void setID(std::int32_t id) { offer_.id = id; }
    std::int64_t getGold() const { return offer_.gold; }
    void setGold(std::int64_t gold) { offer_.gold = gold; }
    std::int32_t getGem() const { return offer_.gem; }
    void setGem(std::int32_t gem) { offer_.gem = gem; }
    // The payment's fee id ("feed" as the shops have always spelled it).
    const std::string& getFeedId() const { return offer_.feeId; }
    void setFeedId(std::string feeId) { offer_.feeId = std::move(feeId); }

private:
    QuickBuyOffer offer_;
};
// The offers in answer order, as a table's logic keeps them.
std::vector<std::shared_ptr<QuickBuyInfo>> makeQuickBuyInfos(const std::vector<QuickBuyOffer>& offers);

// The room's players and the banker queue, in record order. Getters hand out copies of the lists; the items are
// shared.
class RoomLists {
public:
    // Room players.
    void setPlayerItem(const BetPlayer& player) { pushPlayerItem(std::make_shared<PlayerItem>(player)); }
    void pushPlayerItem(std::shared_ptr<PlayerItem> item) { players_.push_back(std::move(item)); }
    void cleanPlayerItems() { players_.clear(); }
    std::vector<std::shared_ptr<PlayerItem>> getPlayerItems() const { return players_; }
    // The whole list from a room-player answer.
    void setPlayers(const std::vector<BetPlayer>& players);
    // When the entry at `index` is the user's, its VIP level becomes `vipLv`; otherwise nothing changes.
    void setPlayerVipLv(std::size_t index, std::int32_t userId, std::int32_t vipLv);

    // Banker queue.
    void setSZPlayerItem(const BetPlayer& player) { pushSZPlayerItem(std::make_shared<SZPlayerItem>(player)); }
    void pushSZPlayerItem(std::shared_ptr<SZPlayerItem> item) { queue_.push_back(std::move(item)); }
    void cleanSZPlayerItems() { queue_.clear(); }
    std::vector<std::shared_ptr<SZPlayerItem>> getSZPlayerItems() const { return queue_; }
    // The whole queue from a banker-queue answer; with `playersOnly` the system's entries are left out.
    void setQueue(const std::vector<BetPlayer>& players, bool playersOnly);

private:
    std::vector<std::shared_ptr<PlayerItem>> players_;
    std::vector<std::shared_ptr<SZPlayerItem>> queue_;
};

} // namespace hall::bets
