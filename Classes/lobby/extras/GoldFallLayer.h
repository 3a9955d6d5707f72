// The short celebration of gold received: a banner across the middle announcing the amount, forty spinning coins
// falling through and bouncing once, and the coin sound, over whatever scene runs; gone after 1.6 s or at the first
// completed touch. A singleton that is never in the scene itself: each showing is a full-screen layer it adds to the
// running scene and removes again.
#pragma once

#include <eng/input/Touch.h>
#include <eng/scene/Node.h>

#include <cstdint>

namespace hall {

class GoldFallLayer : public eng::Node {
public:
    static constexpr int kLayerTag = 2029;
    static constexpr int kLayerZ = 1000;
    static constexpr int kBannerZ = 100;
    static constexpr int kCoinZ = 101;
    static constexpr int kFirstCoinTag = 10;
    static constexpr int kCoins = 40;
    static constexpr float kShowTime = 1.6f;
    static constexpr float kBannerHeight = 124;

    static GoldFallLayer* getInstance();
    static void desInstance();
    GoldFallLayer();
    ~GoldFallLayer() override;

    void display(std::int64_t amount);
    void dismiss(float dt = 0);
    int getRand(int n);

    // The showing's touch handlers: a touch is swallowed when it begins and ends the showing when it ends.
    bool onTouchBegan(eng::Touch& touch);
    void onTouchMoved(eng::Touch& touch);
    void onTouchEnded(eng::Touch& touch);

    // True while a showing is on the running scene.
    bool isShowing() const;
    int soundId() const { return soundId_; }

private:
    void addBanner(eng::Node& layer, std::int64_t amount);
    void addCoins(eng::Node& layer);

    eng::Size visibleSize_;
    eng::Vec2 visibleOrigin_;
    int soundId_ = -1;
};

} // namespace hall
