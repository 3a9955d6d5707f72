// The message node every mahjong table shares: given its game's id table it registers the ids with the hub while the
// table lives, sorts each received message by that table (a top-level message by its id, the in-game message by the
// record kind at byte 4, the red-packet side channels by channel and kind) and hands it to the game's node, which
// reads it into its checked record and calls the logic. A message the table does not name, or an in-game message too
// short to hold its kind, goes no further; `deliver` drops a record that does not read. Requests go out on the game
// connection with the session text every request carries.
#pragma once

#include <eng/base/Ref.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "net/wire/ByteIo.h"
#include "table/mahjong/protocol/MessageTable.h"
#include "table/mahjong/protocol/RedPackets.h"
#include "table/mahjong/protocol/RequestBody.h"
#include "table/mahjong/protocol/TableRecords.h"

namespace hall {
class CCProtocol;
class MsgControl;
} // namespace hall

namespace hall::mjtable {

// The game connection as a table uses it; the hall's goes through the connection owner.
class GameTransport {
public:
    virtual ~GameTransport() = default;
    virtual void connect() = 0;
    virtual void close() = 0;
    virtual bool send(const GameRequest& request) = 0;
};
// The hall's game connection; `connect` asks the shell to open it for this game.
std::unique_ptr<GameTransport> socketGameTransport(std::function<void()> connect);

// Reads a record from the payload and hands it on; a record that does not read is dropped.
template <class Record, class Handler>
void deliverRecord(net::ByteSpan payload, Handler handler) {
    if (std::optional<Record> record = Record::read(net::ByteReader(payload))) handler(*record);
}

class GameMsgNode : public eng::Ref {
public:
    // `hub` may be null (nothing is registered); `session` gives the session text every request carries.
    GameMsgNode(const MsgTable& table, MsgControl* hub, std::unique_ptr<GameTransport> transport,
                std::function<std::string()> session);
    ~GameMsgNode() override;
    GameMsgNode(const GameMsgNode&) = delete;
    GameMsgNode& operator=(const GameMsgNode&) = delete;

    void connect();
    // Closes the connection and cancels the registrations; safe to call twice.
    void close();

    // The hub's callbacks.
    void onGameMessage(CCProtocol* envelope);
    void subMsgReceiver(CCProtocol* envelope);
    // Sorts one message by the id table and hands it to the game's node.
    void receive(std::uint32_t channel, std::uint32_t id, net::ByteSpan payload);

    bool getLoginFlag() const { return loginFlag_; }
    void setLoginFlag(bool flag) { loginFlag_ = flag; }
    // Set once the leave request went out: connection errors after it are expected.
    bool getLeaveFlag() const { return leaveFlag_; }
    void setLeaveFlag(bool flag) { leaveFlag_ = flag; }

protected:
    virtual void onTopMessage(std::uint32_t id, net::ByteSpan payload) = 0;
    virtual void onGameRecord(std::uint32_t kind, net::ByteSpan payload) = 0;
    virtual void onRedPacket(RedPacketMessage kind, net::ByteSpan payload) = 0;

