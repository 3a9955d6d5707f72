// The banker table's main layer: on the betting rooms' layer it lays the felt, shows the cover of its start and a
// quarter of a second later makes the table's logic, builds every widget under its tag in the table's order and
// opens the game connection; it hands each call of the logic to the widget that shows it, forwards touches to my
// panel and then to the betting areas, opens the table's pop-ups (history, help, banker queue, shop, relief, offers,
// profiles) and leaves by the rooms' four roads. The logic is the layer's own and goes with it.
#pragma once

#include <functional>
#include <memory>

#include "banker/logic/BankerTableView.h"
#include "banker/logic/TTZGameLogic.h"
#include "banker/view/BankerTable.h"
#include "table/bets/room/BettingRoomLayer.h"

namespace hall::chat {
class OlderChatPanel;
}

namespace hall::bets {
class GoldRain;
}

namespace hall::banker {

class TTDeskMenu;
class TTDeskInfo;
class TTRoomBoard;
class TTPlayStatusTip;
class TTPlayStatisticTip;
class TTPlayBigWinner;
class TTSZLayer;
class TTShopLayer;
class TTBankruptLayer;
class TTHistoryLayer;
class TTHelpLayer;
class TTMyChipSelect;

// The covers of the table's start and of its leaving.
using TTZGameLoadEntry = table::TableLoadingLayer;
using TTZGameLoading = table::TableLoadingLayer;

class TTZGameLayer : public bets::BettingRoomLayer, public BankerTableView {
public:
    // The table's children and pop-ups by tag, and their z-orders.
    enum class Tag : int {
        DeskMenu = 0,
        DeskInfo = 1,
        Speaker = 2, // the loudspeaker ticker, which the tables' chat brings
        MyTable = 3,
        RoomBoard = 4,
        Seats = 5,
        Stand = 7,
        Cards = 8,
        StatusTip = 9,
        StatisticTip = 10,
        Areas = 11,
        Piles = 12,
        Dice = 13,
        BigWinner = 14,
        GoldRain = 15,
        Profile = 16,
        ChatPanel = 17, // the chat panel and its bubbles, which the tables' chat brings
        ChatPop = 18,
        Shop = 19,
        FirstRecharge = 20,
        Bankrupt = 21,
        MonthVip = 22,
        History = 23,
        Help = 24,
        Queue = 28,
        Loading = 29,
        LoadEntry = 30,
        Dialog = 31,
    };
    enum class Z : int {
        Background = 0,
        DeskMenu = 1,
        DeskInfo = 2,
        Areas = 3,
        Stand = 4,
        MyTable = 5,
        Seats = 6,
        Piles = 7,
        Cards = 8,
        Dice = 9,
        RoomBoard = 10,
        Speaker = 11,
        StatusTip = 12,
        StatisticTip = 13,
        BigWinner = 14,
        GoldRain = 15,
        History = 16,
        Help = 17,
        ChatPop = 18,
        ChatPanel = 19,
        Queue = 20,
        Bankrupt = 22,
        MonthVip = 23,
        Shop = 26,
        FirstRecharge = 27,
        Loading = 28,
        LoadEntry = 29,
        Dialog = 30,
        Profile = 1000,
    };
    static constexpr const char* kBackground = "ttz_bg.png";
    static constexpr const char* kBackButton = "ttz_bt_back.png";
    static constexpr float kBackLeft = 8, kBackTop = 12;
    static constexpr const char* kMusic = "ttz_bg.mp3";
    static constexpr int kShortOfGoldShop = 2;

    // How a layer makes its logic: the hall's by default, tests give one on a fake connection.
    using LogicMaker = std::function<std::unique_ptr<TTZGameLogic>(BankerTableView& view)>;
    static LogicMaker& logicMaker();

    static eng::RefPtr<TTZGameLayer> create();
    TTZGameLayer();
    ~TTZGameLayer() override;
    bool init() override;

    TTZGameLogic* getGameLogic() const { return logic_.get(); }
    BankerTable* getTable() const { return table_.get(); }
    TTZGameProgress* getGameProgress() const { return logic_ ? &logic_->getGameProgress() : nullptr; }
    TTZGameHeart* getGameHeart() const { return logic_ ? logic_->getGameHeart() : nullptr; }

    // --- the children ---
    TTDeskMenu* getDeskMenu() const;
    TTDeskInfo* getDeskInfo() const;
    TTMyTable* getMyTable() const;
    TTRoomBoard* getRoomBorad() const;
    TTPlayerManage* getPlayerManage() const;
    TTPlayMJStand* getPlayMJStand() const;
    TTPlayMJCardMange* getPlayMJCardManage() const;
    TTPlayStatusTip* getPlayStatusTip() const;
    TTPlayStatisticTip* getPlayStatisticTip() const;
    TTPlayXZRectMange* getXZRectManage() const;
    TTPlayXZStackMange* getXZStackManage() const;
    TTPlayShaizi* getPlayShaizi() const;
    TTPlayBigWinner* getPlayBigWinner() const;
    bets::GoldRain* getGoldHB() const;
    TTSZLayer* getSZLayer() const;
    TTShopLayer* getShopLayer() const;
    eng::Node* getNewChatLayer() const { return child(Tag::ChatPanel); }
    eng::Node* getChatPop() const { return child(Tag::ChatPop); }
    eng::Node* getSpeaker() const { return child(Tag::Speaker); }

    // The desk's furniture, each piece only when its tag is free: the buttons, the clock and phase, the room board,
    // the gold rain, and the chat's bubble holder and ticker.
    void initDeskInfo();
    // The chat's bubble holder and ticker, bound to the logic's chat store; stopped when the table is left.
    void initChatViews();
    void clearChatViews();

