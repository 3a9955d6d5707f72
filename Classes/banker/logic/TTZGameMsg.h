// The banker table's message node: the rooms' shared node with the banker's 47 received ids. It reads each message
// into its checked record (a short record, or one naming an area, hand or kind out of range, is no record) and hands
// it to the logic's handler; ids registered only to be dropped go no further. Its writers put the banker's requests
// on the game connection.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "banker/protocol/Records.h"
#include "table/bets/logic/RoomMsgNode.h"

namespace hall::banker {

class TTZGameLogic;

// The hall's game connection, opened for the banker game.
std::unique_ptr<bets::GameTransport> bankerSocketTransport();

class TTZGameMsg : public bets::RoomMsgNode {
public:
    TTZGameMsg(TTZGameLogic& logic, MsgControl* hub, std::unique_ptr<bets::GameTransport> transport,
               std::function<std::string()> session);

    TTZGameLogic& getParentLogic() const { return logic_; }

    // Writers.
    void sendLoginMsg(std::int32_t roomId);
    void sendHeartMsg();
    void sendLeftMsg(); // only after the login was accepted; sets the left flag either way
    void sendXZMsg(std::uint8_t chipIndex, std::uint8_t area);
    void sendXZGoldMsg(const PerArea<std::uint32_t>& amounts); // repeat the last round's bets
    void sendSZMsg(bool apply);                                // apply to be banker, or cancel or step down
    void getSZPlayers();
    void getRoomPlayers();
    void sendHistoryMsg();
    void sendRoomOnlineMsg();
    void sendFHBMsg();
    void sendQuickBuyGoldMsg(std::uint8_t offerId);
    void recRewardMsg(); // take the bankruptcy relief
    void sendVKVoiceMsg(std::string_view text);
    void sendGameChatEmojAndMsgIndex(std::int32_t index);
    void sendGameChatMsg(std::string_view filteredText);
    void sendGameVoiceMsg(std::string_view voice); // a raw clip of the older chat panel

protected:
    void onMessage(bets::BetRole role, net::ByteSpan payload) override;

private:
    TTZGameLogic& logic_;
};

} // namespace hall::banker
