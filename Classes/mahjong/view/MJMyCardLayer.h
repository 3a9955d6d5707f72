// My hand at the bottom of the two-player table: up to 14 upright tiles laid out on slots with the selected tile
// raised and the drawn tile apart, my melds row at the left, the claim panel above; the touch rules that select and
// discard a tile (select then confirm, or tap to discard, or drag a tile out of the hand), the discard requests and
// the hand-off of each discard to the discard area; the draw, deal, flower and ting looks; and one handler for
// each record the game logic hands it, which brings the tiles back in line with the hand model.
#pragma once

#include <eng/scene/Scene.h>

#include <array>
#include <functional>
#include <vector>

#include "mahjong/protocol/GameRecords.h"
#include "mahjong/view/MJMyCard.h"
#include "mahjong/view/MJMyCardLogic.h"
#include "mahjong/view/MJMyCardOprate.h"
#include "table/mahjong/hand/HandSlots.h"
#include "table/mahjong/hand/HandTouch.h"

namespace hall::mahjong {

class HandHost;
class HandGame;

// What a discard does now.
enum MYCardOutCardMode : int { kOutNone = 0, kOutNormal = 1, kOutTing = 2 };
using mjtable::kSelectDragging;
using mjtable::kSelectIdle;
using mjtable::kSelectPressed;
using mjtable::MYCardSelectStatus;

// What differs between the tables' own hands, as data; the defaults are the two-player table's.
struct MyHandRules {
    bool tingOverTable = true;     // in ting, a touch over the table above the hand shows my winning tiles as well
    bool trustBarAtStart = true;   // the start of play puts the auto-play bar back while auto-play is on
    bool trustBarGoesAtEnd = true; // the end of a hand removes the auto-play bar (else the next clear does)
    bool privateRoomTrust = true;  // in a private room the bar shows the room's plate and its own toggle
    bool tingFans = true;          // the winning-tiles panel shows each tile's fan value above its unseen count
    // The ting choice's cancel button: where it first stands, and its places left and right of the winning tiles.
    // On the left it stands above my seat's plate (which reaches y 200 while a hand runs), so that it never covers
    // my name or gold; on the right, where nothing sits, at the height of the plate.
    eng::Vec2 tingCancel{120, 250};
    eng::Vec2 tingCancelLeft{120, 250};
    eng::Vec2 tingCancelRight{680, 150};
    ClaimPanelRules claims; // the claim panel's
};

class MJMyCardLayer : public eng::Layer, public TileSetUser {
public:
    enum class Tag : int {
        Stand = 5,
        Operate = 6,
        FlowerEffects = 66,
        FirstCard = 10, // 10-23, index + 10
        DragCopy = 30,
        FirstFlying = 50, // 50-53
        TingInfo = 150,
        TingCancel = 155,
        TrustBar = 160,
        TrustOff = 161,
        TrustOn = 162,
        TrustPlate = 163,
    };
    enum class Z : int {
        Stand = 3,
        Operate = 13,
        FlowerEffects = 8,
        Card = 6,
        DragCopy = 10,
        Flying = 2,
        TingInfo = 15,
        TingCancel = 16,
        TrustBar = 20,
        TrustButtons = 21,
    };
    static constexpr float kSlotX = 30;      // the first slot's x past the melds
    static constexpr float kStep = 52;       // a slot
    static constexpr float kRaisedStep = 68; // the selected slot
    static constexpr float kRaise = 10;
    static constexpr float kDrawnGap = 18;
    static constexpr float kHandHeight = 78;
    static constexpr eng::Vec2 kStandLeft{30, 8};
    static constexpr float kTingInfoY = 120, kTingOverY = 150;
    static constexpr mjtable::HandSlotMeasures kSlots{.firstX = kSlotX,
                                                      .afterMelds = kSlotX,
                                                      .step = kStep,
                                                      .raisedStep = kRaisedStep,
                                                      .raise = kRaise,
                                                      .drawnGap = kDrawnGap,
                                                      .height = kHandHeight};

    static eng::RefPtr<MJMyCardLayer> create() { return eng::make<MJMyCardLayer>(); }
    bool init() override;

    HandHost* getParentLayer() const { return parent_; }
    void setParentLayer(HandHost* parent) { parent_ = parent; }
    HandGame* getGameLogic() const { return logic_; }
    void setGameLogic(HandGame* logic) { logic_ = logic; }
    bool getCanTouch() const { return canTouch_; }
    void setCanTouch(bool on) { canTouch_ = on; }
    bool getPressing() const { return pressing_; }
    void setPressing(bool on) { pressing_ = on; }
    bool getDoublePressMode() const { return rules_.getDoublePressMode(); }
    void setDoublePressMode(bool on) { rules_.setDoublePressMode(on); }
    bool getDoublePressed() const { return rules_.getDoublePressed(); }
    void setDoublePressed(bool on) { rules_.setDoublePressed(on); }
    bool getHaveCatchCard() const { return drawnGap_; }
    void setHaveCatchCard(bool on) { drawnGap_ = on; }
    int getCurOutCardMode() const { return outMode_; }
    void setCurOutCardMode(int mode) { outMode_ = mode; }
    int getCardSelectStatus() const { return rules_.getSelectStatus(); }
    void setCardSelectStatus(int status) { rules_.setSelectStatus(status); }
    MJMyCardLogic& getMyCardLogic() { return cards_; }
    const MyHandRules& getHandRules() const { return handRules_; }
    void setHandRules(const MyHandRules& rules);
    // The hand and its melds row draw with the set.
    void setTileSet(const TilePictureSet& set) {
        TileSetUser::setTileSet(set);
        if (MJMyCardStand* stand = getMyStandCard()) stand->setTileSet(set);
    }
    int getSelectedIndex() const { return selected_; }

