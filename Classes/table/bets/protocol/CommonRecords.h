// The records the three betting tables receive alike, whatever id each gives them: the connection failure, the
// account logged in elsewhere, the unfinished game elsewhere, the login refusal and the answers of one word or byte.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "table/bets/protocol/FixedRecord.h"

namespace hall::bets {

using ConnectError = WordAt<0>;     // 101: the failure code
using LoginRefused = WordAt<0>;     // 1004, 2004, 3004: the refusal code
using QuickBuyDone = WordAt<4>;     // 1501, 2501, 3501: the gold bought
using QuickBuyFailed = ByteAt<0>;   // 1502, 2502, 3502: 2 when the payment failed
using RedPacketRefused = ByteAt<4>; // 1902, 2902, 3902: the refusal code

// 109: the account logged in elsewhere; the text (to the record's end) is shown in the dialog that quits the app.
struct LoginOtherPlace {
    static constexpr std::size_t kSize = 4;
    std::int32_t userId = 0;
    std::string text;
    static std::optional<LoginOtherPlace> read(net::ByteSpan payload);
    net::Bytes write() const;
};

// 110: the user still has an unfinished game, kept whole (44 bytes).
struct UserInOtherGame {
    static constexpr std::size_t kSize = 44;
    static constexpr std::size_t kNameField = 32;
    std::int32_t kind = 0; // 0 two-player mahjong, 1 tournament, 3 banker, 5 wheel, 6 Sichuan, 7 dice, 8 private room
    std::int32_t gameId = 0;
    std::string name;
    static std::optional<UserInOtherGame> read(net::ByteSpan payload) { return readFixed<UserInOtherGame>(payload); }
    net::Bytes write() const { return writeFixed(*this); }
};
template <class Io>
void describe(Io& io, UserInOtherGame& r) {
    io(0, r.kind);
    io(8, r.gameId);
    io(12, text<UserInOtherGame::kNameField>(r.name));
}

// The parts of a voice text: the clip's address, the recognised text and the clip's path id. Nothing unless the text
// splits on "&" into exactly three non-empty parts (each trimmed).
struct VoiceTextParts {
    std::string url;
    std::string text;
    std::string pathId;
};
std::optional<VoiceTextParts> splitVoiceText(std::string_view text);

// A JSON text that fills a message (quick-buy offers, chip sets): read to its NUL or the payload's end.
std::string readJsonText(net::ByteSpan payload);

} // namespace hall::bets
