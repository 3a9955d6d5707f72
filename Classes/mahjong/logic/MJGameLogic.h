// The game logic of the two-player table, one for the life of a table: it owns the message node and the hand model,
// keeps the players seated at the table and the records the server sends once per table, logs in, and turns every
// received record into updates of the hand model, then calls on the table's views and queues on the sequencer what
// must wait for an animation. It decides at which view a chair sits and whether requests go to the server or, in
// offline play, to the offline service.
#pragma once

#include <eng/scene/Scheduler.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "mahjong/logic/HandDriver.h"
#include "mahjong/logic/HandHost.h"
#include "mahjong/logic/MJGameLogicData.h"
#include "mahjong/logic/MJGameMsg.h"
#include "mahjong/logic/MJGameProgress.h"
#include "mahjong/logic/MJTableChat.h"
#include "mahjong/logic/MJTableView.h"
#include "mahjong/protocol/Configs.h"
#include "mahjong/protocol/RedPackets.h"
#include "mahjong/protocol/TableRecords.h"
#include "net/records/rewards/WealthDraw.h"
#include "table/Heartbeat.h"
#include "table/mahjong/logic/FailureDialogs.h"
#include "table/mahjong/logic/QuickBuyOffers.h"
#include "table/mahjong/logic/WealthCounter.h"

namespace hall::mahjong {

class MJGameLogic : public HandGame, private HandHooks {
public:
    // What the logic is built on. The table gives its views, the director's scheduler, the hall's connection and
    // text table; tests give fakes.
    struct Setup {
        MJTableView* view = nullptr;
        eng::Scheduler* scheduler = nullptr;
        MsgControl* hub = nullptr;
        std::unique_ptr<MJGameTransport> transport;
        std::function<std::string()> session;                // the session text of every request
        std::function<std::string(const std::string&)> text; // a text key's text
        bool offline = false;
        std::uint32_t myUserId = 0;        // used until the login-success record names me
        std::function<FeeRule()> feeRule;  // the phone's wish for fee codes with the offers; none when empty
        std::unique_ptr<MJTableChat> chat; // the chat and red-packet stores; an empty one when null
    };

    // The table's instance; created on the first call with the hall's services, to be bound to a view.
    static MJGameLogic* getInstance();
    static void desInstance();
    explicit MJGameLogic(Setup setup);
    ~MJGameLogic() override;
    MJGameLogic(const MJGameLogic&) = delete;
    MJGameLogic& operator=(const MJGameLogic&) = delete;

    // --- HandGame: the requests of the hand's views ---
    void sendSelectCard(std::uint8_t index) override { msg_->sendSelectCardMsg(index); }
    void sendOutCard(std::uint8_t tile) override { msg_->sendOutCardMsg(tile); }
    void sendTing(std::uint8_t tile) override { msg_->sendTingMsg(tile); }
    void sendOperate(std::int32_t operation, std::uint8_t tile) override { msg_->sendOperateMsg(operation, tile); }
    void sendDouble() override { msg_->sendDoubleMsg(); }
    void sendTrust(bool on) override { msg_->sendTrustMsg(on); }
    void sendUseProp(std::int32_t propId) override { msg_->sendUsePropMsg(propId); }

    // The table's views; the sequencer, the deal and the heartbeat are built with them.
    void setView(MJTableView* view);
    MJTableView* getView() const { return view_; }

    bool getOfflineMode() const { return offline_; }
    void setOfflineMode(bool offline) { offline_ = offline; }
    bool getChangeDeskHide() const { return changeDeskHide_; }
    void setChangeDeskHide(bool hide) { changeDeskHide_ = hide; }
    int getGameStatus() const override { return status_; }
    void setGameStatus(int status) override { status_ = status; }
    bool getLoginFinish() const { return loginFinish_; }
    bool getTrustStatus() const override { return trust_; }
    void setTrustStatus(bool on) override { trust_ = on; }
    bool getConfigDataIsOK() const { return configOk_; }
    void setConfigDataIsOK(bool ok) { configOk_ = ok; }
    // The God-of-Wealth button mode: 1 leaves the buttons as the table built them.
    int getisDisCSMenu() const { return wealth_.getisDisCSMenu(); }
    void setisDisCSMenu(int mode) { wealth_.setisDisCSMenu(mode); }
    MJTableChat& getMJChatDataMgr() const { return *chat_; }

