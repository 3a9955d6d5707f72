// The table of one tournament grade at the practice game server, on the two-seat table (mahjong/TwoSeatTable.h): the
// practice player in chair 0 and the grade's opponent of the ladder in chair 1, played by the computer. It pairs the
// two as a tournament server does (the next desk, my seat, the opponent found after a search, both players' gold and
// grade, the start chips), deals once the pairing screen has revealed the opponent, sends the hand's records inside
// the tournament's in-game message with the tournament's own end of the hand and the opponent lifting each tile it
// lets go, and settles the grade when the hand is over: a won grade pays its awards (gold and the start chips, prop
// cards, gems, a God-of-Wealth prize draw; phone credit is named in the result but kept nowhere, as the practice world
// has no phone-credit balance), a lost one offers the grade's revive. A drawn hand is dealt again at the
// same desk. A player who leaves the result unanswered too long, or whom no opponent is found for, is sent off the
// desk with the time-out's reason. A player who comes back into the running hand after a lost connection gets the seats
// and the snapshot of the hand again.
#pragma once

#include <functional>

#include "content/mahjong/TwoSeatTable.h"
#include "content/tournament/Ladder.h"

namespace practice::tournament {

using hall::net::ByteSpan;

class TournamentTable : public mahjong::TwoSeatTable {
public:
    // What the grade's hand came to: won or lost, and whether winning it granted a prize draw.
    struct Outcome {
        bool won = false;
        bool prizeDraw = false;
    };
    using Ended = std::function<void(const Outcome&)>;

    // The waits of the pairing, in seconds of the table clock.
    struct PairingTimes {
        double search = 3; // from the join to the opponent sitting down
        double reveal = 3; // from the opponent sitting down to the deal
        double answer = 0; // from the grade's result to my next step (a join, a revive or the hall); 0 waits on
        bool late = false; // no opponent comes: the search ends in the pairing's time-out
    };

    TournamentTable(World& world, hall::mahjong::OfflineScheduler& clock, std::uint32_t seed, const Grade& grade,
                    mahjong::TableTimes times, std::optional<mahjong::DealPreset> firstDeal);

    const Grade& grade() const { return grade_; }
    // Whether the player was sent off this desk for a time-out.
    bool sentOff() const { return sentOff_; }
    // Told once the grade is settled.
    void onEnded(Ended ended) { ended_ = std::move(ended); }

    // Seats the player at a new desk; the opponent follows after the search, the deal after the reveal. With no
    // opponent to come, the search ends with the player sent off the desk for the pairing's time-out.
    void pair(Send send, PairingTimes times);
    // The player's connection again (after a new login), or none.
    void attach(Send send) { connect(std::move(send)); }
    // The running hand once more, after a lost connection: both seats, the snapshot and the re-entry's end.
    void sendRunningHand();
    // A request of the player at the table: a game request, auto-play, a prop or a purchase in the shop.
    void request(std::uint32_t id, ByteSpan message);

private:
    void playerRecord(std::uint32_t id, ByteSpan record) override;
    void afterHand() override;
    // The opponent lifts the tile it lets go, as its own client tells the server.
    void computerMove(std::uint32_t requestId, ByteSpan request) override;
    // The tournament's server leaves the tails of a few records off.
    hall::net::Bytes asSent(hall::net::Bytes record) const override;
    // The tournament lays a bought prop pack's items out from byte 4.
    hall::net::Bytes propPackBought(const mahjong::PropCounts& bought) const override;
    // The gold record carries the player's grade.
    std::int32_t seatFigure(int /*chair*/, std::int32_t /*wins*/) const override { return grade_.number; }

    void sendMySeat(hall::mahjong::USER_STATUS status);
    void sendOpponentSeat(hall::mahjong::USER_STATUS status);
    void opponentFound();
    // The player is sent off the desk for a time-out: 5 the result left unanswered, 6 no opponent found.
    void sendOff(std::uint8_t reason);
    void deal();
    // The grade's awards, paid to the world when the hand was won.
    void payAwards();
    void sendResult(bool won);

    const Grade& grade_;
    Ended ended_;
    PairingTimes pairing_;
    hall::mahjong::OfflineTimer pairingTimer_{clock_};
    hall::mahjong::OfflineTimer answerTimer_{clock_};     // the wait for my step after the result
    std::optional<hall::mahjong::MSG_S_GameEnd> lastEnd_; // the end of the hand last played
    bool sentOff_ = false;
};

} // namespace practice::tournament
