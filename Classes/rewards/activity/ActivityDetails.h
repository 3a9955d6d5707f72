// One activity in full, in one of three layouts chosen by its type: a picture with its texts and the collect and
// "go" buttons (type 0), a progress bar with its reward boxes (type 1), or a picture with its texts and the button
// of the exchange-code form (type 2). It collects the award, sends the code the form hands it, applies both answers
// to the player's balances and runs the activity's action.
#pragma once

#include "net/hub/Protocol.h"
#include "net/records/rewards/Activity.h"

#include <eng/scene/Scene.h>
#include <eng/ui/MenuItem.h>
#include <eng/ui/ScrollView.h>

namespace hall {
class LobbyLayer;
}

namespace hall::rewards {

class ActivityDetails : public eng::Layer, public eng::ScrollViewDelegate {
public:
    enum Tag : int {
        kPanel = 100,
        kTextBlock = 102,
        kProgressBlock = 401,
        kTitle = 402,
        kTime = 403,
        kInfo = 404,
        kReward = 405,
        kPicture = 406,
        kAction = 407,
        kCollect = 408,
        kExchangeCode = 409,
        kBoxAward = 1, // on a box frame
        kBoxNeed = 3,  // on the progress block
    };
    static constexpr int kMaxBoxes = 4;
    static constexpr float kFillWidth = 586, kLeastFill = 95;

    ~ActivityDetails() override;
    static eng::RefPtr<ActivityDetails> create(LobbyLayer* lobby, int activityId);
    using eng::Layer::init;
    bool init(int activityId);

    int getActivityId() const { return activityId_; }
    const std::string& getExchangeNum() const { return exchangeNum_; }
    void setExchangeNum(const std::string& code) { exchangeNum_ = code; }
    const GetActivityDetailRsp& detail() const { return detail_; }

    void DetailsRspNotify(CCProtocol* message);
    void downActImgRsp(CCProtocol* message);
    void menuCallBack(eng::MenuItem* button);
    void enterByActionId();
    // The exchange-code form hands the typed code in; it is sent at once.
    void commitExchangeNum(const std::string& code);
    void dismiss();

    bool onTouchBegan(eng::Touch& touch) override;

private:
    void initDefaultContent1();
    void initDefaultContent2();
    void initDefaultContent3();
    void addTextBlock(eng::Node& panel);
    void addProgressBar(eng::Node& block, float y);
    void addBoxes(eng::Node& block, float top, float barBottom);
    void downActImgReq();
    void disDetailActImg(eng::Node& panel);
    void applyAward(const ActivityAwardRsp& award);

    eng::WeakRef<LobbyLayer> lobby_;
    GetActivityDetailRsp detail_;
    int activityId_ = 0;
    std::string exchangeNum_;
};

} // namespace hall::rewards
