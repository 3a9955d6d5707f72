// The four seats of the Sichuan table: the seat panels by view, which the game logic fills as players appear, change
// status and win or lose gold; the heads redrawn when a player's picture has been downloaded; and the turn ring of
// the seat whose turn it is.
#pragma once

#include <eng/scene/Node.h>

#include <functional>

#include "sichuan/logic/XLCHTableView.h"
#include "sichuan/view/seats/XLCHGameUser.h"
#include "table/seats/SeatSet.h"

namespace hall {
class CCProtocol;
}

namespace hall::sichuan {

class XLCHGameLayer;

class XLCHGameUserManage : public eng::Node {
public:
    static constexpr int kSeatZ = 6;
    enum Tag : int { kSeat = 1 }; // + view

    static eng::RefPtr<XLCHGameUserManage> create() { return eng::make<XLCHGameUserManage>(); }
    bool init() override;
    ~XLCHGameUserManage() override;
    // The four seats draw part by part (every head, every frame, every plate, name and gold), so that each kind of
    // part is one draw for all four.
    void visit(eng::Renderer& renderer, const eng::AffineTransform& parentTransform, bool parentDirty) override;

    virtual XLCHGameLayer* getParentLayer() const { return parent_; }
    virtual void setParentLayer(XLCHGameLayer* layer) { parent_ = layer; }
    // How a head picture is fetched (by default the hall's head download, forced afresh).
    void setHeadRequest(std::function<void(int userId)> request) { headRequest_ = std::move(request); }

    // The seat of a view 0-3; none for any other value.
    XLCHGameUser* getUserByViewID(int view) const;
    XLCHGameUser* getUserByChairID(int chair) const;
    XLCHGameUser* getUserByUserID(std::int32_t userId) const;

    void playerEntry(int view, const MSG_GC_XLCHUserBaseInfo& player);
    void playerChangeStatus(int chair, USER_STATUS status);
    // A player's gold and gems changed; the seat keeps the wins in a row that came with them.
    void showGold(std::int32_t userId, std::int64_t gold, std::int32_t gems, std::int32_t winStreak = 0);
    void startPlayerTime(int view, std::int32_t seconds);
    void clearGameStatus();
    void clear();
    // The seats of the others, or mine (my seat is always view 0).
    void clearOtherPlayer();
    void clearMyPlayer();
    // A head picture was saved: the notice's second word names its user.
    void downUserHeadRsp(CCProtocol* notice);

private:
    XLCHGameLayer* parent_ = nullptr;
    table::SeatSet<XLCHGameUser, kSeats> seats_; // children of this node, by view, for its whole life
    std::function<void(int)> headRequest_;
};

} // namespace hall::sichuan
