// A pop-up of a betting table that keeps every touch from the table beneath and goes when the player taps beside
// its frame (the child under kFrame): at the banker table a touch that ends outside the frame closes it; the dice
// table's history asks that the touch began outside too; the wheel's banker queue never closes so.
#pragma once

#include <eng/scene/Scene.h>

namespace hall::bets {

class TapAwayLayer : public eng::Layer {
public:
    enum Tag : int { kFrame = 100 };
    enum class TapAway { Never, EndsOutside, BeganAndEndsOutside };

    explicit TapAwayLayer(TapAway rule = TapAway::EndsOutside) : rule_(rule) {}
    bool init() override;
    bool onTouchBegan(eng::Touch& touch) override;
    void onTouchEnded(eng::Touch& touch) override;

    eng::Node* frame() const { return getChildByTag(kFrame); }
    // Removes the pop-up from the table; its tag stays on the table's stack, where the back key passes it by.
    virtual void dismiss() { removeFromParent(); }

protected:
    bool outsideFrame(const eng::Touch& touch) const;
    eng::Size visible_;

private:
    TapAway rule_;
    bool beganOutside_ = false;
};

} // namespace hall::bets
