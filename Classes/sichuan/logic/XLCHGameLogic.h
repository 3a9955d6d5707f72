// The game logic of the Sichuan table, one for the life of a table layer (the layer owns it, so a layer that goes
// leaves the next one's logic alone): it owns the message node, the hand model, the sequencer and the heartbeat, keeps
// who sits where and the records the server sends once per table, logs in, and turns every received record into
// updates of the hand model, then calls on the table's views and queues on the sequencer what must wait for an
// animation. A record about a chair or user the table does not know, or one that comes out of turn, is dropped with
// the table intact.
#pragma once

#include <eng/scene/Scheduler.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sichuan/logic/XLCHGameLogicData.h"
#include "sichuan/logic/XLCHGameMsg.h"
#include "sichuan/logic/XLCHGameProgress.h"
#include "sichuan/logic/XLCHTableView.h"
#include "sichuan/protocol/Configs.h"
#include "sichuan/protocol/TableRecords.h"
#include "table/Heartbeat.h"
#include "table/mahjong/logic/FailureDialogs.h"
#include "table/mahjong/logic/QuickBuyOffers.h"
#include "table/mahjong/logic/SeatMap.h"
#include "table/mahjong/logic/TableChat.h"
#include "table/mahjong/logic/WealthCounter.h"
#include "table/shop/PurchaseWait.h"

namespace hall::sichuan {

namespace XLCHGameStatus {
inline constexpr int kWaiting = 0;
inline constexpr int kPlaying = 1;
inline constexpr int kHandEnded = 2; // its end is being shown
} // namespace XLCHGameStatus

// One seated player, from the seat record; gem and gold from the gold changes, the status from the status changes.
struct XLCHPlayerInfo {
    std::int32_t userId = 0;
    std::string nickname;
    bool female = false;
    std::int32_t faceId = 0;
    std::int32_t vipLevel = 0;
    std::int32_t chair = 0;
    std::int32_t secondCardSeconds = 0;
    std::int32_t weekCardSeconds = 0;
    std::uint8_t playerFlag = 0;
    std::int32_t gems = 0;
    std::int64_t gold = 0;
    USER_STATUS status = USER_STATUS::Left;
};

// The table's chat store and its red-packet store: one object, the mahjong tables' chat seam.
using XLCHChatDataMgr = mjtable::TableChat;
using XLCHQHBDataMgr = mjtable::TableChat;

using mjtable::wealthProgressPercent;

// The Sichuan table's heartbeat is the tables' shared one, sending the Sichuan heartbeat request.
using XLCHHeart = table::Heartbeat;

class XLCHGameLogic {
public:
    // What the logic is built on: the table's views, the director's scheduler, the hall's connection, text table and
    // player data; tests give fakes.
    struct Setup {
        XLCHTableView* view = nullptr;
        eng::Scheduler* scheduler = nullptr;
        MsgControl* hub = nullptr;
        std::unique_ptr<mjtable::GameTransport> transport;
        std::function<std::string()> session;                // the session text of every request
        std::function<std::string(const std::string&)> text; // a text key's text
        std::uint32_t myUserId = 0;                          // used until the login-success record names me
        std::int32_t gameId = 0;                             // the room to log in to
        bool quickStart = false;
        std::function<int()> matchingSeconds;                             // the room's wait for a table
        std::function<void(std::int32_t roomGameId)> loggedIn;            // the hall remembers the room entered
        std::function<void(std::int64_t gold, std::int32_t gems)> myGold; // the hall's balance follows mine
        std::unique_ptr<XLCHChatDataMgr> chat;         // the chat and red-packet stores; an empty one when null
        std::function<std::optional<int>()> roomLevel; // the level of the room played, for the God-of-Wealth meter
        std::function<mjtable::FeeRule()> feeRule; // the phone's wish for fee codes with the offers; none when empty
    };

