// What every two-seat mahjong table of the practice game server does around a hand, whichever game's ids it speaks:
// the practice player in chair 0 and an opponent of the world's roster in chair 1; the hall's own offline game
// service plays the hand and the hall's own computer opponent plays chair 1 for that player. Around them the table
// keeps both players' gold in the world following every settlement, plays for a silent player (auto-play), shows the
// running hand as chair 0 sees it for a re-entry, and carries out the props (the x-ray and the egg, paid with the
// player's prop cards or, when those run short, gems). The two-player table and the tournament table build their
// logins, seats and rooms on it and send its records under their own ids. Everything runs on the server thread;
// times run on the server's table clock.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "content/World.h"
#include "content/mahjong/DealPresets.h"
#include "content/mahjong/MahjongTalk.h"
#include "content/mahjong/TableGoods.h"
#include "mahjong/offline/MJGameOfflinePlayer.h"
#include "mahjong/offline/MJGameOfflineService.h"
#include "mahjong/protocol/TableRecords.h"
#include "table/mahjong/protocol/MessageTable.h"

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

// The ids of a game's in-table shop: its three purchase requests. Each answer follows its request: the purchase done
// under the next id, refused under the one after.
struct ShopIds {
    std::uint32_t buyGold = 0;
    std::uint32_t buyPack = 0;
    std::uint32_t buySingle = 0;
    static constexpr std::uint32_t done(std::uint32_t request) { return request + 1; }
    static constexpr std::uint32_t failed(std::uint32_t request) { return request + 2; }
    // Whether a game's answer ids are these.
    constexpr bool answeredBy(std::array<std::uint32_t, 6> doneFailed) const {
        return doneFailed == std::array{done(buyGold),   failed(buyGold), done(buyPack),
                                        failed(buyPack), done(buySingle), failed(buySingle)};
    }
};

// The ids a game sends the shared records under.
struct TableIds {
    // A game's ids of these records, by their roles in its id table, and its shop's.
    static TableIds of(const hall::mjtable::MsgTable& table, ShopIds shop);
    std::uint32_t game = 0; // carries the in-game records
    std::uint32_t trust = 0;
    std::uint32_t userEnterDesk = 0;
    std::uint32_t userStatus = 0;
    std::uint32_t userGold = 0;
    std::uint32_t ownedProps = 0; // JSON
    std::uint32_t propUsed = 0;
    std::uint32_t propFailed = 0;
    ShopIds shop;
};

class TwoSeatTable : public hall::mahjong::OfflineOutput {
public:
    // A message of the game connection to the player: its id and payload.
    using Send = std::function<void(std::uint32_t id, const hall::net::Bytes& payload)>;

    // `opponent`: the roster id of the player who sits in chair 1 first; `talk`: the game's chat ids; `firstDeal`: a
    // deal laid out for the first hand instead of a shuffle.
    TwoSeatTable(World& world, hall::mahjong::OfflineScheduler& clock, std::uint32_t seed, TableRoom room,
                 std::int32_t opponent, TableTimes times, TableIds ids, TalkIds talk,
                 std::optional<DealPreset> firstDeal = std::nullopt);
    ~TwoSeatTable() override;

    const TableRoom& room() const { return room_; }
    std::int32_t opponentId() const { return opponentId_; }
    bool handRunning() const;
    // A hand runs, or both players are ready and its deal is on the way: a table seated afresh now would lose it.
    bool handUnderWay() const { return handRunning() || service_->dealDue(); }
    bool autoPlay() const { return autoPlay_; }
    const hall::mahjong::MJGameOfflineService& service() const { return *service_; }

    // The player's connection is gone; a running hand goes on under auto-play.
    void disconnect() { send_ = nullptr; }

    // OfflineOutput: the service's records and seat changes.
    void gameRecord(int chair, ByteSpan record) override;
    void seatChanged(int chair, std::int64_t gold, std::int32_t gems, std::int32_t wins) override;

protected:
    static constexpr int kPlayer = 0;
    static constexpr int kComputer = 1;
    static constexpr std::uint32_t kWinBits = hall::mahjong::Op::kChiHu | hall::mahjong::Op::kZiMo;

