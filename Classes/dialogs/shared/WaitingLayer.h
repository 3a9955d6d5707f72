// The waiting spinner over the running scene while a request is under way: a dark backing that swallows touches and
// a turning circle. It has no time-out: the answer's callback removes it.
#pragma once

#include <eng/scene/Scene.h>

namespace hall {

class WaitingLayer : public eng::Layer {
public:
    static constexpr int kTag = 2028;
    static constexpr int kZ = 1000;
    enum class Tag : int { Backing = 100, Spinner = 101 };
    static constexpr float kTurnSeconds = 1.5f;

    // The layer on the running scene, or a new one not yet shown.
    static WaitingLayer* getInstance();
    // The create-then-init; `unused` is not read.
    static eng::RefPtr<WaitingLayer> create(int unused) { return eng::make<WaitingLayer>(unused); }
    using eng::Layer::init;
    bool init(int unused);

    // (Re)builds the spinner and shows the layer on the running scene.
    void display();
    // Removes the layer from the running scene, if it is there.
    static void dismiss();

    bool onTouchBegan(eng::Touch& touch) override;

private:
    eng::Size visibleSize_;
    eng::Vec2 visibleOrigin_;
};

} // namespace hall
