// The tournament's logic, one for the life of a tournament scene (the scene owns it and binds it to itself, so a
// scene that goes leaves the next one's logic alone): it owns the message node, the ladder, the table mirror, the chat
// store, the sequencer, the deal and the heartbeat, keeps the players at the desk and the records the server sends
// once per login or per match, logs in, and turns every received record into updates of its data, then, when the
// table's views are built, calls on them and queues on the sequencer what must wait for an animation. A record about
// a chair or user the desk does not hold, a grade the ladder does not hold, or a record that comes out of turn is
// dropped with the hall and the table intact.
#pragma once

#include <eng/scene/Scheduler.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mahjong/logic/HandDriver.h"
#include "mahjong/logic/HandHost.h"
#include "mahjong/logic/MJGameLogicData.h"
#include "table/mahjong/logic/FailureDialogs.h"
#include "table/mahjong/logic/SeatMap.h"
#include "table/mahjong/logic/TableChat.h"
#include "table/shop/PurchaseWait.h"
#include "tournament/logic/MatchBMData.h"
#include "tournament/logic/MatchGameLogicData.h"
#include "tournament/logic/MatchGameMsg.h"
#include "tournament/logic/MatchGameProgress.h"
#include "tournament/logic/MatchTableView.h"
#include "tournament/protocol/Configs.h"
#include "tournament/protocol/GameRecords.h"
#include "tournament/protocol/TableRecords.h"
#include "utils/text/Printed.h"

namespace hall::tournament {

// The tournament's chat store: the mahjong tables' one.
using MatchChatDataMgr = mjtable::TableChat;
// An offer of the in-table shop.
using MatchQuickBuyInfo = QuickBuyInfo;

// Game status of the tournament.
namespace MatchGameStatus {
inline constexpr int kWaiting = 0;   // no hand running
inline constexpr int kPlaying = 1;   // a hand is being played
inline constexpr int kHandEnded = 2; // its end is being shown
} // namespace MatchGameStatus

// One player at the desk, as the seat record gave it; grade, gems and gold from the gold records, the status from
// the status records.
// The seat record's fields at 41, 45 and 57 (the two-player table's card times and `extra`) are kept and not read.
struct MatchPlayerInfo : mahjong::PlayerInfo {
    std::uint8_t userTag = 0; // the seat's special frame
    std::int32_t grade = 0;
    std::int32_t gems = 0;
    std::int64_t gold = 0;
};

// One prop of the props bar, with the count I own.
struct MatchDJInfo {
    GameDJConfig config;
    int owned = 0;
};

// One item of the prize draw.
using MatchBCSItem = PrizeItem;

class MatchGameLogic : public mahjong::HandGame, private mahjong::HandHooks {
public:
    // What the logic is built on: the scene it is bound to, the director's scheduler, the hall's connection, text
    // table and player data; tests give fakes.
    struct Setup {
        MatchSceneView* scene = nullptr;
        eng::Scheduler* scheduler = nullptr;
        MsgControl* hub = nullptr;
        std::unique_ptr<mjtable::GameTransport> transport;
        std::function<std::string()> session;                // the session text of every request
        std::function<std::string(const std::string&)> text; // a text key's text
        std::uint32_t myUserId = 0;                          // used until my game record names me
        std::function<std::int32_t()> roomGameId;            // the tournament room's game id, sent at the login
        std::function<mjtable::FeeRule()> feeRule;           // the phone's wish for fee codes; none when empty
        std::function<mahjong::HandConfig()> handConfig;     // the room's values for the mirror; defaults when empty
        std::unique_ptr<MatchChatDataMgr> chat;              // an empty store when null
        // The hall's record of me follows my gold and gems; `hallBalance` reads it back after a payment.
        std::function<void(std::int64_t gold, std::int32_t gems)> myGold;
        std::function<std::pair<std::int64_t, std::int32_t>()> hallBalance;
        std::function<void(std::int32_t value)> finalAward;   // the hall keeps the tournament's final prize
        std::function<void(std::int32_t gameId)> roomEntered; // the hall keeps the room entered
    };

    // The logic of a tournament scene, on the hall's services.
    static std::unique_ptr<MatchGameLogic> create(MatchSceneView& scene);
    explicit MatchGameLogic(Setup setup);
    ~MatchGameLogic() override;
    MatchGameLogic(const MatchGameLogic&) = delete;
    MatchGameLogic& operator=(const MatchGameLogic&) = delete;