    // The logic of a Sichuan table layer, on the hall's services.
    static std::unique_ptr<XLCHGameLogic> create(XLCHTableView& view, std::int32_t gameId, bool quickStart);
    explicit XLCHGameLogic(Setup setup);
    ~XLCHGameLogic();
    XLCHGameLogic(const XLCHGameLogic&) = delete;
    XLCHGameLogic& operator=(const XLCHGameLogic&) = delete;

    XLCHTableView& getView() const { return *view_; }
    XLCHGameMsg* getGameMsg() const { return msg_.get(); }
    XLCHGameLogicData& getGameLogicData() { return data_; }
    const XLCHGameLogicData& getGameLogicData() const { return data_; }
    XLCHGameProgress& getGameProgress() { return *progress_; }
    XLCHHeart& getHeart() { return *heart_; }

    bool getChangeDeskHide() const { return changeDeskHide_; }
    void setChangeDeskHide(bool hide) { changeDeskHide_ = hide; }
    int getGameStatus() const { return status_; }
    void setGameStatus(int status) { status_ = status; }
    bool getLoginFinish() const { return loginFinish_; }
    bool getTrustStatus() const { return trust_; }
    void setTrustStatus(bool on) { trust_ = on; }
    bool getConfigDataIsOK() const { return configOk_; }
    int getisDisCSMenu() const { return wealth_.getisDisCSMenu(); }
    void setisDisCSMenu(int mode) { wealth_.setisDisCSMenu(mode); }

    const LoginSuccess& getMyGameInfo() const { return myInfo_; }
    const UserInOtherGame& getUserInOtherGameInfo() const { return otherGame_; }
    const std::optional<RoomConfig>& getGameRoomConfig() const { return roomConfig_; }
    const std::optional<XLCH_MSG_SC_GameEnd>& getGameEndData() const { return endRecord_; }
    const BankruptInfo& getBankruptInfo() const { return bankrupt_; }
    void clearBankruptInfo() { bankrupt_ = {}; }
    const std::vector<XLCH_StuGameRecord>& getGameFlowList() const { return flows_; }
    std::int64_t getGameFlowAllGolds() const;
    void clearGameFlowList() { flows_.clear(); }
    void clearGameData();

    // Seats and views.
    const mjtable::SeatMap& seats() const { return seats_; }
    std::optional<int> getViewIdByChairId(int chair) const { return seats_.viewOf(chair); }
    int getChairIdByUserId(std::int32_t userId) const;               // -1 when not seated
    std::optional<int> getViewIdByUserId(std::int32_t userId) const; // none when not seated
    std::int32_t getUserIdByViewId(int view) const;                  // 0 when empty
    int getMyChairID() const { return seats_.myChair().value_or(0); }
    const XLCHPlayerInfo* getUserInfoByViewId(int view) const;
    const XLCHPlayerInfo* getUserInfoByChairId(int chair) const;
    bool isUserOnDesk(std::int32_t userId) const { return getChairIdByUserId(userId) >= 0; }
    bool isViewIDOnDesk(int view) const { return getUserInfoByViewId(view) != nullptr; }
    bool isViewIDZhunBei(int view) const;
    bool isMeTingStatus() const;
    bool isSpeakerCanDisplay() const;
    bool isMyGoldCanZhunBei() const;
    void showAllPlayerEnter();
    // The shop's purchase once a platform payment went through: buy type 0 the gold offer, 1 the single prop.
    void purchaseAfterPayment(int buyType, std::int32_t offerId);

    // The in-table shop: its offers, and the purchases, each waiting for the server's answer.
    std::vector<const XLCHQuickBuyInfo*> getQuickBuyGoldInfo() const { return offers_.gold(); }
    std::vector<const XLCHQuickBuyInfo*> getQuickBuyDJInfo() const { return offers_.propPacks(); }
    std::vector<const XLCHQuickBuyInfo*> getQuickBuySingleDJInfo() const { return offers_.singleProps(); }
    void clearQuickBuyGoldInfo() { offers_.clearGold(); }
    void clearQuickBuyDJInfo() { offers_.clearPropPacks(); }
    void clearQuickBuySingleDJInfo() { offers_.clearSingleProps(); }
    void buyGold(std::int32_t offerId);
    void buySingleProp(std::int32_t offerId);
    bool isPurchaseWaiting() const { return purchaseWait_.waiting(); }
    // Whether relief is left to take: a bankruptcy record is kept and fewer reliefs were taken than allowed.
    bool isReliefLeft() const;

