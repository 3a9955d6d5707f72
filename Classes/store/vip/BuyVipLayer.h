// The VIP dialog: page 0 shows the four VIP levels with their daily awards, this month's top-up on a progress bar and
// the award button; page 1 the card packages bought with money. Both pages come from one card-information answer,
// which the dialog asks for, keeps and redraws from. The levels are not bought: the server raises the level as the
// month's payments reach each level's need.
#pragma once

#include "dialogs/base/comSubLayer.h"
#include "net/hub/Protocol.h"
#include "net/records/shop/VipCards.h"
#include "store/core/StoreParts.h"

#include <eng/sprite/Sprite.h>

#include <functional>
#include <memory>

namespace hall {

class BuyVipLayer : public comSubLayer {
public:
    enum Tag : int {
        GemPlate = 101,
        GemIcon = 102,
        GemValue = 103,
        GoldPlate = 104,
        GoldIcon = 105,
        GoldValue = 106,
        GoldLight = 107,
        CardPlate = 108,
        TsIcon = 109,
        TsCount = 110,
        TsLight = 111,
        ZdIcon = 112,
        ZdCount = 113,
        ZdLight = 114,
        GoldAdd = 118,
        GemAdd = 119,
        LevelTab = 120,
        LevelCaption = 121,
        CardTab = 122,
        CardCaption = 123,
        Content = 124,
        AwardButton = 125,
        BarGround = 126,
        BarFill = 127,
        Spark = 129,
        Bubble = 130,
        BarCaption = 131,
        Dimming = 132,
        Circle = 133,
        SpotLight = 134,
        Banner = 135,
        FirstCard = 138,
        FirstCardTouch = 144,
        LastCardTouch = 146,
    };
    enum Page : int { LevelPage = 0, CardPage = 1 };
    static constexpr eng::Size kFrameSize{700, 375};

    // `close` removes the dialog (the lobby's closeBuyVipLayer); `openShop` closes it and opens the shop's tab.
    static eng::RefPtr<BuyVipLayer> create(std::function<void()> close, std::function<void(int tab)> openShop);
    BuyVipLayer(std::function<void()> close, std::function<void(int)> openShop)
        : comSubLayer(ViewType::Framed, kFrameSize), close_(std::move(close)), openShop_(std::move(openShop)) {}
    ~BuyVipLayer() override;

    bool init() override;
    bool onTouchBegan(eng::Touch& touch) override;
    void onTouchEnded(eng::Touch& touch) override;
    void exitCallback(eng::Ref*) override { dismiss(); }

    void initTopMenu(int page);
    void vipCardMsgNotice(CCProtocol* envelope);
    void vipMenuCallback(eng::MenuItem* button);
    void chargeRefresh();
    void dismiss();
    void updateUserInfoGold(long long gold);
    void updateUserInfoGem(int gem);
    void updateUserDJInfo(int ts, int zd, int hp);

    bool getReceivedEffect() const { return receivedEffect_; }
    void setReceivedEffect(bool on) { receivedEffect_ = on; }
    bool getMoveBarEffect() const { return moveBarEffect_; }
    void setMoveBarEffect(bool on) { moveBarEffect_ = on; }
    float getMoveBarLength() const { return moveBarLength_; }
    void setMoveBarLength(float length) { moveBarLength_ = length; }
    float getMaxBarLength() const { return maxBarLength_; }
    void setMaxBarLength(float length) { maxBarLength_ = length; }

    int getPage() const { return page_; }
    GetVIPCardRsp& cardInfo() { return *cardInfo_; }
    eng::Node* contentNode() const;

private:
    void initContentView();
    void disBuyVipLayer();
    eng::RefPtr<eng::Sprite> disBuyVipItem(const BuyVipItem& item);
    eng::RefPtr<eng::Node> disVipAwardItem(const VipAwardItem& award);
    eng::RefPtr<eng::Node> disMonFeeNum(const BuyVipItem& item);
    eng::RefPtr<eng::Node> disCurFeeNum();
    void addAwardButton(eng::Node& content);
    void displayMoveBar(bool animate);
    void moveBarTimer(float dt);
    void updateAnimation(int oldLevel, int newLevel);
    void updateAnimCB();
    void playGetLight(eng::Node& content, eng::Vec2 at);
    void playGetAction(const BuyVipItem& item);
    void disLFVipLayer();
    void buyCard(int index);
    void onCardInfo(const cJSON* json);
    void onAward(const cJSON* json);
    eng::MenuItem::Callback call(void (BuyVipLayer::*method)(eng::MenuItem*));

    std::function<void()> close_;
    std::function<void(int)> openShop_;
    std::unique_ptr<GetVIPCardRsp> cardInfo_;
    int page_ = -1;
    // The tab pieces and the frame children a touch may begin on.
    store::TabTouch tabTouch_{{LevelTab, LevelCaption, CardTab, CardCaption}, 100, 124};
    bool receivedEffect_ = false;
    bool moveBarEffect_ = true;
    float moveBarLength_ = 0;
    float maxBarLength_ = 0;
    eng::Vec2 itemAnchors_[4];
    int currentItem_ = 0;
};

} // namespace hall
