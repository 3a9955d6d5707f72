// The God-of-Wealth prize draw: a wheel of five prizes, the God of Wealth with his speech bubble, and a draw button.
// WealthDrawLayer is what every such draw shares (the wheel, the prize layers, the bubble, the flags, the result);
// BCSLayer is the lobby's and the mahjong tables' draw with its three tiers, their tabs and progress bar. The
// tournament's draw derives from WealthDrawLayer with its own look (WealthDrawLook: prize kinds, tags, button
// pictures), its opening show and its request. The animation of one draw is the child WealthDrawAnimation
// (BCSActionLayer).
#pragma once

#include "rewards/wealth/WealthDrawModel.h"
#include "utils/ui/SheetLease.h"

#include <eng/scene/Scene.h>
#include <eng/sprite/ProgressTimer.h>
#include <eng/ui/MenuItem.h>

#include <functional>
#include <string>

namespace hall {
class CCProtocol;
}

namespace hall::rewards {

class WealthDrawAnimation;

// The tags of the dialog's children. The lobby's draw numbers them after its three tabs; another draw may number
// them its own way. `last` bounds the tags a touch records.
struct WealthDrawTags {
    int draw = 1008;
    int glow = 1009;
    int prizesA = 1014;
    int prizesB = 1015;
    int icon0 = 1016;
    int light0 = 1022;
    int base0 = 1028;
    int amount0 = 1034;
    int animation = 1040;
    int bubbleText = 1041;
    int bubble = 1042;
    int last = 1044;
};

// What sets one draw's dialog apart from another's: data only.
struct WealthDrawLook {
    PrizeKinds kinds = lobbyPrizeLook;
    WealthDrawTags tags;
    const char* drawNormal = "bcs_bt_4a.png";
    const char* drawPressed = "bcs_bt_4b.png"; // also the spent button
    const char* drawGlow = "bcs_bt_4a_2.png";
    float bubbleWider = 32; // the bubble is this much wider than its words
    float wordsInset = 16;  // from the bubble's left edge
};

class WealthDrawLayer : public eng::Layer {
public:
    enum Tag : int {
        kWheel = 1000,
        kClose = 1001,
        kTab1 = 1002,
        kBlink1 = 1005,
        kDraw = 1008,
        kGlow = 1009,
        kBar = 1010,
        kMarker = 1011,
        kCounter = 1012,
        kPrizesA = 1014,
        kPrizesB = 1015,
        kIcon0 = 1016,
        kLight0 = 1022,
        kBase0 = 1028,
        kAmount0 = 1034,
        kAnimation = 1040,
        kBubbleText = 1041,
        kBubble = 1042,
    };
    enum Speech : int { kNotFull = 0, kFull = 1, kPick = 2, kPrize = 3, kOutside = 5 };
    static constexpr eng::Vec2 kSlotOffsets[kWealthSlots]{{0, 115}, {112, 34}, {69, -97}, {-69, -97}, {-112, 34}};

    explicit WealthDrawLayer(const WealthDrawLook& look) : look_(look) {}
    ~WealthDrawLayer() override;
    bool init() override;

    // The close callback; the dialog never removes itself.
    void setClose(std::function<void()> close) { close_ = std::move(close); }
    void dismiss();

    WealthDrawState& state() { return state_; }
    bool getBCSInfoOK() const { return state_.answerArrived; }
    void setBCSInfoOK(bool arrived) { state_.answerArrived = arrived; }
    bool getBCSActionOK() const { return state_.idle; }
    void setBCSActionOK(bool idle) { state_.idle = idle; }
    bool getBCSResult() const { return state_.won; }
    void setBCSResult(bool won) { state_.won = won; }
    bool getisGetResult() const { return state_.waitingForPick; }
    void setisGetResult(bool waiting) { state_.waitingForPick = waiting; }
    int getspeaktype() const { return state_.speakType; }
    void setspeaktype(int type) { state_.speakType = type; }
    const WealthPrizes& prizes() const { return prizes_; }
    PrizeLook lookOf(int kind) const { return look_.kinds(kind); }
    const WealthDrawTags& tags() const { return look_.tags; }
    // The wheel's centre, which every slot position refers to; (0, 0) without the wheel.
    eng::Vec2 getBCSLayerBgPoint() const;
    WealthDrawAnimation* animation() const;

