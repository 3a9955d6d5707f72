// The registration hall's loading cover: it swallows every touch, turns the loading circle, and holds the hall's
// way back, which asks to leave only once the hall has started. A quarter of a second after it comes it starts the
// hall; it stays until the logic's login or my grade takes it away.
#pragma once

#include <eng/scene/Scene.h>

namespace hall::tournament {

class MatchBMLayer;

class MatchBMLoadEntry : public eng::Layer {
public:
    static constexpr const char* kCircle = "loading_circle.png";
    static constexpr float kTurnSeconds = 1.5f; // one whole turn of the circle
    static constexpr float kStartDelay = 0.25f;

    static eng::RefPtr<MatchBMLoadEntry> create(MatchBMLayer* hall);
    bool init() override;
    bool onTouchBegan(eng::Touch&) override { return true; }

    MatchBMLayer* getBMLayer() const { return hall_; }
    void setBMLayer(MatchBMLayer* hall) { hall_ = hall; }

    void loadGameResourse(float dt);
    void menuBack();
    void dismiss() { removeFromParent(); }

private:
    MatchBMLayer* hall_ = nullptr;
    eng::Size visible_;
};

} // namespace hall::tournament