    // --- the scene, and the plain fields ---
    MatchSceneView* getParentScene() const { return scene_; }
    void setParentScene(MatchSceneView* scene) { scene_ = scene; }
    bool getChangeDeskHide() const { return changeDeskHide_; }
    void setChangeDeskHide(bool hide) { changeDeskHide_ = hide; }
    bool getEntryGamePlaying() const { return entryGamePlaying_; }
    void setEntryGamePlaying(bool entry) { entryGamePlaying_ = entry; }
    int getEntryBMBeforeGrade() const { return entryGradeBefore_; } // my grade when I gave up, for the hall
    void setEntryBMBeforeGrade(int grade) { entryGradeBefore_ = grade; }
    int getGameStatus() const override { return status_; }
    void setGameStatus(int status) override { status_ = status; }
    MatchChatDataMgr& getChatDataMgr() const { return *chat_; }
    bool getLoginFinish() const { return loginFinish_; }
    bool getTrustStatus() const override { return trust_; }
    void setTrustStatus(bool on) override { trust_ = on; }
    bool getConfigDataIsOK() const { return configOk_; }
    void setConfigDataIsOK(bool ok) { configOk_ = ok; }

    // --- what the logic owns ---
    MatchGameMsg* getGameMsg() const { return msg_.get(); }
    MatchBMData& getBMData() { return ladder_; }
    const MatchBMData& getBMData() const { return ladder_; }
    MatchGameLogicData& getGameLogicData() override { return data_; }
    const MatchGameLogicData& getGameLogicData() const override { return data_; }
    MatchGameProgress* getGameProgress() const { return progress_.get(); }
    MatchPlayStartSendCard* getPlayStartSendCard() const { return deal_.get(); }
    MatchGameHeart* getGameHeart() const { return heart_.get(); }
    const UserInOtherGame& getUserInOtherGameInfo() const { return otherGame_; }
    const LoginSuccess& getMyGameInfo() const { return myInfo_; }
    const std::optional<RoomConfig>& getGameRoomConfig() const { return roomConfig_; }
    const std::optional<MSG_S_MatchEnd>& getGameEndData() const { return endRecord_; }
    const std::optional<MatchResult>& getMatchResultData() const { return result_; }
    // The offers, the prize items and the props bar's props; the lists are copies.
    std::vector<MatchQuickBuyInfo> getQuickBuyGoldInfo() const { return goldOffers_; }
    std::vector<MatchQuickBuyInfo> getQuickBuyDJInfo() const { return packOffers_; }
    std::vector<MatchQuickBuyInfo> getQuickBuySingleDJInfo() const { return singleOffers_; }
    // A purchase request went out: with no answer to it within kPurchaseWait seconds the player is told that
    // nothing was bought; any purchase answer ends the wait.
    static constexpr float kPurchaseWait = table::PurchaseWait::kSeconds;
    void awaitPurchase();
    std::vector<MatchBCSItem> getBCSAwardItems() const { return prizeItems_; }
    std::map<int, MatchDJInfo> getDJMap() const { return props_; }

    // --- seats (view 0 is me) ---
    // The view of a chair 0 or 1; -1 for any other chair, which no seat has.
    int getViewIdByChairId(int chair) const override;
    int getMyChairID() const override; // 0 while I am not at the desk
    std::int32_t getMyUserId() const override { return static_cast<std::int32_t>(myUserId()); }
    std::int32_t getMyGems() const override { return myInfo_.gems; }
    int getChairIdByUserId(std::int32_t userId) const;                   // -1 when not at the desk
    int getViewIdByUserId(std::int32_t userId) const override;           // -1 when not at the desk
    const MatchPlayerInfo* getUserInfoByViewId(int view) const override; // null for an empty view
    const MatchPlayerInfo* getUserInfoByChairId(int chair) const;
    bool isUserOnDesk(std::int32_t userId) const { return getChairIdByUserId(userId) >= 0; }
    bool isViewIDZhunBei(int view) const; // the player at the view is ready
    // The scene shows the table and the table's views are built.
    bool isGameLayerInitFinish() const { return table() != nullptr; }

