// The seats of a betting table and its banker's seat: each seat shows the desk player the game's logic seats at its
// view (the logic keeps who sits where: a player keeps the view they have, a newcomer takes the lowest free one, a
// player past the last seat stays unseated), a new banker comes in with the entry, an invisible touch area over each
// seat opens its player's profile, and the head pictures come one at a time through the head queue. What the list
// reads of a game's logic it asks through the hooks each game's seat list implements.
#pragma once

#include <eng/scene/Node.h>
#include <eng/ui/Menu.h>
#include <eng/ui/MenuItem.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "table/bets/seats/BankerSeat.h"
#include "table/bets/seats/BetSeat.h"
#include "table/bets/seats/BetSeatLayout.h"
#include "table/bets/seats/HeadQueue.h"
#include "table/bets/seats/SeatPlayer.h"
#include "table/bets/seats/SeatServices.h"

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
    static constexpr float kHeadLook = 1;            // seconds between looks at the downloader
    static constexpr std::int32_t kNoHeadBanker = 1; // the system banker whose picture is never fetched

    ~BetSeatList() override;
    bool initSeats(const BetSeatLayout& layout, SeatServices services);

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
    void requestPlayerInfo(int view);
    HeadQueue& heads() { return heads_; }
    void clear();

    // The seats are drawn part by part: every seat's plate, then every head, every frame, and so on, so that each
    // kind of part batches across the seats (the seats never overlap, so the picture is the same).
    void visit(eng::Renderer& renderer, const eng::AffineTransform& parentTransform, bool parentDirty) override;

protected:
    // What the list reads of the game's logic.
    // The desk player the logic seats at a view.
    virtual std::optional<SeatPlayer> playerAtView(int view) const = 0;
    virtual bool isMe(std::int32_t userId) const = 0;
    // The round's banker and their VIP level; a user id below 1 for none.
    virtual SeatPlayer roundBanker(int& vipLevel) const = 0;
    virtual void openProfile(std::int32_t userId) = 0;
    virtual void showToast(const std::string& key, int fontSize) = 0;

private:
    void addTouchAreas(const BetSeatLayout& layout, eng::Size visible);

    std::vector<BetSeat*> seats_;
    BankerSeat* banker_ = nullptr;
    HeadQueue heads_;
    bool listening_ = false;
};

} // namespace hall::bets
