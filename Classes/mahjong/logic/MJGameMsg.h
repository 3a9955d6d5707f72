// The two-player table's message node, the tables' shared one with the two-player id table: it reads each received
// message into its checked record and hands it to the game logic's handler by message id and, for the in-game
// message, by the record id inside; a record that does not read is dropped with the table untouched. Its senders
// write the requests and put them on the game connection, or, in offline play, hand the five game requests to the
// offline service instead.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "mahjong/protocol/Requests.h"
#include "net/wire/ByteIo.h"
#include "table/mahjong/logic/GameMsgNode.h"

namespace hall::mahjong {

class MJGameLogic;

using MJGameTransport = mjtable::GameTransport;
// The hall's game connection, opened for the two-player table.
std::unique_ptr<MJGameTransport> socketGameTransport();

// The offline service's input: a request id and the whole request.
using OfflineInput = std::function<void(std::uint32_t requestId, net::ByteSpan request)>;

class MJGameMsg : public mjtable::GameMsgNode {
public:
    // `hub` may be null (nothing is registered); `session` gives the session text every request carries.
    MJGameMsg(MJGameLogic& logic, MsgControl* hub, std::unique_ptr<MJGameTransport> transport,
              std::function<std::string()> session);

    void setOfflineInput(OfflineInput input) { offline_ = std::move(input); }

    // A received message by its id (the offline service feeds this too), and one of the red-packet side channels.
    void dispatch(std::uint32_t id, net::ByteSpan payload) { receive(mjtable::Channel::kTable, id, payload); }
    void dispatchSideChannel(std::uint32_t channel, std::uint32_t id, net::ByteSpan payload) {
        receive(channel, id, payload);
    }

    // Senders.
    void sendLoginMsg(const LoginTarget& target);
    void sendInviteLoginMsg(const LoginTarget& target);
    void sendHeartMsg();
    void sendZhunBeiMsg();
    void sendLeftMsg();
    void sendTrustMsg(bool on);
    void sendProvideUserMsg();
    void sendChangeDeskMsg(bool selfStarted);
    void sendDissolveRoomMsg();
    void sendOperateMsg(std::int32_t operation, std::uint8_t tile);
    void sendOutCardMsg(std::uint8_t tile);
    void sendTingMsg(std::uint8_t tile);
    void sendDoubleMsg();
    void reqAddCSNumMsg(); // the God-of-Wealth offering after a won hand
    void sendSelectCardMsg(std::uint8_t index);
    void sendUsePropMsg(std::int32_t propId);
    void sendQuickBuyGoldMsg(std::int32_t offerId);
    void sendQuickBuyDJMsg(std::int32_t offerId); // a prop pack
    void sendQuickBuyDJSingleMsg(std::int32_t offerId);
    void sendTakeReliefMsg();
    void sendWealthDrawMsg(std::int32_t value);
    // Table chat: a quick-chat index (an emoji or a phrase), and a voice text (clip address, words and clip id).
    void sendGameChatEmojAndMsgIndex(std::int32_t index);
    void sendVKVoiceMsg(std::string_view text);
    void reqQHBMsg(); // a grab at the red packets: my nickname and tickets, under the room's game id

protected:
    void onTopMessage(std::uint32_t id, net::ByteSpan payload) override;
    void onGameRecord(std::uint32_t kind, net::ByteSpan payload) override;
    void onRedPacket(mjtable::RedPacketMessage kind, net::ByteSpan payload) override;

private:
    void dispatchShop(std::uint32_t id, net::ByteSpan payload);
    void send(const GameRequest& request);

    MJGameLogic& logic_;
    OfflineInput offline_;
};

} // namespace hall::mahjong
