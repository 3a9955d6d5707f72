// The banker table's logic, one for the life of a table layer (the layer makes it with `create(view)` and owns it,
// so a layer that goes leaves its successor's logic alone). It owns the message node, the round data, the room's
// lists, the round sequencer and the heartbeat; it keeps my game record, the room configuration, the relief offer
// and the players seated at the desk; and it turns every received record into updates of its data, then calls on
// the table's widgets and queues on the sequencer what must wait for an animation. A record that comes out of turn
// (a round or seat record before my login was accepted, a bet or push outside the betting phase), or that names a
// user or view the desk does not hold, is dropped with the table intact.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "banker/logic/BankerTableView.h"
#include "banker/logic/TTSubDataMgr.h"
#include "banker/logic/TTZGameHeart.h"
#include "banker/logic/TTZGameLogicData.h"
#include "banker/logic/TTZGameMsg.h"
#include "banker/logic/TTZGameProgress.h"
#include "banker/protocol/ChatRecords.h"
#include "banker/protocol/Records.h"
#include "table/bets/logic/DeskPlayers.h"
#include "table/bets/logic/RoomLogic.h"

namespace hall::banker {

// One player seated at the banker table (message 1200), with the VIP level and tag of message 1201.
using TTZDeskPlayerInfo = bets::DeskPlayer<kAreas>;
using TTZDeskPlayers = bets::DeskPlayers<TTZDeskPlayerInfo>;
// The banker table's chat store, which the room's chat area keeps.
using TTChatDataMgr = chat::BettingChatStore;

class TTZGameLogic : public bets::RoomLogic {
public:
    using Setup = bets::RoomSetup;

    // The logic of a table layer, on the hall's services; the layer keeps it for its own life.
    static std::unique_ptr<TTZGameLogic> create(BankerTableView& view);
    TTZGameLogic(BankerTableView& view, Setup setup);
    ~TTZGameLogic() override;

    // --- the layer and what the logic owns ---
    BankerTableView* getParentLayer() const { return getRoomView() ? view_ : nullptr; }
    TTZGameMsg& getGameMsg() const { return *msg_; }
    TTZGameProgress& getGameProgress() const { return *progress_; }
    TTZGameHeart* getGameHeart() const { return heart_.get(); }
    TTZGameLogicData& getGameLogicData() { return data_; }
    const TTZGameLogicData& getGameLogicData() const { return data_; }
    TTSubDataMgr& getTTSubDataMgr() { return lists_; }
    const TTSubDataMgr& getTTSubDataMgr() const { return lists_; }
    TTChatDataMgr* getTTChatDataMgr() const { return getChatDataMgr().chatStore(); } // none without a chat area
    const MSG_SC_TTZ_MyGameInfo& getMyGameInfo() const { return myInfo_; }
    const MSG_SC_TTZ_RoomConfig& getGameRoomConfig() const { return roomConfig_; }
    const MSG_SC_TTZ_Bankrupt& getBankruptInfo() const { return bankrupt_; }
    void clearBankruptInfo() { bankrupt_ = MSG_SC_TTZ_Bankrupt{}; }

    // --- seats (views 0 to 11) ---
    const TTZDeskPlayers::Map& getDeskPlayerMap() const { return desk_.all(); }
    void clearGameData() { desk_.clear(); }
    TTZDeskPlayerInfo* getUserInfoByUserId(std::int64_t userId) const;
    TTZDeskPlayerInfo* getUserInfoByViewId(int view) const { return desk_.byView(view); }
    std::int32_t getUserIdByViewId(int view) const;   // 0 for an empty view
    int getViewIdByUserId(std::int64_t userId) const; // -1 when not seated
    int getMyViewID() const { return getViewIdByUserId(myUserId()); }
    bool isUserOnDesk(std::int64_t userId) const { return getUserInfoByUserId(userId) != nullptr; }
    bool isViewIDOnDesk(int view) const { return getUserInfoByViewId(view) != nullptr; }

