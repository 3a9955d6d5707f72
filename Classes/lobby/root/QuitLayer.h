// The lobby's exit dialog: before the player leaves it offers two ways to stay and win something, the God-of-Wealth
// draw with the player's progress towards it and the lucky draw with the countdown to its next free go, and the
// leave and stay buttons. It asks the lobby server for the leaving figures while it is built and fills in the
// progress when they arrive; leaving may first ask the player to rate the app.
#pragma once

#include "dialogs/base/comSubLayer.h"

#include <memory>
#include <string>

namespace hall {

class CCProtocol;
struct GetQuitMsgRsp;

class QuitLayer : public comSubLayer {
public:
    static constexpr eng::Size kFrameSize{498, 301};
    // Children of the frame.
    enum Tag : int {
        kWealthButton = 102,
        kWealthPercent = 103,
        kWealthPlate = 104,
        kDrawButton = 105,
        kDrawCountdown = 106,
        kDrawPlate = 107,
        kLeaveButton = 108,
        kStayButton = 109,
        kLeavingText = 110,
    };
    // The answer's pop-up value that asks for the rate-me dialog before leaving.
    static constexpr int kPopUpRateMe = 1;
    // The God-of-Wealth draw opens from this percent on; below it the button starts a quick game.
    static constexpr int kFullPercent = 100;
    static constexpr float kCountdownTick = 1.0f;
    inline static const char* const kSheet = "quit_new_res.plist";
    inline static const char* const kSheetTexture = "quit_new_res.png";
    inline static const char* const kNumberFont = "lobFont/tc_wz_num.fnt";

    static eng::RefPtr<QuitLayer> create();
    QuitLayer();
    ~QuitLayer() override;

    bool init() override;
    void initQuitLayer();
    // The message callback of "desSessionRsp"; other types are ignored.
    void QuitRspNotify(CCProtocol* parent);
    void updateCQTimer(float dt);
    void menuCallback(eng::Ref* sender);
    void exitCallback(eng::Ref* sender) override;
    void dismiss();

    int popUpMode() const { return popUpMode_; }
    const GetQuitMsgRsp& leavingInfo() const { return *quitInfo_; }

    // "hh:mm:ss" of a number of seconds; "%d%" of a percent.
    static std::string countdownText(int seconds);
    static std::string percentText(int percent);

private:
    void addPanel(eng::Node& frame);
    void addOffers(eng::Node& frame);
    void addOffer(eng::Node& frame, float x, int buttonTag, const char* icon, const char* caption, int plateTag,
                  int numberTag, const char* number);
    void addButtons(eng::Node& frame);
    void addLeavingText(eng::Node& frame);
    eng::Node* frameChild(int tag) const;
    void showNode(int tag, bool shown) const;

    int popUpMode_ = 0;
    std::unique_ptr<GetQuitMsgRsp> quitInfo_;
    int showFlop_ = 0;
    int showBcs_ = 0;
};

} // namespace hall
