// The records the wheel and dice tables lay out alike, differing only in how many areas they bet on and in their
// player layout: the area totals, the seated players' bets, the wait between rounds, the limits, a player's gems and
// gold, the banker-queue answer, the red packet handed out and the voice message of the chat.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "table/bets/protocol/Answers.h"
#include "table/bets/protocol/FixedRecord.h"
#include "table/bets/protocol/PlayerRecord.h"

namespace hall::bets {

inline constexpr std::size_t kAreaSeats = 8;

// A fixed record's reader and writer, declared in its body; `HALL_BETS_FIXED_IO_DEFINE` defines them once the record's
// fields are described. The records stay aggregates, so that they are made with designated initializers.
#define HALL_BETS_FIXED_IO(R)                                                                                          \
    static std::optional<R> read(net::ByteSpan payload);                                                               \
    net::Bytes write() const
#define HALL_BETS_FIXED_IO_DEFINE(R)                                                                                   \
    inline std::optional<R> R::read(net::ByteSpan payload) { return ::hall::bets::readFixed<R>(payload); }             \
    inline net::Bytes R::write() const { return ::hall::bets::writeFixed(*this); }

// The same for a record template, whose members are instantiated only when used.
#define HALL_BETS_FIXED_IO_INLINE(R)                                                                                   \
    static std::optional<R> read(net::ByteSpan payload) { return ::hall::bets::readFixed<R>(payload); }                \
    net::Bytes write() const { return ::hall::bets::writeFixed(*this); }

// The table's bet totals of every area, int64 each.
template <std::size_t Areas>
struct AreaTotals {
    HALL_BETS_FIXED_IO_INLINE(AreaTotals)
    static constexpr std::size_t kSize = 8 * Areas;
    std::array<std::int64_t, Areas> totals{};
};
template <class Io, std::size_t Areas>
void describe(Io& io, AreaTotals<Areas>& r) {
    io(0, r.totals);
}

// The bets of the eight seats on every area, int32; seat s, area a at 4 × (Areas × s + a).
template <std::size_t Areas>
struct SeatAreaBets {
    HALL_BETS_FIXED_IO_INLINE(SeatAreaBets)
    static constexpr std::size_t kSize = 4 * Areas * kAreaSeats;
    std::array<std::array<std::int32_t, Areas>, kAreaSeats> bets{};
};
template <class Io, std::size_t Areas>
void describe(Io& io, SeatAreaBets<Areas>& r) {
    for (std::size_t s = 0; s < kAreaSeats; ++s) io(4 * Areas * s, r.bets[s]);
}

// The wait between rounds: the state (2: a countdown to the next round runs), its seconds and the banker.
template <const PlayerLayout& Layout>
struct WaitRecord {
    HALL_BETS_FIXED_IO_INLINE(WaitRecord)
    static constexpr std::size_t kSize = 8 + Layout.size;
    static constexpr std::int32_t kCountdown = 2;
    std::int32_t state = 0;
    std::int32_t seconds = 0;
    PlayerRecord<Layout> banker;
};
template <class Io, const PlayerLayout& Layout>
void describe(Io& io, WaitRecord<Layout>& r) {
    io(0, r.state);
    io(4, r.seconds);
    io(8, r.banker);
}

// The room configuration's chat settings (69 bytes, the first part of the dice table's configuration): red packets
// and the loudspeaker.
struct RoomChatSettings {
    HALL_BETS_FIXED_IO(RoomChatSettings);
    static constexpr std::size_t kSize = 69;
    std::int32_t redPacketGold = 0;    // gold per online player; 0 forbids red packets
    std::int32_t redPacketMinGold = 0; // my least gold to hand one out
    std::uint8_t speakerMode = 0;      // 1 not copied into the chat history, 2 not shown in the ticker, else both
    std::uint8_t voiceToSpeaker = 0;   // 0: a recognised voice text is also sent as a loudspeaker message
    std::uint8_t bubbleMode = 0;       // 1: received voice messages play by themselves
};
template <class Io>
void describe(Io& io, RoomChatSettings& r) {
    io(57, r.redPacketGold);
    io(61, r.redPacketMinGold);
    io(66, r.speakerMode);
    io(67, r.voiceToSpeaker);
    io(68, r.bubbleMode);
}
HALL_BETS_FIXED_IO_DEFINE(RoomChatSettings)

// The betting and banker limits (16 bytes).
struct AreaLimits {
    HALL_BETS_FIXED_IO(AreaLimits);
    static constexpr std::size_t kSize = 16;
    std::int32_t bankerMinGold = 0; // 0: applying to be banker is switched off
    std::uint32_t betCap = 0;       // the most one player may bet in a round, all areas together
    std::uint32_t betMinGold = 0;   // my least gold to bet
    std::int32_t coverDivisor = 0;  // above 0: the table's bets may not exceed the banker's gold divided by it
};
template <class Io>
void describe(Io& io, AreaLimits& r) {
    io(0, r.bankerMinGold);
    io(4, r.betCap);
    io(8, r.betMinGold);
    io(12, r.coverDivisor);
}
HALL_BETS_FIXED_IO_DEFINE(AreaLimits)

// A player's gems and gold (16 bytes); the tables act on it only for their own id.
struct GemGoldChange {
    HALL_BETS_FIXED_IO(GemGoldChange);
    static constexpr std::size_t kSize = 16;
    std::int32_t userId = 0;
    std::int32_t gems = 0;
    std::int64_t gold = 0;
};
template <class Io>
void describe(Io& io, GemGoldChange& r) {
    io(0, r.userId);
    io(4, r.gems);
    io(8, r.gold);
}
HALL_BETS_FIXED_IO_DEFINE(GemGoldChange)

// The answer to a banker-queue request (6 bytes). A kind other than 0 to 2 gives no record.
struct QueueResult {
    HALL_BETS_FIXED_IO(QueueResult);
    static constexpr std::size_t kSize = 6;
    std::int32_t userId = 0;
    std::uint8_t kind = 0;   // 0 applied, 1 refused, 2 cancelled or stepped down
    std::uint8_t detail = 0; // after 0 the place in the queue (1 next), after 1 the refusal reason 0-3
    bool valid() const { return kind < kQueueAnswerKinds; }
};
template <class Io>
void describe(Io& io, QueueResult& r) {
    io(0, r.userId);
    io(4, r.kind);
    io(5, r.detail);
}
HALL_BETS_FIXED_IO_DEFINE(QueueResult)

// A red packet was handed out: by whom, the gold each receiver got, the notice shown in the chat.
struct RedPacketHanded {
    HALL_BETS_FIXED_IO(RedPacketHanded);
    static constexpr std::size_t kNoticeField = 128;
    static constexpr std::size_t kNicknameAt = 140;
    static constexpr std::size_t kSize = 168; // the nickname runs to the record's end
    std::int32_t userId = 0;
    std::int32_t gold = 0;
    std::string notice;
    std::string nickname;
};
template <class Io>
void describe(Io& io, RedPacketHanded& r) {
    io(0, r.userId);
    io(8, r.gold);
    io(12, text<RedPacketHanded::kNoticeField>(r.notice));
    io(RedPacketHanded::kNicknameAt, text<RedPacketHanded::kSize - RedPacketHanded::kNicknameAt>(r.nickname));
}
HALL_BETS_FIXED_IO_DEFINE(RedPacketHanded)

// A voice message of the chat: the sender and the text (clip address, recognised text and clip id joined by "&").
struct VoiceMessage {
    HALL_BETS_FIXED_IO(VoiceMessage);
    static constexpr std::size_t kTextField = 1024;
    static constexpr std::size_t kSize = 51 + kTextField;
    std::int32_t userId = 0;
    std::string nickname;
    std::uint8_t gender = 0;
    std::int32_t faceId = 0;
    std::int32_t vipLevel = 0;
    std::string text;
};
template <class Io>
void describe(Io& io, VoiceMessage& r) {
    io(2, r.userId);
    io(10, text<kNicknameField>(r.nickname));
    io(42, r.gender);
    io(43, r.faceId);
    io(47, r.vipLevel);
    io(51, bets::text<VoiceMessage::kTextField>(r.text));
}
HALL_BETS_FIXED_IO_DEFINE(VoiceMessage)

} // namespace hall::bets
