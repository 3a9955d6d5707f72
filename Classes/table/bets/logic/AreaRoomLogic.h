// The logic every table that bets on many areas shares (the wheel's eleven areas, the dice table's seventeen): one for
// the life of a main layer, which makes it with the game's `create(view)` and owns it. It owns the message node and
// the heartbeat, keeps the last copy of every record the server sent (my game info, the room's chat settings, the
// limits, the chips and multipliers, the chip sets, the betting and reveal records, the banker and the biggest
// winner, the area totals, the seat bets, the seated players by chair, the banker queue, the room's players, the
// offers), follows my own bets of the round and my banker-queue state, and turns each record into calls on the
// table. What differs between the games (the phase records, the history, what the chip record also carries, a sound
// or request after a record) is the game's override. `Game` names the records, the requests, the view and the ids.
#pragma once

#include <eng/base/Ref.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "table/Heartbeat.h"
#include "table/bets/data/RoomLists.h"
#include "table/bets/logic/RoomLogic.h"
#include "table/bets/logic/RoomMsgNode.h"
#include "table/bets/protocol/AreaRecords.h"
#include "table/bets/protocol/Offers.h"

namespace hall::bets {

template <class Game>
class AreaRoomLogic;

// The node of a many-area table: the rooms' shared node with the game's ids, reading each of the game's records into
// its checked type and handing it to the logic, and writing the game's requests.
template <class Game>
class AreaMsgNode : public RoomMsgNode {
public:
    using Requests = typename Game::Requests;
    static constexpr std::size_t kAreas = Game::kAreas;

    AreaMsgNode(AreaRoomLogic<Game>& logic, MsgControl* hub, std::unique_ptr<GameTransport> transport,
                std::function<std::string()> session);

    AreaRoomLogic<Game>& getParentLogic() const { return logic_; }

    // Writers.
    void sendLoginMsg(std::int32_t roomId);
    void sendHeartMsg();
    void sendLeftMsg(); // only after the login was accepted; sets the left flag either way
    void sendXZMsg(std::uint8_t chipIndex, std::uint8_t area);
    void sendXYMsg(const std::array<std::uint32_t, kAreas>& amounts); // repeat the last reveal's own bets
    void sendSZMsg(bool apply);                                       // apply, or cancel or step down
    void sendSZUserListMsg();
    void sendHistoryMsg();
    void sendRoomUserListMsg();
    void sendRoomOnlineMsg();
    void sendFHBMsg();
    void sendQuickBuyMsg(std::uint8_t offerId);
    void sendVKVoiceMsg(std::string_view text);

protected:
    void onMessage(BetRole role, net::ByteSpan payload) override;

private:
    AreaRoomLogic<Game>& logic_;
};

template <class Game>
class AreaRoomLogic : public RoomLogic {
public:
    static constexpr std::size_t kAreas = Game::kAreas;
    static constexpr std::size_t kChairs = kAreaSeats;
    using View = typename Game::View;
    using Player = typename Game::Player;
    using MyInfo = typename Game::MyInfo;
    using RoomConfig = typename Game::RoomConfig;
    using ChipConfig = typename Game::ChipConfig;
    using Betting = typename Game::Betting;
    using Reveal = typename Game::Reveal;
    using Waiting = typename Game::Waiting;
    using BetResult = typename Game::BetResult;
    using HistoryRecord = typename Game::HistoryRecord;
    using Node = AreaMsgNode<Game>;
    using Totals = std::array<std::int64_t, kAreas>;
    using Seats = SeatAreaBets<kAreas>;
    using Setup = RoomSetup;

    ~AreaRoomLogic() override;

    // --- the layer and what the logic owns ---
    View* getParentLayer() const { return getRoomView() ? view_ : nullptr; }
    Node& getGameMsg() const { return *msg_; }
    table::Heartbeat* getGameHeart() const { return heart_.get(); }
    RoomLists& getSubDataMgr() { return lists_; }
    const RoomLists& getSubDataMgr() const { return lists_; }