    // --- pop-ups ---
    void displayHistoryLayer();
    void displayHelpLayer();
    void displaySZLayer();
    void displayBankrupt();
    // The chat drawer slides out (the menu's chat button).
    void displayChatLayer();
    // The older chat panel, bound to this table, for a caller to add as child 17 (no screen does today).
    eng::RefPtr<chat::OlderChatPanel> createOlderChatLayer();

    // --- touches: my panel first, then the betting areas; the layer keeps every touch ---
    bool onTouchBegan(eng::Touch& touch) override;
    void onTouchMoved(eng::Touch& touch) override;
    void onTouchEnded(eng::Touch& touch) override;

    // --- clearing ---
    void clearGameDesk(); // the round's widgets, the wall and the seats

    // --- what the logic asks of the table ---
    void displayGameBackDialog(const std::string& text) override { RoomLayer::displayGameBackDialog(text); }
    void displayReEntryLobbyDialog(const std::string& text) override { RoomLayer::displayReEntryLobbyDialog(text); }
    void displayExitAllDialog(const std::string& text) override { RoomLayer::displayExitAllDialog(text); }
    void displayInOtherGameDialog(const std::string& text) override { RoomLayer::displayInOtherGameDialog(text); }
    void displayGoldNotEnoughDialog(const std::string& text) override {
        BettingRoomLayer::displayGoldNotEnoughDialog(text);
    }
    using RoomLayer::displayDialog;
    void displayDialog(const std::string& text) override { RoomLayer::displayDialog(text, nullptr, true); }
    void loadingDismiss() override { RoomLayer::loadingDismiss(); }
    void toast(const std::string& text, int fontSize) override { RoomLayer::toast(text, fontSize); }
    void playMusic(const std::string& name) override;
    void playEffect(const std::string& name) override;
    void goldRainStart() override;
    void displayGoldFall(std::int64_t gold) override;
    void chatRefreshPlayers() override;
    void requestPlayerInfo(std::int32_t userId) override { openPlayerInfo(userId); }

    void clearGamePlayData() override;
    void checkBankrupt() override;
    void myTableSetMyBaseInfo(const std::string& name, std::int32_t vipLevel, std::int32_t gems, std::int64_t gold,
                              std::uint8_t userTag) override;
    void myTableSetMyGold(std::int64_t gold) override;
    void myTableSetMyGem(std::int32_t gems) override;
    void myTableChangeGoldEffect() override;
    void myTableXZSelectStart() override;
    void myTableXZStart() override;
    void myTableXZStop() override;
    void chipSelectRefreashChipGold(const std::array<std::uint32_t, 5>& values) override;
    void chipSelectCheckCanSelectChip() override;
    void roomBoardEnterNewRoom(const std::string& name) override;
    void standInitCardStand() override;
    void standShuffleCardStart() override;
    void shaiziStartRock() override;
    void deskInfoSetGameStatusTime(std::int32_t phase, std::int32_t seconds, bool waiting) override;
    void deskInfoSetEntryMiddleTip() override;
    void deskMenuRefreashSZMenuStatus() override;
    void statusTipXzStartTip() override;
    void statusTipXzStopTip() override;
    void statisticTipZJTP() override;
    void statisticTipZJTS() override;
    void bigWinnerDisplay() override;
    void playerRefreash() override;
    void zjRefreash(bool withEntryEffect) override;
    bool isNextNewZJ() const override;
    void seatSetUserGold(int view, std::int64_t gold) override;
    void seatThrowChipMove(int view, std::size_t area) override;
    eng::Vec2 seatHeadPoint(int view) const override;
    void cardsDisplayAllCard() override;
    void cardsSendCardStart() override;
    void cardsOpenCardStart() override;
    float cardsGetOpenAllCardTime() const override;
    void cardsCollectMyWLGold() override;
    void xzRectGameXZInfoInit() override;
    void xzRectGameXZMenuEnable(bool enable) override;
    void xzRectRefreashXZInfo() override;
    void xzRectGameXZStop() override;
    void xzRectGameEndWinLight() override;
    void xzStackGameXZStart() override;
    void xzStackMyXZResult(const BetShown& bet) override;
    void xzStackPlayerXZResult(const BetShown& bet, eng::Vec2 from) override;
    void xzStackGamePushData(const std::array<std::int64_t, kAreas>& totals) override;
    void xzStackZjCollectChip() override;
    void xzStackPlayerCollectChip() override;
    void szLayerRefreashButton() override;
    void szLayerReloadList() override;

protected:
    void buildTable() override;
    eng::RefPtr<eng::Node> makeShop(int type) override;
    void buyOffer(std::int32_t offerId) override;
    void refreshMyInfo() override;
    bool hasBetsInRound() const override;
    std::optional<std::int64_t> myProfileChange() const override;
    bool isMe(std::int32_t userId) const override;

    bool logicBound() const override { return logic_ != nullptr; }
    void sendLeaveRequest() override;
    void closeGameConnection() override;
    mjtable::UserInOtherGame otherGameInfo() const override;
    void clearForLeaving() override {
        clearGameDesk();
        clearChatViews();
        clearChatDrawer();
    }

private:
    void buildRound();
    // The chat drawer at the left edge, and its end when the table is left.
    void initChatDrawer();
    void clearChatDrawer();

    std::unique_ptr<TTZGameLogic> logic_;
    std::unique_ptr<BankerTable> table_;
};

} // namespace hall::banker