    // --- my state ---
    void refreashMyInfo(); // my gold and gems from the hall's record of me, after a payment
    bool isMeTingStatus() const override;
    bool isSpeakerCanDisplay() const;
    bool isHaveMatchStartGold() const { return startChipMode_; }
    void setMatchStartGoldMode(bool on) { startChipMode_ = on; }
    std::int32_t getMatchStartGold(int view) const; // 0 for a view other than 0 or 1
    std::int32_t getMatchStartWinGold() const { return startChips_[0] + startChips_[1]; }
    void clearMatchStartGold();
    void clearGameData(); // the players and the prize items
    // Fan types 11-58 but 15, 19, 20 and 25: the win is shown with the fan summary.
    static bool isHaveBigFanType(int fanType);

    // --- the requests of my hand, my claim panel and my props bar ---
    void sendSelectCard(std::uint8_t index) override { msg_->sendGameSelectCardMsg(index); }
    void sendOutCard(std::uint8_t tile) override { msg_->sendGameOutCardMsg(tile); }
    void sendTing(std::uint8_t tile) override { msg_->sendGameTingMsg(tile); }
    void sendOperate(std::int32_t operation, std::uint8_t tile) override { msg_->sendGameOperateMsg(operation, tile); }
    void sendDouble() override { msg_->sendGameDoubleMsg(); }
    void sendTrust(bool on) override { msg_->sendGameTrustMsg(on); }
    void sendUseProp(std::int32_t propId) override { msg_->sendGameDJMsg(propId); }

    // --- login and the connection ---
    void loginGame();
    void loginSuccess(const LoginSuccess& record);
    void loginFaild(const LoginFailed& record);
    void loginFinished(const LoginFinished& record);
    void gameRoomConfigData(const RoomConfig& record);
    void gameDeskInfoMsg(const DeskInfo& record);
    void receiveHeart();
    // The heartbeat heard nothing for too long: the network-failure dialog.
    void connectionLost();
    void connectError(const ConnectError& record);
    void loginOtherPlace(const LoginOtherPlace& record);
    void userInOtherGame(const UserInOtherGame& record);

    // --- the ladder and the hall ---
    void matchConfig(std::string_view text);
    void matchRoomConfig(std::string_view text);
    void matchRoomInfo(const CurrentGrade& record);
    void matchRoomInfoFail();

    // --- the desk ---
    void userEnterDesk(const MatchUserEnter& record);
    void userStatusChange(const MatchUserStatus& record);
    void userGoldChange(const MatchUserGold& record);
    void userGoldPresent(const GoldPresent& record);
    void changeDeskSucess();
    void changeDeskFinish();
    void changeDeskFaild(const JoinFailed& record);

    // --- match result, revive, prize draw, re-entry ---
    void matchStartGold(const StartChips& record);
    void matchResultMsg(const MatchResult& record);
    void matchCSDisplayMsg(std::string_view text);
    void matchCSResultMsg(const PrizeDrawDone& record);
    void matchCSFailMsg();
    void matchFuHuoFail(const ReviveFailed& record);
    void matchResetFail();
    void gameSceneFailMsg(const GamePlayingFailed& record);
    void gameSceneFinishMsg();

    // --- offers, purchases and props ---
    void gameQuickBuyGoldConfig(std::string_view text);
    void gameQuickBuyDJConfig(std::string_view text);
    void gameQuickBuySingleDJCongig(std::string_view text);
    void quickBuyGoldSuc(const BuyGoldDone& record);
    void quickBuyGoldFail(const BuyFailed& record);
    void quickBuyDJSuc(const MatchPropPackBought& record);
    void quickBuyDJFail(const BuyFailed& record);
    void quickBuyDJSingleSuc(const SinglePropBought& record);
    void quickBuyDJSingleFail(const SinglePropFailed& record);
    void purchaseAnswered();
    void gameDJConfigData(std::string_view text);
    void gameDJListData(std::string_view text);
    void gameDJFail(const PropFailed& record);
    void gameDJResult(const PropUsed& record);
    void gameTrustMsg(const TrustResult& record);

    // --- chat ---
    void userCommonChatMsg(const QuickChat& record) { chat_->setUserCommonChat(record); }
    void userInputChatMsg(const TypedChat& record) { chat_->setUserInputChat(record); }
    void gameVKMsg(const VoiceMessage& record);

