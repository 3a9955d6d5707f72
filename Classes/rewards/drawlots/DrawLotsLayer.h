// The stick draw: the player draws one stick from a pot and wins the gold written on it, for free once the free-draw
// countdown has run out, otherwise for gems at one of three price levels. A draw starts by touching the sticks, the
// prompt or the free-draw button, or by shaking the phone. The animation of one draw is the child
// DrawLotsActionLayer.
#pragma once

#include "net/hub/Protocol.h"
#include "net/records/rewards/DrawLots.h"

#include <eng/scene/Scene.h>

namespace hall {
class LobbyLayer;
}

namespace hall::rewards {

class DrawLotsActionLayer;

class DrawLotsLayer : public eng::Layer {
public:
    enum Tag : int {
        kBackground = 1000,
        kClose = 1001,
        kGoldText = 1002,
        kGoldIcon = 1003,
        kGemText = 1004,
        kPrompt = 1005,
        kSticks = 1006,
        kStick0 = 1007, // + prize index, in the stick row
        kPrices = 1014,
        kFreeButton = 1015,
        kHighlight0 = 1015, // + level, in the price row
        kPrice0 = 1019,     // + level
        kGem0 = 1023,       // + level
        kAnimation = 1028,
    };
    enum InfoState : int { kNoAnswer = 0, kWon = 1, kFailed = 2 };
    static constexpr int kLevels = 3;
    static constexpr float kWatchInterval = 1.0f, kShakeInterval = 0.5f, kHideSticks = 0.2f;

    ~DrawLotsLayer() override;
    static eng::RefPtr<DrawLotsLayer> create(LobbyLayer* lobby);
    bool init() override;

    int getdlInfoState() const { return dlInfoState_; }
    void setdlInfoState(int state) { dlInfoState_ = state; }
    const std::string& geterrorstr() const { return errorText_; }
    void seterrorstr(const std::string& text) { errorText_ = text; }
    bool getisdrawlots() const { return drawing_; }
    void setisdrawlots(bool drawing) { drawing_ = drawing; }
    int getlot_lev() const { return level_; }
    void setlot_lev(int level) { level_ = level; }
    const GetDrawLotsListRsp& list() const { return list_; }
    const GetDrawLotsRsp& result() const { return result_; }

    void dismiss();
    void updateUserInfo();
    eng::Vec2 getGoldImgPos() const;
    void showLotList();
    void DrawLotsStartAction();
    void DrawLotsTimeOutDis();
    void disDrawLotsButtonInfo();
    void updateLotInfo(int position);
    void initDrawLotsContent();
    void DrawLotsMsgNotice(CCProtocol* message);
    // Asks for a draw at the chosen level: the gem box when gems are short, else the request and the animation.
    void askForDraw();
    // The two timers' steps.
    void watchFreeDraw();
    void pollShake();

    bool onTouchBegan(eng::Touch& touch) override;
    void onTouchEnded(eng::Touch& touch) override;

    // The balance texts: gold as it is up to 99,999, gems below 100,000, then in ten-thousands ("12.3W").
    static std::string goldText(long long gold);
    static std::string gemText(long long gems);

private:
    void buildScreen();
    DrawLotsActionLayer* animation() const;

    eng::WeakRef<LobbyLayer> lobby_;
    GetDrawLotsListRsp list_;
    GetDrawLotsRsp result_;
    std::string errorText_;
    int dlInfoState_ = kNoAnswer;
    bool drawing_ = false;
    int level_ = 0;
    int touchedTag_ = 0;
};

// One stick draw as it plays over its dialog: clouds, the shaking pot while the request is under way, the won stick
// with its level and gold, the coins flying to the gold counter; or the end of a draw that failed or got no answer.
class DrawLotsActionLayer : public eng::Layer {
public:
    enum Tag : int {
        kShade = 1000,
        kPot = 1001,
        kDrawLayer = 1002,
        kSmoke = 1003,
        kStick = 1005,
        kLight = 1008,
        kLevel = 1011,
        kGoldNode = 1012,
        kGoldDigits = 1013,
        kWan = 1014,
    };
    static constexpr int kFirstCycles = 5;
    static constexpr int kExtraWaits = 6; // the check after these many extra cycles ends the wait
    static constexpr int kCoins = 21;
    // Once the coins fly, the won stick and its light stay for kStickStays and then fade out over kStickFades.
    static constexpr float kStickStays = 0.3f, kStickFades = 0.4f;

    ~DrawLotsActionLayer() override;
    bool init() override;
    void setParentLayer(DrawLotsLayer* parent) { parent_ = parent; }
    DrawLotsLayer* getParentLayer() const { return parent_; }
    int getanimtime() const { return waits_; }
    void setanimtime(int waits) { waits_ = waits; }

    void DrawLotsAction();
    void checkDrawLotsState();
    bool onTouchBegan(eng::Touch& touch) override;

private:
    void shakePot(int cycles);
    void DrawLotsCompleteAction();
    void addGoldAction();
    void closeDrawLotsLayer();
    void stopDrawLotsAction();
    void stopPotSound();
    eng::RefPtr<eng::Node> createDrawLotSprite(int level, long long gold);

    DrawLotsLayer* parent_ = nullptr;
    int waits_ = 0;
    int potSound_ = -1;
    int touchedTag_ = 0;
};

} // namespace hall::rewards
