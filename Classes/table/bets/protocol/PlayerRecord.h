// The player record of the betting tables: one player's id, nickname, gender, head picture, card tag, VIP level, gems
// and gold. Each table lays it out in its own way (54 bytes at the banker table, 70 at the wheel and dice tables, with
// the tag at 41 or 62 and a VIP level only in the 70-byte forms); one reader and one writer walk a table of those
// layouts. Lists of players are cut into whole entries.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "table/bets/protocol/FixedRecord.h"

namespace hall::bets {

inline constexpr std::size_t kNicknameField = 32;

// Where each field of a player record sits. `kAbsent` marks a field the layout does not carry.
struct PlayerLayout {
    static constexpr std::size_t kAbsent = static_cast<std::size_t>(-1);
    std::size_t size;
    std::size_t userId;
    std::size_t nickname;
    std::size_t gender;
    std::size_t faceId;
    std::size_t tag;
    std::size_t vipLevel;
    std::size_t gems;
    std::size_t gold;
};

// The banker table's 54-byte record.
inline constexpr PlayerLayout kBankerPlayerLayout{.size = 54,
                                                  .userId = 0,
                                                  .nickname = 4,
                                                  .gender = 36,
                                                  .faceId = 37,
                                                  .tag = 41,
                                                  .vipLevel = PlayerLayout::kAbsent,
                                                  .gems = 42,
                                                  .gold = 46};
// The wheel table's 70-byte record: the tag at 62; bytes 41, 46-49 and 63-69 are not read.
inline constexpr PlayerLayout kWheelPlayerLayout{.size = 70,
                                                 .userId = 0,
                                                 .nickname = 4,
                                                 .gender = 36,
                                                 .faceId = 37,
                                                 .tag = 62,
                                                 .vipLevel = 42,
                                                 .gems = 50,
                                                 .gold = 54};
// The dice table's 70-byte record: the tag at 41; bytes 46-49 and 62-69 are not read.
inline constexpr PlayerLayout kDicePlayerLayout{.size = 70,
                                                .userId = 0,
                                                .nickname = 4,
                                                .gender = 36,
                                                .faceId = 37,
                                                .tag = 41,
                                                .vipLevel = 42,
                                                .gems = 50,
                                                .gold = 54};

// `MWUserTag`: a player's card tag: 0 none (the head frame follows the gold level), 1 or 3 phoenix card, 2 or 4 dragon
// card, 5 supreme card.
using MWUserTag = std::uint8_t;

// One player, whichever table's layout carried it.
struct BetPlayer {
    std::int32_t userId = 0; // 1 to 100 stand for the system banker, 0 for an empty seat
    std::string nickname;
    std::uint8_t gender = 0; // 0 male, else female
    std::int32_t faceId = 0; // the system head picture
    MWUserTag tag = 0;
    std::int32_t vipLevel = 0; // 0 in a layout that carries none
    std::int32_t gems = 0;
    std::int64_t gold = 0;
};

// Reads one player from the payload's start: nothing when the payload is shorter than the layout.
std::optional<BetPlayer> readPlayer(net::ByteSpan payload, const PlayerLayout& layout);
// Writes one player in the layout: layout.size bytes, zeros where the layout reads nothing.
net::Bytes writePlayer(const BetPlayer& player, const PlayerLayout& layout);
// Every whole entry of a list of players, in order; a partial entry at the end is left out.
std::vector<BetPlayer> readPlayers(net::ByteSpan payload, const PlayerLayout& layout);
net::Bytes writePlayers(const std::vector<BetPlayer>& players, const PlayerLayout& layout);

// A player record of one table, named by the table's layout, so that other records can hold it at a fixed offset.
template <const PlayerLayout& Layout>
struct PlayerRecord : BetPlayer {
    static constexpr std::size_t kSize = Layout.size;
    static constexpr const PlayerLayout& layout() { return Layout; }
    static std::optional<PlayerRecord> read(net::ByteSpan payload) {
        auto player = readPlayer(payload, Layout);
        if (!player) return std::nullopt;
        return PlayerRecord{std::move(*player)};
    }
    net::Bytes write() const { return writePlayer(*this, Layout); }
    static std::vector<PlayerRecord> readList(net::ByteSpan payload) {
        return readEntries<PlayerRecord>(payload, kSize, [](net::ByteSpan entry) { return read(entry); });
    }
};

// The fields of a player in a layout, for reading and writing alike.
template <class Io>
void describePlayer(Io& io, BetPlayer& p, const PlayerLayout& layout) {
    constexpr auto absent = PlayerLayout::kAbsent;
    io(layout.userId, p.userId);
    io(layout.nickname, text<kNicknameField>(p.nickname));
    io(layout.gender, p.gender);
    io(layout.faceId, p.faceId);
    if (layout.tag != absent) io(layout.tag, p.tag);
    if (layout.vipLevel != absent) io(layout.vipLevel, p.vipLevel);
    io(layout.gems, p.gems);
    io(layout.gold, p.gold);
}

// A player record nested in another record: the same layout, from the nested record's start.
template <class Io, const PlayerLayout& Layout>
void describe(Io& io, PlayerRecord<Layout>& player) {
    describePlayer(io, player, Layout);
}

} // namespace hall::bets
