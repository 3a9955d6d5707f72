// The hostess beside the lobby's room grid: one figure that fades in with the grid and out when a level page opens;
// in the restricted display mode a cover is laid over part of her.
#pragma once

#include <eng/scene/Scene.h>

namespace hall {

class LobbyLayer;

class LobbyBeautyGirl : public eng::Layer {
public:
    enum Tag : int { kTagFigure = 100, kTagCover = 101 };
    static constexpr float kFadeSeconds = 0.2f;

    static eng::RefPtr<LobbyBeautyGirl> create();
    bool init() override;

    LobbyLayer* getParentLayer() const { return parent_; }
    void setParentLayer(LobbyLayer* lobby) { parent_ = lobby; }

    void initGirl();
    void girlInAction();
    void girlOutAction();

private:
    LobbyLayer* parent_ = nullptr;
    eng::Size visibleSize_;
    eng::Vec2 visibleOrigin_;
};

} // namespace hall
