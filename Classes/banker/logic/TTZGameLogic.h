// The banker table's logic, one for the life of a table layer (the layer makes it with `create(view)` and owns it,
// so a layer that goes leaves its successor's logic alone). It owns the message node, the round data, the room's
// lists and offers, the round sequencer and the heartbeat; it keeps my game record, the room configuration, the
// relief offer and the players seated at the desk; and it turns every received record into updates of its data,
// then calls on the table's widgets and queues on the sequencer what must wait for an animation. A record that comes
// out of turn, or names a user or view the desk does not hold, is dropped with the table intact.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "banker/logic/BankerTableView.h"
#include "table/bets/logic/DeskPlayers.h"
#include "table/bets/logic/RoomLogic.h"

namespace hall::banker {

class TTZGameLogicData;
class TTSubDataMgr;
class TTZGameMsg;
class TTZGameProgress;
class TTZGameHeart;
struct TTZQuickBuyInfo;
struct UserTTZData;
struct MSG_SC_TTZ_MyGameInfo;
struct MSG_SC_TTZ_LoginFinish;
struct MSG_SC_TTZ_RoomConfig;
struct MSG_SC_TTZ_RoomConfigUpdate;
struct MSG_SC_TTZ_FaPai;
struct MSG_SC_TTZ_StartXZ;
struct MSG_SC_TTZ_KaiPai;
struct MSG_SC_TTZ_EntryKaiPai;
struct MSG_SC_PushDataMsg;
struct MSG_SC_UserXZResult;
struct MSG_SC_TTZ_GoldChange;
struct MSG_SC_TTZ_DeskPlayer;
struct MSG_SC_TTZ_PlayerEx;
struct MSG_SC_TTZ_SZResult;
struct MSG_SC_TTZ_SZPM;
struct MSG_SC_TTZ_FHBSucc;
struct MSG_SC_TTZ_Bankrupt;
struct HistoryItem;

// One player seated at the banker table (message 1200), with the VIP level and tag of message 1201.
using TTZDeskPlayerInfo = bets::DeskPlayer<kAreas>;
using TTZDeskPlayers = bets::DeskPlayers<TTZDeskPlayerInfo>;

class TTZGameLogic : public bets::RoomLogic {
public:
    using Setup = bets::RoomSetup;

    // The logic of a table layer, on the hall's services; the layer keeps it for its own life.
    static std::unique_ptr<TTZGameLogic> create(BankerTableView& view);
    TTZGameLogic(BankerTableView& view, Setup setup);
    ~TTZGameLogic() override;

    // --- the layer and what the logic owns ---
    BankerTableView* getParentLayer() const { return view_; }
    TTZGameMsg& getGameMsg() const { return *msg_; }
    TTZGameProgress& getGameProgress() const { return *progress_; }
    TTZGameHeart& getGameHeart() const { return *heart_; }
    TTZGameLogicData& getGameLogicData() const { return *data_; }
    TTSubDataMgr& getTTSubDataMgr() const { return *lists_; }
    const MSG_SC_TTZ_MyGameInfo& getMyGameInfo() const;
    const MSG_SC_TTZ_RoomConfig& getGameRoomConfig() const;
    const MSG_SC_TTZ_Bankrupt& getBankruptInfo() const;
    void clearBankruptInfo();
    const std::vector<TTZQuickBuyInfo>& getQuickBuyGoldInfo() const;
    void clearQuickBuyInfo();
    // The room's red-packet rule (room configuration 57 and 61): gold per online player, least own gold.
    std::int32_t redPacketGoldPerPlayer() const;
    std::int32_t redPacketMinGold() const;
    // The least gold to apply to be banker (room configuration 193).
    std::int32_t bankerMinGold() const;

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
    bool isGameXZStatus() const; // the betting phase
    bool isMyXZStatus() const;   // the betting phase, and I have bets on the table

    // --- what the widgets call ---
    void refreashMyTableGold(); // my winnings reached my panel: it counts up to my gold
    void refreashMyInfo();      // after a payment: my gold and gems from the hall's record of me
    void addHistory();          // the opened round joins the history

    // --- the connection owner's call once the game connection is up ---
    void loginGame() override;

    // --- handlers, one per received message ---
    void receiveHeart();
    void loginSuccess(const MSG_SC_TTZ_MyGameInfo& record);
    void loginFinished(const MSG_SC_TTZ_LoginFinish& record);
    void gameRoomConfigData(const MSG_SC_TTZ_RoomConfig& record);
    void gameQuickBuyConfig(std::string_view json);
    void gameNoSZMsg();
    void gameStartFaPai(const MSG_SC_TTZ_FaPai& record);
    void gameStartXZ(const MSG_SC_TTZ_StartXZ& record);
    void gameKaiPai(const MSG_SC_TTZ_KaiPai& record);
    void gameEntryKaiPai(const MSG_SC_TTZ_EntryKaiPai& record);
    void gamePushData(const MSG_SC_PushDataMsg& record);
    void gameXZResult(const MSG_SC_UserXZResult& record);
    void userGoldChange(const MSG_SC_TTZ_GoldChange& record);
    void gameRoomConfigUpdate(const MSG_SC_TTZ_RoomConfigUpdate& record);
    void deskPlayerList(std::span<const MSG_SC_TTZ_DeskPlayer> records);
    void deskPlayerExList(std::span<const MSG_SC_TTZ_PlayerEx> records);
    void userSZResult(const MSG_SC_TTZ_SZResult& record);
    void szPlayersMsg(std::span<const UserTTZData> records);
    void userSZPM(const MSG_SC_TTZ_SZPM& record);
    void roomPlayersMsg(std::span<const UserTTZData> records);
    void roomPlayersExMsg(std::span<const MSG_SC_TTZ_PlayerEx> records);
    void gameHistoryMsg(std::span<const HistoryItem> items);
    void userFHBSucc(const MSG_SC_TTZ_FHBSucc& record);
    void bankruptMsg(const MSG_SC_TTZ_Bankrupt& record);

private:
    struct Records;

    bool leftGame() const override;
    void stopHeart() override;
    BankerTableView* table() const { return getRoomView() ? view_ : nullptr; }
    bool isMeBanker() const;

    BankerTableView* view_;
    std::unique_ptr<Records> records_;
    std::unique_ptr<TTZGameLogicData> data_;
    std::unique_ptr<TTSubDataMgr> lists_;
    TTZDeskPlayers desk_{kViews};
    eng::RefPtr<TTZGameMsg> msg_;
    std::unique_ptr<TTZGameProgress> progress_;
    std::unique_ptr<TTZGameHeart> heart_;
};

} // namespace hall::banker
