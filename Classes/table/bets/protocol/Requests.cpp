// The requests every betting table sends alike.
#include "table/bets/protocol/Requests.h"

#include <algorithm>

#include "net/wire/GameHead.h"
#include "table/mahjong/protocol/MessageTable.h"

namespace hall::bets {

namespace {
constexpr std::size_t kHead = net::kGameRequestHead;
// Directly after the session field: 8 + 45.
constexpr std::size_t kLoginMarkAt = 53;
constexpr std::int32_t kLoginMark = 1;
} // namespace

GameRequest loginRequest(const LoginForm& form, std::string_view session, std::int32_t roomId) {
    // The third argument places the session text at 8, leaving bytes 0 to 7 for the game kind and
    // the room id.
    mjtable::RequestBody body(session, form.length, kLoginSessionAt);
    body.i32(0, form.gameKind).i32(4, roomId);
    if (form.markAt53) body.i32(kLoginMarkAt, kLoginMark);
    return {mjtable::Channel::kLogin, form.id, body.take()};
}

GameRequest headRequest(std::string_view session, std::uint32_t id) { return mjtable::headOnly(session, id); }

GameRequest byteRequest(std::string_view session, std::uint32_t id, std::uint8_t value) {
    return mjtable::withByte(session, id, value);
}

GameRequest amountsRequest(std::string_view session, std::uint32_t id, std::span<const std::uint32_t> amounts) {
    mjtable::RequestBody body(session, kHead + 4 * amounts.size());
    // Amount i sits at 45 + 4 * i, so the third starts at 53. The cast keeps the 32 bits, so
    // amounts above the int32 maximum travel unchanged.
    for (std::size_t i = 0; i < amounts.size(); ++i) body.i32(kHead + 4 * i, static_cast<std::int32_t>(amounts[i]));
    return {mjtable::Channel::kTable, id, body.take()};
}

GameRequest voiceTextRequest(const VoiceForm& form, std::string_view session, std::uint32_t id, std::string_view text) {
    mjtable::RequestBody body(session, form.length);
    // The smaller limit wins: the wheel form puts at most 1023 bytes in its 1024, so a zero always
    // follows the text, while the banker form may fill its field to the end of the body, 173 +
    // 1024 = 1197.
    body.text(form.textAt, text, std::min(form.field, form.maxText));
    return {mjtable::Channel::kTable, id, body.take()};
}

} // namespace hall::bets