    // The answer to the draw request: the result record holds the won id.
    void drawAnswered(bool won);
    // The won prize among the shown ones, or null (an id the tier does not list).
    const WealthPrize* wonPrize() const { return prizes_.find(wonId()); }
    // The balls are out and wait for a touch. The words of the prize are kept now, while the dialog is whole, for
    // the toast that tells it should the dialog close first.
    void awaitPick();

    // Used by the animation.
    void changePropInfo(bool show);
    void changeBCSBtnState(bool enabled);
    void hideBCSBtn();
    void disCSSpeakInfo(int kind);
    void changePropList(std::size_t slot);
    void updateBCSPropInfo();
    void BCSTimeOutDis();
    // The prize text of the won prize (bubble 3 and the toast at closing); empty without a won prize.
    std::string prizeText() const;
    // The result is shown: the drawn tier is no longer full.
    virtual void drawFinished() {}

protected:
    virtual int wonId() const = 0;
    // Sends the draw request.
    virtual void sendDraw() = 0;
    // The words of bubble 0 and the figure they carry.
    virtual int neededCount() const { return 0; }
    // Which bubble a tier that is not full shows (the lobby's has tiers, the tournament's is always full).
    virtual void onTouchOutside() { disCSSpeakInfo(kOutside); }
    virtual bool touchTabs(eng::Vec2) { return false; }
    // The draw button was pressed while idle.
    void startDraw();
    void setPrizes(const std::vector<BCSInfoItem>& items) { prizes_.assign(items); }
    // Puts the dialog up once the sheets and the backing are there: the lobby's at once with the God of Wealth in his
    // place, another draw after an opening show of its own.
    virtual void open();
    // The wheel, the close button, the draw button and its glow.
    void addBase();
    void addFigure();
    void addAnimation();
    // What lies in the wheel's middle on the prizes' layer, laid again with the prizes.
    virtual void addHub(eng::Node& /*prizes*/) {}
    eng::Size winSize_;

private:
    bool onTouchBegan(eng::Touch& touch) override;
    void onTouchEnded(eng::Touch& touch) override;
    void addPrize(eng::Node& a, eng::Node& b, std::size_t slot, const WealthPrize& prize);

    WealthDrawLook look_;
    WealthDrawState state_;
    WealthPrizes prizes_;
    std::string prizeOnClose_; // what the closing toast says while a pick is awaited
    std::function<void()> close_;
    int touchedTag_ = 0;
    // The prizes' icons are the sheet the tables' props bars and red packets and the store draw theirs from too:
    // the draw gives back only what it added, or closing it over a table would take the table's icons along.
    SheetLease sheets_;
};

// The lobby's and the mahjong tables' draw: three tiers with their tabs, bar and counter.
class BCSLayer : public WealthDrawLayer {
public:
    static constexpr int kTiers = 3;

    BCSLayer() : WealthDrawLayer(WealthDrawLook{}) {}
    ~BCSLayer() override;
    static eng::RefPtr<BCSLayer> create();
    bool init() override;

    // The opener's records (not owned).
    void setpBCSInfo(GetBCSListInfoRsp* list) { list_ = list; }
    void setpBCSResult(GetBCSInfoRsp* result) { result_ = result; }
    GetBCSListInfoRsp* getpBCSInfo() const { return list_; }
    GetBCSInfoRsp* getpBCSResult() const { return result_; }
    // A table sends the draw itself: it gets the tier number.
    void setDrawFunction(std::function<void(int tier)> draw) { draw_ = std::move(draw); }
    void setBCSActionType(bool automatic) { state().autoPick = automatic; }

    // The lobby asks for the tier list.
    void reqBCSListInfo();
    void BCSMsgNotice(CCProtocol* message);
    // Shows a tier (1 to 3).
    void initContentIndex(int tier);
    int currentTier() const { return tier_; }
    void drawFinished() override;

protected:
    int wonId() const override { return result_ ? result_->rewardID : 0; }
    void sendDraw() override;
    int neededCount() const override { return config_.Maxlimit; }
    void onTouchOutside() override;
    bool touchTabs(eng::Vec2 at) override;
    void addHub(eng::Node& prizes) override;

private:
    // The tier number at the shown tier's list position, or 0.
    int tierNumber() const;
    void showBar(int percent, bool full);
    void blinkFullTabs();

    GetBCSListInfoRsp* list_ = nullptr;
    GetBCSInfoRsp* result_ = nullptr;
    std::function<void(int tier)> draw_;
    BCSconfig config_;
    int tier_ = 1;
};

} // namespace hall::rewards