    // --- layout and selection ---
    void setCardPosition();
    void sortHandCard(bool animate, float seconds = 0);
    void setCardSelect(int index, bool fromMove);
    void setCardSelectNone(bool animate);
    int hitCard(eng::Vec2 point) const;

    // --- draw and deal ---
    void catchCard(std::uint8_t tile);
    int sendCard(int count, float seconds);

    // --- discards ---
    void selectCardThrowOut(int index, eng::Vec2 from);
    void throwOutCard(int index, eng::Vec2 from);
    void autoThrowOutCardFinal();
    void autoThrowOutCardByData(std::uint8_t tile);
    void catchCardEndCheck();

    // --- ting ---
    void changeToTingSelectMode();
    void changeTingSelectModeToNormal();
    void changeTingCanclePos(bool left);
    void displayTingCardInfo(int index);
    void displayTingCardOverInfo();
    void clearTingCardInfo() { removeChildByTag(Tag::TingInfo); }
    void clearTingCancleMenu() { removeChildByTag(Tag::TingCancel); }

    // --- greying ---
    void handCardGrayAll(int opacity);
    void handCardGrayByIndx(int index, int opacity);
    void handCardGrayOnlyOperate();

    // --- the drag copy ---
    void holdCardOn(int index, eng::Vec2 point);
    void holdCardMove(eng::Vec2 point);
    void holdCardOff();
    void clearHoldCard() { removeChildByTag(Tag::DragCopy); }

    // --- the one pending callback ---
    void timeToRunAction(float seconds, std::function<void()> callback);
    void stopAllTimeAction();

    // --- getters ---
    MJMyCard* getMyCardByIndx(int index) const { return getChildByTag<MJMyCard>(index + 10); }
    MJMyCard* getMyLastCard() const { return getMyCardByIndx(cards_.getCurCardNum() - 1); }
    eng::Vec2 getMyCardPoint(int index) const;
    eng::Rect getMyCardRect() const { return slots_.rect(); }
    eng::Vec2 getHoldPoint() const { return holdPoint_; }
    MJMyCardStand* getMyStandCard() const { return getChildByTag<MJMyCardStand>(Tag::Stand); }
    MJMyCardOprate* getMyCardOperate() const;
    eng::Node* getMyBuHuaEffect() const { return getChildByTag(Tag::FlowerEffects); }
    bool isMeOutCardStatus() const;

    // --- the records ---
    void gameStart();
    void gameSendCard(const MSG_S_SendCard& record);
    void gameOpResult(const MSG_S_OperateResult& record);
    void gameMyOutCardResult(const MSG_S_OutCardResult& record);
    void gameOtherOutCardResult(std::uint32_t mask);
    void gameTingCardMyResult(const MSG_S_TingCardResult& record);
    void gameDoubleResult(const MSG_S_Double& record);
    void gameTrustResult(bool on, int flag);
    void gameDJZheDangResult(const MSG_S_DJ_ZheDang& record, bool* covered);
    void gameSecenPlayingData(const MSG_GS_PLAY& record);
    void gameEnd();
    void gameStartBuHua();
    void gameEndDisplayCard();
    void updateAllCard();
    void gameTrustOk();
    void gameTrustCancle();
    void clear();
    void hideAllCard();

    bool onTouchBegan(eng::Touch& touch) override;
    void onTouchMoved(eng::Touch& touch) override;
    void onTouchEnded(eng::Touch& touch) override;

private:
    // The sprites of the hand in the order of their tags (10-23); a tag may be held twice for a moment in the deal.
    std::vector<MJMyCard*> handSprites() const;
    const MJGameLogicData* model() const;
    bool meReady() const;
    void sendSelect(int index);
    void setOpAction(std::uint32_t mask);
    void layOutSprites();
    void rebuildSprites(bool readyLook);
    eng::RefPtr<MJMyCard> addCardSprite(std::uint8_t tile, int index, bool drawn);
    void reconcileDiscard(std::uint8_t tile);
    void flowerFade(eng::Node& face);
    void flowerBadge(eng::Vec2 from, int tag);
    void flowersDone();
    void addTrustCancleMenu();
    void displayTrustMenu(bool on);
    void clearTrustCancleMenu();
    void playFlowerVoice();
    bool privateRoomTrust() const;

    HandHost* parent_ = nullptr;
    HandGame* logic_ = nullptr;
    bool canTouch_ = false;
    bool pressing_ = false;
    mjtable::HandTouch rules_;
    MyHandRules handRules_;
    bool drawnGap_ = false;
    int outMode_ = kOutNone;
    MJMyCardLogic cards_;
    eng::Size visible_;
    mjtable::HandSlots slots_{kSlots};
    eng::Vec2 holdPoint_;
    eng::Rect readyRect_;
    int selected_ = -1;
    int eggMemory_ = -1;
    eng::Touch* touch_ = nullptr; // the one touch in progress
};

} // namespace hall::mahjong
