// The wheel's ring of 28 slots round the betting table. Each slot has a dark node and a lit node on top of it; one
// slot is lit at a time. When the round is revealed the light runs about three turns round the ring, quickly at
// first and slowly at the end, and stops on the slot the server chose; the slot's end effect then hands its tile on.
// A ring with any slot missing counts as unbuilt: it runs nothing and names no tile.
#pragma once

#include <eng/scene/Node.h>

#include <array>
#include <functional>
#include <vector>

#include "wheel/view/ring/CarKinds.h"
#include "wheel/view/ring/DarkCarNode.h"
#include "wheel/view/ring/LightCarNode.h"

namespace hall::wheel {

class BenzCarLayer : public eng::Node {
public:
    static constexpr int kSlots = 28;
    // The ring is a rectangle 520 × 318 run clockwise from its top-left corner.
    static constexpr float kLeft = 152, kTopAboveMiddle = 189, kColumnGap = 65, kRowGap = 53;
    static constexpr float kWidth = 520, kHeight = 318;
    static constexpr int kTurnSteps = 3 * kSlots;
    static constexpr int kAccelerating = 6;
    static constexpr std::array<float, kAccelerating> kAcceleratingWaits{0.1f, 0.28f, 0.25f, 0.22f, 0.19f, 0.17f};
    // The steady wait is the first slowing wait.
    static constexpr std::array<float, 6> kSlowingWaits{0.03f, 0.15f, 0.3f, 0.5f, 0.75f, 1.05f};
    static constexpr int kFewestSlowing = 4, kSlowingChoices = 3;
    static constexpr const char* kStepSound = "benz/benz_run_1";
    static constexpr const char* kNextToLastSound = "benz/benz_run_2";
    static constexpr const char* kLastSound = "benz/benz_run_3";

    enum class Run : int { Idle = 0, Accelerating = 1, Steady = 2, Slowing = 3 };

    static eng::RefPtr<BenzCarLayer> create() { return eng::make<BenzCarLayer>(); }
    bool init() override;

    // Where slot i's picture centres, for a screen `visibleHeight` high.
    static eng::Vec2 slotPosition(int slot, float visibleHeight);

    // The ring from the kinds of slots 0 to 27: dark nodes first, then lit ones above them. Any other count
    // builds no slot. A new ring replaces the old one.
    void showCars(const std::vector<CAR_TYPE>& kinds);
    void showDarkCars(const std::vector<CAR_TYPE>& kinds);
    void showLightCars(const std::vector<CAR_TYPE>& kinds);

    // Starts a run that stops on `winSlot`. Ignored (false) for a slot outside the ring or an unbuilt ring.
    bool runLightCars(int winSlot);
    // The tile of the lit slot; after a run, the round's result. 0 while the ring is unbuilt.
    CAR_TYPE getZJCardType() const;

    void update(float dt) override;
    void runToNextCar();

    // Told the winning tile when the winning slot's end effect has played.
    void setOnResult(std::function<void(CAR_TYPE)> done) { onResult_ = std::move(done); }
    // Draws the number behind the count of slowing steps; by default the hall's seeded source.
    void setRandom(std::function<unsigned()> draw) { random_ = std::move(draw); }

    bool built() const;
    Run runState() const { return run_; }
    int currentSlot() const { return current_; }
    int totalSteps() const { return total_; }
    int slowingSteps() const { return slowing_; }
    int stepsDone() const { return done_; }
    // The wait before the next step in the present state.
    float stepWait() const;
    LightCarNode* lightCar(int slot) const;

private:
    void clearRing();

    eng::Size visible_;
    std::array<eng::Vec2, kSlots> positions_{};
    std::array<eng::RefPtr<LightCarNode>, kSlots> lights_{};
    std::vector<eng::RefPtr<DarkCarNode>> darks_;
    Run run_ = Run::Idle;
    int current_ = 0;
    int total_ = 0;
    int slowing_ = kFewestSlowing;
    int done_ = 0;
    int accelerating_ = 0;
    int slowingIndex_ = 0;
    float elapsed_ = 0;
    std::function<void(CAR_TYPE)> onResult_;
    std::function<unsigned()> random_;
};

} // namespace hall::wheel
