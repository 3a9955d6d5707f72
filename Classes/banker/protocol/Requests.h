// The banker table's requests, byte for byte. Each returns the channel, the id and the bytes that the message node
// hands to the game connection. Every request but the login starts with the 45-byte session head; a text never runs
// past its field.
#pragma once

#include <cstdint>
#include <string_view>

#include "banker/protocol/Records.h"
#include "table/bets/protocol/Requests.h"

namespace hall::banker {

using bets::GameRequest;

class TTZRequests {
public:
    static constexpr std::size_t kLoginLength = 61;
    static constexpr std::size_t kTypedChatField = 64;

    // 1001 on the login channel: game kind 3, the room id, the session text at 8, 8 zero bytes at 53.
    static GameRequest login(std::string_view session, std::int32_t roomId);
    static GameRequest heart(std::string_view session); // 100
    static GameRequest leave(std::string_view session); // 1400
    // 1120: the selected chip's index (0-4) at 45 and the area (0-2) at 46.
    static GameRequest bet(std::string_view session, std::uint8_t chipIndex, std::uint8_t area);
    // 1125: the three areas' amounts as unsigned int32 at 45.
    static GameRequest repeatBets(std::string_view session, const PerArea<std::uint32_t>& amounts);
    // 1210: 1 apply to be banker, 0 cancel the application or step down.
    static GameRequest applyBanker(std::string_view session, bool apply);
    static GameRequest bankerQueue(std::string_view session);                    // 1212
    static GameRequest roomPlayers(std::string_view session);                    // 1250
    static GameRequest history(std::string_view session);                        // 1300
    static GameRequest roomOnline(std::string_view session);                     // 1921
    static GameRequest redPacket(std::string_view session);                      // 1900
    static GameRequest quickBuy(std::string_view session, std::uint8_t offerId); // 1500
    static GameRequest takeRelief(std::string_view session);                     // 2001: byte 1 at 45
    // 1413: 128 zero bytes at 45, the voice text at 173 in a 1024-byte field (1197 bytes).
    static GameRequest voiceText(std::string_view session, std::string_view text);
    // 1410: the emoji or phrase index, int32 at 45 (49 bytes).
    static GameRequest quickChat(std::string_view session, std::int32_t index);
    // 1411: the (already filtered) typed text in a 64-byte field at 45 (109 bytes).
    static GameRequest typedChat(std::string_view session, std::string_view text);
    // 1412: my user id at 45, my nickname in 32 bytes at 49, the raw voice bytes from 81 without a terminator.
    static GameRequest voiceChat(std::string_view session, std::int32_t userId, std::string_view nickname,
                                 std::string_view voice);
};

} // namespace hall::banker
