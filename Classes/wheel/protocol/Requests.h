// The wheel table's requests, byte for byte: the betting tables' shared requests with the wheel's ids, its login form
// (game kind 5, int32 1 at 53, 65 bytes) and its voice form (the text at 45, at most 1023 bytes of it, 1069 in all).
#pragma once

#include <cstdint>
#include <string_view>

#include "table/bets/protocol/Requests.h"
#include "wheel/protocol/Records.h"

namespace hall::wheel {

using bets::GameRequest;

class BenzRequests {
public:
    static constexpr std::size_t kLoginLength = 65;

    static GameRequest login(std::string_view session, std::int32_t roomId); // 2001 on the login channel
    static GameRequest heart(std::string_view session);                      // 100
    static GameRequest leave(std::string_view session);                      // 2400
    // 2120: the chip's position in the room's chip list at 45, the area 0-10 at 46.
    static GameRequest bet(std::string_view session, std::uint8_t chipIndex, std::uint8_t area);
    // 1125: the eleven areas' amounts as unsigned int32 at 45.
    static GameRequest repeatBets(std::string_view session, const PerArea<std::uint32_t>& amounts);
    static GameRequest applyBanker(std::string_view session, bool apply);        // 2210: 1 apply, 0 cancel or step down
    static GameRequest bankerQueue(std::string_view session);                    // 2212
    static GameRequest history(std::string_view session);                        // 2300
    static GameRequest roomPlayers(std::string_view session);                    // 2201
    static GameRequest roomOnline(std::string_view session);                     // 2705
    static GameRequest redPacket(std::string_view session);                      // 2900
    static GameRequest quickBuy(std::string_view session, std::uint8_t offerId); // 2500
    static GameRequest voiceText(std::string_view session, std::string_view text); // 2412
};

} // namespace hall::wheel
