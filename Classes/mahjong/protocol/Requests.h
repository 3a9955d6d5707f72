// The requests of the two-player table, byte for byte, built on the request body every mahjong table shares: each
// writer returns the channel, the message id and the bytes that the table's message node hands to the game
// connection.
//
// Five requests may instead go to the offline service, which plays the table against the computer: they name the id
// the service knows them by in `offlineId` (0 for every request that always goes to the connection).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "net/wire/ByteIo.h"
#include "table/mahjong/protocol/RequestBody.h"

namespace hall::mahjong {

using mjtable::fitText;
using mjtable::GameRequest;
using mjtable::RequestBody;

// How the table logs in: into an ordinary room, by quick start, into a private room, or following an invitation.
struct LoginTarget {
    enum Kind { Normal, QuickStart, PrivateRoom, Invitation } kind = Normal;
    std::int32_t gameId = 0;        // the entered game id
    std::int32_t privateGameId = 0; // a private room's own game id
    std::int32_t inviteId = 0;      // the inviting room's id
};

class MJRequests {
public:
    static constexpr std::size_t kLoginLength = 61;
    static constexpr std::size_t kPrivateLoginLength = 73;
    static constexpr std::size_t kChatTextField = 64;
    static constexpr std::size_t kVoiceHeadField = 64;
    static constexpr std::size_t kVoiceTextField = 1024;
    static constexpr std::size_t kNicknameField = 32;

    // The table login (3001) in its three forms, or the invitation login (3020); channel 0.
    static GameRequest login(std::string_view session, const LoginTarget& target);

    static GameRequest heart(std::string_view session);
    static GameRequest ready(std::string_view session);
    static GameRequest leave(std::string_view session);
    static GameRequest trust(std::string_view session, bool on);
    // A quick-chat phrase or emoji.
    static GameRequest quickChat(std::string_view session, std::int32_t index);
    static GameRequest useProp(std::string_view session, std::int32_t propId);
    // A typed chat text, already through the word filter; at most 64 bytes of it travel.
    static GameRequest typedChat(std::string_view session, std::string_view text);
    // A voice message text (clip address, recognised text and clip id joined by "&"): its first 64 bytes, then the
    // text again, at most 1024 bytes.
    static GameRequest voice(std::string_view session, std::string_view text);
    static GameRequest buyGold(std::string_view session, std::int32_t offerId);
    static GameRequest buyPropPack(std::string_view session, std::int32_t offerId);
    static GameRequest buySingleProp(std::string_view session, std::int32_t offerId);
    // 0 from the change-table button, 1 when its countdown ran out.
    static GameRequest changeDesk(std::string_view session, std::int32_t selfStarted);
    static GameRequest wealthDraw(std::string_view session, std::int32_t value);
    static GameRequest takeRelief(std::string_view session);
    static GameRequest askPartners(std::string_view session);
    static GameRequest dissolveRoom(std::string_view session);

    // The game requests inside message 4003.
    static GameRequest operate(std::string_view session, std::int32_t operation, std::uint8_t tile);
    static GameRequest outCard(std::string_view session, std::uint8_t tile);
    static GameRequest ting(std::string_view session, std::uint8_t tile);
    static GameRequest doubleUp(std::string_view session);
    static GameRequest addCSNum(std::string_view session);
    static GameRequest selectCard(std::string_view session, std::uint8_t index);

    // The red-packet grab, channel 2, under the current room's game id as its message id. `nickname` is the
    // 32-byte nickname field of the login-success record.
    static GameRequest grabRedPacket(std::string_view session, std::int32_t roomGameId, std::string_view nickname,
                                     std::int32_t tickets);
};

// The game requests read back, as the offline service and the practice server take them: the whole request, head
// included, of exactly its length. Another length, an operation that is not one claim, or a tile not of the set
// drops it.
using mjtable::gameRequestId; // the int32 at byte 49

struct OperateRequest {
    static constexpr std::size_t kLength = 58;
    std::int32_t operation = 0; // one operation code, or 0 to pass
    std::uint8_t tile = 0;
    static std::optional<OperateRequest> read(net::ByteReader in);
};

// A discard, or the discard that declares ting.
struct DiscardRequest {
    static constexpr std::size_t kLength = 54;
    std::uint8_t tile = 0;
    static std::optional<DiscardRequest> read(net::ByteReader in);
};

} // namespace hall::mahjong
