// The starting chips of a tournament hand: a chip bag with each player's amount rises at that player's head, both
// bags fly to the stake on the grade panel, and the panel then shows the pooled amount under a burst of stars. The
// hand sequencer plays it after the start banner when the server sent starting chips; it lasts 1.9 s, the last
// 0.6 s of them the burst over the arrived stake.
#pragma once

#include <eng/scene/Node.h>

namespace hall::tournament {

class MatchGameLayer;
class MatchGameLogic;

class MatchPlayStartGold : public eng::Node {
public:
    enum Tag : int { kBag = 6 }; // + view
    static constexpr int kBagZ = 6;
    static constexpr const char* kBagPicture = "match_end_l_14.png";
    static constexpr const char* kAmountFont = "fonts/game_js_num_1.png";
    static constexpr int kAmountCellW = 14, kAmountCellH = 17;
    static constexpr float kAmountDrop = 10, kAmountScale = 0.6f;
    static constexpr const char* kStars = "action/match_play/match_sexy_star.plist";
    static constexpr const char* kLight = "match_sexy_light.png";
    inline static const char* const kStartSound = "ttz_chip_collect";
    inline static const char* const kArriveSound = "ttz_my_gold";
    // The bag's wobble, the amount's pulse and the bag's way: a drop, a wait, the flight (easing in at rate 2).
    static constexpr float kWobbleStep = 0.12f, kPulseStep = 0.18f, kPulseScale = 1.3f;
    static constexpr float kDrop = 28, kDropSeconds = 0.25f, kWait = 0.6f, kFlight = 0.45f, kFlightRate = 2;
    // The banner: the stake shows when the bags arrive, and everything goes after the burst.
    static constexpr float kArrival = 1.3f, kAfterArrival = 0.6f;
    static constexpr float kLightScale = 2, kLightMove = 80, kLightMoveSeconds = 0.5f, kLightFade = 0.6f;

    static eng::RefPtr<MatchPlayStartGold> create() { return eng::make<MatchPlayStartGold>(); }

    virtual MatchGameLayer* getParentLayer() const { return parent_; }
    virtual void setParentLayer(MatchGameLayer* layer) { parent_ = layer; }
    void setGameLogic(const MatchGameLogic* logic) { logic_ = logic; }

    void start();
    void goldArrive();
    void clear();
    eng::Vec2 target() const { return target_; }

private:
    void addBag(int view);

    MatchGameLayer* parent_ = nullptr;
    const MatchGameLogic* logic_ = nullptr;
    eng::Vec2 target_;
};

} // namespace hall::tournament
