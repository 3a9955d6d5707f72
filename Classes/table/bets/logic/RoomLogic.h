// What every betting room's logic shares: it belongs to its table layer (the layer makes it with the game's
// `create(view)` and frees it), holds the receive gate, the room's name, id and online count, my identity and my
// gold as the hall keeps it, and turns the failures every room shares (the connection's codes, the login refusals,
// another login of my account, an unfinished game elsewhere, refused purchases, red packets and relief) into the
// layer's fixed dialogs and toasts. The login hook the connection owner calls is registered while the logic lives;
// a logic that is freed after its successor was made leaves the successor's hook in place.
#pragma once

#include <eng/scene/Scheduler.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "table/bets/logic/RoomView.h"
#include "table/mahjong/logic/GameMsgNode.h"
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
};

// The unfinished game the server names (message 110): its kind, its game or room id and its name.
struct OtherGame {
    std::int32_t kind = 0;
    std::int32_t gameId = 0;
    std::string name;
};

// User ids 1 to 100 are the system's (the system banker).
constexpr bool isSystemUser(std::int64_t userId) { return userId >= 1 && userId <= 100; }

class RoomLogic {
public:
    virtual ~RoomLogic();
    RoomLogic(const RoomLogic&) = delete;
    RoomLogic& operator=(const RoomLogic&) = delete;

    // --- the layer bound to the logic; messages are dropped while there is none ---
    RoomView* getRoomView() const { return view_; }
    void unbindView() { view_ = nullptr; }

    // --- the room ---
    bool getLoginFinish() const { return loginFinish_; }
    std::int32_t getCurRoomOnline() const { return online_; }
    void setCurRoomOnline(std::int32_t count) { online_ = count; }
    std::int32_t getCurRoomId() const { return roomId_; }
    void setCurRoomId(std::int32_t id) { roomId_ = id; }
    const std::string& getCurRoomName() const { return roomName_; }
    const OtherGame& getUserInOtherGameInfo() const { return otherGame_; }

    // --- me ---
    std::int32_t myUserId() const { return myUserId_; }
    // A user id above 0 that is mine.
    bool isMyUserID(std::int64_t userId) const { return userId > 0 && userId == myUserId_; }

    // --- the failures every room shares ---
    void connectError(std::int32_t code);                               // 101, ignored once the table was left
    void loginFaild(std::int32_t code);                                 // the login was refused
    void loginOtherPlace(std::int32_t userId, const std::string& text); // my account logged in elsewhere
    void userInOtherGame(OtherGame game);                               // an unfinished game elsewhere
    void quickBuyGoldFail(std::int32_t code);                           // a purchase was refused
    void quickBuyGoldSuc(std::int32_t bought, std::int64_t gold, std::int32_t gems);
    void userFHBFail(std::int32_t code);     // my red packet was refused
    void userGoldPresent(std::int32_t gold); // the relief's answer
    void roomOnlineNumMsg(std::int32_t count) { online_ = count; }
    // The heartbeat heard nothing for too long.
    void connectionLost();

protected:
    RoomLogic(RoomView& view, RoomSetup& setup);

    // The game's node tells whether the table was left, and the heart stops on a failure.
    virtual bool leftGame() const = 0;
    virtual void stopHeart() = 0;
    virtual void loginGame() = 0;

    bool bound() const { return view_ != nullptr; }
    std::string text(const std::string& key) const { return text_ ? text_(key) : key; }
    template <class... Args>
    std::string formatted(const std::string& key, Args... args) const {
        return printed(text(key), args...);
    }
    void setMyUserId(std::int32_t id) { myUserId_ = id; }
    void setLoginFinish(bool finished) { loginFinish_ = finished; }
    void setCurRoomName(std::string name) { roomName_ = std::move(name); }
    // The hall's record of me, written and read back.
    void writeHallBalance(std::int64_t gold, std::int32_t gems) const {
        if (myGold_) myGold_(gold, gems);
    }
    std::pair<std::int64_t, std::int32_t> hallBalance() const {
        return hallBalance_ ? hallBalance_() : std::pair<std::int64_t, std::int32_t>{};
    }
    bool needSetFee() const { return needSetFee_ && needSetFee_(); }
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
    std::shared_ptr<int> loginToken_; // the registered login hook acts only while this lives
    std::int32_t myUserId_;
    bool loginFinish_ = false;
    std::int32_t online_ = 0;
    std::int32_t roomId_ = 0;
    std::string roomName_;
    OtherGame otherGame_;
};

} // namespace hall::bets
