// A small modal dialog that invites the player to share: a cup, a few lines of text and a share button, which does
// nothing yet; only the close button acts. No screen of the hall opens it.
#pragma once

#include <eng/scene/Scene.h>

namespace hall::social {

class ShareLayer : public eng::Layer {
public:
    enum class Tag : int { Ground = 1, Close = 2, Cup = 3, Share = 4 };

    static eng::RefPtr<ShareLayer> create() { return eng::make<ShareLayer>(); }
    bool init() override;
    bool onTouchBegan(eng::Touch&) override { return true; }
    void menuCallback(int tag);
    void close();

private:
    void initBg();
    void initContent();
    eng::Node* ground_ = nullptr;
};

} // namespace hall::social