    // --- the hand, record by record ---
    void gamePlayStartCard(const MSG_S_SendHandCard& record);
    void gamePlayBuhua(const MSG_S_UserBuHua& record);
    void gamePlayStart(const MSG_S_GameStart& record);
    void gamePlaySendCard(const MSG_S_SendCard& record);
    void gamePlayOperateResult(const MSG_S_OperateResult& record);
    void gamePlayOutCardResult(const MSG_S_OutCardResult& record);
    void gamePlayTingCardResult(const MSG_S_TingCardResult& record);
    void gamePlayDoubleResult(const MSG_S_Double& record);
    void gamePlayerSelectCardMsg(const MSG_S_SelCardResult& record);
    void gamePlayEndMsg(const MSG_S_MatchEnd& record);
    void gamePlayDJTouShi(const MSG_S_DJ_TouShi& record);
    void gamePlayDJSuanPai(const MSG_S_DJ_SuanPai& record);
    void gamePlayDJZheDang(const MSG_S_DJ_ZheDang& record);
    void gameSceneFreeMsg(const MSG_GS_FREE& record);
    void gameScenePlayingMsg(const MSG_GS_PLAY& record);

private:
    MatchTableView* table() const;
    std::string text(const std::string& key) const override;
    std::function<std::string(const std::string&)> textOf() const {
        return [this](const std::string& key) { return text(key); };
    }
    // The texts hold the conversions formats.toml lists for their key, so a key's text is its own format.
    template <class... Args>
    std::string formatted(const std::string& key, Args... args) const {
        return printed(text(key), args...);
    }
    void showFailure(const mjtable::FailureDialogTable& table, int code);
    bool isMe(std::int32_t userId) const { return static_cast<std::uint32_t>(userId) == myUserId(); }
    std::uint32_t myUserId() const;
    void takeMyBalance(std::int64_t gold, std::int32_t gems);
    mjtable::FeeRule feeRule() const { return feeRule_ ? feeRule_() : mjtable::FeeRule{}; }
    // Hands a record of the running hand to the driver, with the table's views when they are built; a record that
    // comes while no hand is dealt is out of turn and dropped.
    template <class Record>
    void drive(void (mahjong::HandDriver::*handler)(const Record&), const Record& record, bool needsHand = true);

    // --- HandHooks: the tournament's state and steps around the shared hand ---
    void dealTaken(const MSG_S_SendHandCard& record) override;
    void dealClearing() override;
    void snapshotTaken(const MSG_GS_PLAY& record) override;
    void queueDeal() override;
    void queueFlowers(int view) override;
    void clearStepsAtStart() override;
    void queueWon(int winnerView, const mahjong::HandEnd& end) override;
    void queueDrawn() override;

    MatchSceneView* scene_ = nullptr;
    eng::Scheduler* scheduler_;
    std::unique_ptr<table::PurchaseWait> purchaseWait_;
    std::function<std::string(const std::string&)> text_;
    std::uint32_t fallbackUserId_;
    std::function<std::int32_t()> roomGameId_;
    std::function<mjtable::FeeRule()> feeRule_;
    std::function<void(std::int64_t, std::int32_t)> myGold_;
    std::function<std::pair<std::int64_t, std::int32_t>()> hallBalance_;
    std::function<void(std::int32_t)> finalAward_;
    std::function<void(std::int32_t)> roomEntered_;
    bool changeDeskHide_ = false;
    bool entryGamePlaying_ = false;
    int entryGradeBefore_ = 0;
    int status_ = MatchGameStatus::kWaiting;
    bool loginFinish_ = false;
    bool trust_ = false;
    bool configOk_ = false;
    std::unique_ptr<MatchChatDataMgr> chat_;
    eng::RefPtr<MatchGameMsg> msg_;
    MatchBMData ladder_;
    MatchGameLogicData data_;
    UserInOtherGame otherGame_;
    LoginSuccess myInfo_;
    std::optional<RoomConfig> roomConfig_;
    std::optional<MSG_S_MatchEnd> endRecord_;
    std::optional<MatchResult> result_;
    mjtable::SeatMap seats_{mahjong::kSeats};
    std::map<int, MatchPlayerInfo> players_; // by chair
    std::map<int, MatchDJInfo> props_;       // by prop id: the see-through and the block card
    std::vector<MatchBCSItem> prizeItems_;
    std::vector<MatchQuickBuyInfo> goldOffers_, packOffers_, singleOffers_;
    bool startChipMode_ = false;
    std::array<std::int32_t, 2> startChips_{}; // by view
    std::unique_ptr<MatchGameProgress> progress_;
    std::unique_ptr<MatchPlayStartSendCard> deal_;
    std::unique_ptr<MatchGameHeart> heart_;
    mahjong::HandDriver driver_;
};

} // namespace hall::tournament
