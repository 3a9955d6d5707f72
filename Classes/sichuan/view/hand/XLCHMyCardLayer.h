// My seat at the bottom of the Sichuan table: the tiles in hand on their slots (the selected one raised, a drawn one
// apart), the meld row at the left, the row of won tiles at the right and the claim panel above. It shows what the
// hand model holds, lets me select, drag and discard on my turn (by the tables' touch rules, in the mode of my click
// setting), and plays the Sichuan phases: picking three tiles of one suit to swap with the server's pick shown,
// dimming the other suits while a tile of my missing suit is left, and playing on after my win, when each drawn tile
// goes by itself unless a kong or a further win is offered. It decides no rule: every mask and table comes from the
// server through the model.
#pragma once

#include <eng/scene/Scene.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "sichuan/protocol/GameRecords.h"
#include "sichuan/view/hand/XLCHMyCard.h"
#include "sichuan/view/hand/XLCHMyCardLogic.h"
#include "table/mahjong/hand/HandSlots.h"
#include "table/mahjong/hand/HandTouch.h"

namespace hall::sichuan {

class XLCHGameLayer;
class XLCHGameLogic;
class XLCHMyCardStand;
class XLCHMyCardHu;
class XLCHMyCardOprate;

// Whether a discard is armed now.
enum MYCardOutCardMode : int { kOutNone = 0, kOutNormal = 1 };
using mjtable::kSelectDragging;
using mjtable::kSelectIdle;
using mjtable::kSelectPressed;
using mjtable::MYCardSelectStatus;

class XLCHMyCardLayer : public eng::Layer {
public:
    enum class Tag : int {
        Stand = 5,
        Operate = 6,
        FirstCard = 10, // 10-23, index + 10
        DragCopy = 30,
        FirstBack = 50, // 50 + i: the deal's and the hand-down's face-down tiles
        TingInfo = 150,
        TrustBar = 160,
        TrustButton = 161,
        HuRow = 170,
        FirstFace = 180,  // 180 + i: their faces
        FirstCover = 210, // 210 + i: the deal's covers
    };
    enum class Z : int {
        Flying = 1,
        Stand = 2,
        HuRow = 3,
        Card = 4,
        DragCopy = 6,
        Operate = 8,
        TingInfo = 9,
        TrustBar = 11,
        TrustButton = 12,
    };
    static constexpr mjtable::HandSlotMeasures kSlots{.firstX = 60,
                                                      .afterMelds = 15,
                                                      .step = 49,
                                                      .raisedStep = 64,
                                                      .raise = 10,
                                                      .drawnGap = 18,
                                                      .height = 92,
                                                      .pickRaise = 15};
    static constexpr eng::Vec2 kThrowFrom{24, 38}; // a discard's start, from its slot
    static constexpr float kAutoDiscardDelay = 1.0f;
    static constexpr std::uint32_t kStopsAutoDiscard = 0x1DC; // kongs and wins
    static constexpr int kSlotCount = mjtable::HandSlots::kMaxSlots;

    static eng::RefPtr<XLCHMyCardLayer> create() { return eng::make<XLCHMyCardLayer>(); }
    bool init() override;

    XLCHGameLayer* getParentLayer() const { return parent_; }
    void setParentLayer(XLCHGameLayer* parent) { parent_ = parent; }
    XLCHGameLogic* getGameLogic() const { return logic_; }
    // The logic whose model the hand shows and whose message node it sends through; the claim panel gets it too.
    void setGameLogic(XLCHGameLogic* logic);
    bool getCanTouch() const { return canTouch_; }
    void setCanTouch(bool on) { canTouch_ = on; }
    bool getPressing() const { return pressing_; }
    void setPressing(bool on) { pressing_ = on; }
    bool getDoublePressMode() const { return rules_.getDoublePressMode(); }
    void setDoublePressMode(bool on) { rules_.setDoublePressMode(on); }
    bool getDoublePressed() const { return rules_.getDoublePressed(); }
    void setDoublePressed(bool on) { rules_.setDoublePressed(on); }
    bool getHaveCatchCard() const { return drawnApart_; }
    void setHaveCatchCard(bool on) { drawnApart_ = on; }
    bool getPushDown() const { return pushedDown_; }
    void setPushDown(bool on) { pushedDown_ = on; }
    int getCurOutCardMode() const { return outMode_; }
    void setCurOutCardMode(int mode) { outMode_ = mode; }
    int getCardSelectStatus() const { return rules_.getSelectStatus(); }
    void setCardSelectStatus(int status) { rules_.setSelectStatus(status); }
    XLCHMyCardLogic& getMyCardLogic() { return cards_; }
    const XLCHMyCardLogic& getMyCardLogic() const { return cards_; }
    int getSelectedIndex() const { return selected_; }
    const std::array<int, 3>& getSwapPicks() const { return picks_; }
    eng::Vec2 getHoldPoint() const { return holdPoint_; }

    // --- layout and selection ---
    void setCardPosition();
    void sortHandCard(bool animate, float seconds = 0);
    int getTouchCardIndx(eng::Vec2 point) const;
    void setCardSelect(int index, bool fromMove);
    void setCardSelectNone(bool animate);
    eng::Vec2 getMyCardPoint(int index) const { return slots_.slot(index); }
    eng::Rect getMyCardRect() const { return slots_.rect(); }

