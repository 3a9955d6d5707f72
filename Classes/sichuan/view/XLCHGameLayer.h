// The Sichuan table layer: the hub of the four-seat table. It loads the table's sheets and animation packs behind a
// loading overlay, builds every part of the table under its fixed tag, owns the game logic and binds it, hands each
// of the logic's calls to the child that shows it, and finds the children for each other by tag. It owns the
// pop-up stack the back key walks, the table's message box, the screen effects, the per-hand clearing and the ways
// of leaving the table.
//
// The table's display is split by area, one source file each: every area builds its children in its init
// function, clears them in its clear function (the reset of a hand calls them in the table's order) and adds its
// own operations here.
#pragma once

#include <eng/scene/Scene.h>

#include <functional>
#include <memory>
#include <string>

#include "sichuan/logic/XLCHTableView.h"
#include "sichuan/view/XLCHTableTags.h"
#include "table/mahjong/view/MahjongTableLayer.h"

namespace hall::chat {
class ChatPanel;
class XLCHChatPop;
} // namespace hall::chat

namespace hall::sichuan {

class XLCHGameLogic;
class XLCHDeskInfo;
class XLCHDeskMenuTis;
class XLCHDiceAnima;
class XLCHDingQue;
class XLCHGamePlayInfo;
class XLCHGamePlayOpTipManage;
class XLCHGamePlayOutCardTip;
class XLCHGamePlayTip;
class XLCHGameStartAnima;
class XLCHGameStartSendCard;
class XLCHGameUserInfoMenu;
class XLCHGameUserManage;
class XLCHGameUserStatus;
class XLCHGameWait;
class XLCHHuAnima;
class XLCHMyCardLayer;
class XLCHMyCardOprate;
class XLCHSwapCardAnima;

class XLCHGameLayer : public mjtable::MahjongTableLayer, public XLCHTableView {
public:
    XLCHGameLayer();
    static eng::RefPtr<XLCHGameLayer> create() { return eng::make<XLCHGameLayer>(); }
    ~XLCHGameLayer() override;

    XLCHGameLogic* getGameLogic() const { return logic_.get(); }

    // --- the table layer itself: XLCHGameLayer.cpp ---
    void loadingDismiss() override;
    void displayGameBackDialog(const std::string& text) override;
    void displayReEntryLobbyDialog(const std::string& text) override;
    void displayExitAllDialog(const std::string& text) override;
    void displayInOtherGameDialog(const std::string& text) override;
    void displayInMatchingTimeOutDialog(bool changeDesk) override;
    // The keep-waiting answers: the matching countdown again, or another table.
    void startMatchingWait();
    void startChangeDesk();
    void toast(const std::string& text, int fontSize) override;
    void clearGamePlayData() override;
    void clearGameDesk() override;
    void clearGameEndLayer() override;
    void displayGameEnd() override;
    void displayShopLayer(int type) override;
    void displayGoldNotEnoughLayer(bool iHaveWon) override;
    void playMusic(const std::string& name) override;
    void stopMusic() override;
    void showFallingGold(std::int32_t amount) override;
    void chatButton(bool enabled) override;
    void propsShow(bool shown) override;
    void propsClear() override;
    void propsSnapshot() override;
    void reliefClose() override;
    // The relief offer, when the kept bankruptcy record allows one.
    void checkBankrupt();
    // Closes the table dialog, then offers relief when it is allowed, else gives the hand up.
    void displayDialogGoldNotEnoughCancel();
    void disBCSResult(bool won);
    void reqBCSResult(float value);

