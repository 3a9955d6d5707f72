// The small form in which the player types an activity's exchange code: it refuses an empty code, hands the code
// to the open activity details (which send it and show the reward) and closes.
#pragma once

#include "dialogs/base/comSubLayer.h"

#include <eng/ui/EditBox.h>

namespace hall {
class LobbyLayer;
}

namespace hall::rewards {

class ActivityDetails;

class ActExchangeLayer : public comSubLayer, public eng::EditBoxDelegate {
public:
    enum Tag : int { kText = 100, kCodeField = 101, kConfirm = 104, kCancel = 105 };
    static constexpr eng::Size kFrame{500, 300};

    ActExchangeLayer() : comSubLayer(ViewType::Framed, kFrame) {}
    static eng::RefPtr<ActExchangeLayer> create(LobbyLayer* lobby, eng::Node* details);
    bool init() override;

    ActivityDetails* getActDetailLayer() const { return details_.get(); }
    const std::string& getExchangeNum() const { return exchangeNum_; }
    void menuCallback(eng::MenuItem* button);
    void commitExchangeNum();
    void dismiss();
    void exitCallback(eng::Ref* sender) override;
    bool onTouchBegan(eng::Touch&) override { return true; }
    void onTouchMoved(eng::Touch&) override {}
    void onTouchEnded(eng::Touch&) override {}

private:
    void initActExchangeLayer();

    eng::WeakRef<LobbyLayer> lobby_;
    eng::WeakRef<ActivityDetails> details_;
    std::string exchangeNum_;
    bool closing_ = false;
};

} // namespace hall::rewards
