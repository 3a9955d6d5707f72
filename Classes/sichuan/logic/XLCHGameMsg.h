// The Sichuan table's message node, the tables' shared one with the Sichuan id table: it reads each received message
// into its checked record and hands it to the game logic's handler by message id and, for the in-game message 4001,
// by the record kind at byte 4; a record that does not read is dropped with the table untouched. Its senders write
// the Sichuan requests and put them on the game connection.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "sichuan/protocol/Requests.h"
#include "table/mahjong/logic/GameMsgNode.h"

namespace hall::sichuan {

class XLCHGameLogic;

// The hall's game connection, opened for the Sichuan table.
std::unique_ptr<mjtable::GameTransport> xlchSocketTransport();

class XLCHGameMsg : public mjtable::GameMsgNode {
public:
    XLCHGameMsg(XLCHGameLogic& logic, MsgControl* hub, std::unique_ptr<mjtable::GameTransport> transport,
                std::function<std::string()> session);

    // A received message by its id, as the hub hands it over.
    void dispatch(std::uint32_t id, net::ByteSpan payload) { receive(mjtable::Channel::kTable, id, payload); }

    // Senders.
    void sendLoginMsg(std::int32_t gameId, bool quickStart);
    void sendHeartMsg();
    void sendZhunBeiMsg();
    void sendLeftMsg();
    void sendGameTrustMsg(bool on);
    void sendChangeDeskMsg();
    void sendWaitZhunBeiMsg();
    void sendGameOutCardMsg(std::uint8_t tile);
    void sendGameOperateMsg(std::uint32_t operation, std::uint8_t tile);
    void sendStartChangeCardMsg(const std::array<std::uint8_t, 3>& tiles);
    void sendGameDQMsg(std::int32_t suit);
    void sendPlayerQiangGangMsg(std::uint8_t tile, std::int32_t chair, std::int32_t value);
    void sendGiveUpMsg(std::int32_t myChair);
    void sendGameDJMsg(std::int32_t propId);
    void sendQuickBuyGoldMsg(std::int32_t offerId);
    void sendQuickBuyDJMsg(std::int32_t offerId); // a prop pack
    void sendQuickBuyDJSingleMsg(std::int32_t offerId);
    void recRewardMsg();
    void sendReqBCSInfo(std::int32_t prizeType);
    // Table chat: a phrase (51 to 59), and a voice text (clip address, words and clip id).
    void sendComChatMsg(std::int32_t phrase);
    void sendVKVoiceMsg(std::string_view text);
    void reqAddCSNumMsg(); // add my won hand to the God-of-Wealth meter
    void reqQHBMsg();      // a grab at the red packets: my nickname and tickets, under the room's game id

protected:
    void onTopMessage(std::uint32_t id, net::ByteSpan payload) override;
    void onGameRecord(std::uint32_t kind, net::ByteSpan payload) override;
    // The red packets go to the table's chat, which takes them from the logic's stores.
    void onRedPacket(mjtable::RedPacketMessage kind, net::ByteSpan payload) override;

private:
    XLCHGameLogic& logic_;
};

} // namespace hall::sichuan
