// One two-player mahjong table of the practice game server, on the two-seat table (TwoSeatTable.h): the table login
// and its records, the seats, the snapshot for a re-entry and the private room's running win or loss. Around the
// hands it answers what a game server answers at the table (see MahjongTableGoods.cpp and, for the shop's purchases,
// TableShop.cpp): the shop's purchases, the bankruptcy relief, the hand task, the God-of-Wealth counter and its draw,
// and the change of table, which seats the next of the tables' opponents.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "content/mahjong/TwoSeatTable.h"

namespace practice::mahjong {

class MahjongTable : public TwoSeatTable {
public:
    // Told when a private room comes to its end (the cap reached, or dissolved by its owner).
    using Dissolved = std::function<void(std::int32_t roomId)>;

    // `opponent`: the roster id of the player who sits in chair 1 first.
    MahjongTable(World& world, TableGoods& goods, hall::mahjong::OfflineScheduler& clock, std::uint32_t seed,
                 TableRoom room, std::int32_t opponent, TableTimes times = {});

    void onDissolved(Dissolved dissolved) { dissolved_ = std::move(dissolved); }

    // The player logged in (again): the whole login answer, with the snapshot when a hand is running.
    void login(Send send);
    // A request of the player on the table channel: ready, a game request, auto-play, partners, dissolve, a prop, a
    // purchase, relief, the God-of-Wealth draw or a change of table.
    void request(std::uint32_t id, ByteSpan message);

private:
    void playerRecord(std::uint32_t id, ByteSpan record) override;
    void afterHand() override;

    void sendSeats(bool playing);
    hall::net::Bytes snapshot() const;
    hall::net::Bytes withRoomWinLoss(ByteSpan end);

    // Around the hands (MahjongTableGoods.cpp).
    void sendGoods();
    void changeDesk(ByteSpan message);
    // The partner-search candidates, and, when the scenario says so ("partner=late" or "partner=never"), a first
    // table whose opponent sits down late or not at all.
    void sendPartners();
    bool partnerAbsent() const { return !partnerSeated_; }
    void waitForPartner(ByteSpan ready);
    void seatPartner();
    void takeRelief();
    void checkBankrupt();
    void offerToWealth(); // my last hand, when it was a win
    void wealthDraw();
    void setTask();
    // Whether the end record's winner met the hand task.
    bool checkTask(const hall::mahjong::MSG_S_GameEnd& end) const;
    // Before the end record goes out: the task's completion, its reward, and whether the God of Wealth may be
    // offered the hand.
    void handEnded(ByteSpan end);

    TableGoods& goods_;
    Dissolved dissolved_;
    std::array<std::int64_t, hall::mahjong::kSeats> winLoss_{};
    std::optional<hall::mahjong::MSG_S_TempTask> task_;
    std::array<bool, hall::mahjong::kSeats> taskDone_{};
    bool wealthOffer_ = false;   // my last hand was a win that may be offered to the God of Wealth
    bool partnerSeated_ = true;  // the opponent's chair is taken
    hall::net::Bytes heldReady_; // my ready, held until the late opponent is ready too
    hall::mahjong::OfflineTimer partnerTimer_{clock_};
};

} // namespace practice::mahjong
