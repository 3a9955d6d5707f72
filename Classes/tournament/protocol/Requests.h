// The requests of the tournament, byte for byte. The table's own requests (heartbeat, leave, auto-play, chat, voice,
// props, purchases and the five game requests inside the in-game message) are laid out as the two-player table's
// and go out under the tournament's ids; the login, the join, the grade, the revive, the prize draw and the re-entry
// are the tournament's own. Each writer returns the channel, the message id and the bytes that the message node hands
// to the game connection; a text is copied only as far as it reaches and never past its field.
#pragma once

#include <cstdint>
#include <string_view>

#include "table/mahjong/protocol/RequestBody.h"

namespace hall::tournament {

using mjtable::GameRequest;

class MatchRequests {
public:
    static constexpr std::size_t kLoginLength = 61;
    static constexpr std::size_t kLoginSessionAt = 8;

    // 3001 on channel 0: int32 1, the tournament room's game id, then the session text at byte 8.
    static GameRequest login(std::string_view session, std::int32_t roomGameId);

    static GameRequest heart(std::string_view session);
    static GameRequest leave(std::string_view session);
    // 7301: always with int32 0 after the head.
    static GameRequest joinMatch(std::string_view session);
    static GameRequest getMatchInfo(std::string_view session);
    static GameRequest revive(std::string_view session);
    static GameRequest prizeDraw(std::string_view session);
    static GameRequest getGamePlaying(std::string_view session);
    static GameRequest buyGold(std::string_view session, std::int32_t offerId);
    static GameRequest buyPropPack(std::string_view session, std::int32_t offerId);
    static GameRequest buySingleProp(std::string_view session, std::int32_t offerId);
    static GameRequest trust(std::string_view session, bool on);
    // 51 bytes: the prop id, and two bytes the server expects as zero.
    static GameRequest useProp(std::string_view session, std::int32_t propId);
    static GameRequest quickChat(std::string_view session, std::int32_t index);
    // The voice text (clip address, recognised text and clip id joined by "&"): its first 64 bytes at 45, 64 zero
    // bytes, then at most 1024 bytes of it again at 173.
    static GameRequest voice(std::string_view session, std::string_view text);

    // The game requests inside message 7003.
    static GameRequest operate(std::string_view session, std::int32_t operation, std::uint8_t tile);
    static GameRequest outCard(std::string_view session, std::uint8_t tile);
    static GameRequest ting(std::string_view session, std::uint8_t tile);
    static GameRequest doubleUp(std::string_view session);
    static GameRequest selectCard(std::string_view session, std::uint8_t index);
};

} // namespace hall::tournament