    // --- the stored records (zeros before their message) ---
    const MyInfo& getUserGameInfo() const { return myInfo_; }
    const RoomConfig& getGameRoomConfig() const { return roomConfig_; }
    const AreaLimits& getGameCf1() const { return limits_; }
    const Seats& getChairXZGold() const { return seatBets_; }
    const QueueResult& getSZResult() const { return queueResult_; }
    const Betting& getXZData() const { return betting_; }
    const Reveal& getKPData() const { return reveal_; }
    const Player& getCurZJData() const { return banker_; }
    const Player& getDYJData() const { return bigWinner_; }
    const Totals& getPushDataMsg() const { return totals_; } // the area totals, whole accepted bets included
    const GemGoldChange& getGoldGemChanged() const { return goldGemChange_; }

    // --- chips, chip sets and multipliers ---
    // The room's chip values, smallest first, each above 0; empty before the chip record.
    const std::vector<std::int64_t>& getChipGoldVec() const { return chips_; }
    bool isChipIndex(std::int64_t index) const { return index >= 0 && static_cast<std::size_t>(index) < chips_.size(); }
    const std::vector<ChipSet>& getChipSets() const { return chipSets_; }
    // An area's multiplier; 0 for an area out of range or before the room sent its multipliers.
    std::int32_t getBeiLv(std::size_t area) const { return area < kAreas ? multipliers_[area] : 0; }
    const std::array<std::int32_t, kAreas>& getBeiLvs() const { return multipliers_; }

    // --- seats: the first eight players of the seat list, chair by chair ---
    const std::array<std::optional<Player>, kChairs>& getDeskPlayers() const { return chairs_; }
    // The chair of a seated player, or -1.
    int getChairOf(std::int32_t userId) const;

    // --- the banker queue ---
    std::vector<Player> getSZUserList() const { return queue_; } // the players' entries, in queue order
    bool isMeInSZList() const;
    bool isMeZJ() const { return isMyUserID(banker_.userId); }
    // Set once the server confirmed that I cancelled my application or stepped down; cleared when the banker
    // changes, so that a player who becomes banker later can step down again.
    bool getIsXZ() const { return steppedDown_; }
    void setIsXZ(bool flag) { steppedDown_ = flag; }

    // --- me ---
    std::int64_t getMyGold() const { return myInfo_.gold; }
    std::int32_t getMyGems() const { return myInfo_.gems; }
    std::int64_t getMyXZGold() const { return myBetsTotal_; } // my accepted bets of the round, all areas
    void setMyXZGold(std::int64_t gold) { myBetsTotal_ = gold; }
    const Totals& getMyAreaXZGold() const { return myBets_; }
    std::int64_t getAreaTotal(std::size_t area) const { return area < kAreas ? totals_[area] : 0; }
    std::int64_t getXZTotalGold() const; // all areas' totals

    // --- one-line relays to the node ---
    void connectServer() { msg_->connect(); }
    void closeServer() { msg_->close(); }
    void sendLeftMsg() { msg_->sendLeftMsg(); }
    void sendHeartMsg() { msg_->sendHeartMsg(); }
    void sendXZMsg(std::uint8_t chipIndex, std::uint8_t area) { msg_->sendXZMsg(chipIndex, area); }
    void sendXYMsg(const std::array<std::uint32_t, kAreas>& amounts) { msg_->sendXYMsg(amounts); }
    void sendSZUserListMsg() { msg_->sendSZUserListMsg(); }
    void sendSZMsg(bool apply) { msg_->sendSZMsg(apply); }
    void sendQuickBuyMsg(std::uint8_t offerId) { msg_->sendQuickBuyMsg(offerId); }
    void sendQuickBuyGoldMsg(std::uint8_t offerId) { msg_->sendQuickBuyMsg(offerId); }
    void sendRoomOnlineMsg() { msg_->sendRoomOnlineMsg(); }
    void sendRoomUserListMsg() { msg_->sendRoomUserListMsg(); }
    void sendFHBMsg() { msg_->sendFHBMsg(); }
    void sendVKVoiceMsg(std::string_view text) { msg_->sendVKVoiceMsg(text); }
    void sendHistoryMsg() { msg_->sendHistoryMsg(); }

