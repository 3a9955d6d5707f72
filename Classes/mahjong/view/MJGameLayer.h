// The two-player table layer: the hub of the table, on the mahjong tables' layer (which owns the loading, the
// pop-up stack the back key walks, the table's message box, the screen effects, the loading overlays and the ways
// of leaving the table). It gives that layer its tags, pictures and sheets, builds every part of the table under
// its fixed tag, starts the game logic (online: the connection; offline: the offline service and the computer
// opponent), hands each of the logic's calls to the child that shows it, and finds the children for each other by
// tag.
#pragma once

#include <eng/action/Action.h>
#include <eng/scene/Scene.h>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "dialogs/game/GameDialog.h"
#include "mahjong/logic/HandHost.h"
#include "mahjong/logic/MJTableView.h"
#include "mahjong/view/HandViews.h"
#include "mahjong/view/MJTableTags.h"
#include "table/PopupStack.h"
#include "table/TableDialogHooks.h"
#include "table/mahjong/view/MahjongTableLayer.h"

namespace hall::chat {
class MJChatPop;
class ChatPanel;
} // namespace hall::chat

namespace hall::mahjong {

class MJGameLogic;
class MJDeskInfo;
class MJDeskLong;
class MJDeskMenu;
class MJGameThrowCard;
class MJMyCardLayer;
class MJPlayerCardLayer;
class MJOfflineNode;
class MJGamePlayInfo;
class MJGamePlayStatus;
class MJGamePlayOpTipManage;
class MJGamePlayOutCardTip;
class MJGamePlayTip;
class MJGamePlayTingStatus;

// The full-screen overlays shown while the table loads (with a way back) and while it waits (without).
using MJGameLoading = mjtable::TableLoadingLayer;

class MJGameLayer : public mjtable::MahjongTableLayer, public HandViews<MJTableView>, public HandHost {
public:
    MJGameLayer();
    static eng::RefPtr<MJGameLayer> create() { return eng::make<MJGameLayer>(); }
    ~MJGameLayer() override;

    bool getLoadingMode() const override { return MahjongTableLayer::getLoadingMode(); }
    MJGameLogic* getGameLogic() const { return logic_; }
    HandGame* getHandGame() const override;

    // --- the children ---
    MJDeskInfo* getMJDeskInfo() const;
    MJDeskLong* getMJDeskLong() const override;
    MJDeskMenu* getMJDeskMenu() const;
    MJMyCardLayer* getMyCardLayer() const override;
    MJPlayerCardLayer* getPlayerCardLayer() const override;
    MJGameThrowCard* getThrowCardOnDesk() const override;
    MJOfflineNode* getOfflineService() const;
    eng::Node* getOfflinePlayer() const { return getChildByTag(TableTag::OfflinePlayer); }

    // --- set-up ---
    void initDeskInfo();
    void initGameInfo();
    void initLogic();
    // The seat bubbles' holder and the chat panel, bound to the logic's chat store (MJGameLayerChat.cpp): none
    // offline or in the restricted display mode, where the store still keeps the history.
    void initChatViews();
    void initChatPop();
    chat::MJChatPop* getChatPop() const;
    // The chat panel under its tag, when the table has one (never offline or in the restricted display mode); it
    // stops when the table ends.
    chat::ChatPanel* getNewChatLayer() const;
    void clearChatLayer();
    void clearForLeaving() override;

    // --- dialogs ---
    void jieSanPrivateRoom();

    // --- screen effects ---
    void screenShakeOne() override { MahjongTableLayer::screenShakeOne(); }
    void screenScaleShake() override { MahjongTableLayer::screenScaleShake(); }
    void screenScale() override { MahjongTableLayer::screenScale(); }
    void screenShakeTwo() override { MahjongTableLayer::screenShakeTwo(); }
    void displayGemNotEnoghDialog(const std::string& text) override {
        MahjongTableLayer::displayGemNotEnoghDialog(text);
    }