    // --- swap three ---
    // The waiting panel's swap button follows whether three tiles of one suit are picked.
    void setSwapButtonListener(std::function<void(bool)> listener) { swapListener_ = std::move(listener); }
    // The waiting panel's confirm: sends the three picked tiles, takes them out of my hand and sends them on their
    // way to the middle; false (and nothing sent) unless three tiles of one suit are picked.
    bool confirmSwap();
    bool checkSelCardIsHuaSe() const;
    bool changeSwapCardSelIndex(int index) const;
    // The three picked tiles' codes; false unless all three are picked.
    bool checkSwapCardIndex(std::array<std::uint8_t, 3>& tiles) const;
    // The slot where the three picks gather.
    eng::Vec2 getSwapCardPoint() const;
    void showDefaultSwapCard(const std::array<std::uint8_t, 3>& tiles, int count);
    void changeHandCardDelSwapCard(const std::array<std::uint8_t, 3>& tiles);
    void addSwapCard();
    void showDefaultAddCardAction(const std::array<std::uint8_t, 3>& tiles, int count);

    // --- draw, deal and discards ---
    void catchCard(std::uint8_t tile);
    void catchCardEndCheck();
    int sendCard(int count, float seconds);
    void sendCardArrive();
    void selectCardThrowOut(int index, eng::Vec2 from);
    void throwOutCard(int index, eng::Vec2 from);
    void autoThrowOutCardFinal();
    void autoThrowOutCardByData(std::uint8_t tile);

    // --- looks ---
    void handCardGrayAll(int opacity);
    void handCardGrayByIndx(int index, int opacity);
    void handCardGrayAllByQueSe();
    void changeToTingSelectMode();
    void changeTingSelectModeToNormal();
    void clearTingCardInfo() { removeChildByTag(static_cast<int>(Tag::TingInfo)); }
    // The winning tiles of discarding tile `index`, over it; nothing when that discard wins on nothing.
    void displayTingCardInfo(int index);
    // After my win, the tiles I wait on: over tile `index` when it is above 0, else over the middle of my hand.
    void displayTingCardOverInfo(int index);
    // Where a winning-tiles panel over tile `index` points.
    eng::Vec2 tingInfoPoint(int index) const { return {slots_.slot(index).x + kTingInfoRight, kTingInfoY}; }
    static constexpr float kTingInfoRight = 24, kTingInfoY = 120;
    void updateSelCardSameCard(std::uint8_t tile, bool on);

    // --- the drag copy ---
    void holdCardOn(int index, eng::Vec2 point);
    void holdCardMove(eng::Vec2 point);
    void holdCardOff();
    void clearHoldCard() { removeChildByTag(static_cast<int>(Tag::DragCopy)); }

    // --- the one pending callback ---
    void timeToRunAction(float seconds, std::function<void()> callback);
    void stopAllTimeAction();

    // --- sprites ---
    XLCHMyCard* getMyCardByIndx(int index) const {
        return getChildByTag<XLCHMyCard>(index + static_cast<int>(Tag::FirstCard));
    }
    XLCHMyCard* getMyLastCard() const { return getMyCardByIndx(cards_.getCurCardNum() - 1); }
    XLCHMyCardStand* getMyStandCard() const;
    XLCHMyCardHu* getMyHuCard() const;
    XLCHMyCardOprate* getMyCardOperate() const;
    void clearHandCard();
    void showHandCard();
    void clearSendCard();
    bool isMeOutCardStatus() const;

    // --- the records ---
    void gameStart();
    void gameSendCard(const XLCH_MSG_SC_SendCard& record);
    void gameOpResult(const XLCH_MSG_SC_OperateResult& record);
    void gameMyOutCardResult(const XLCH_MSG_SC_OutCardResult& record);
    void gameOtherOutCardResult(const XLCH_MSG_SC_OutCardResult& record);
    void gameTrustResult(bool on, int chair);
    void gameEnd();
    void gameSecenPlayingData();
    void delJiaGangCard(std::uint8_t tile);
    void updateAllCard();
    void gameHuHandCardDown();
    void gameEndDisplayCard();
    void gameTrustCancle();
    void clear();

    bool onTouchBegan(eng::Touch& touch) override;
    void onTouchMoved(eng::Touch& touch) override;
    void onTouchEnded(eng::Touch& touch) override;

private:
    void addClaimPanel();
    void layDownPositions();
    std::vector<XLCHMyCard*> handSprites() const;
    const XLCHGameLogicData* model() const;
    int missingSuit() const;
    bool meWon() const;
    bool playing() const;
    bool swapPhase() const;
    mjtable::HandSpot spotOf(eng::Vec2 point) const;
    void selectSwapPick(int index);
    void swapButton(bool enabled);
    void highlightEverywhere(std::uint8_t tile, bool on);
    void setOpAction(std::uint32_t mask);
    void clearClaim();
    eng::RefPtr<XLCHMyCard> addCardSprite(std::uint8_t tile, int index);
    void rebuildSprites(bool wonLook);
    void raisePicks(const std::array<std::uint8_t, 3>& tiles, int count);
    void handCardPushDown();
    void addPushDownCard(int index, int slot);
    void addTrustCancleMenu();
    void clearTrustCancleMenu();

    XLCHGameLayer* parent_ = nullptr;
    XLCHGameLogic* logic_ = nullptr;
    bool canTouch_ = false;
    bool pressing_ = false;
    mjtable::HandTouch rules_;
    bool drawnApart_ = false;
    bool pushedDown_ = false;
    int outMode_ = kOutNone;
    XLCHMyCardLogic cards_;
    eng::Size visible_;
    mjtable::HandSlots slots_{kSlots};
    std::array<eng::Vec2, kSlotCount> layDown_{};
    eng::Vec2 holdPoint_; // where a discard starts its flight
    eng::Rect afterWinRect_;
    int selected_ = -1;
    std::array<int, 3> picks_{-1, -1, -1};
    std::function<void(bool)> swapListener_;
};

} // namespace hall::sichuan
