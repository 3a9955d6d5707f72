// The dice cup of the banker table: it shakes, opens on the round's two dice and sends them to the hand that is
// dealt first, where they rest beside its middle and fade. The dice show the values the round carries; where they
// land in the cup and which of their two faces they show is chance.
#pragma once

#include <eng/scene/Node.h>

#include <functional>

namespace hall::banker {

struct BankerTable;

class TTPlayShaizi : public eng::Node {
public:
    enum class Tag : int { Cup = 6, Die1 = 7, Die2 = 8 };
    enum class Z : int { Cup = 6, Die2 = 8, Die1 = 9, Lid = 10 };
    static constexpr const char* kCup = "ttz_sezi_b.png";
    static constexpr const char* kLid = "ttz_sezi_a.png";
    static constexpr const char* kDie = "ttz_sezi_%d.png";
    static constexpr const char* kDieTurned = "ttz_sezi_%d_1.png";
    static constexpr const char* kDieFlying = "ttz_sezi_d_%d.png";
    static constexpr const char* kRockSound = "ttz_rock_sezi";
    static constexpr float kCupDy = -109, kLidY = 26, kShakeRise = 68;
    static constexpr float kStartWait = 0.25f, kOpenWait = 0.65f, kClearWait = 1.4f;
    static constexpr float kDieSpread = 25; // the dice rest this far left and right of the hand's middle

    static eng::RefPtr<TTPlayShaizi> create(BankerTable& table) { return eng::make<TTPlayShaizi>(table); }
    using eng::Node::init;
    bool init(BankerTable& table);
    // The chance of the dice's places and faces (by default the hall's seeded random source).
    void setRandom(std::function<unsigned()> random) { random_ = std::move(random); }

    void startRock();
    void clear();

    // The chained steps.
    void rockrock();
    void openTongzi();
    void moveSezi();

private:
    int chance(int below) const;

    BankerTable* table_ = nullptr;
    std::function<unsigned()> random_;
};

} // namespace hall::banker
