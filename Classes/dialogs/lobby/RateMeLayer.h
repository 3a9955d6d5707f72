// The rate-the-app dialog: a picture with a no and a yes button over a dark backing. Opened by the lobby root
// (plain) or by the exit dialog in its leaving mode, where the no button also leaves the hall.
#pragma once

#include <eng/scene/Scene.h>

namespace hall {

class RateMeLayer : public eng::Layer {
public:
    static constexpr int kLobbyTag = 2031; // under the lobby root, and on its layer stack
    static constexpr int kLobbyZ = 1000;
    enum Type : int { kPlain = 0, kLeaving = 1 };
    enum class Tag : int { Body = 10, No = 100, Yes = 101 };

    static eng::RefPtr<RateMeLayer> create() { return eng::make<RateMeLayer>(); }
    bool init() override;
    bool onTouchBegan(eng::Touch& touch) override;

    int getType() const { return type_; }
    void setType(int type) { type_ = type; }

    void menuCallback(eng::Ref* sender);
    // Pops its tag from the lobby's layer stack and removes itself.
    void dismiss();

private:
    eng::Size winSize_;
    eng::Vec2 visibleOrigin_;
    int type_ = kPlain;
};

} // namespace hall
