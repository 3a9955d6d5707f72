// The seat badges of the tournament table, which show nothing here: the widget keeps each player's double count as
// the logic reports it, and gives the place a seat's replaced flowers fly to, the first place of the two-player
// table's row of flower badges, since no flower count grows at this table.
#pragma once

#include <eng/scene/Node.h>

#include <array>

namespace hall::tournament {

class MatchGameLayer;

class MatchPlayStatus : public eng::Node {
public:
    static constexpr int kViews = 2;
    static constexpr float kFlowerRowHeight = 96, kOpponentRowDrop = 66; // kept from the two-player badges

    static eng::RefPtr<MatchPlayStatus> create() { return eng::make<MatchPlayStatus>(); }

    virtual MatchGameLayer* getParentLayer() const { return parent_; }
    virtual void setParentLayer(MatchGameLayer* layer) { parent_ = layer; }

    void setJiaBeiNum(int view, int doubles);
    int getJiaBeiNum(int view) const { return doubles_[index(view)]; }
    // Mine, at least 1.
    int getMyJiaBeiNum() const { return doubles_[0]; }
    eng::Vec2 getMyNextFlowerPoint() const { return getNextFlowerPoint(0); }
    // Where a seat's next flower would fly: the first place of its row of flower badges.
    eng::Vec2 getNextFlowerPoint(int view) const;
    int getFlowerNum() const { return flowers_; }
    void clear();

private:
    static std::size_t index(int view) { return view == 0 ? 0 : 1; }

    MatchGameLayer* parent_ = nullptr;
    std::array<int, kViews> doubles_{1, 1};
    int flowers_ = 0;
};

} // namespace hall::tournament
