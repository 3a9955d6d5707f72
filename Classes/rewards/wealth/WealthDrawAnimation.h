// One God-of-Wealth draw as it plays inside its dialog: the prizes flash and turn into balls, the balls spiral into
// the wheel's centre while the request is under way, the centre spins until the answer is there (or the wait runs
// out), the balls burst out again, the player touches one (or one is picked by itself) and the ball opens on the
// prize the server gave. Closing the dialog at any moment ends everything with it: every step is an action of a
// child, and the children go with the dialog.
#pragma once

#include <eng/scene/Scene.h>

namespace hall::rewards {

class WealthDrawLayer;

class WealthDrawAnimation : public eng::Layer {
public:
    enum Tag : int {
        kBall0 = 1001,
        kHalo0 = 1007,
        kShine0 = 1013,
        kPick0 = 1019,
        kCentreBall = 1025,
        kSpin = 1026,
        kCentreGlow = 1027,
        kCentreLight = 1028
    };
    // One cycle of the spinning centre while the answer is awaited; the first check comes after four.
    static constexpr float kSpinCycle = 0.4f;
    static constexpr int kFirstCycles = 4;
    static constexpr float kGatherAfter = 2.8f;
    static constexpr float kFloatStep = 0.45f; // the burst balls drift round their slots at this pace

    ~WealthDrawAnimation() override;
    bool init() override;
    void setParentLayer(WealthDrawLayer* parent) { parent_ = parent; }
    WealthDrawLayer* getParentLayer() const { return parent_; }

    void BCSStartAction();
    // The pick of slot k (a touch, or the automatic pick).
    void pick(std::size_t slot);
    // The kind of the last revealed prize.
    int getresultType() const { return resultType_; }

private:
    void gather();
    void spin(int cycles);
    void checkBCSState();
    void BCSCompleteAction();
    void stopBCSAction();
    void disRewardPropAction(std::size_t slot);
    void floatBalls();
    void showPropInfo();
    eng::Vec2 slotAt(std::size_t slot) const;

    static constexpr const char* kFloatKey = "wealth_float";
    WealthDrawLayer* parent_ = nullptr;
    int resultType_ = 0;
    unsigned seed_ = 1;
};

using BCSActionLayer = WealthDrawAnimation;

} // namespace hall::rewards
