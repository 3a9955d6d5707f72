// The dice table's dealers: the small dealer standing behind the table (waiting, opening the cup, laughing when the
// banker takes everything) and the big dealer who comes forward to shake the cup at the start of a round. Both
// show or hide the cup standing on the table; the big dealer hides the seats while she shakes.
#pragma once

#include <eng/sprite/Sprite.h>

#include <functional>
#include <string>

namespace hall::dice {

// What the dealers show and hide beside themselves, and where their sounds go.
struct DealerStage {
    eng::RefPtr<eng::Node> cup; // the cup standing on the table
    std::function<void(bool)> seatsVisible;
    std::function<void()> bettingTip;
    std::function<void(const std::string&)> sound;
};

class YBaoHuman : public eng::Sprite {
public:
    static constexpr const char* kFrame = "yb_rdh_30.png";
    static constexpr float kScale = 1.2f;
    static constexpr const char* kWait = "waitAnimation";
    static constexpr const char* kOpen = "openAnimation";
    static constexpr const char* kLaugh = "laughAnimation";
    enum class Tag : int { Animation = 1 };

    static eng::RefPtr<YBaoHuman> create(DealerStage stage) { return eng::make<YBaoHuman>(std::move(stage)); }
    using eng::Sprite::init;
    bool init(DealerStage stage);

    void waitAnimation();
    void openAnimation();
    void laughAnimation();
    // The animation running now, "" before the first.
    const std::string& playing() const { return playing_; }

private:
    void play(const char* name, bool forever, bool cupShown);

    DealerStage stage_;
    std::string playing_;
};

class YBaoHumanBig : public eng::Sprite {
public:
    static constexpr const char* kFrame = "yb_rdh_d01.png";
    static constexpr float kScale = 0.6f;
    static constexpr const char* kRoll = "rollAnimation";
    static constexpr const char* kRollSound = "ybao/roll";
    static constexpr float kRollTime = 0.22f, kRollGrow = 2, kRollDrop = -100;

    // `small` is the dealer who steps back while this one shakes.
    static eng::RefPtr<YBaoHumanBig> create(YBaoHuman& small, DealerStage stage) {
        return eng::make<YBaoHumanBig>(small, std::move(stage));
    }
    using eng::Sprite::init;
    bool init(YBaoHuman& small, DealerStage stage);

    void rollAnimation();
    void rollCallback();

private:
    eng::RefPtr<YBaoHuman> small_;
    DealerStage stage_;
    eng::Vec2 home_;
    bool rolling_ = false;
};

} // namespace hall::dice