    // --- seats, profiles, seat badges, waiting panel, start animation, action tips: XLCHGameLayerSeats.cpp ---
    void initSeatViews();
    void clearSeatViews();
    void seatPlayerEntry(int view, const XLCH_SaveUserBaseInfo& seat) override;
    void seatChangeStatus(int chair, USER_STATUS status) override;
    void seatShowGold(std::int32_t userId, std::int64_t gold, std::int32_t gems, std::int32_t winStreak) override;
    void seatStartTurn(int view) override;
    void seatsClearOthers() override;
    void seatClearMine() override;
    void waitInitStatus(int state, int seconds) override;
    void waitPlayerReady(int view) override;
    void waitClear() override;
    void matchingStart() override;
    void startAnimaStart() override;
    void startAnimaClear() override;
    void tipsSetGenders(const std::array<bool, kSeats>& femaleByView) override;
    void tipsStart(int view, std::uint32_t operation) override;
    void statusBadge(int view, int badge) override;
    void goldBadge(std::int64_t gold, bool shown) override;
    void wealthBadgeRefresh() override;
    XLCHGameUserManage* getXLCHGameUserManage() const;
    XLCHGameUserStatus* getGamePlayerStatus() const;
    XLCHGameWait* getXLCHGameWait() const;
    XLCHGameStartAnima* getGameStartAnima() const;
    XLCHGamePlayOpTipManage* getXLCHGamePlayOpTipManage() const;
    XLCHGameUserInfoMenu* getPlayerInfoMenu() const;
    XLCHDeskMenuTis* getDeskMenuTis() const;
    // My hand's part in the swap confirm: it hands its three picked tiles on and answers whether it had three.
    void setSwapConfirm(std::function<bool()> confirm) { swapConfirm_ = std::move(confirm); }

    // --- table information, turn clock, wall counter, direction picture, dice, tips: XLCHGameLayerInfo.cpp ---
    void initInfoViews();
    void clearInfoViews();
    void infoSetRoomInfo() override;
    void infoDimRoomInfo() override;
    void infoSetRemainCards(int count) override;
    void infoReduceCards(int count) override;
    void infoSetPlayerTime(int view, int seconds) override;
    void infoClearPlayerTime() override;
    void infoSetCurTime(int seconds) override;
    void infoSetPlayAudio(bool on) override;
    void directionTurnTo(int view) override;
    void outCardTipClear() override;
    void playTipEnd() override;
    void diceThrow(std::int32_t first, std::int32_t second) override;
    XLCHGamePlayInfo* getXLCHGamePlayInfo() const;
    XLCHDeskInfo* getXLCHDeskInfo() const;
    XLCHDiceAnima* getDiceAnima() const;
    XLCHGamePlayTip* getXLCHGamePlayTip() const;
    XLCHGamePlayOutCardTip* getXLCHGamePlayOutCardTip() const;
    void taskSetInfo(const MSG_S_TempTask& task) override;
    void taskSetFinished(int view) override;
    class XLCHGameTask* getXLCHGameTask() const;

    // --- my hand, the claim panel, the deal, swap three and the missing suit: XLCHGameLayerHands.cpp ---
    void initHandViews();
    void clearHandViews();
    void myHandDeal() override;
    void mySetCanTouch(bool on) override;
    void myOutCardResult() override;
    void myOfferClaim(const XLCH_MSG_SC_OutCardResult& record) override;
    void myTrustResult(bool on, std::uint8_t flag) override;
    void myShowDefaultSwap(const std::array<std::uint8_t, 3>& tiles) override;
    void mySortAndGreyMissing() override;
    void myHandGameEnd() override;
    void handDraw(int view, const XLCH_MSG_SC_SendCard& record) override;
    void handOperation(int view, const XLCH_MSG_SC_OperateResult& record) override;
    void handDelRobbedKong(int view, std::uint8_t tile) override;
    void handsGameStart() override;
    void handsEndDisplay() override;
    void handSnapshot(int view) override;
    void claimClear() override;
    void claimOffer(std::uint32_t operation) override;
    void dealAnimaStart() override;
    void dealAnimaClear() override;
    void swapChoosing(bool on) override;
    void swapAnimaStart() override;
    void dingQueStart() override;
    void dingQueResult() override;
    void dingQueShowAll(const PerChair<std::int32_t>& suitsByView) override;
    void dingQueClean() override;
    XLCHMyCardLayer* getMyCardLayer() const;
    XLCHMyCardOprate* getMyCardOperate() const;
    XLCHGameStartSendCard* getXLCHGameStartSendCard() const;
    XLCHSwapCardAnima* getSwapCardAnima() const;
    XLCHDingQue* getDingQue() const;
    // Lights every shown tile of that code on the table, my rows and the discards (0 and false: none).
    void changeAllDeskSameCard(std::uint8_t tile, bool on);
    // My discard leaves my hand at the point for my discard rows.
    void myDiscardFlies(std::uint8_t tile, eng::Vec2 from);
    // Whether my discard rows already show the discard the server reported: 1 yes, 0 not yet, -1 they disagree.
    int myDiscardShown() const;
    void myDiscardsReload();

