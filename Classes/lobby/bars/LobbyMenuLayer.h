// The lobby's button layer: the bottom bar with the quick-start button and six dialog buttons, and the buttons at
// the top right (daily discount, draw lots with its free-draw countdown, first recharge, notice, offline game). It
// keeps the buttons' red dots and badges in step with the lobby's event flags, which it polls every ten seconds,
// shows the daily-discount button while today's offer is unbought, and finishes the hidden-task reward by entering
// the rewarded game.
#pragma once

#include <eng/scene/Scene.h>
#include <eng/ui/MenuItem.h>

#include <cstdint>
#include <string>

struct cJSON;

namespace hall {

class CCProtocol;
class LobbyLayer;

class LobbyMenuLayer : public eng::Layer {
public:
    // The layer's children, its buttons (by their callback tag) and the buttons' badges and decorations.
    enum Tag : int {
        kTagBottomBar = 10,
        kTagTopMenu = 11,
        kTagBottomMenu = 12,
        kTagQuickStart = 100,
        kTagFriends = 101,
        kTagShop = 102,
        kTagTasks = 103,
        kTagExchange = 104,
        kTagNotice = 105,
        kTagVip = 106,
        kTagDailyDiscount = 107,
        kTagDrawLots = 108,
        kTagFirstRecharge = 109,
        kTagOffline = 110,
        kTagSettings = 111,
        kTagCountdownBg = 112,
        kTagCountdownText = 113,
        kTagFreeText = 114,
        kTagDrawStar = 117,
        kTagFreeParticles = 118,
        kTagDrawGlow = 119,
        kTagVipStarFirst = 120, // 120, 121, 122
        kTagVipGlow = 123,
        kTagVipPulse = 125,
        kTagShopStarFirst = 130, // 130, 131, 132
        kTagFriendsDot = 301,
        kTagTasksDot = 302,
        kTagExchangeBubble = 303,
        kTagBubbleContent = 304,
        kTagRestrictedCover = 305,
    };
    enum Z : int {
        kZBar = 101,
        kZMenu = 101,
        kZCountdown = 102,
        kZFreeParticles = 101,
        kZDecorBack = 100,
        kZDecorFront = 101,
        kZBadge = 101,
        kZCover = 1000,
    };
    static constexpr float kTickSeconds = 1.0f;
    static constexpr int kStatusEvery = 10; // ticks between two status updates
    static constexpr int kTickWrap = 1000;  // the tick counter starts again at this count
    static constexpr float kRewardGameDelay = 1.2f;
    static constexpr int kTicketsPerYuan = 100;
    static constexpr int kBubbleBobFrom = 1000; // the exchange bubble bobs from this many tickets on

    static eng::RefPtr<LobbyMenuLayer> create();
    LobbyMenuLayer();
    ~LobbyMenuLayer() override;
    bool init() override;

    LobbyLayer* getParentLayer() const { return parent_; }
    void setParentLayer(LobbyLayer* lobby) { parent_ = lobby; }
    int getTimerCnt() const { return timerCnt_; }
    void setTimerCnt(int count) { timerCnt_ = count; }

    // Every button's callback, by the sender's tag.
    void lobbymenuCB(eng::Ref* sender);
    // The answers and pushes of the menu bar, by the message's type.
    void lobMenuRsp(CCProtocol* node);

    void dailyDiscountReq();
    // Shows or hides the daily-discount button and moves the first-recharge button beside what is shown.
    void initDiscountMenu(bool show);
    void initNoticeMenu();
    void submitHiddenTask();

    // The parts of the page transitions.
    void bottomInAction();
    void bottomOutAction();
    void upInAction();
    void upOutInAction();

    // The one-second tick and its steps.
    void oneSecodeUpdate(float dt);
    void updateCQBtnState();
    void lobbyNewStatus();
    void dispCQTimer();
    void changeCQFreeAction(bool free);
    bool isFreeLook() const { return freeLook_; }

    // The gold a quick start asks for when the player has less than the lowest room's entry, else 0.
    static long long quickStartShortfall(long long gold, long long lowestEntry);
    // The room or hall a hidden task's reward command leads to (nothing for an unknown command).
    static void enterRewardGame(int rewardCmd);

    // A button by its tag (null when absent), wherever it sits.
    eng::MenuItem* buttonOf(int tag) const;
    // The countdown text shown ("hh:mm:ss"), empty while absent.
    std::string countdownText() const;
    // The exchange bubble's amount in yuan as shown, or -1 while there is no bubble.
    int bubbleAmount() const { return bubbleAmount_; }
    bool isBubbleBobbing() const;
    // The countdown text of a number of seconds.
    static std::string formatCountdown(int seconds);

private:
    void initLobbyMenu();
    void addBottomButtons(eng::Node& menu);
    void addTopButtons(eng::Node& menu);
    void menuEffects();
    void addDiscountEffects(eng::Node& button);
    void addVipEffects(eng::Node& button);
    void addShopEffects(eng::Node& button);
    void ensureBadges();
    void updateExchangeBubble();
    void showFreeDraw(eng::Node& button);
    void showCountdown(eng::Node& button, int seconds);
    void onDailyPreRsp(const cJSON* json);
    void onEventNotifyRsp(const cJSON* json);
    void onSystemPost(const cJSON* json, const std::string& text);
    void onHiddenTaskRsp(const cJSON* json);
    eng::Node* topNode(int tag) const;

    LobbyLayer* parent_ = nullptr;
    eng::Size visibleSize_;
    eng::Vec2 visibleOrigin_;
    bool freeLook_ = true;
    bool lookDrawn_ = false; // no look drawn on the draw-lots button yet
    int timerCnt_ = 0;
    int bubbleAmount_ = -1;
};

} // namespace hall
