// The message node every betting room shares: while its logic lives it registers the game's id table with the hub,
// hands each received message to the game's node by id, and drops every message while the logic has no table layer
// bound, while the table is being left, or (for the games that say so) when the payload is empty. It puts the game's
// requests on the game connection with the session head, and keeps the login and left flags: no leave request goes
// out before the login was answered, and connection errors are expected once the table was left.
#pragma once

#include <eng/base/Ref.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "net/wire/ByteIo.h"
#include "table/mahjong/logic/GameMsgNode.h"

namespace hall {
class CCProtocol;
class MsgControl;
} // namespace hall

namespace hall::bets {

using mjtable::GameRequest;
using mjtable::GameTransport;

class RoomMsgNode : public eng::Ref {
public:
    struct Options {
        std::span<const std::uint32_t> ids; // the received ids to register, in their table's order
        bool dropEmpty = false;             // an empty payload is no message
    };

    // `hub` may be null (nothing is registered); `session` gives the session text of every request; `bound` tells
    // whether a table layer is bound to the logic (messages are dropped while it is not).
    RoomMsgNode(Options options, MsgControl* hub, std::unique_ptr<GameTransport> transport,
                std::function<std::string()> session, std::function<bool()> bound);
    ~RoomMsgNode() override;
    RoomMsgNode(const RoomMsgNode&) = delete;
    RoomMsgNode& operator=(const RoomMsgNode&) = delete;

    // Opens the game connection.
    void connect();
    // Closes the connection and cancels the registrations; safe to call twice.
    void close();

    // The hub's callback, and the same by id for tests and the fuzz target.
    void msgReceiver(CCProtocol* envelope);
    void receive(std::uint32_t id, net::ByteSpan payload);

    // Set once the login was answered with acceptance.
    bool getLoginSucess() const { return loginSuccess_; }
    void setLoginSucess(bool flag) { loginSuccess_ = flag; }
    // Set once the leave request went out.
    bool getLeftGame() const { return left_; }
    void setLeftGame(bool flag) { left_ = flag; }

    // Sends the leave request (only after the login was accepted) and sets the left flag either way.
    void sendLeave(std::uint32_t id);

protected:
    // One received message that passed the gate.
    virtual void onMessage(std::uint32_t id, net::ByteSpan payload) = 0;

    // Reads the record and hands it on; a record that does not read is dropped.
    template <class Record, class Handler>
    static void deliver(net::ByteSpan payload, Handler handler) {
        if (auto record = Record::read(net::ByteReader(payload))) handler(*record);
    }
    void sendToServer(const GameRequest& request);
    std::string session() const { return session_ ? session_() : std::string(); }

private:
    Options options_;
    MsgControl* hub_;
    std::unique_ptr<GameTransport> transport_;
    std::function<std::string()> session_;
    std::function<bool()> bound_;
    bool loginSuccess_ = false;
    bool left_ = false;
    bool registered_ = false;
};

} // namespace hall::bets
