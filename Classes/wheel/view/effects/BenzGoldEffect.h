// The gold dragon's shower of coins: twenty coins are thrown up from the middle of the table and come down spread
// over it, then eleven more rain straight down; each tips and bounces as it lands. The coins live in a 1280 × 720
// layer scaled to the design screen; the whole shower is gone after 2.5 s.
#pragma once

#include <eng/scene/Node.h>
#include <eng/sprite/Sprite.h>

#include <array>
#include <functional>

namespace hall::wheel {

class BenzGoldEffect : public eng::Node {
public:
    static constexpr const char* kCoin = "com_fly_chip_00.png";
    static constexpr const char* kThrownLanded = "com_fly_chip_end.png";
    static constexpr const char* kRainLanded = "com_fly_chip_end_1.png";
    static constexpr const char* kSpin = "goldEffect";
    static constexpr const char* kSound = "benz/benz_gold";
    static constexpr float kSpaceWidth = 1280, kSpaceHeight = 720, kSpaceScale = 0.625f;
    static constexpr float kLasts = 2.5f;
    static constexpr int kThrown = 20, kRain = 11, kCoins = kThrown + kRain;
    static constexpr float kThrownScale = 0.75f, kThrownEndScale = 1.135f;
    static constexpr float kRainScale = 0.9f, kRainEndScale = 1.15f, kRainDrop = 628;
    static constexpr float kEaseRate = 3;
    enum Tag : int { kSpaceTag = 1008, kCoinTag = 1009 };

    // A thrown coin: from `start` turned `turn`, up to `peak` in `rise` s, down to `land` in `fall` s.
    struct Throw {
        eng::Vec2 start;
        float turn;
        float peak;
        eng::Vec2 land;
        float rise, fall;
    };
    // A raining coin: hidden at `start` until `delay`, then down by kRainDrop in `fall` s.
    struct Drop {
        eng::Vec2 start;
        float delay, fall;
    };
    static const std::array<Throw, kThrown> kThrows;
    static const std::array<Drop, kRain> kDrops;

    static eng::RefPtr<BenzGoldEffect> create() { return eng::make<BenzGoldEffect>(); }
    bool init() override;

    // Draws a non-negative number for each random choice; by default the hall's seeded source.
    void setRandom(std::function<unsigned()> draw) { random_ = std::move(draw); }

    void showGoldEffect();
    // A thrown coin lands, and a raining one.
    void chipFlyFinish(eng::Sprite& coin);
    void chipFlyFinish_1(eng::Sprite& coin);
    void timeUpdate();

    eng::Node* space() const;

private:
    void throwCoin(eng::Node& space, const Throw& t);
    void dropCoin(eng::Node& space, const Drop& d);
    void land(eng::Sprite& coin, float height, float turn, float move, float tip, const char* picture);
    unsigned nextRandom();

    std::function<unsigned()> random_;
};

} // namespace hall::wheel