    // Reads the record and hands it on; a record that does not read is dropped.
    template <class Record, class Handler>
    static void deliver(net::ByteSpan payload, Handler handler) {
        deliverRecord<Record>(payload, handler);
    }
    // Puts a request on the game connection, when there is one.
    void sendToServer(const GameRequest& request);
    std::string session() const { return session_ ? session_() : std::string(); }

private:
    const MsgTable& table_;
    MsgControl* hub_;
    std::unique_ptr<GameTransport> transport_;
    std::function<std::string()> session_;
    bool loginFlag_ = false;
    bool leaveFlag_ = false;
    bool registered_ = false;
};

// Hands a message of a shared role to the game logic's handler of the same name, its record read first (dropped when
// it does not read); answers false for a role whose record differs between the tables, which the game's node
// dispatches itself.
template <class Logic>
bool deliverShared(Logic& l, Role role, net::ByteSpan payload) {
    switch (role) {
    case Role::Heart:
        l.receiveHeart();
        return true;
    case Role::ConnectError:
        deliverRecord<ConnectError>(payload, [&](auto& r) { l.connectError(r); });
        return true;
    case Role::LoginOtherPlace:
        deliverRecord<LoginOtherPlace>(payload, [&](auto& r) { l.loginOtherPlace(r); });
        return true;
    case Role::UserInOtherGame:
        deliverRecord<UserInOtherGame>(payload, [&](auto& r) { l.userInOtherGame(r); });
        return true;
    case Role::LoginSuccess:
        deliverRecord<LoginSuccess>(payload, [&](auto& r) { l.loginSuccess(r); });
        return true;
    case Role::LoginFailed:
        deliverRecord<LoginFailed>(payload, [&](auto& r) { l.loginFaild(r); });
        return true;
    case Role::LoginFinished:
        deliverRecord<LoginFinished>(payload, [&](auto& r) { l.loginFinished(r); });
        return true;
    case Role::RoomConfig:
        deliverRecord<RoomConfig>(payload, [&](auto& r) { l.gameRoomConfigData(r); });
        return true;
    case Role::UserGold:
        deliverRecord<UserGoldChange>(payload, [&](auto& r) { l.userGoldChange(r); });
        return true;
    case Role::GoldPresent:
        deliverRecord<GoldPresent>(payload, [&](auto& r) { l.userGoldPresent(r); });
        return true;
    case Role::NewPlayerFlag:
        deliverRecord<NewPlayerFlag>(payload, [&](auto& r) { l.userNewFlag(r); });
        return true;
    case Role::Trust:
        deliverRecord<TrustResult>(payload, [&](auto& r) { l.gameTrustMsg(r); });
        return true;
    case Role::Bankrupt:
        deliverRecord<BankruptInfo>(payload, [&](auto& r) { l.bankruptMsg(r); });
        return true;
    default:
        return false;
    }
}

// Hands a message of the props bar or of the shop's offers to the game logic's handler, for the tables whose logic
// names them as the four-seat and tournament tables do; answers false for any other role.
template <class Logic>
bool deliverGoods(Logic& l, Role role, net::ByteSpan payload) {
    switch (role) {
    case Role::PropConfig:
        l.gameDJConfigData(payloadText(payload));
        return true;
    case Role::OwnedProps:
        l.gameDJListData(payloadText(payload));
        return true;
    case Role::PropFailed:
        deliverRecord<PropFailed>(payload, [&](auto& r) { l.gameDJFail(r); });
        return true;
    case Role::PropUsed:
        deliverRecord<PropUsed>(payload, [&](auto& r) { l.gameDJResult(r); });
        return true;
    case Role::GoldOffers:
        l.gameQuickBuyGoldConfig(payloadText(payload));
        return true;
    case Role::PropPackOffers:
        l.gameQuickBuyDJConfig(payloadText(payload));
        return true;
    case Role::SinglePropOffers:
        l.gameQuickBuySingleDJCongig(payloadText(payload));
        return true;
    case Role::BuyGoldDone:
        deliverRecord<BuyGoldDone>(payload, [&](auto& r) { l.quickBuyGoldSuc(r); });
        return true;
    default:
        return false;
    }
}

// Hands a red-packet message to the game logic's handler of its kind, its record read first (dropped when it does not
// read). Every mahjong table names these handlers alike.
template <class Logic>
void deliverRedPacket(Logic& l, RedPacketMessage kind, net::ByteSpan payload) {
    switch (kind) {
    case RedPacketMessage::Begin:
        deliverRecord<RedPacketBegin>(payload, [&](auto& r) { l.beginQHBMsg(r); });
        break;
    case RedPacketMessage::Counts:
        deliverRecord<RedPacketCounts>(payload, [&](auto& r) { l.broadcastQHBMsg(r); });
        break;
    case RedPacketMessage::Grabbers:
        deliverRecord<RedPacketGrabbers>(payload, [&](auto& r) { l.broadQHBPlayers(r); });
        break;
    case RedPacketMessage::GrabResult:
        deliverRecord<RedPacketGrabResult>(payload, [&](auto& r) { l.userQHBResultMsg(r); });
        break;
    case RedPacketMessage::LastResult:
        deliverRecord<RedPacketFinal>(payload, [&](auto& r) { l.userLastResultData(r); });
        break;
    }
}

} // namespace hall::mjtable
