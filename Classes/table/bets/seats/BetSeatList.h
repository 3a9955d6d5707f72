// The seats of a betting table and its banker's seat: fills the seats from the game logic's desk players (a player
// keeps the seat they have, a newcomer takes the lowest free view, a player past the last seat stays unseated),
// brings in a new banker, lays an invisible touch area over each seat that opens its player's profile, and fetches
// the head pictures one at a time through its head queue. What it reads of a game's logic is asked through the
// hooks each game's seat list implements.
#pragma once

#include <eng/scene/Node.h>
#include <eng/ui/Menu.h>
#include <eng/ui/MenuItem.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "table/bets/seats/BankerSeat.h"
#include "table/bets/seats/BetSeat.h"
#include "table/bets/seats/BetSeatLayout.h"
#include "table/bets/seats/HeadQueue.h"
#include "table/bets/seats/SeatPlayer.h"

namespace hall {
class CCProtocol;
}

namespace hall::bets {

class BetSeatList : public eng::Node {
public:
    enum class Z : int { Seat = 6, Banker = 8, Touch = 9 };
    enum class Tag : int { Seat = 20, Banker = 40, Touch = 50, TouchArea = 100 }; // a seat, an area: + view
    static constexpr const char* kMyBankerToast = "ttz_sz_suc_2";
    static constexpr int kToastSize = 20;

    ~BetSeatList() override;
    // `visible` is the visible size; `random` feeds the banker's voice; head pictures go through `request`.
    bool initSeats(const BetSeatLayout& layout, eng::Size visible, std::function<unsigned()> random,
                   HeadQueue::Request request);

    BetSeat* seatByView(int view) const;
    BetSeat* seatByUser(std::int32_t userId) const;
    BankerSeat* getZJ() const { return banker_; }
    // The lowest view without a player; -1 when every seat is taken.
    int getNextEmptySeat() const;
    int views() const { return static_cast<int>(seats_.size()); }

    void playerRefreash();
    void zjRefreash(bool showEffect);
    // The round's banker is not the one seated.
    bool isNextNewZJ() const;
    // A head download ended: the seats of its user redraw, and the queue goes on.
    void downUserHeadRsp(CCProtocol* notice);
    void headDownloaded(std::int32_t userId);
    void requestPlayerInfo(eng::MenuItem* item);
    HeadQueue& heads() { return heads_; }
    void clear();

protected:
    // What the list reads of the game's logic.
    // The desk record of a player still at the desk.
    virtual std::optional<SeatPlayer> deskPlayer(std::int32_t userId) const = 0;
    // The desk players without a seat, in the logic's order.
    virtual std::vector<std::int32_t> unseatedPlayers() const = 0;
    // Writes the view (or -1) into the player's desk record.
    virtual void setPlayerView(std::int32_t userId, int view) = 0;
    virtual bool isMe(std::int32_t userId) const = 0;
    // The round's banker and their VIP level; a user id below 1 for none.
    virtual SeatPlayer roundBanker(int& vipLevel) const = 0;
    virtual void openProfile(std::int32_t userId) = 0;
    virtual void showToast(const std::string& key, int fontSize) = 0;
    // A game's seat class, by view.
    virtual eng::RefPtr<BetSeat> makeSeat(int view, eng::Vec2 point);
    virtual eng::RefPtr<BankerSeat> makeBanker(eng::Vec2 point, std::function<unsigned()> random);

private:
    void addTouchAreas(const BetSeatLayout& layout, eng::Size visible);

    std::vector<BetSeat*> seats_;
    BankerSeat* banker_ = nullptr;
    HeadQueue heads_;
    bool registered_ = false;
};

} // namespace hall::bets
