// The banker table's message node: the rooms' shared node with the banker's 47 received ids. It reads each message
// into its checked record (a short record, or one out of range, is no record) and hands it to the logic's handler;
// its writers put the banker's requests on the game connection.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "table/bets/logic/RoomMsgNode.h"

namespace hall::banker {

class TTZGameLogic;

// The hall's game connection, opened for the banker game (kind 2).
std::unique_ptr<bets::GameTransport> bankerSocketTransport();

class TTZGameMsg : public bets::RoomMsgNode {
public:
    TTZGameMsg(TTZGameLogic& logic, MsgControl* hub, std::unique_ptr<bets::GameTransport> transport,
               std::function<std::string()> session);

    TTZGameLogic& getParentLogic() const { return logic_; }

    // Writers.
    void sendLoginMsg(std::int32_t roomId);
    void sendHeartMsg();
    void sendLeftMsg(); // only after the login was accepted; sets the left flag
    void sendXZMsg(std::uint8_t chipIndex, std::uint8_t area);
    void sendXZGoldMsg(const std::array<std::uint32_t, 3>& amounts); // repeat last round's bets
    void sendSZMsg(std::uint8_t apply);                              // 1 apply to be banker, 0 cancel or step down
    void getSZPlayers();
    void getRoomPlayers();
    void sendHistoryMsg();
    void sendRoomOnlineMsg();
    void sendFHBMsg();
    void sendQuickBuyGoldMsg(std::uint8_t offerId);
    void recRewardMsg(); // take the bankruptcy relief
    void sendVKVoiceMsg(std::string_view text);

protected:
    void onMessage(std::uint32_t id, net::ByteSpan payload) override;

private:
    TTZGameLogic& logic_;
};

} // namespace hall::banker