    // --- the connection owner's call once the game connection is up ---
    void loginGame() override;

    // --- handlers, as the node hands them the checked records ---
    void loginSuccess(const MyInfo& record);
    void loginFinished(std::int32_t roomId);
    void gameConfigMsg(const RoomConfig& record);
    void setGameCf1(const AreaLimits& record);
    void chipConfigMsg(const ChipConfig& record);
    void showTableChips(std::string_view json);
    void noBankerMsg();
    void setChairXZGold(const Seats& record);
    void setPushDataMsg(const AreaTotals<kAreas>& record);
    void betResultMsg(const BetResult& record);
    void goldGemChangeMsg(const GemGoldChange& record);
    void deskPlayersMsg(const std::vector<Player>& players);
    void setRoomPlayersData(const std::vector<Player>& players);
    void setSZResult(const QueueResult& record);
    void setSZUserList(const std::vector<Player>& players);
    void gameVKMsg(const VoiceMessage& record);
    void userFHBSucc(const RedPacketHanded& record);
    // The phases and the history are the game's own.
    virtual void bettingMsg(const Betting& record) = 0;
    virtual void revealMsg(const Reveal& record) = 0;
    virtual void waitingMsg(const Waiting& record) = 0;
    virtual void historyMsg(const HistoryRecord& record) = 0;

protected:
    AreaRoomLogic(View& view, Setup& setup);

    // What a game adds after the shared handling.
    virtual void afterLoginSuccess() {}
    virtual void afterLoginFinished() {}
    virtual void afterLimits() {}
    virtual void afterChipConfig(const ChipConfig&) {}
    virtual void afterRedPacket(const RedPacketHanded&) {}
    virtual void afterBet(const BetResult&) {}
    // The table's music, in a loop from the login on.
    virtual std::string music() const = 0;

    // The layer, while one is bound and my login was accepted: round and seat records wait for both.
    View* inTurn() const { return msg_->getLoginSucess() ? getParentLayer() : nullptr; }
    // A phase record's banker; the step-down flag goes when the banker changes.
    void takeBanker(const Player& banker);
    void takeBigWinner(const Player& winner) { bigWinner_ = winner; }
    void takeBetting(const Betting& record) { betting_ = record; }
    void takeReveal(const Reveal& record) { reveal_ = record; }
    void takeTotals(const Totals& totals) { totals_ = totals; }
    // My bets of the round go back to none (a new betting phase, a reveal).
    void clearMyBets();
    void takeMultipliers(const std::vector<std::int32_t>& values);

private:
    bool loggedInElsewhereIsMine(std::int32_t) const override { return true; }
    RoomMsgNode& node() const override { return *msg_; }
    table::Heartbeat* heartbeat() const override { return heart_.get(); }
    std::int64_t myGold() const override { return myInfo_.gold; }
    std::int32_t myGems() const override { return myInfo_.gems; }

    void takeMyBalance(std::int64_t gold, std::int32_t gems);

    View* view_;
    eng::RefPtr<Node> msg_;
    std::unique_ptr<table::Heartbeat> heart_;
    RoomLists lists_;
    MyInfo myInfo_{};
    RoomConfig roomConfig_{};
    AreaLimits limits_{};
    Seats seatBets_{};
    QueueResult queueResult_{};
    Betting betting_{};
    Reveal reveal_{};
    Player banker_{};
    Player bigWinner_{};
    GemGoldChange goldGemChange_{};
    Totals totals_{};
    Totals myBets_{};
    std::int64_t myBetsTotal_ = 0;
    std::vector<std::int64_t> chips_;
    std::vector<ChipSet> chipSets_;
    std::array<std::int32_t, kAreas> multipliers_{};
    std::array<std::optional<Player>, kChairs> chairs_{};
    std::vector<Player> queue_;
    bool steppedDown_ = false;
};

} // namespace hall::bets