    // A record of chair 0 from the service, to be sent (the deal has already reset what a hand counts).
    virtual void playerRecord(std::uint32_t /*id*/, ByteSpan record) {
        sendGame(hall::net::Bytes(record.begin(), record.end()));
    }
    // The hand is over and the service's step with it.
    virtual void afterHand() { autoPlay_ = false; }
    // The computer's request, before the service takes it (a game server would show a move of the other player).
    virtual void computerMove(std::uint32_t /*requestId*/, ByteSpan /*request*/) {}
    // A game record as this game's server sends it: the two-player table's whole by default.
    virtual hall::net::Bytes asSent(hall::net::Bytes record) const { return record; }
    // What the gold record carries after the gold for a chair: the two-player table's win streak by default.
    virtual std::int32_t seatFigure(int /*chair*/, std::int32_t wins) const { return wins; }

    static PracticePlayer playerOf(World& world);
    PracticePlayer player() const { return playerOf(world_); }
    // The player in chair 1 as the roster has them now.
    Person opponent() const;
    hall::mahjong::MSG_GC_UserBaseInfo opponentSeat(hall::mahjong::USER_STATUS status) const;
    // The one int32 field of a prop use, a purchase or a change of table (after the request head).
    static std::optional<std::int32_t> requestWord(ByteSpan message);

    void connect(Send send) { send_ = std::move(send); }
    void send(std::uint32_t id, const hall::net::Bytes& payload);
    void sendGame(hall::net::Bytes record) { send(ids_.game, asSent(std::move(record))); }
    void sendStatus(int chair, hall::mahjong::USER_STATUS status);
    void sendTrust();
    void sendMyGold();
    void sendOwnedProps();
    // The running hand as chair 0 sees it; what only one game's snapshot carries stays 0.
    hall::mahjong::MSG_GS_PLAY handSnapshot() const;
    // This hand's prop uses, by props-bar index.
    const PropCounts& propUses() const { return propUses_; }

    // A chat request of the player: relayed to both seats and answered by the opponent. False for any other.
    bool talk(std::uint32_t id, ByteSpan message) { return talk_.request(id, message); }
    // Both seats as the chat names them.
    std::vector<Talker> talkers() const;

    // Seats the service afresh with both players' gold of the world, between hands.
    void reseat();
    // Hands the player's request to the service.
    void play(std::uint32_t requestId, ByteSpan message) { service_->OnGameMessage(kPlayer, requestId, message); }
    // The player's auto-play request: on or off.
    void trust(ByteSpan message);
    // A prop use of the player: refused with a reason, or paid and carried out.
    void useProp(ByteSpan message);
    // The in-table shop (TableShop.cpp): a purchase of gold, a prop pack or a single prop of the offers, paid in the
    // world's gems; a refusal names its reason and moves nothing. False for a request that is no purchase.
    bool shop(std::uint32_t id, ByteSpan message);
    // A prop pack bought, as this game's record lays out its (prop id, count) items: the two-player table's by
    // default.
    virtual hall::net::Bytes propPackBought(const PropCounts& bought) const;

    // The player's turn: whether it has something to do, and the timer that plays for it when it stays silent.
    bool playerToAct() const;
    std::uint8_t playerTurnSeconds() const;
    void armTurn();

    World& world_;
    hall::mahjong::OfflineScheduler& clock_;
    TableRoom room_;
    hall::mahjong::RandomSource random_;
    std::int32_t opponentId_ = 0;                                   // the roster id of the player in chair 1
    std::array<std::int64_t, hall::mahjong::kSeats> serviceGold_{}; // each chair's gold as the service last told it
    std::optional<DealPreset> firstDeal_; // laid out again for a service seated afresh before the first deal
    bool autoPlay_ = false;

private:
    void turnRanOut();
    void buyGold(ByteSpan message);
    void buyPropPack(ByteSpan message);
    void buySingleProp(ByteSpan message);
    void playForPlayer();

    TableTimes times_;
    TableIds ids_;
    std::optional<hall::mahjong::MJGameOfflineService> service_;
    hall::mahjong::MJGameOfflinePlayer computer_;
    hall::mahjong::OfflineTimer turnTimer_;
    hall::mahjong::OfflineTimer checkTimer_; // looks at the turn once the service's step is over
    Send send_;
    PropCounts propUses_{};
    TableTalk talk_;
};

} // namespace practice::mahjong
