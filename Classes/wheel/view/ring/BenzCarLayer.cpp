// The ring: its layout, its building and the light's run.
#include "wheel/view/ring/BenzCarLayer.h"

#include <eng/scene/Director.h>

#include <algorithm>
#include <memory>

#include "app/StartSettings.h"
#include "mahjong/rules/RandomSource.h"
#include "utils/audio/Audio.h"

namespace hall::wheel {

// Lays 28 slots round a rectangle and moves one highlight along them until it rests on a chosen
// slot. showCars builds the ring, runLightCars sets the number of steps, and update then counts
// frame time against stepWait and takes run_ from Accelerating through Steady and Slowing back to
// Idle. The lit node it stops on plays its end effect and reports its tile through onResult_.
// current_ survives both a rebuild and a run, so the next run starts where the light rests.
bool BenzCarLayer::init() {
    if (!eng::Node::init()) return false;
    visible_ = eng::Director::instance().getVisibleSize();
    run_ = Run::Idle;
    current_ = total_ = done_ = 0;
    slowing_ = kFewestSlowing;
    elapsed_ = 0;
    auto source = std::make_shared<mahjong::RandomSource>(mahjong::RandomSource::fromSeed(startSettings().seed));
    random_ = [source] { return source->next(); };
    scheduleUpdate();
    return true;
}

// Slots 0 to 8 run along the top, 9 to 14 down the right side, 15 to 22 back along the bottom and
// 23 to 27 up the left. Slot 8 lies at x = 152 + 65 * 8 = 672, the right edge.
eng::Vec2 BenzCarLayer::slotPosition(int slot, float visibleHeight) {
    const float top = visibleHeight * 0.5f + kTopAboveMiddle;
    const auto i = static_cast<float>(slot);
    if (slot <= 8) return {kLeft + kColumnGap * i, top};
    if (slot <= 14) return {kLeft + kWidth, top - kRowGap * (i - 8)};
    if (slot <= 22) return {kLeft + kColumnGap * (22 - i), top - kHeight};
    return {kLeft, top - kRowGap * (28 - i)};
}

void BenzCarLayer::clearRing() {
    for (auto& light : lights_) {
        if (light) light->removeFromParent();
        light = nullptr;
    }
    for (auto& dark : darks_)
        if (dark) dark->removeFromParent();
    darks_.clear();
    run_ = Run::Idle;
}

// The dark nodes must come first: showDarkCars clears the whole ring, so in the other order it
// would remove the lit nodes just built.
void BenzCarLayer::showCars(const std::vector<CAR_TYPE>& kinds) {
    showDarkCars(kinds);
    showLightCars(kinds);
}

void BenzCarLayer::showDarkCars(const std::vector<CAR_TYPE>& kinds) {
    clearRing();
    if (kinds.size() != kSlots) return;
    for (int i = 0; i < kSlots; ++i) {
        eng::RefPtr<DarkCarNode> dark = DarkCarNode::create(kinds[static_cast<std::size_t>(i)]);
        if (!dark) continue;
        dark->setPosition(slotPosition(i, visible_.height));
        addChild(dark);
        darks_.push_back(dark);
    }
}

void BenzCarLayer::showLightCars(const std::vector<CAR_TYPE>& kinds) {
    for (auto& light : lights_) {
        if (light) light->removeFromParent();
        light = nullptr;
    }
    run_ = Run::Idle;
    if (kinds.size() != kSlots) return;
    for (int i = 0; i < kSlots; ++i) {
        eng::RefPtr<LightCarNode> light = LightCarNode::create(kinds[static_cast<std::size_t>(i)]);
        positions_[static_cast<std::size_t>(i)] = slotPosition(i, visible_.height);
        // A lit node that could not be made leaves its entry null, which keeps built() false and
        // so makes runLightCars refuse.
        if (!light) continue;
        light->setPosition(positions_[static_cast<std::size_t>(i)]);
        light->setOnResult([this](CAR_TYPE type) {
            if (onResult_) onResult_(type);
        });
        addChild(light);
        lights_[static_cast<std::size_t>(i)] = light;
    }
    // current_ is kept through a rebuild, so the new ring shows its light on the same slot.
    if (LightCarNode* lit = lightCar(current_)) lit->setCarHighlight(true);
}

bool BenzCarLayer::built() const {
    return std::all_of(lights_.begin(), lights_.end(), [](const auto& light) { return light != nullptr; });
}

LightCarNode* BenzCarLayer::lightCar(int slot) const {
    return slot >= 0 && slot < kSlots ? lights_[static_cast<std::size_t>(slot)].get() : nullptr;
}

CAR_TYPE BenzCarLayer::getZJCardType() const { return built() ? lightCar(current_)->getCarType() : 0; }

bool BenzCarLayer::runLightCars(int winSlot) {
    if (winSlot < 0 || winSlot >= kSlots || !built()) return false;
    // The last round's end effect, if it still plays, hands on nothing once the light moves again.
    lightCar(current_)->cancelEffect();
    run_ = Run::Accelerating;
    // Three full turns plus the signed distance, so the total stays positive. From slot 5 to slot
    // 2 it is 2 - 5 + 84 = 81 steps, and (5 + 81) % 28 = 2.
    total_ = winSlot - current_ + kTurnSteps;
    slowing_ = static_cast<int>(random_() % kSlowingChoices) + kFewestSlowing;
    done_ = accelerating_ = slowingIndex_ = 0;
    elapsed_ = 0;
    return true;
}

float BenzCarLayer::stepWait() const {
    switch (run_) {
    case Run::Accelerating:
        return kAcceleratingWaits[static_cast<std::size_t>(std::min(accelerating_, kAccelerating - 1))];
    case Run::Steady:
        return kSlowingWaits[0];
    case Run::Slowing:
        // The wait is read before the index rises, so four slowing steps wait 0.03, 0.15, 0.3 and
        // 0.5 seconds; six reach 1.05.
        return kSlowingWaits[static_cast<std::size_t>(std::min<int>(slowingIndex_, kSlowingWaits.size() - 1))];
    case Run::Idle:
        break;
    }
    return 0;
}

void BenzCarLayer::update(float dt) {
    if (run_ == Run::Idle) return;
    elapsed_ += dt;
    // One step at most a frame, and what a long frame had left over is dropped.
    if (elapsed_ >= stepWait()) {
        elapsed_ = 0;
        if (run_ == Run::Accelerating) ++accelerating_;
        if (run_ == Run::Slowing) ++slowingIndex_;
        // Counted before the move, because runToNextCar compares done_ with total_ to pick the
        // sounds of the last two steps.
        ++done_;
        runToNextCar();
    }
    switch (run_) {
    case Run::Accelerating:
        if (done_ > kAccelerating - 1) run_ = Run::Steady;
        break;
    case Run::Steady:
        // With 81 steps and 4 slowing ones, this changes state once 77 are done, leaving exactly
        // 4.
        if (done_ >= total_ - slowing_) run_ = Run::Slowing;
        break;
    case Run::Slowing:
        if (done_ >= total_) {
            // Going idle first makes later frames return early, so the end effect starts once per
            // run.
            run_ = Run::Idle;
            if (LightCarNode* lit = lightCar(current_)) lit->showEffectStart();
        }
        break;
    case Run::Idle:
        break;
    }
}

void BenzCarLayer::runToNextCar() {
    if (!built()) return;
    lightCar(current_)->setCarHighlight(false);
    current_ = (current_ + 1) % kSlots;
    lightCar(current_)->setCarHighlight(true);
    const char* sound = done_ == total_ ? kLastSound : done_ == total_ - 1 ? kNextToLastSound : kStepSound;
    Audio::getInstance()->playEffect(sound, false);
}

} // namespace hall::wheel
