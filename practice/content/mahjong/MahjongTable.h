// One two-player mahjong table of the practice game server: the practice player in chair 0 and an opponent of the
// world's roster in chair 1. The hall's own offline game service plays the hand and the hall's own computer opponent
// plays chair 1 for that player; the table adds what a game server does around them: the table login and its
// records, seats and gold (both players' gold in the world follows every settlement), auto-play of a silent player, the
// snapshot for a re-entry and the private room's running win or loss. Around the hands it answers what a game server
// answers at the table (see MahjongTableGoods.cpp): the props and their effects, the shop's purchases, the bankruptcy
// relief, the hand task, the God-of-Wealth counter and its draw, and the change of table, which seats the next of the
// tables' opponents. Everything runs on the server thread; times run on the server's table clock.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "content/World.h"
#include "content/mahjong/DealPresets.h"
#include "content/mahjong/TableGoods.h"
#include "mahjong/offline/MJGameOfflinePlayer.h"
#include "mahjong/offline/MJGameOfflineService.h"
#include "mahjong/protocol/TableRecords.h"

namespace practice::mahjong {

using hall::net::ByteSpan;

// The room a table plays in.
struct TableRoom {
    std::int32_t gameId = 0; // as the login finish names it
    int level = 1;
    std::int64_t entryGold = 0; // the least gold that may sit down and get ready
    std::int32_t fanGold = 100;
    std::int32_t doubleBase = 2;
    std::int32_t minFans = 2;
    std::int32_t changeDeskWait = 15; // seconds
    // A private room: its number, owner and win/loss cap (0 for an ordinary room).
    std::int32_t roomId = 0;
    std::int32_t ownerId = 0;
    std::int32_t winLossCap = 0;
    bool isPrivate() const { return roomId != 0; }
};

// Times the table waits on a silent player, in seconds of the table clock.
struct TableTimes {
    double grace = 3.0;        // past the turn time shown, before auto-play takes over
    double autoPlayMove = 1.0; // how long auto-play thinks before each move
};

class MahjongTable : public hall::mahjong::OfflineOutput {
public:
    // A message of the game connection to the player: its id and payload.
    using Send = std::function<void(std::uint32_t id, const hall::net::Bytes& payload)>;
    // Told when a private room comes to its end (the cap reached, or dissolved by its owner).
    using Dissolved = std::function<void(std::int32_t roomId)>;

    // `opponent`: the roster id of the player who sits in chair 1 first.
    MahjongTable(World& world, TableGoods& goods, hall::mahjong::OfflineScheduler& clock, std::uint32_t seed,
                 TableRoom room, std::int32_t opponent, TableTimes times = {});
    ~MahjongTable() override;

    const TableRoom& room() const { return room_; }
    std::int32_t opponentId() const { return opponentId_; }
    bool handRunning() const;
    bool autoPlay() const { return autoPlay_; }
    const hall::mahjong::MJGameOfflineService& service() const { return *service_; }
    void onDissolved(Dissolved dissolved) { dissolved_ = std::move(dissolved); }

    // The player logged in (again): the whole login answer, with the snapshot when a hand is running.
    void login(Send send);
    // The player's connection is gone; a running hand goes on under auto-play.
    void disconnect();
    // A request of the player on the table channel: ready, a game request, auto-play, partners, dissolve, a prop, a
    // purchase, relief, the God-of-Wealth draw or a change of table.
    void request(std::uint32_t id, ByteSpan message);

    // OfflineOutput: the service's records and seat changes.
    void gameRecord(int chair, ByteSpan record) override;
    void seatChanged(int chair, std::int64_t gold, std::int32_t gems, std::int32_t wins) override;

private:
    static constexpr int kPlayer = 0;
    static constexpr int kComputer = 1;
    static constexpr std::uint32_t kWinBits = hall::mahjong::Op::kChiHu | hall::mahjong::Op::kZiMo;

    static PracticePlayer playerOf(World& world);
    PracticePlayer player() const { return playerOf(world_); }
    // The player in chair 1 as the roster has them now.
    Person opponent() const;
    hall::mahjong::MSG_GC_UserBaseInfo opponentSeat(hall::mahjong::USER_STATUS status) const;
    void send(std::uint32_t id, const hall::net::Bytes& payload);
    void sendGame(const hall::net::Bytes& record);
    void sendSeats(bool playing);
    void sendStatus(int chair, hall::mahjong::USER_STATUS status);
    void sendTrust();
    hall::net::Bytes snapshot() const;
    hall::net::Bytes withRoomWinLoss(ByteSpan end);

    // The player's turn: whether it has something to do, and the timer that plays for it when it stays silent.
    bool playerToAct() const;
    std::uint8_t playerTurnSeconds() const;
    void armTurn();
    void turnRanOut();
    void playForPlayer();
    void afterHand();

    // Around the hands (MahjongTableGoods.cpp).
    void sendGoods();
    void sendMyGold();
    void sendOwnedProps();
    // Seats the service afresh with both players' gold of the world, between hands.
    void reseat();
    void useProp(ByteSpan message);
    bool payGems(std::int32_t gems);
    void buyGold(ByteSpan message);
    void buyPropPack(ByteSpan message);
    void buySingleProp(ByteSpan message);
    void changeDesk(ByteSpan message);
    // The partner-search candidates, and, when the scenario says so ("partner=late" or "partner=never"), a first
    // table whose opponent sits down late or not at all.
    void sendPartners();
    bool partnerAbsent() const { return !partnerSeated_; }
    void waitForPartner(ByteSpan ready);
    void seatPartner();
    void takeRelief();
    void checkBankrupt();
    int wealthHands() const; // won hands offered before the draw opens
    void offerToWealth();
    void wealthDraw();
    void setTask();
    // Whether the end record's winner met the hand task.
    bool checkTask(const hall::mahjong::MSG_S_GameEnd& end) const;
    // Before the end record goes out: the task's completion, its reward, and whether the God of Wealth may be
    // offered the hand.
    void handEnded(ByteSpan end);

    World& world_;
    hall::mahjong::OfflineScheduler& clock_;
    TableRoom room_;
    TableTimes times_;
    hall::mahjong::RandomSource random_;
    TableGoods& goods_;
    std::int32_t opponentId_ = 0; // the roster id of the player in chair 1
    std::optional<hall::mahjong::MJGameOfflineService> service_;
    hall::mahjong::MJGameOfflinePlayer computer_;
    hall::mahjong::OfflineTimer turnTimer_;
    hall::mahjong::OfflineTimer checkTimer_; // looks at the turn once the service's step is over
    Send send_;
    Dissolved dissolved_;
    bool autoPlay_ = false;
    std::array<std::int64_t, hall::mahjong::kSeats> serviceGold_{}; // each chair's gold as the service last told it
    std::array<std::int64_t, hall::mahjong::kSeats> winLoss_{};
    PropCounts propUses_{}; // this hand's uses by props-bar index
    std::optional<hall::mahjong::MSG_S_TempTask> task_;
    std::array<bool, hall::mahjong::kSeats> taskDone_{};
    bool wealthOffer_ = false;   // my last hand was a win that may be offered to the God of Wealth
    bool partnerSeated_ = true;  // the opponent's chair is taken
    hall::net::Bytes heldReady_; // my ready, held until the late opponent is ready too
    hall::mahjong::OfflineTimer partnerTimer_{clock_};
    std::optional<DealPreset> firstDeal_; // the scenario's first hand, laid out again for a table seated before it
};

} // namespace practice::mahjong