    // Login and the connection.
    void loginGame();
    void loginSuccess(const LoginSuccess& record);
    void loginFaild(const LoginFailed& record);
    void loginFinished(const LoginFinished& record);
    void gameRoomConfigData(const RoomConfig& record);
    void connectError(const ConnectError& record);
    void loginOtherPlace(const LoginOtherPlace& record);
    void userInOtherGame(const UserInOtherGame& record);
    void userSitFaild(const SitFailed& record);
    void receiveHeart() { heart_->receiveHeart(); }

    // Seats, ready, table changes, bankruptcy.
    void userEnterDesk(const MSG_GC_XLCHUserBaseInfo& record);
    void userStatusChange(const UserStatusChange& record);
    void userGoldChange(const UserGoldChange& record);
    void gameTrustMsg(const TrustResult& record);
    void changeDeskSucess();
    void changeDeskFinish();
    void changeDeskFaild();
    // The answers to the keep-waiting request: another table (accepted), or the matching again (refused).
    void waitReadySucc() { waitReadyAnswer(true); }
    void waitReadyfail() { waitReadyAnswer(false); }
    void bankruptMsg(const BankruptInfo& record);
    void userGoldPresent(const GoldPresent& record);
    void userNewFlag(const NewPlayerFlag& record);

    // The shop's offers and the answers to its purchases.
    void gameQuickBuyGoldConfig(std::string_view json);
    void gameQuickBuyDJConfig(std::string_view json);
    void gameQuickBuySingleDJCongig(std::string_view json);
    void quickBuyGoldSuc(const BuyGoldDone& record);
    void quickBuyGoldFail(const BuyGoldFailed& record);
    void quickBuyDJSuc(const PropPackBought& record);
    void quickBuyDJFail(const BuyFailed& record);

    // The hand, record by record.
    void gamePlayStartCard(const XLCH_MSG_SC_CardInfo& record);
    void gameStartSwapCard(const XLCH_MSG_SC_SwapCard& record);
    void gameSwapResult(const XLCH_MSG_SC_UserCallCard& record);
    void gameDingQueResult(const XLCH_MSG_SC_ReturnCallCard& record);
    void gamePlayStart(const XLCH_MSG_SC_GameStart& record);
    void gamePlaySendCard(const XLCH_MSG_SC_SendCard& record);
    void gamePlayOutCardResult(const XLCH_MSG_SC_OutCardResult& record);
    void gamePlayOperateResult(const XLCH_MSG_SC_OperateResult& record);
    void gameOpQiangGang(const XLCH_MSG_SCS_QiangGang& record);
    void gameFlowMsg(const XLCH_MSG_SC_GameRecord& record);
    void gameGoldChange(const XLCH_MSG_SC_ChangeGold& record);
    void gameGoldNotEnough(const XLCH_MSG_SC_MinGold& record);
    void gamePlayerGiveUp(const XLCH_MSG_SC_GiveUp& record);
    void gamePlayDJTouShi(const XLCH_MSG_SC_LookCard& record);
    void gameAddCSDMsg(const XLCH_MSG_SC_BCS& record);
    void gamePlayEndMsg(const XLCH_MSG_SC_GameEnd& record);
    void gameDeskFree();
    void gameScenePlayingMsg(const XLCH_MSG_GS_PLAY& record);

