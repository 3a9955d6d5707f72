// The shared message node: registrations, routing by the id table, and the connection.
#include "table/mahjong/logic/GameMsgNode.h"

#include "net/hub/MsgControl.h"
#include "net/hub/SocketWrapper.h"

namespace hall::mjtable {

namespace {

// Registers a table's message ids with the hub, unpacks each envelope into channel, id and payload
// bytes, and passes the sorted message to one of three virtual handlers. Both hub callbacks meet
// in receive, where route picks the handler or drops the message. Outgoing requests pass through
// the transport until close lets go of it. The constructor registers, close undoes that, and the
// destructor calls close.
class SocketGameTransport : public GameTransport {
public:
    explicit SocketGameTransport(std::function<void()> connect) : connect_(std::move(connect)) {}
    void connect() override {
        if (connect_) connect_();
    }
    void close() override { SocketWrapper::getInstance()->gameClose(); }
    bool send(const GameRequest& request) override {
        return SocketWrapper::getInstance()->gameSendMsg(request.channel, request.id,
                                                         reinterpret_cast<const char*>(request.body.data()),
                                                         static_cast<unsigned>(request.body.size()));
    }

private:
    std::function<void()> connect_;
};

net::ByteSpan payloadOf(CCProtocol* envelope) {
    auto bytes = reinterpret_cast<const std::uint8_t*>(envelope->data());
    // A null data pointer gives an empty span whatever length the envelope states, so no reader
    // walks on from null.
    return net::ByteSpan(bytes, bytes ? envelope->dataLen() : 0);
}

} // namespace

std::unique_ptr<GameTransport> socketGameTransport(std::function<void()> connect) {
    return std::make_unique<SocketGameTransport>(std::move(connect));
}

// The table is held by reference, so it must outlive the node. Without a hub, registered_ stays
// false and close has nothing to cancel.
GameMsgNode::GameMsgNode(const MsgTable& table, MsgControl* hub, std::unique_ptr<GameTransport> transport,
                         std::function<std::string()> session)
    : table_(table), hub_(hub), transport_(std::move(transport)), session_(std::move(session)) {
    if (!hub_) return;
    for (std::uint32_t id : table_.common) hub_->regMsgCallback(id, this, &GameMsgNode::onGameMessage);
    for (std::uint32_t id : table_.sub) hub_->regMsgCallback(id, this, &GameMsgNode::subMsgReceiver);
    registered_ = true;
}

GameMsgNode::~GameMsgNode() { close(); }

void GameMsgNode::connect() {
    if (transport_) transport_->connect();
}

void GameMsgNode::close() {
    // The hub was given this node's address, so the registrations must go before the node does.
    if (registered_ && hub_) hub_->unregAllFor(this);
    registered_ = false;
    if (transport_) transport_->close();
    // With the transport gone, later calls to connect and sendToServer do nothing, and a second
    // close skips it.
    transport_.reset();
}

void GameMsgNode::onGameMessage(CCProtocol* envelope) {
    if (!envelope) return;
    receive(envelope->w0(), envelope->w1(), payloadOf(envelope));
}

void GameMsgNode::subMsgReceiver(CCProtocol* envelope) {
    // A message without data stops here, while onGameMessage passes one on with an empty payload.
    if (!envelope || !envelope->data()) return;
    receive(envelope->w0(), envelope->w1(), payloadOf(envelope));
}

void GameMsgNode::receive(std::uint32_t channel, std::uint32_t id, net::ByteSpan payload) {
    std::optional<Routed> routed = route(table_, channel, id, payload);
    if (!routed) return;
    switch (routed->kind) {
    case Routed::Top:
        onTopMessage(routed->id, payload);
        break;
    case Routed::GameRecord:
        onGameRecord(routed->id, payload);
        break;
    case Routed::RedPacket:
        onRedPacket(routed->redPacket, payload);
        break;
    }
}

void GameMsgNode::sendToServer(const GameRequest& request) {
    if (transport_) transport_->send(request);
}

} // namespace hall::mjtable
