// The message node every betting room shares: while its logic lives it registers the game's ids with the hub, drops
// every message while the logic has no table layer bound or the table is being left (and, for the games that say so,
// every empty payload), reads the records every room receives alike and hands them to the shared logic, and hands
// the rest to the game's node by role. It puts the game's requests on the game connection, and keeps the login and left
// flags: no leave request goes out before the login was accepted.
#pragma once

#include <eng/base/Ref.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "net/wire/ByteIo.h"
#include "table/bets/protocol/IdTables.h"
#include "table/bets/protocol/Requests.h"
#include "table/mahjong/logic/GameMsgNode.h"

namespace hall {
class CCProtocol;
class MsgControl;
} // namespace hall

namespace hall::bets {

class RoomLogic;
using mjtable::GameTransport;

class RoomMsgNode : public eng::Ref {
public:
    struct Options {
        BetIdTable ids;
        bool dropEmpty = false; // an empty payload is no message
    };

    // `hub` may be null (nothing is registered); `session` gives the session text of every request.
    RoomMsgNode(RoomLogic& logic, Options options, MsgControl* hub, std::unique_ptr<GameTransport> transport,
                std::function<std::string()> session);
    ~RoomMsgNode() override;
    RoomMsgNode(const RoomMsgNode&) = delete;
    RoomMsgNode& operator=(const RoomMsgNode&) = delete;

    // Opens the game connection.
    void connect();
    // Closes the connection and cancels the registrations; safe to call twice.
    void close();

    // The hub's callback, and the same by id (tests and the fuzz target hand messages in here).
    void msgReceiver(CCProtocol* envelope);
    void receive(std::uint32_t id, net::ByteSpan payload);

    // Set once the login was accepted.
    bool getLoginSucess() const { return loginSuccess_; }
    void setLoginSucess(bool flag) { loginSuccess_ = flag; }
    // Set once the table was left; every message after it is dropped.
    bool getLeftGame() const { return left_; }
    void setLeftGame(bool flag) { left_ = flag; }

    // The game's leave request goes out only after the login was accepted; the left flag is set either way.
    void sendLeave(const GameRequest& request);

protected:
    // A message of a role the shared node does not read itself.
    virtual void onMessage(BetRole role, net::ByteSpan payload) = 0;

    // Reads the record and hands it on; a record that does not read is dropped.
    template <class Record, class Handler>
    static void deliver(net::ByteSpan payload, Handler handler) {
        if (std::optional<Record> record = Record::read(payload)) handler(*record);
    }
    void sendToServer(const GameRequest& request);
    std::string session() const { return session_ ? session_() : std::string(); }
    RoomLogic& roomLogic() const { return logic_; }

private:
    bool readShared(BetRole role, net::ByteSpan payload);

    RoomLogic& logic_;
    Options options_;
    MsgControl* hub_;
    std::unique_ptr<GameTransport> transport_;
    std::function<std::string()> session_;
    bool loginSuccess_ = false;
    bool left_ = false;
    bool registered_ = false;
};

} // namespace hall::bets
