// The ready and change-table panel of the two-player table: between hands it offers the ready button, the
// change-table button or both, shows that the opponent is not ready yet with the seconds left, and runs the
// countdown after which, still without a hand, the table asks for another table by itself and gets ready there.
#pragma once

#include <eng/scene/Node.h>
#include <eng/ui/MenuItem.h>

#include <functional>

#include "mahjong/logic/MJTableView.h"
#include "table/Countdown.h"

namespace hall::mahjong {

class MJGameLayer;
class MJGameLogic;

class MJGameWait : public eng::Node {
public:
    enum Tag : int { kMenu = 1, kLeft = 2, kRight = 3, kTip = 7, kSeconds = 8 };
    static constexpr int kMenuZ = 6, kTipZ = 6;
    static constexpr const char* kReadyButton = "game_bt_zb.png";
    static constexpr const char* kChangeButton = "game_bt_hz.png";
    static constexpr const char* kAgainButton = "game_bt_zlyj.png";
    static constexpr const char* kTipWords = "等待对家准备";
    static constexpr float kButtonDrop = 120, kPairLeftX = 315, kPairRightX = 490;
    static constexpr float kTipFontSize = 20, kTipLift = 12, kSecondsDx = 68;
    static constexpr int kDefaultChangeSeconds = 15;

    // What the panel asks of the table beyond the logic.
    struct Links {
        std::function<void()> goldShort;     // the in-table shop on its gold page
        std::function<void()> showLoading;   // the table's loading overlay
        std::function<void()> reportOffline; // an offline game told to the lobby
    };

    static eng::RefPtr<MJGameWait> create() { return eng::make<MJGameWait>(); }
    MJGameWait() : change_(*this, kTimerKey) {}
    bool init() override;

    virtual MJGameLayer* getParentLayer() const { return parent_; }
    virtual void setParentLayer(MJGameLayer* layer) { parent_ = layer; }
    void setGameLogic(MJGameLogic* logic) { logic_ = logic; }
    void setLinks(Links links) { links_ = std::move(links); }

    void initStatus(int state, bool unused);
    void initMenu();
    void clear();
    void menuZhunBei();
    void menuHuanZhuo();
    void initPlayerZhunBeiTip();
    void clearPlayerZhunBeiTip();
    void refreashHuanZhuoTime();
    void startTimeToHuanZhuo();
    void timeClockRun(int remaining);

    int getWaitStatus() const { return state_; }
    int getChangeCountdown() const { return change_.remaining(); }
    bool isCountingDown() const { return change_.running(); }
    eng::MenuItem* getLeftButton() const { return left_; }
    eng::MenuItem* getRightButton() const { return right_; }

private:
    static constexpr const char* kTimerKey = "MJGameWait.change";
    eng::MenuItem* addButton(const char* picture, float x, void (MJGameWait::*press)(), int tag);
    void forgetButtons();

    MJGameLayer* parent_ = nullptr;
    MJGameLogic* logic_ = nullptr;
    Links links_;
    eng::Size visible_;
    eng::MenuItem* left_ = nullptr; // children of the panel's menu, forgotten with it
    eng::MenuItem* right_ = nullptr;
    int state_ = WaitState::kNone;
    table::Countdown change_;
};

} // namespace hall::mahjong
