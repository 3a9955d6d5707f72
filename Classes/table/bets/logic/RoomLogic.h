// What every betting room's logic shares: it belongs to its table layer (the layer makes it with the game's
// `create(view)` and frees it), holds the receive gate, the room's name, id and online count, the quick-buy offers,
// the chat store, my identity and my gold as the hall keeps it, and turns the answers every room receives alike
// (the connection's failure codes, the login refusals, another login of my account, an unfinished game elsewhere,
// purchases, red packets, voice messages) into the layer's fixed dialogs, toasts and the chat store. The login hook
// the connection owner calls is registered while the logic lives; a logic freed after its successor was made leaves
// the successor's hook in place.
#pragma once

#include <eng/scene/Scheduler.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "table/Heartbeat.h"
#include "table/bets/data/RoomLists.h"
#include "table/bets/logic/RoomChat.h"
#include "table/bets/logic/RoomMsgNode.h"
#include "table/bets/logic/RoomView.h"
#include "table/bets/protocol/Answers.h"
#include "table/bets/protocol/AreaRecords.h"
#include "table/bets/protocol/CommonRecords.h"
#include "utils/text/Printed.h"

namespace hall {
class MsgControl;
}

namespace hall::bets {

// What a room's logic is built on: the director's scheduler, the hall's connection, text table and player data;
// tests give fakes.
struct RoomSetup {
    eng::Scheduler* scheduler = nullptr;
    MsgControl* hub = nullptr;
    std::unique_ptr<mjtable::GameTransport> transport;
    std::function<std::string()> session;                // the session text of every request
    std::function<std::string(const std::string&)> text; // a text key's text (a format where the key is one)
    std::uint32_t myUserId = 0;                          // used until the login answer names me
    std::function<void()>* loginSlot = nullptr;          // where the connection owner looks for the login call
    std::function<std::int32_t()> roomId;                // the room the lobby chose, sent at the login
    std::function<bool()> needSetFee;                    // the phone wants fee ids with the offers
    // The hall's record of me follows my gold and gems; `hallBalance` reads it back after a payment.
    std::function<void(std::int64_t gold, std::int32_t gems)> myGold;
    std::function<std::pair<std::int64_t, std::int32_t>()> hallBalance;
    std::unique_ptr<RoomChat> chat; // an empty store when null
};

// The hall's services every room is built on: the director's scheduler, the hub, the session text, the text
// table, my id, my gold and gems in the hall's record of me, and the phone's wish for fee ids. The game adds its
// transport, its login slot and its room.
RoomSetup hallRoomSetup();

// The toast of a red packet that reached me from another player.
inline constexpr const char* kRedPacketReceived = "收到“%s”的红包 %d金币";
inline constexpr const char* kSystemSender = "系统";
inline constexpr int kToastSmall = 20;
inline constexpr int kToastLarge = 22;

class RoomLogic {
public:
    virtual ~RoomLogic();
    RoomLogic(const RoomLogic&) = delete;
    RoomLogic& operator=(const RoomLogic&) = delete;

    // --- the gate: messages pass while a layer is bound and the table is not being left ---
    RoomView* getRoomView() const { return view_; }
    void unbindView() { view_ = nullptr; }
    virtual bool acceptsMessages() const { return view_ != nullptr && !node().getLeftGame(); }

    // --- the room ---
    bool getLoginFinish() const { return loginFinish_; }
    std::int32_t getCurRoomOnline() const { return online_; }
    void setCurRoomOnline(std::int32_t count) { online_ = count; }
    std::int32_t getCurRoomId() const { return roomId_; }
    void setCurRoomId(std::int32_t id) { roomId_ = id; }
    const std::string& getCurRoomName() const { return roomName_; }
    const UserInOtherGame& getUserInOtherGameInfo() const { return otherGame_; }
    // The offers in answer order; the items are shared.
    std::vector<std::shared_ptr<QuickBuyInfo>> getQuickBuyGoldInfo() const { return offers_; }
    void clearQuickBuyInfo() { offers_.clear(); }
    RoomChat& getChatDataMgr() const { return *chat_; }

    // --- me ---
    std::int32_t myUserId() const { return myUserId_; }
    bool isMyUserID(std::int64_t userId) const { return userId > 0 && userId == myUserId_; }