    // --- the discards, the opponents' hands, melds and won tiles: XLCHGameLayerDesk.cpp ---
    void initDeskViews();
    void clearDeskViews();
    void oppSetCount(int view, int count) override;
    void oppSeeThrough(const XLCH_MSG_SC_LookCard& record) override;
    void oppThrowOutCard(int view, std::uint8_t tile) override;
    void oppRefreshWinningMarks() override;
    void discardsRemoveClaimed(int providerView, std::uint32_t operation) override;
    void discardsClearArrow() override;
    void discardsSnapshot() override;
    // What the hands area hands on for the seats of views 1 to 3.
    void opponentDraw(int view, const XLCH_MSG_SC_SendCard& record);
    void opponentOperation(int view, const XLCH_MSG_SC_OperateResult& record);
    void opponentDelRobbedKong(int view, std::uint8_t tile);
    void opponentsGameStart();
    void opponentsEndDisplay();
    void opponentSnapshot(int view);
    // The children of this area (the classes are declared here, in the table's namespace).
    class XLCHGameThrowCard* getThrowCardOnDesk() const;
    class XLCHPlayerCardLayer* getPlayerCardLayer() const;
    class XLCHPlayerCardLayer2* getPlayerCardLayer2() const;
    class XLCHPlayerCardLayer3* getPlayerCardLayer3() const;
    // The hand view of an opponent's view (1-3); null for any other view.
    class XLCHOpponentCardLayer* getOpponentCardLayer(int view) const;

    // --- the effects of a hand: XLCHGameLayerEffects.cpp ---
    void initEffectViews();
    void clearEffectViews();
    void claimAnima(const XLCH_MSG_SC_OperateResult& record, int view) override;
    void kongEffect(int view, std::uint32_t operation, std::uint32_t goldKinds) override;
    void huAnimaStart(const XLCH_MSG_SC_OperateResult& record) override;
    float huAnimaTotalTime() const override;
    void endAnimaFlowerPig() override;
    void endAnimaNotReady() override;
    XLCHHuAnima* getHuAnima() const;
    class XLCHChangeGoldAnima* getChangeGoldAnima() const;
    class XLCHMyOpAnima* getMyOpAnima() const;
    class XLCHGangEffect* getGangEffect() const;
    class XLCHGameEndAnima* getGameEndAnima() const;

    // --- the desk menu, the end-of-hand panel and the gold-flow panel: XLCHGameLayerEnd.cpp ---
    void initEndViews();
    // The gold-flow panel opens unless it is open; closing takes it off the pop-up stack too.
    void displayGameFlowLayer();
    void closeGameFlowLayer();
    class XLCHDeskMenu* getXLCHDeskMenu() const;
    class XLCHGameEndLayer* getGameEndLayer() const;
    class XLCHGameFlow* getGameFlowLayer() const;