    MJGameMsg* getGameMsg() const { return msg_.get(); }
    MJGameLogicData& getGameLogicData() override { return data_; }
    const MJGameLogicData& getGameLogicData() const override { return data_; }
    MJGameProgress* getGameProgress() const { return progress_.get(); }
    MJGameStartSendCard* getStartSendCard() const { return deal_.get(); }
    table::Heartbeat* getHeart() const { return heart_.get(); }
    const LoginSuccess& getMyGameInfo() const { return myInfo_; }
    const std::optional<RoomConfig>& getGameRoomConfig() const { return roomConfig_; }
    const PrivateRoomData& getPrivateGameData() const { return privateRoom_; }
    const UserInOtherGame& getUserInOtherGameInfo() const { return otherGame_; }
    const BankruptInfo& getBankruptInfo() const { return bankrupt_; }
    void clearBankruptInfo() { bankrupt_ = {}; }
    const GiftConfig& getGameGiftConfig() const { return giftConfig_; }

    // The in-table shop's offers, owned here and replaced by each configuration message; the lists are copies.
    std::vector<const QuickBuyInfo*> getQuickBuyGoldInfo() const { return offers_.gold(); }
    std::vector<const QuickBuyInfo*> getQuickBuyDJInfo() const { return offers_.propPacks(); }
    std::vector<const QuickBuyInfo*> getQuickBuySingleDJInfo() const { return offers_.singleProps(); }
    void clearQuickBuyGoldInfo() { offers_.clearGold(); }
    void clearQuickBuyDJInfo() { offers_.clearPropPacks(); }
    void clearQuickBuySingleDJInfo() { offers_.clearSingleProps(); }
    // The shop's purchase once a platform payment went through: buy type 0 the gold offer, 1 the single prop.
    void purchaseAfterPayment(int buyType, std::int32_t offerId);

    // God of Wealth: the list, the draw's result, and my progress in percent at this room's level.
    const GetBCSListInfoRsp& getBCSListInfo() const { return wealth_.getBCSListInfo(); }
    const GetBCSInfoRsp& getBCSResult() const { return wealth_.getBCSResult(); }
    int getCSNumProgress() const;

    // The change of table that the ready countdown asks for when it runs out, and the one of the change button.
    void changeDeskBySelf();
    void changeDeskByButton();

    // Seats.
    int getViewIdByChairId(int chair) const override;
    int getViewIdByUserId(std::int32_t userId) const override;
    int getChairIdByUserId(std::int32_t userId) const;
    int getMyChairID() const override;
    std::int32_t getMyUserId() const override { return static_cast<std::int32_t>(myUserId()); }
    std::int32_t getMyGems() const override { return myInfo_.gems; }
    const PlayerInfo* getUserInfoByViewId(int view) const override;
    const PlayerInfo* getUserInfoByChairId(int chair) const;
    bool isUserOnDesk(std::int32_t userId) const;
    bool isViewIDZhunBei(int view) const;
    bool isCanProvideStatus() const;
    bool isMeTingStatus() const override;
    bool isPrivateRoomOwner() const override;
    bool isSpeakerCanDisplay() const;
    bool isMyGoldCanZhunBei() const;
    int getBeiShuByFanType(int index) const;
    void clearGameData() { players_.clear(); }

    // Login and the connection.
    void loginGame();
    void loginSuccess(const LoginSuccess& record);
    void loginFaild(const LoginFailed& record);
    void setPrivateGameData(const PrivateRoomData& record);
    void loginFinished(const LoginFinished& record);
    void receiveHeart();
    void connectError(const ConnectError& record);
    void loginOtherPlace(const LoginOtherPlace& record);
    void userInOtherGame(const UserInOtherGame& record);

    // Seats and tables.
    void userEnterDesk(const MSG_GC_UserBaseInfo& record);
    void userStatusChange(const UserStatusChange& record);
    void userGoldChange(const UserGoldChange& record);
    void userProvideMsg(const std::vector<UserProvideInfo>& players);
    void gameDeskInfoMsg(const DeskInfo& record) { status_ = record.value ? kPlaying : kWaiting; }
    void changeDeskSucess(const ChangeDeskStarted& record);
    void changeDeskFinish();
    void changeDeskFaild();
    void jieSanSiRenRoom(const RoomDissolved& record);
    void gameFdGoldNotEnough() { view_->displayFdGoldNotEnough(); }
    void gameRoomConfigData(const RoomConfig& record);
    void gamePatternValues(const PatternValues& record) { patternValues_ = record.values; }
    void gameTrustMsg(const TrustResult& record) { driver_.gameTrustMsg(record); }
    void gameDJResult(const PropUsed& record) { driver_.gameDJResult(record); }
    void bankruptMsg(const BankruptInfo& record);
    void gameGiftConfig(const GiftConfig& record) { giftConfig_ = record; }
    void userGoldPresent(const GoldPresent& record);
    void inviteFriendCostMsg(const InviteCost& record);