    // --- state tests ---
    bool isGameXZStatus() const { return data_.getStatus() == Phase::Betting; }
    bool isMyXZStatus() const { return isGameXZStatus() && data_.getMyTotalXZGold() > 0; }

    // --- what the widgets call ---
    void refreashMyTableGold(); // my winnings reached my panel: it counts up to my gold
    void refreashMyInfo();      // after a payment: my gold and gems from the hall's record of me
    void addHistory();          // the opened round joins the history

    // --- the connection owner's call once the game connection is up ---
    void loginGame() override;

    // --- handlers of the banker's own records ---
    void loginSuccess(const MSG_SC_TTZ_MyGameInfo& record);
    void loginFinished(const MSG_SC_TTZ_LoginFinish& record);
    void gameRoomConfigData(const MSG_SC_TTZ_RoomConfig& record);
    void gameNoSZMsg();
    void gameStartFaPai(const MSG_SC_TTZ_FaPai& record);
    void gameStartXZ(const MSG_SC_TTZ_StartXZ& record);
    void gameKaiPai(const MSG_SC_TTZ_KaiPai& record);
    void gameEntryKaiPai(const MSG_SC_TTZ_EntryKaiPai& record);
    void gamePushData(const MSG_SC_PushDataMsg& record);
    void gameXZResult(const MSG_SC_UserXZResult& record);
    void userGoldChange(const MSG_SC_TTZ_GoldChange& record);
    void gameRoomConfigUpdate(const MSG_SC_TTZ_RoomConfigUpdate& record);
    void deskPlayerList(const std::vector<MSG_SC_TTZ_DeskPlayer>& records);
    void deskPlayerExList(const std::vector<MSG_SC_TTZ_PlayerEx>& records);
    void userSZResult(const MSG_SC_TTZ_SZResult& record);
    void szPlayersMsg(const std::vector<UserTTZData>& records);
    void userSZPM(const MSG_SC_TTZ_SZPM& record);
    void roomPlayersMsg(const std::vector<UserTTZData>& records);
    void roomPlayersExMsg(const std::vector<MSG_SC_TTZ_PlayerEx>& records);
    void gameHistoryMsg(const std::vector<HistoryItem>& items);
    void userCommonChatMsg(const MSG_CGS_Rtn_SysFace& record);
    void userInputChatMsg(const MSG_CGS_Rtn_TextChat& record);
    void gameVKMsg(const MSG_SC_TTZ_VoiceText& record);
    void userFHBSucc(const MSG_SC_TTZ_FHBSucc& record);
    void bankruptMsg(const MSG_SC_TTZ_Bankrupt& record);

private:
    bets::RoomMsgNode& node() const override { return *msg_; }
    table::Heartbeat* heartbeat() const override { return heart_.get(); }
    std::int64_t myGold() const override { return myInfo_.gold; }
    std::int32_t myGems() const override { return myInfo_.gems; }

    // The layer, while one is bound and my login was accepted: round and seat records wait for both.
    BankerTableView* inTurn() const;
    bool isMeBanker() const { return data_.isMeZJ(); }
    void takeMyBalance(std::int64_t gold, std::int32_t gems);
    void takeRoomLimits(const MSG_SC_TTZ_RoomConfig& config);
    std::vector<SeatBets> otherSeatBets() const;

    BankerTableView* view_;
    MSG_SC_TTZ_MyGameInfo myInfo_;
    MSG_SC_TTZ_RoomConfig roomConfig_;
    MSG_SC_TTZ_Bankrupt bankrupt_;
    TTZGameLogicData data_;
    TTSubDataMgr lists_;
    TTZDeskPlayers desk_{static_cast<int>(kSeats)};
    eng::RefPtr<TTZGameMsg> msg_;
    std::unique_ptr<TTZGameProgress> progress_;
    std::unique_ptr<TTZGameHeart> heart_;
};

} // namespace hall::banker
