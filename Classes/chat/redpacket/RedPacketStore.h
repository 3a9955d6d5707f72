// What a mahjong table keeps of a red-packet event: the event's figures, the winners' lines waiting for the
// overlay's ticker, the answers to my grabs waiting to be shown, and the final list. The table's game logic fills it
// from the side-channel records (already read and checked) and the grab overlay reads and drains it; it lives as
// long as the table. Every mahjong table with red packets keeps one of these.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "table/mahjong/protocol/RedPackets.h"

namespace hall::chat {

// The reward kinds a winner's line, an answer and a final row name.
namespace Reward {
inline constexpr int kNothing = 0;
inline constexpr int kGold = 1;
inline constexpr int kGems = 2;
inline constexpr int kPhoneCredit = 3;
} // namespace Reward

// One answer to my grab.
struct ReceivedItem {
    int succ = 0;    // 1 when something was grabbed
    int type = 0;    // the reward kind
    int bigType = 0; // how large the display of a win is
    int num = 0;     // the amount
    int extInfo = 0; // carried unchanged
};

// One row of the final list.
struct ResultItem {
    int userId = 0;
    std::string userName; // the first four characters of the name
    bool gender = false;  // true: female
    int sysFaceId = 0;
    int getType = 0;
    int getNum = 0;
    int extInfo = 0;
    std::string resultString; // the amount, shortened, with its unit word
};

// One line of the winners' ticker: the sentence and the amount with its unit.
struct ReceivedPlayer {
    std::string userNick;
    std::string userHBText;
};

// A winner's line from a 40-byte grabber item: "恭喜玩家%s抽中" and "%d金币" / "%d宝石" / "%d话费", no amount for
// another kind.
ReceivedPlayer receivedPlayerOf(const mjtable::RedPacketGrabbers::Item& item);
// A final row from the record: the name cut to four characters and the amount as `shortAmount` with its unit word
// ("金币", "宝石", "话费", "道具" for any other kind).
ResultItem resultItemOf(const mjtable::RedPacketRow& row);
// An amount as the final list writes it: "%d" below 1000 (negative ones too), "%d千" in thousands below 10000, "%d万"
// in ten thousands below 100000000, "%d亿" in hundred millions from there.
std::string shortAmount(std::int64_t amount);

class RedPacketStore {
public:
    static constexpr int kDefaultGrabInterval = 500; // milliseconds, until an event says otherwise

    // --- the event's figures ---
    int getHBTag() const { return hbTag_; }
    int getTotalHBGold() const { return totalHBGold_; }
    int getBZTime() const { return bzTime_; }
    int getSendQHBTime() const { return sendQHBTime_; }
    int getHBNums() const { return hbNums_; }
    int getQHBPeople() const { return qhbPeople_; }
    int getTotalUserGold() const { return totalUserGold_; }
    int getTotalUserGem() const { return totalUserGem_; }
    int getTotalUserHF() const { return totalUserHF_; }
    int getTotalUserNum() const { return totalUserNum_; }
    const std::array<std::int32_t, 5>& getFurtherResults() const { return further_; }

    // --- filled by the game logic ---
    void setRedPacketEvent(const mjtable::RedPacketBegin& record);
    void setRedPacketCounts(const mjtable::RedPacketCounts& record);
    void setReceivedPlayer(const mjtable::RedPacketGrabbers::Item& item) { pushReceivedPlayer(receivedPlayerOf(item)); }
    void setReceivedItem(const mjtable::RedPacketGrabResult& record);
    void setUserResult(const mjtable::RedPacketFinal& record);
    void setResultItem(const mjtable::RedPacketRow& row) { pushResultItem(resultItemOf(row)); }

    // --- the winners' ticker, oldest first ---
    void pushReceivedPlayer(ReceivedPlayer player) { receivedPlayers_.push_back(std::move(player)); }
    std::optional<ReceivedPlayer> popReceivedPlayer();
    void cleanReceivedPlayers() { receivedPlayers_.clear(); }
    std::size_t receivedPlayerCount() const { return receivedPlayers_.size(); }

    // --- the answers to my grabs, oldest first ---
    void pushReceivedItem(const ReceivedItem& item) { receivedItems_.push_back(item); }
    std::optional<ReceivedItem> popReceivedItem();
    const std::deque<ReceivedItem>& getReceivedItems() const { return receivedItems_; }
    void cleanReceivedItems() { receivedItems_.clear(); }

    // --- the final list, in the server's order ---
    void pushResultItem(ResultItem item) { resultItems_.push_back(std::move(item)); }
    const std::vector<ResultItem>& getResultItems() const { return resultItems_; }
    void cleanResultItems() { resultItems_.clear(); }

private:
    int hbTag_ = 0;
    int totalHBGold_ = 0;
    int bzTime_ = 0;
    int sendQHBTime_ = kDefaultGrabInterval;
    int hbNums_ = 0;
    int qhbPeople_ = 0;
    int totalUserGold_ = 0;
    int totalUserGem_ = 0;
    int totalUserHF_ = 0;
    std::array<std::int32_t, 5> further_{};
    int totalUserNum_ = 0;
    std::deque<ReceivedPlayer> receivedPlayers_;
    std::deque<ReceivedItem> receivedItems_;
    std::vector<ResultItem> resultItems_;
};

// The names the two-player and Sichuan tables know the store and its items by.
using MJQHBDataMgr = RedPacketStore;
using XLCHQHBDataMgr = RedPacketStore;
using XLCHReceivedItem = ReceivedItem;
using XLCHResultItem = ResultItem;
using XLCHReceivedPlayer = ReceivedPlayer;

} // namespace hall::chat
