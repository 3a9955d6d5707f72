// The seats of the tournament table: my seat (view 0) and the opponent's (view 1), filled from the tournament
// logic's player records as players enter the desk, shown when the pairing screen hands the table over (or at once
// in a re-entered hand), and told the banker, the desk status and the gold. Other parts find a seat here to aim at
// its head (chat bubbles, prop effects, the starting chips) or to ask its player's gender (the voice lines).
#pragma once

#include <eng/scene/Node.h>

#include <functional>

#include "table/seats/SeatSet.h"
#include "tournament/view/seats/MatchUser.h"

namespace hall {
class CCProtocol;
}

namespace hall::tournament {

class MatchGameLayer;
class MatchGameLogic;

class MatchUserManage : public eng::Node {
public:
    static constexpr int kViews = 2;
    enum Tag : int { kSeat = 1, kCandidates = 20 }; // a seat: + view
    static constexpr int kSeatZ = 6;

    static eng::RefPtr<MatchUserManage> create() { return eng::make<MatchUserManage>(); }
    bool init() override;
    ~MatchUserManage() override;

    virtual MatchGameLayer* getParentLayer() const { return parent_; }
    virtual void setParentLayer(MatchGameLayer* layer) { parent_ = layer; }
    MatchGameLogic* getGameLogic() const { return logic_; }
    void setGameLogic(MatchGameLogic* logic) { logic_ = logic; }
    // How a head picture is fetched (by default the hall's HTTP head download, forced afresh).
    void setHeadRequest(std::function<void(int userId)> request) { headRequest_ = std::move(request); }
    // Where a seat's touch area is told to follow its seat.
    void setTouchAreaMove(std::function<void(int view, eng::Vec2)> move) { touchAreaMove_ = std::move(move); }

    // Null for a view other than 0 and 1.
    MatchUser* getUserByViewID(int view) const { return seats_.byView(view); }
    MatchUser* getUserByChairID(int chair) const { return seats_.byChair(chair); }
    MatchUser* getUserByUserID(std::int32_t userId) const { return seats_.byUser(userId); }

    // A player entered the desk: the seat of the player's view takes the record (shown with `sit`), its touch area
    // follows it and the player's picture is asked for. A view the table does not have is dropped.
    void playerEntry(const MatchPlayerInfo& player, bool sit);
    void sitDown();
    // A hand running when I came back: every player at the desk sits at once.
    void gamePlayingScene();
    void setBankerChairId(int chair);
    void playerChangeStatus(int chair, USER_STATUS status);
    // Each seat shows its player's gold as the logic holds it now.
    void refreashGold();
    void clearGameStatus();
    void clear();
    // A head picture was saved: the notice's second word names its user.
    void downUserHeadRsp(CCProtocol* notice);

private:
    MatchGameLayer* parent_ = nullptr;
    MatchGameLogic* logic_ = nullptr;
    table::SeatSet<MatchUser, kViews> seats_;
    std::function<void(int)> headRequest_;
    std::function<void(int, eng::Vec2)> touchAreaMove_;
};

} // namespace hall::tournament