    // --- MJTableView: the table's own calls (HandViews hands the hand's to the views) ---
    void loadingDismiss() override { MahjongTableLayer::loadingDismiss(); }
    void displayGameBackDialog(const std::string& text) override { MahjongTableLayer::displayGameBackDialog(text); }
    void displayReEntryLobbyDialog(const std::string& text) override {
        MahjongTableLayer::displayReEntryLobbyDialog(text);
    }
    void displayExitAllDialog(const std::string& text) override { MahjongTableLayer::displayExitAllDialog(text); }
    void displayInOtherGameDialog(const std::string& text) override {
        MahjongTableLayer::displayInOtherGameDialog(text);
    }
    void displayFdGoldNotEnough() override;
    void toast(const std::string& text) override { MahjongTableLayer::toast(text); }
    void clearGameDesk() override { MahjongTableLayer::clearGameDesk(); }
    void clearGamePlayData() override { MahjongTableLayer::clearGamePlayData(); }
    void clearRankLayer() override {}
    void playMusic(const std::string& name) override;
    void stopMusic() override;
    void playEffect(const std::string& name) override;
    void hideSpeaker() override {}

    // The table's display, one source file for each area; each area builds its children in its init function,
    // clears them in its clear function (the reset of a hand calls all five) and adds its own operations here.

    // --- clock, information panel, banners, seat badges, ting panel, tips: MJGameLayerInfo.cpp ---
    void initInfoViews();
    void clearInfoViews();
    MJGamePlayInfo* getMJGamePlayInfo() const override;
    MJGamePlayStatus* getMJGamePlayStatus() const override;
    MJGamePlayOpTipManage* getMJGamePlayOpTipManage() const override;
    MJGamePlayOutCardTip* getMJGamePlayOutCardTip() const override;
    MJGamePlayTip* getMJGamePlayTip() const override;
    MJGamePlayTingStatus* getGameTingStatus() const override;
    // The claim panel hides my ting badge while it shows my choices; my hand shows it again.
    void tingHideMine(bool hide) override;
    // The dust under the banner place when I choose a claim.
    void opTipDisplayYan1() override;
    // A seat's consecutive wins, as its seat panel shows them; 0 for an empty seat.
    int seatWinStreak(int view) const override;
    eng::Vec2 nextFlowerPoint(int view) const override;
    eng::RefPtr<eng::Node> createTingCardInfo(const tagTingHuCard& entry, float x, float y,
                                              bool choosing) const override;
    void statusSetFlowers(int view) override { HandViews::statusSetFlowers(view); }
    void infoSetRoomInfo(int) override;
    void infoClearRoomFan() override;
    void infoSetFanGold(std::int32_t) override;

    // --- seats, head pictures, ready panel, partner matching: MJGameLayerSeats.cpp ---
    void initSeatViews();
    void clearSeatViews();
    // The reset of the desk (a change of table): the seats emptied, and the partner search stopped unless the
    // table changes by itself.
    void clearSeatDesk();
    class MJGameUserManage* getMJGameUserManage() const;
    class MJGameUserInfoMenu* getMJGameUserInfoMenu() const;
    class MJGameWait* getMJGameWait() const;
    std::int64_t getSeatGold(int view) const override;
    void seatPlayerEntry(const MSG_GC_UserBaseInfo& player) override;
    void seatChangeStatus(int, USER_STATUS) override;
    void seatShowGold(std::int32_t userId, std::int64_t gold, std::int32_t gems, std::int32_t winStreak) override;
    void seatSetBanker(int) override;
    void seatsGameStart() override;
    void seatsGameEnd() override;
    void provideUserDataStart() override;
    void provideUserDataItem(const UserProvideInfo&) override;
    void provideUserDataEnd() override;

    void waitInitStatus(int, bool) override;
    void waitInitMenu() override;
    void waitRefreshChangeTime() override;
    void waitStartChangeCountdown() override;
    void waitShowReadyHint() override;
    void waitClearReadyHint() override;
    void waitClear() override;