    // --- the God of Wealth: the meter, the desk menu's draw button and the draw: XLCHGameLayerEnd.cpp ---
    void displayBCSLayer();
    void closeBCSLayer() { closeWealthDraw(); }
    bool wealthButtonsShown() const override;
    void wealthBadgeSetPressed(bool on) override;
    void wealthMenuSetEnabled(bool on) override;
    bool wealthBadgeAdding() const override;
    void wealthBadgeEndAdding() override;
    void wealthBadgePlayAdd() override;
    void wealthDrawResult(bool won) override { disBCSResult(won); }
    // The chat panel, when the table has one.
    void displayChatLayer();
    // The seat bubbles' holder (unseen in the restricted display mode) and the chat panel, on every table, with the
    // logic's chat store bound to them (XLCHGameLayerChat.cpp).
    void initChatViews();
    void initChatPop();
    chat::XLCHChatPop* getChatPop() const;
    chat::ChatPanel* getChatLayer() const;
    // The panel stops and the ticker forgets its lines when the table ends.
    void clearChatLayer();
    void clearForLeaving() override;
    // --- the props bar, the see-through effect and the loudspeaker's hiding: XLCHGameLayerProps.cpp ---
    void initPropViews();
    void propsAddConfig(const GameDJConfig& prop) override;
    void propsClearCounts() override;
    void propsSetCount(int propId, int count) override;
    bool propsCheck(int propId) override;
    void propsAddUsed(int propId) override;
    void propsCooldownStart() override;
    void propsSeeThroughEffect(int view, int seconds) override;
    void propsCostRise() override;
    void hideSpeaker() override;
    // With true the loudspeaker's line is emptied, with false only hidden.
    void clearSpeaker(bool all);
    // The loudspeaker ticker, once for the table.
    void initSpeaker();
    class XLCHGamePlayDJManage* getXLCHGamePlayDJManage() const;
    class XLCHGamePlayDJTS* getXLCHGamePlayDJTSEffect() const;
    // --- the in-table shop, the relief dialog and the gold-short panel: XLCHGameLayerShop.cpp ---
    // (with displayShopLayer, displayGoldNotEnoughLayer, reliefClose, checkBankrupt and
    // displayDialogGoldNotEnoughCancel above)
    // The relief dialog of that type (0 after the shop, 1 in the middle of a hand), unless it is open.
    void displayBankrupt(int type);
    void displayNotice(const std::string& text) override;
    class XLCHShopLayer* getShopLayer() const;
    class XLCHBankrupt* getBankrupt() const;
    class XLCHGoldEnough* getGoldEnough() const;
    // What makes a new table's logic; empty: the logic on the hall's connection. Tests give their own connection.
    static std::function<std::unique_ptr<XLCHGameLogic>(XLCHGameLayer&)>& logicMaker();

    // --- the red-packet overlay: the kit's, fed from the logic's store (XLCHGameLayerRedPackets.cpp) ---
    void redPacketRainStart() override { startRedPacketRain(); }
    void redPacketCountsChanged() override { redrawRedPacketCounts(); }
    void redPacketShowResult() override { showRedPacketResult(); }
    void redPacketAnswered() override { showRedPacketAnswer(); }

protected:
    void buildTable() override;
    bool logicBound() const override { return logic_ != nullptr; }
    void sendLeaveRequest() override;
    void closeGameConnection() override;
    mjtable::UserInOtherGame otherGameInfo() const override;
    void buyAfterPayment(int buyType, std::int32_t offerId) override;
    std::string quitConfirmText() const override;
    void sendWealthDraw(int prize) override { reqBCSResult(static_cast<float>(prize)); }
    chat::RedPacketStore* redPacketStore() const override;
    void sendRedPacketGrab() override;

private:
    // The layer's own share of the reset of a hand: the sequencer's steps, and the chat button after everything.
    void clearSequencer();
    void enableChatAfterHand();
    void clearSeatsOfDesk();
    // An open gold-flow panel shows the list the logic holds now (a new hand empties it).
    void reloadGameFlowLayer();

    std::unique_ptr<XLCHGameLogic> logic_;
    bool myHandGivenUp_ = false;        // since my chat button went dark for giving up, until the next hand
    std::function<bool()> swapConfirm_; // set by my hand
};

} // namespace hall::sichuan
