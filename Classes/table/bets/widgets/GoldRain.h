// The betting tables' celebration of a red packet handed out in the room: a big coin drops to the middle of the
// screen and bursts into sixteen coins flying outwards, each to its own point of a ring round the middle (some hop
// halfway, the others overshoot a little); they dim, a cheer rings and they are gone. A new packet while one rains
// starts the show again.
#pragma once

#include <eng/scene/Node.h>

#include <array>
#include <functional>

namespace hall::bets {

class GoldRain : public eng::Node {
public:
    static constexpr const char* kBigCoin = "com_icon_big_gold.png";
    static constexpr const char* kCoin = "gold_fall_%d.png"; // 1 to 6
    static constexpr int kCoinPictures = 6;
    static constexpr int kCoins = 16;
    static constexpr float kStartDelay = 0.5f;
    static constexpr float kBigCoinRise = 80, kBigCoinStartScale = 1.5f, kBigCoinEndScale = 0.75f;
    static constexpr float kBigCoinDrop = 0.25f, kBurstDelay = 0.3f, kCheerDelay = 0.6f;
    static constexpr float kFlyTime = 0.2f, kFlyStep = 0.05f; // + step × k (k of 0 to 3)
    static constexpr float kReach = 0.8f, kReachStep = 0.2f;  // of the way to the point: + step × k
    static constexpr float kHopHeight = 30, kDimTime = 0.15f;
    static constexpr int kHops = 3;
    static constexpr std::uint8_t kDimmed = 80;
    static constexpr const char* kBurstSound = "ttz_my_gold";
    static constexpr const char* kCheer = "ttz_player_voice_%d"; // 1 to 3
    enum Tag : int { kBigCoinTag = 6, kCoinTag = 7 };

    // The sixteen points, from the middle.
    static const std::array<eng::Vec2, kCoins> kTargets;

    static eng::RefPtr<GoldRain> create() { return eng::make<GoldRain>(); }
    bool init() override;

    // Draws a non-negative number for each random choice; by default the hall's seeded source.
    void setRandom(std::function<std::uint32_t()> draw) { draw_ = std::move(draw); }

    void start();
    void clear();
    void delayDisplay();
    void goldFallEverywhere();
    void hongBaoVoice();

    eng::Vec2 middle() const { return middle_; }
    // Where a coin that drew `b` (of 0 to 15) ends for the point `point`, and in how long it flies there.
    eng::Vec2 coinEnd(int point, std::uint32_t b) const;
    static float flyTime(std::uint32_t b) { return kFlyTime + kFlyStep * static_cast<float>(b % 4); }
    static bool hops(std::uint32_t b) { return b % 3 == 0; }

private:
    std::uint32_t nextRandom();

    eng::Size visible_;
    eng::Vec2 middle_;
    std::function<std::uint32_t()> draw_;
};

} // namespace hall::bets
