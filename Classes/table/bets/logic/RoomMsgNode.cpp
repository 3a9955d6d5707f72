// The rooms' shared message node: the gate, the answers every room reads alike, and the shared requests.
#include "table/bets/logic/RoomMsgNode.h"

#include "net/hub/MsgControl.h"
#include "table/bets/logic/RoomLogic.h"

namespace hall::bets {

// Carries a room's traffic both ways. The hub calls msgReceiver, which unwraps the envelope for
// receive; receive applies the gate, maps the id to a role, and lets readShared hand the shared
// roles to the logic before onMessage gets the rest. Requests leave through the transport until
// close() drops it. Registration passes this node as the key by which close() cancels all its ids
// at once.
RoomMsgNode::RoomMsgNode(RoomLogic& logic, Options options, MsgControl* hub, std::unique_ptr<GameTransport> transport,
                         std::function<std::string()> session)
    : logic_(logic), options_(options), hub_(hub), transport_(std::move(transport)), session_(std::move(session)) {
    if (!hub_) return;
    for (std::uint32_t id : options_.ids.registered) hub_->regMsgCallback(id, this, &RoomMsgNode::msgReceiver);
    registered_ = true;
}

RoomMsgNode::~RoomMsgNode() { close(); }

void RoomMsgNode::connect() {
    if (transport_) transport_->connect();
}

// Clearing the flag and the transport makes a second call do nothing. Later connect() and
// sendToServer() calls are silently ignored, as both test transport_.
void RoomMsgNode::close() {
    if (registered_ && hub_) hub_->unregAllFor(this);
    registered_ = false;
    if (transport_) transport_->close();
    transport_.reset();
}

void RoomMsgNode::msgReceiver(CCProtocol* envelope) {
    if (!envelope) return;
    auto bytes = reinterpret_cast<const std::uint8_t*>(envelope->data());
    // A null data pointer gives an empty span, whatever length the envelope states.
    receive(envelope->w1(), net::ByteSpan(bytes, bytes ? envelope->dataLen() : 0));
}

void RoomMsgNode::receive(std::uint32_t id, net::ByteSpan payload) {
    if (!logic_.acceptsMessages()) return;
    if (options_.dropEmpty && payload.empty()) return;
    std::optional<BetRole> role = options_.ids.roleOf(id);
    if (!role || isRequestRole(*role)) return;
    if (!readShared(*role, payload)) onMessage(*role, payload);
}

// True means the role is taken, even when deliver dropped a record that did not read, so a
// malformed shared record never reaches onMessage.
bool RoomMsgNode::readShared(BetRole role, net::ByteSpan payload) {
    RoomLogic& l = logic_;
    switch (role) {
    case BetRole::Heart:
        l.receiveHeart();
        return true;
    case BetRole::ConnectError:
        deliver<ConnectError>(payload, [&](const auto& r) { l.connectError(r); });
        return true;
    case BetRole::LoginOtherPlace:
        deliver<LoginOtherPlace>(payload, [&](const auto& r) { l.loginOtherPlace(r); });
        return true;
    case BetRole::UserInOtherGame:
        deliver<UserInOtherGame>(payload, [&](const auto& r) { l.userInOtherGame(r); });
        return true;
    case BetRole::LoginFailed:
        deliver<LoginRefused>(payload, [&](const auto& r) { l.loginFaild(r); });
        return true;
    case BetRole::QuickBuyDone:
        deliver<QuickBuyDone>(payload, [&](const auto& r) { l.quickBuyGoldSuc(r); });
        return true;
    case BetRole::QuickBuyFailed:
        deliver<QuickBuyFailed>(payload, [&](const auto& r) { l.quickBuyGoldFail(r); });
        return true;
    case BetRole::RedPacketRefused:
        deliver<RedPacketRefused>(payload, [&](const auto& r) { l.userFHBFail(r); });
        return true;
    default:
        return false;
    }
}

void RoomMsgNode::sendToServer(const GameRequest& request) {
    if (transport_) transport_->send(request);
}

void RoomMsgNode::sendLeave(const GameRequest& request) {
    if (loginSuccess_) sendToServer(request);
    // Set after the send; from here the default acceptsMessages() turns every incoming message
    // away, heartbeats included.
    left_ = true;
}

} // namespace hall::bets