    // Offers and purchases.
    void gameQuickBuyGoldConfig(std::string_view text);
    void gameQuickBuyDJConfig(std::string_view text);
    void gameQuickBuySingleDJConfig(std::string_view text);
    void buyGoldSuccess(const BuyGoldDone& record);
    void buyGoldFail(const BuyFailed& record);
    void buyDJSuccess(const PropPackBought& record);
    void buyDJFail(const BuyFailed& record);
    void buySingleDJSuccess(const SinglePropBought& record);
    void buySingleDJFail(const SinglePropFailed& record);

    // Props.
    void gameDJConfigData(std::string_view text);
    void gameDJListData(std::string_view text) { driver_.gameDJListData(text); }
    void gameDJFail(const PropFailed& record) { driver_.gameDJFail(record); }

    // God of Wealth.
    void userNewFlag(const NewPlayerFlag& record);
    void BCSListMsg(std::string_view text);
    void BCSSuccessMsg(const WealthDrawDone& record);
    void BCSFailMsg(const WealthDrawFailed& record);
    void gameAddCSDMsg(const MSG_S_UserBoBingResult& record);

    // Chat and red packets, handed to the chat area.
    void userCommonChatMsg(const QuickChat& record) { chat_->setUserCommonChat(record); }
    void userInputChatMsg(const TypedChat& record) { chat_->setUserInputChat(record); }
    void gameVKMsg(const VoiceMessage& record);
    void beginQHBMsg(const RedPacketBegin& record);
    void broadcastQHBMsg(const RedPacketCounts& record);
    void broadQHBPlayers(const RedPacketGrabbers& record);
    void userQHBResultMsg(const RedPacketGrabResult& record);
    void userLastResultData(const RedPacketFinal& record);

    // The hand, record by record: the driver's handlers, which the message node calls; the tasks are this table's.
    HandDriver& getHandDriver() { return driver_; }
    void gamePlayTaskMsg(const MSG_S_TempTask& record);
    void gamePlayTaskFinishMsg(const MSG_S_TempTaskFinish& record);

    // The end steps of the sequencer.
    void endWonHand();
    void endDrawnHand();

private:
    // --- HandHooks: this table's state and steps around the shared hand ---
    void dealTaken(const MSG_S_SendHandCard& record) override;
    void dealLaidOut(const MSG_S_SendHandCard& record) override;
    void snapshotLaidOut(const MSG_GS_PLAY& record) override;
    void snapshotSeat(int view) override;
    void snapshotShown(const MSG_GS_PLAY& record) override;
    void freeShown(const MSG_GS_FREE& record) override;
    void endShown(const HandEnd& end) override;
    void queueDeal() override;
    void queueFlowers(int view) override;
    void clearStepsAtStart() override;
    void queueWon(int winnerView, const HandEnd& end) override;
    void queueDrawn() override;

    std::string text(const std::string& key) const override;
    std::function<std::string(const std::string&)> textOf() const {
        return [this](const std::string& key) { return text(key); };
    }
    void showFailure(const mjtable::FailureDialogTable& table, int code);
    bool isPrivateRoom() const;
    bool isMyRecord(std::int32_t userId) const { return static_cast<std::uint32_t>(userId) == myUserId(); }
    std::uint32_t myUserId() const;
    // A record's chair as a view, through the hand model (the chairs of game records).
    void sendReady();
    void showReadyHintWhenWaiting();
    FeeRule feeRule() const { return feeRule_ ? feeRule_() : FeeRule{}; }
    template <class... Args>
    std::string formatted(const std::string& key, Args... args) const;
    // The badge and the draw button show whether the room takes part; false when the mode or the table says no.
    bool roomInWealthDraw() const { return roomConfig_ && roomConfig_->inWealthDraw; }

    MJTableView* view_ = nullptr;
    eng::Scheduler* scheduler_;
    std::function<std::string(const std::string&)> text_;
    bool offline_;
    std::uint32_t fallbackUserId_;
    bool changeDeskHide_ = false;
    int status_ = kWaiting;
    bool loginFinish_ = false;
    bool trust_ = false;
    bool configOk_ = false;
    std::function<FeeRule()> feeRule_;
    std::unique_ptr<MJTableChat> chat_;
    mjtable::QuickBuyOffers offers_;
    mjtable::WealthCounter wealth_;
    GiftConfig giftConfig_;
    PrivateRoomData privateRoom_;
    eng::RefPtr<MJGameMsg> msg_;
    MJGameLogicData data_;
    HandDriver driver_;
    UserInOtherGame otherGame_;
    LoginSuccess myInfo_;
    std::optional<RoomConfig> roomConfig_;
    BankruptInfo bankrupt_;
    std::map<int, PlayerInfo> players_; // by chair
    std::array<std::uint8_t, PatternValues::kSize> patternValues_{};
    std::unique_ptr<MJGameProgress> progress_;
    std::unique_ptr<MJGameStartSendCard> deal_;
    std::unique_ptr<table::Heartbeat> heart_;
};

} // namespace hall::mahjong
