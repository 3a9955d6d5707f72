// The seven-day login reward: the days in two rows (four and three cells), grey when past or already collected,
// today's marked; a notice strip, the collect button and the card-package button. Collecting shows the reward and
// closes the dialog; the back key collects too, and so does closing it without having collected.
#pragma once

#include "net/hub/Protocol.h"
#include "net/records/lobby/DailyAward.h"

#include <eng/scene/Scene.h>
#include <eng/ui/MenuItem.h>

namespace hall {
class LobbyLayer;
}

namespace hall::rewards {

class EverydayReward : public eng::Layer {
public:
    enum Tag : int {
        kBackground = 100,
        kTitle = 101,
        kStrip = 102,
        kNotice = 103,
        kCollect = 200,
        kCardPackage = 201,
        kCell = 300, // + index
        kPicture = 320,
        kDay = 340,
        kAmount = 360,
        kUnit = 1, // in an amount
    };
    static constexpr int kDays = 7;

    ~EverydayReward() override;
    static eng::RefPtr<EverydayReward> create(LobbyLayer* lobby);
    bool init() override;

    void menuCallback(eng::MenuItem* button);
    // Sends the collect request (again on every call); the answer closes the dialog.
    void getDailyReward();
    void getMonthVip();
    void msgNotice(CCProtocol* message);
    // Shows the received reward; every successful collection closes the dialog.
    void getEveryDayReward(int awardType, int awardNum);
    void dismiss();
    bool collected() const { return collected_; }

    bool onTouchBegan(eng::Touch&) override { return true; }

    // The picture of a reward (grey: its "_e" twin) and its unit picture after the amount (grey: "_b" for "_a").
    static std::string itemPicture(bool grey, int awardType);
    static std::string unitPicture(bool grey, int awardType);
    // The amount as shown: tickets in whole yuan with one decimal, the others as they are.
    static std::string amountText(int awardType, int awardNum);

private:
    void initBg();
    void initContent();
    eng::RefPtr<eng::Node> getRewardName(bool grey, int awardType, int awardNum);

    eng::WeakRef<LobbyLayer> lobby_;
    bool collected_ = false;
};

} // namespace hall::rewards