    // Chat, voice messages and red packets, handed to the chat store (XLCHGameLogicChat.cpp).
    XLCHChatDataMgr& getMJChatDataMgr() const { return *chat_; }
    XLCHQHBDataMgr& getXLCHQHBDataMgr() const { return *chat_; }
    void userCommonChatMsg(const MSG_GC_XLCHUserChat& record) { chat_->setUserCommonChat(record); }
    void gameVKMsg(const VoiceMessage& record);
    void beginQHBMsg(const mjtable::RedPacketBegin& record);
    void broadcastQHBMsg(const mjtable::RedPacketCounts& record);
    void broadQHBPlayers(const mjtable::RedPacketGrabbers& record) { chat_->takeRedPacketGrabbers(record); }
    void userQHBResultMsg(const mjtable::RedPacketGrabResult& record);
    void userLastResultData(const mjtable::RedPacketFinal& record);
    // The God of Wealth: the tier list and the draw's answers, the meter of this room's level.
    void BCSListMsg(std::string_view text);
    void BCSFailMsg(const WealthDrawFailed& record);
    void BCSSuccessMsg(const WealthDrawDone& record);
    int getCSNumProgress() const;

    // The hand task and its done mark.
    void gamePlayTaskMsg(const MSG_S_TempTask& record);
    void gamePlayTaskFinishMsg(const XLCH_MSG_SC_TaskFinish& record);
    const GetBCSListInfoRsp& getBCSListInfo() const { return wealth_.getBCSListInfo(); }
    const GetBCSInfoRsp& getBCSResult() const { return wealth_.getBCSResult(); }
    // The props: their configuration, the counts I own, a refused and an accepted use.
    void gameDJConfigData(std::string_view json);
    void gameDJListData(std::string_view json);
    void gameDJFail(const PropFailed& record);
    void gameDJResult(const PropUsed& record);

private:
    void waitReadyAnswer(bool changeDesk);
    struct Seated {
        XLCHPlayerInfo info;
        XLCH_SaveUserBaseInfo copy;
    };
    std::string text(const std::string& key) const { return text_ ? text_(key) : key; }
    void showFailure(const mjtable::FailureDialogTable& table, int code);
    bool isMine(std::int32_t userId) const { return static_cast<std::uint32_t>(userId) == myUserId(); }
    std::uint32_t myUserId() const;
    int viewOf(int chair) const { return data_.getViewIdByChairId(chair); }
    bool inPlay() const { return status_ == XLCHGameStatus::kPlaying && data_.phase >= HandPhase::kPlayFrom; }
    bool operationFits(const XLCH_MSG_SC_OperateResult& record) const;
    void sendReady() { msg_->sendZhunBeiMsg(); }

    XLCHTableView* view_;
    std::function<std::string(const std::string&)> text_;
    std::uint32_t fallbackUserId_;
    std::int32_t gameId_;
    bool quickStart_;
    std::function<int()> matchingSeconds_;
    std::function<void(std::int32_t)> loggedIn_;
    std::function<void(std::int64_t, std::int32_t)> myGold_;
    bool changeDeskHide_ = false;
    int status_ = XLCHGameStatus::kWaiting;
    bool loginFinish_ = false;
    bool trust_ = false;
    bool configOk_ = false;
    eng::RefPtr<XLCHGameMsg> msg_;
    XLCHGameLogicData data_;
    mjtable::SeatMap seats_{kSeats};
    std::map<int, Seated> players_; // by chair; those seated before me wait for my chair to get a view
    UserInOtherGame otherGame_;
    LoginSuccess myInfo_;
    std::optional<RoomConfig> roomConfig_;
    BankruptInfo bankrupt_;
    std::optional<XLCH_MSG_SC_GameEnd> endRecord_; // its amounts by view, its flags by chair
    std::vector<XLCH_StuGameRecord> flows_;
    std::unique_ptr<XLCHGameProgress> progress_;
    std::unique_ptr<XLCHHeart> heart_;
    std::unique_ptr<XLCHChatDataMgr> chat_;
    std::function<std::optional<int>()> roomLevel_;
    mjtable::WealthCounter wealth_;
    bool roomInWealthDraw() const { return roomConfig_ && roomConfig_->inWealthDraw; }
    std::function<mjtable::FeeRule()> feeRule_;
    mjtable::QuickBuyOffers offers_;
    table::PurchaseWait purchaseWait_;
};

} // namespace hall::sichuan
