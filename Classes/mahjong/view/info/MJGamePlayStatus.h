// The badges beside each seat's hand row on the two-player table: the consecutive wins with their fan, the flowers
// each player has replaced, and the double multiplier, each popping in with a flash when it changes. They live for
// one hand: the table's reset of a hand clears them.
#pragma once

#include <eng/scene/Node.h>

#include <array>

namespace hall::mahjong {

class HandHost;
class HandGame;

class MJGamePlayStatus : public eng::Node {
public:
    static constexpr int kViews = 2;
    // Tags: a base for each view, then the badge's offset; flowers have their own rows of tags.
    static constexpr int kMyBase = 100, kOpponentBase = 200;
    enum Offset : int { Streak = 20, StreakCount = 22, StreakFan = 25, Double = 30, DoubleFlash = 40 };
    static constexpr int kDoubleLabel = 35;
    static constexpr int kMyFlower = 150, kMyFlowerFlash = 160, kOpponentFlower = 250;
    static constexpr float kMyRowY = 96, kOpponentRowDrop = 66;
    static constexpr float kMyStreakX = 368, kOpponentStreakX = 188, kMyDoubleX = 480, kOpponentDoubleX = 288;
    static constexpr float kMyFlowerX = 64, kFlowerStep = 20, kOpponentFlowerRight = 24, kOpponentFlowerDrop = 108;
    static constexpr float kDoubleDelay = 0.5f;

    static eng::RefPtr<MJGamePlayStatus> create() { return eng::make<MJGamePlayStatus>(); }
    bool init() override;

    virtual HandHost* getParentLayer() const { return parent_; }
    virtual void setParentLayer(HandHost* parent) { parent_ = parent; }
    // The hand model the flower counts come from.
    void setGameLogic(const HandGame* logic) { logic_ = logic; }

    // Shows each seat's consecutive wins given by view (a count below 1 shows nothing for that seat).
    void displayLianHu(const std::array<int, kViews>& counts);
    void setLianHuFan(int view, int count);
    void setBuHuaFlower(int view);
    eng::Vec2 getMyNextFlowerPoint() const;
    eng::Vec2 getNextFlowerPoint(int view) const;
    void setJiaBeiNum(int view, int multiplier);
    void jiaBeiEffect(eng::Node* badge);
    void clear();

    int getJiaBeiNum(int view) const { return doubles_[index(view)]; }
    int getFlowerNum(int view) const { return flowers_[index(view)]; }

private:
    static std::size_t index(int view) { return view == 0 ? 0 : 1; }
    static int base(int view) { return view == 0 ? kMyBase : kOpponentBase; }
    float rowY(int view) const { return view == 0 ? kMyRowY : size_.height - kOpponentRowDrop; }
    void addFlash(eng::Vec2 at, float scale, int tag, float delay);

    HandHost* parent_ = nullptr;
    const HandGame* logic_ = nullptr;
    eng::Size size_;
    std::array<int, kViews> doubles_{1, 1};
    std::array<int, kViews> flowers_{};
};

} // namespace hall::mahjong