    // --- my claim show, win animations, the end-of-hand panel: MJGameLayerAnims.cpp ---
    void initAnimViews();
    void clearAnimViews();
    MJMyOpAnima* getMyOpAnima() const override;
    MJHuAnima* getHuAnima() const override;
    class MJGameEndLayer* getGameEndLayer() const;
    void displayGameEnd() override;
    void clearGameEndLayer() override;

    // --- props bar and prop effects: MJGameLayerProps.cpp ---
    void initPropViews();
    void clearPropViews();
    MJGamePlayDJManage* getMJGamePlayDJManage() const override;
    MJGamePlayDJTS* getMJGamePlayDJTSEffect() const override;
    MJGamePlayDJZD* getMJGamePlayDJZDEffect() const override;
    // The head of the seat at a view, where the prop effects start.
    eng::Vec2 propHeadPoint(int view) const override;

    // --- in-table shop, relief, God-of-Wealth counter, task banner, private-room panel: MJGameLayerShop.cpp ---
    void initShopViews();
    void clearShopViews();
    class MJShopLayer* getShopLayer() const;
    class MJBankrupt* getBankrupt() const;
    class MJAddCSNum* getAddCSNum() const;
    class MJGameTask* getMJGameTask() const;
    class MJSiRenRoomInfo* getMJSiRenRoomInfo() const;
    // The shop (title type 1 bankrupt, 2 short of gold), or first the first-recharge offer while the player has it.
    void displayShopLayer(int type) override;
    // The relief dialog, when the kept bankruptcy record offers relief.
    void displayBankrupt();
    void checkBankrupt();
    // The God-of-Wealth draw of this room's tier.
    void displayBCSLayer();
    void closeBCSLayer();
    void reqBCSResult(float value);
    void disBCSResult(bool won) { wealthDrawResult(won); }
    void taskSetInfo(const MSG_S_TempTask&) override;
    void taskSetFinished(int) override;
    void roomSetId(std::int32_t) override;
    void roomSetWinLoss(std::int64_t) override;
    void roomSetCap(std::int64_t) override;
    void roomSetDissolveEnabled(bool) override;
    void displayNotice(const std::string& text) override;
    void displayGoldFall(std::int32_t gold) override;
    bool wealthButtonsShown() const override;
    void wealthBadgeSetPressed(bool on) override;
    void wealthMenuSetEnabled(bool on) override;
    bool wealthBadgeAdding() const override;
    void wealthBadgeEndAdding() override;
    void wealthBadgeRefresh() override;
    void wealthBadgePlayAdd() override;
    void wealthDrawResult(bool won) override;

    // --- the red-packet overlay: the kit's, fed from the logic's store (MJGameLayerRedPackets.cpp) ---
    void redPacketRainStart() override { startRedPacketRain(); }
    void redPacketCountsChanged() override { redrawRedPacketCounts(); }
    void redPacketShowResult() override { showRedPacketResult(); }
    void redPacketAnswered() override { showRedPacketAnswer(); }

protected:
    const HandHost& handHost() const override { return *this; }
    void buildTable() override;
    bool logicBound() const override { return logic_ != nullptr; }
    void sendLeaveRequest() override;
    void closeGameConnection() override;
    UserInOtherGame otherGameInfo() const override;
    void buyAfterPayment(int buyType, std::int32_t offerId) override;
    void sendWealthDraw(int prize) override { reqBCSResult(static_cast<float>(prize)); }
    std::string quitConfirmText() const override;
    void firstRechargeClosed() override { checkBankrupt(); }
    chat::RedPacketStore* redPacketStore() const override;
    void sendRedPacketGrab() override;

private:
    // What the table's own file clears of a hand, after the areas.
    void clearTableViews();
    template <class View>
    mjtable::TableChild playChild(TableTag tag, TableZ z);

    MJGameLogic* logic_ = nullptr;
    std::map<std::int32_t, std::int64_t> seatGold_; // by user id, as the seats last showed it
};

} // namespace hall::mahjong
