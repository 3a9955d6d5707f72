// The popup a room button shows in place of entering the room when the lobby server has tied a hidden-task reward to
// that entry: the gold to be won, sparkling, and one button that claims it through the menu bar.
#pragma once

#include <eng/scene/Scene.h>

namespace hall {

class GameEnterReward : public eng::Layer {
public:
    enum Tag : int { kBody = 1000, kAmount = 1002, kClaim = 1003 };
    static constexpr eng::Size kBodySize{532, 339};
    static constexpr int kDoubleTitleCmd = 102; // the reward command whose title has three pictures

    static eng::RefPtr<GameEnterReward> create();

    bool init() override;
    bool onTouchBegan(eng::Touch& touch) override;
    void onTouchMoved(eng::Touch& touch) override;
    void onTouchEnded(eng::Touch& touch) override;

    void menuCallback(eng::Ref* sender);
    void dismiss();

private:
    void initLayer();
    void addPanel(eng::Node& body);
    void addTitle(eng::Node& body);
    void addSparkles(eng::Node& gold);

    eng::Size winSize_;
    eng::Vec2 visibleOrigin_;
};

} // namespace hall