    // --- the connection owner's call once the game connection is up ---
    virtual void loginGame() = 0;

    // --- the answers every room receives alike ---
    void receiveHeart();
    void connectError(const ConnectError& record);
    void loginFaild(const LoginRefused& record);
    void loginOtherPlace(const LoginOtherPlace& record);
    void userInOtherGame(const UserInOtherGame& record);
    void gameQuickBuyConfig(std::string_view json);
    void quickBuyGoldSuc(const QuickBuyDone& record);
    void quickBuyGoldFail(const QuickBuyFailed& record);
    void userFHBFail(const RedPacketRefused& record);
    void roomOnlineNumMsg(std::int32_t count) { online_ = count; }
    void userGoldPresent(std::int32_t gold); // the relief's answer
    // A red packet was handed out in the room: the gold rain, the chat notice and, unless I sent it, a toast.
    void redPacketHandedOut(std::int32_t senderId, std::int32_t gold, const std::string& notice,
                            const std::string& senderName);
    // A voice message of the room, its text already split; my own come back to me and are not filed twice.
    void voiceMessage(const RoomVoiceChat& message);
    // The same from the record's text (clip address, recognised text and clip id joined by "&") and its sender; a
    // text that does not split into three parts is dropped.
    void voiceText(std::string_view text, RoomVoiceChat sender);
    // The heartbeat heard nothing for too long.
    void connectionLost();

protected:
    RoomLogic(RoomView& view, RoomSetup& setup);

    // The game's parts the shared code drives.
    virtual RoomMsgNode& node() const = 0;
    virtual table::Heartbeat* heartbeat() const = 0;
    virtual std::int64_t myGold() const = 0;
    virtual std::int32_t myGems() const = 0;

    // Whether a logged-in-elsewhere record is about my account: the banker table reads its user id; the many-area
    // tables' servers send it only to the account concerned and leave the id unset.
    virtual bool loggedInElsewhereIsMine(std::int32_t userId) const { return isMyUserID(userId); }

    std::string text(const std::string& key) const { return text_ ? text_(key) : key; }
    // The key's text as a format. The texts hold the conversions formats.toml lists for their key.
    template <class... Args>
    std::string formatted(const std::string& key, Args... args) const {
        return printed(text(key), args...);
    }
    void showFailure(const FailureText& failure, std::int32_t code);
    // A banker-queue answer for me, shown as the answer table says: the applied text always holds the count of
    // players ahead (0 with none ahead, never a bare placeholder), the gold-short text the banker's least gold.
    void showQueueAnswer(const QueueAnswer& answer, const QueueResult& record, std::int64_t bankerMinGold);

    void setMyUserId(std::int32_t id) { myUserId_ = id; }
    void setLoginFinish(bool finished) { loginFinish_ = finished; }
    void setCurRoomName(std::string name) { roomName_ = std::move(name); }
    void writeHallBalance(std::int64_t gold, std::int32_t gems) const {
        if (myGold_) myGold_(gold, gems);
    }
    std::pair<std::int64_t, std::int32_t> hallBalance() const {
        return hallBalance_ ? hallBalance_() : std::pair<std::int64_t, std::int32_t>{myGold(), myGems()};
    }
    std::int32_t lobbyRoomId() const { return lobbyRoomId_ ? lobbyRoomId_() : 0; }
    eng::Scheduler* scheduler() const { return scheduler_; }

private:
    RoomView* view_;
    eng::Scheduler* scheduler_;
    std::function<std::string(const std::string&)> text_;
    std::function<std::int32_t()> lobbyRoomId_;
    std::function<bool()> needSetFee_;
    std::function<void(std::int64_t, std::int32_t)> myGold_;
    std::function<std::pair<std::int64_t, std::int32_t>()> hallBalance_;
    std::unique_ptr<RoomChat> chat_;
    std::shared_ptr<int> loginToken_; // the registered login hook acts only while this lives
    std::int32_t myUserId_;
    bool loginFinish_ = false;
    std::int32_t online_ = 0;
    std::int32_t roomId_ = 0;
    std::string roomName_;
    UserInOtherGame otherGame_;
    std::vector<std::shared_ptr<QuickBuyInfo>> offers_;
};

} // namespace hall::bets
