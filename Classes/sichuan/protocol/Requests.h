// The requests of the Sichuan table, byte for byte: each writer returns the channel, the message id and the bytes
// the table's message node hands to the game connection. The in-game requests are also read back, whole and checked,
// as the practice server takes them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "net/wire/ByteIo.h"
#include "table/mahjong/protocol/RequestBody.h"

namespace hall::sichuan {

using mjtable::GameRequest;

struct XLCHRequests {
    static constexpr std::size_t kLoginLength = 61;
    static constexpr std::int32_t kGameKind = 6; // the Sichuan game kind at the login's start

    // The table login (3001, channel 0): by the entered game id, or by quick start.
    static GameRequest login(std::string_view session, std::int32_t gameId, bool quickStart);

    static GameRequest heart(std::string_view session);
    static GameRequest ready(std::string_view session);
    static GameRequest leave(std::string_view session);
    static GameRequest trust(std::string_view session, bool on);
    static GameRequest quickChat(std::string_view session, std::int32_t phrase);
    static GameRequest useProp(std::string_view session, std::int32_t propId);
    // A voice text: its first 64 bytes, then the text again, at most 1024 bytes.
    static GameRequest voice(std::string_view session, std::string_view text);
    static GameRequest buyGold(std::string_view session, std::int32_t offerId);
    static GameRequest buyPropPack(std::string_view session, std::int32_t offerId);
    static GameRequest buySingleProp(std::string_view session, std::int32_t offerId);
    // Every caller asks with flag 1.
    static GameRequest changeDesk(std::string_view session);
    static GameRequest takeRelief(std::string_view session);
    // The prize type the God-of-Wealth prize draw asks for.
    static GameRequest wealthDraw(std::string_view session, std::int32_t prizeType);
    static GameRequest waitReady(std::string_view session);

    // The in-game requests inside message 4001.
    static GameRequest outCard(std::string_view session, std::uint8_t tile);
    // A claim below the rob-kong win (its low byte travels), or a pass: code 0 and tile 0.
    static GameRequest operate(std::string_view session, std::uint32_t operation, std::uint8_t tile);
    static GameRequest swapCards(std::string_view session, const std::array<std::uint8_t, 3>& tiles);
    static GameRequest missingSuit(std::string_view session, std::int32_t suit);
    // The answer to a rob-kong offer: its tile, the chair it names and its value, handed back unchanged.
    static GameRequest robKong(std::string_view session, std::uint8_t tile, std::int32_t chair, std::int32_t value);
    static GameRequest giveUp(std::string_view session, std::int32_t myChair);
    static GameRequest addCSNum(std::string_view session);

    // The red-packet grab, channel 2, under the Sichuan room's game id.
    static GameRequest grabRedPacket(std::string_view session, std::int32_t roomGameId, std::string_view nickname,
                                     std::int32_t tickets);
};

// The in-game requests read back: the whole request, head included, of exactly its length, with its kind at byte 49.
// Another length or kind, a tile that is no Sichuan tile, a suit outside 1-3, a chair outside 0-3 or an operation that
// is not one claim drops it.
struct OutCardRequest {
    static constexpr std::size_t kLength = 54;
    std::uint8_t tile = 0;
    static std::optional<OutCardRequest> read(net::ByteReader in);
};

struct OperateRequest {
    static constexpr std::size_t kLength = 55;
    std::uint8_t operation = 0; // peng, a kong, a win on a discard or self-drawn; 0 passes (with tile 0)
    std::uint8_t tile = 0;
    static std::optional<OperateRequest> read(net::ByteReader in);
};

struct SwapCardsRequest {
    static constexpr std::size_t kLength = 56;
    std::array<std::uint8_t, 3> tiles{};
    static std::optional<SwapCardsRequest> read(net::ByteReader in);
};

struct MissingSuitRequest {
    static constexpr std::size_t kLength = 57;
    std::int32_t suit = 0;
    static std::optional<MissingSuitRequest> read(net::ByteReader in);
};

struct RobKongRequest {
    static constexpr std::size_t kLength = 63;
    std::uint8_t tile = 0;
    std::int32_t chair = 0;
    std::int32_t value = 0;
    bool rob = false;
    static std::optional<RobKongRequest> read(net::ByteReader in);
};

struct GiveUpRequest {
    static constexpr std::size_t kLength = 57;
    std::int32_t chair = 0;
    static std::optional<GiveUpRequest> read(net::ByteReader in);
};

} // namespace hall::sichuan
