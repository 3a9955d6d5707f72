// The requests of the tables that bet on many areas (the wheel and the dice), byte for byte: the same layouts, each
// table with its own ids and its own count of areas. A table names its requests as an alias of `AreaRequests`.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "net/wire/GameHead.h"
#include "table/bets/protocol/Requests.h"
#include "table/mahjong/protocol/MessageTable.h"

namespace hall::bets {

struct AreaRequestIds {
    std::int32_t loginKind;
    std::uint32_t login;
    std::uint32_t heart;
    std::uint32_t leave;
    std::uint32_t bet;
    std::uint32_t repeatBets;
    std::uint32_t applyBanker;
    std::uint32_t bankerQueue;
    std::uint32_t history;
    std::uint32_t roomPlayers;
    std::uint32_t roomOnline;
    std::uint32_t redPacket;
    std::uint32_t quickBuy;
    std::uint32_t voiceText;
};

// The request ids of a table whose message-id set names them alike (the wheel's and the dice's).
template <typename Msg>
constexpr AreaRequestIds areaRequestIds(std::int32_t loginKind) {
    return {.loginKind = loginKind,
            .login = Msg::kLogin,
            .heart = Msg::kHeart,
            .leave = Msg::kLeave,
            .bet = Msg::kXZ,
            .repeatBets = Msg::kXZGold,
            .applyBanker = Msg::kApplySZ,
            .bankerQueue = Msg::kSZPlayers,
            .history = Msg::kHistory,
            .roomPlayers = Msg::kRoomPlayers,
            .roomOnline = Msg::kRoomOnline,
            .redPacket = Msg::kFHB,
            .quickBuy = Msg::kQuickBuy,
            .voiceText = Msg::kVoiceText};
}

template <std::size_t Areas, const AreaRequestIds& Ids>
class AreaRequests {
public:
    static constexpr std::size_t kLoginLength = 65;

    // On the login channel, without a head: the game kind, the room id, the session text at 8, int32 1 at 53.
    static GameRequest login(std::string_view session, std::int32_t roomId) {
        return loginRequest({.id = Ids.login, .gameKind = Ids.loginKind, .markAt53 = true, .length = kLoginLength},
                            session, roomId);
    }
    static GameRequest heart(std::string_view session) { return headRequest(session, Ids.heart); }
    static GameRequest leave(std::string_view session) { return headRequest(session, Ids.leave); }
    // The chip's position in the room's chip list at 45, the area at 46.
    static GameRequest bet(std::string_view session, std::uint8_t chipIndex, std::uint8_t area) {
        constexpr std::size_t head = net::kGameRequestHead;
        return {mjtable::Channel::kTable, Ids.bet,
                mjtable::RequestBody(session, head + 2).u8(head, chipIndex).u8(head + 1, area).take()};
    }
    // Every area's amount as unsigned int32 from 45.
    static GameRequest repeatBets(std::string_view session, const std::array<std::uint32_t, Areas>& amounts) {
        return amountsRequest(session, Ids.repeatBets, amounts);
    }
    // 1 apply to be banker, 0 cancel the application or step down.
    static GameRequest applyBanker(std::string_view session, bool apply) {
        return byteRequest(session, Ids.applyBanker, apply ? 1 : 0);
    }
    static GameRequest bankerQueue(std::string_view session) { return headRequest(session, Ids.bankerQueue); }
    static GameRequest history(std::string_view session) { return headRequest(session, Ids.history); }
    static GameRequest roomPlayers(std::string_view session) { return headRequest(session, Ids.roomPlayers); }
    static GameRequest roomOnline(std::string_view session) { return headRequest(session, Ids.roomOnline); }
    static GameRequest redPacket(std::string_view session) { return headRequest(session, Ids.redPacket); }
    static GameRequest quickBuy(std::string_view session, std::uint8_t offerId) {
        return byteRequest(session, Ids.quickBuy, offerId);
    }
    // The text at 45, at most 1023 bytes of it, zeros to 1069.
    static GameRequest voiceText(std::string_view session, std::string_view text) {
        return voiceTextRequest(kWheelVoiceForm, session, Ids.voiceText, text);
    }
};

} // namespace hall::bets
