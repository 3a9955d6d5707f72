// The banker table's records, each described once for reading and writing.
#include "banker/protocol/Records.h"

#include <algorithm>

#include "table/bets/protocol/Answers.h"

namespace hall::banker {

using bets::readFixed;
using bets::writeFixed;

// Turns the table's payloads into records and back. Each describe() names a record's fields by
// byte offset, and the same description serves reading and writing, so most records need no code
// of their own. The room configuration differs: it carries its raw bytes beside the named fields,
// and both must agree. Lists are cut into fixed-size entries, and some are then filtered.
template <class Io>
void describe(Io& io, MSG_SC_TTZ_MyGameInfo& r) {
    io(0, r.userId);
    io(4, text<bets::kNicknameField>(r.nickname));
    io(36, r.gender);
    io(37, r.faceId);
    io(42, r.gems);
    io(46, r.gold);
    io(58, r.vipLevel);
    io(62, r.tag);
}

template <class Io>
void describe(Io& io, MSG_SC_TTZ_LoginFinish& r) {
    io(4, r.roomId);
    io(12, text<kRoomNameField>(r.roomName));
}

// The configuration's named fields; the bytes between them travel in `whole`.
template <class Io>
void describeConfig(Io& io, MSG_SC_TTZ_RoomConfig& r) {
    io(0, r.quickChatOpen);
    io(1, r.typedChatOpen);
    io(5, r.quickChatMinGold);
    io(9, r.typedChatMinGold);
    io(25, r.quickChatMinGems);
    io(29, r.typedChatMinGems);
    io(57, r.redPacketGold);
    io(61, r.redPacketMinGold);
    io(193, r.bankerMinGold);
    io(197, r.betCap);
    io(201, r.betMinGold);
    io(205, r.multiplier);
    // Five 4-byte values fill 209 to 228, so the flag at 229 follows directly; a sixth chip would
    // move everything after it.
    io(209, r.chips);
    io(229, r.startOnThirdChip);
    io(230, r.speakerMode);
    io(231, r.voiceToSpeaker);
    io(232, r.bubbleMode);
}

// The limits and chips lie in the same order as in the configuration, 192 bytes earlier: 193
// becomes 1 and 209 becomes 17.
template <class Io>
void describe(Io& io, MSG_SC_TTZ_RoomConfigUpdate& r) {
    io(1, r.bankerMinGold);
    io(5, r.betCap);
    io(9, r.betMinGold);
    io(13, r.multiplier);
    io(17, r.chips);
    io(37, text<kRoomNameField>(r.roomName));
}

template <class Io>
void describe(Io& io, MSG_SC_TTZ_FaPai& r) {
    io(0, r.phase);
    io(4, r.totalSeconds);
    io(8, r.leftSeconds);
    io(12, r.newWall);
    io(13, r.round);
    io(17, r.banker);
    io(71, r.dice);
    io(73, r.diceHand);
    io(74, r.tiles);
    io(86, r.bankerVip);
}

// The totals are 64-bit and end at 114 (90 + 3 * 8), while the VIP level starts at 118; the four
// bytes between have no field.
template <class Io>
void describe(Io& io, MSG_SC_TTZ_StartXZ& r) {
    io(0, r.phase);
    io(4, r.totalSeconds);
    io(8, r.leftSeconds);
    io(12, r.round);
    io(16, r.banker);
    io(70, r.tiles);
    io(78, r.myBets);
    io(90, r.areaTotals);
    io(118, r.bankerVip);
}

// Offsets here count from the hand's own start, since the opening record places each hand itself.
template <class Io>
void describe(Io& io, OpenedHand& r) {
    io(0, r.tiles);
    io(2, r.kinds);
}

template <class Io>
void describe(Io& io, MSG_SC_TTZ_KaiPai& r) {
    constexpr std::size_t kHandsAt = 124;
    constexpr std::size_t kHandSize = 4;
    io(0, r.phase);
    io(4, r.totalSeconds);
    io(8, r.leftSeconds);
    io(12, r.round);
    io(16, r.banker);
    io(70, r.bigWinner);
    // Hands land at 124, 128, 132 and 136, filling the room between the big winner's end (70 + 54)
    // and my bets at 140.
    for (std::size_t h = 0; h < kHands; ++h) io(kHandsAt + kHandSize * h, r.hands[h]);
    io(140, r.myBets);
    io(152, r.myWinLoss);
    io(164, r.areaTotals);
    io(188, r.areaResults);
    io(200, r.myTotalWinLoss);
    io(204, r.bankerMultiple);
    io(208, r.bankerWinLoss);
    io(220, r.bankerVip);
}

// There is no total time in this record, so the seconds left, round and banker sit four bytes
// earlier than in the opening record.
template <class Io>
void describe(Io& io, MSG_SC_TTZ_EntryKaiPai& r) {
    io(0, r.phase);
    io(4, r.leftSeconds);
    io(8, r.round);
    io(12, r.banker);
    io(70, r.bankerVip);
}

template <class Io>
void describe(Io& io, MSG_SC_PushDataMsg& r) {
    io(0, r.areaTotals);
}

// Fields are packed without alignment: the one-byte area pushes the user id to 1 and the totals to
// 9.
template <class Io>
void describe(Io& io, MSG_SC_UserXZResult& r) {
    io(0, r.area);
    io(1, r.userId);
    io(5, r.amount);
    io(9, r.areaTotals);
    io(33, r.bets);
    io(45, r.gold);
}

template <class Io>
void describe(Io& io, MSG_SC_TTZ_DeskPlayer& r) {
    io(0, r.player);
    io(UserTTZData::kSize, r.bets);
}

template <class Io>
void describe(Io& io, MSG_SC_TTZ_PlayerEx& r) {
    io(0, r.userId);
    io(8, r.vipLevel);
    io(12, r.tag);
}

template <class Io>
void describe(Io& io, MSG_SC_TTZ_SZPM& r) {
    io(0, r.userId);
    io(4, r.place);
}

template <class Io>
void describe(Io& io, HistoryItem& r) {
    io(0, r.areas);
}

template <class Io>
void describe(Io& io, MSG_SC_TTZ_FHBSucc& r) {
    io(0, r.userId);
    io(4, r.gold);
    io(8, text<MSG_SC_TTZ_FHBSucc::kNoticeField>(r.notice));
    io(136, text<bets::kNicknameField>(r.nickname));
}

template <class Io>
void describe(Io& io, MSG_SC_TTZ_Bankrupt& r) {
    io(0, r.reliefGold);
    io(4, r.takenToday);
    io(8, r.allowed);
    io(16, r.weekCardSeconds);
}

// Each record's read and write through its description.
#define HALL_BANKER_FIXED_RECORD(R)                                                                                    \
    std::optional<R> R::read(net::ByteSpan payload) { return readFixed<R>(payload); }                                  \
    net::Bytes R::write() const { return writeFixed(*this); }

// The room configuration is absent from this list because its read and write also handle the raw
// bytes.
HALL_BANKER_FIXED_RECORD(MSG_SC_TTZ_MyGameInfo)
HALL_BANKER_FIXED_RECORD(MSG_SC_TTZ_LoginFinish)
HALL_BANKER_FIXED_RECORD(MSG_SC_TTZ_RoomConfigUpdate)
HALL_BANKER_FIXED_RECORD(MSG_SC_TTZ_FaPai)
HALL_BANKER_FIXED_RECORD(MSG_SC_TTZ_StartXZ)
HALL_BANKER_FIXED_RECORD(MSG_SC_TTZ_KaiPai)
HALL_BANKER_FIXED_RECORD(MSG_SC_TTZ_EntryKaiPai)
HALL_BANKER_FIXED_RECORD(MSG_SC_PushDataMsg)
HALL_BANKER_FIXED_RECORD(MSG_SC_UserXZResult)
HALL_BANKER_FIXED_RECORD(MSG_SC_TTZ_DeskPlayer)
HALL_BANKER_FIXED_RECORD(MSG_SC_TTZ_PlayerEx)
HALL_BANKER_FIXED_RECORD(MSG_SC_TTZ_SZPM)
HALL_BANKER_FIXED_RECORD(MSG_SC_TTZ_FHBSucc)
HALL_BANKER_FIXED_RECORD(MSG_SC_TTZ_Bankrupt)
#undef HALL_BANKER_FIXED_RECORD

std::optional<MSG_SC_TTZ_RoomConfig> MSG_SC_TTZ_RoomConfig::read(net::ByteSpan payload) {
    auto fields = bets::FixedFields::of(payload, kSize);
    if (!fields) return std::nullopt;
    MSG_SC_TTZ_RoomConfig config;
    // Only the first 233 bytes are taken, so a longer payload is accepted and its tail ignored.
    std::copy_n(fields->bytes().begin(), kSize, config.whole.begin());
    bets::wire::In in(*fields, 0);
    describeConfig(in, config);
    return config;
}

net::Bytes MSG_SC_TTZ_RoomConfig::write() const {
    bets::FieldStore store(kSize);
    // The raw bytes go in first and the named fields over them. The other way round, old bytes
    // would overwrite changed fields.
    store.bytes(0, whole);
    bets::wire::Out out(store, 0);
    // describeConfig() takes a non-const record because it also serves reading, so this const
    // method describes a copy.
    MSG_SC_TTZ_RoomConfig copy = *this;
    describeConfig(out, copy);
    return store.take();
}

// The room name is not carried over, as the configuration has no field for it; a caller takes it
// from the update.
void MSG_SC_TTZ_RoomConfigUpdate::applyTo(MSG_SC_TTZ_RoomConfig& config) const {
    config.bankerMinGold = bankerMinGold;
    config.betCap = betCap;
    config.betMinGold = betMinGold;
    config.multiplier = multiplier;
    config.chips = chips;
    // Keep the whole copy in step, since the chat and the practice server read the bytes.
    net::Bytes bytes = config.write();
    std::copy_n(bytes.begin(), MSG_SC_TTZ_RoomConfig::kSize, config.whole.begin());
}

std::vector<MSG_SC_TTZ_DeskPlayer> MSG_SC_TTZ_DeskPlayer::readList(net::ByteSpan payload) {
    auto entries = bets::readEntries<MSG_SC_TTZ_DeskPlayer>(payload, kSize, [](net::ByteSpan e) { return read(e); });
    // Dropping entries closes the gaps, so an index in the result is not the entry's position in
    // the payload.
    std::erase_if(entries, [](const MSG_SC_TTZ_DeskPlayer& entry) { return entry.player.userId <= 0; });
    return entries;
}

std::vector<MSG_SC_TTZ_PlayerEx> MSG_SC_TTZ_PlayerEx::readList(net::ByteSpan payload) {
    return bets::readEntries<MSG_SC_TTZ_PlayerEx>(payload, kSize, [](net::ByteSpan e) { return read(e); });
}

HistoryItem HistoryItem::ofResults(const PerArea<std::int32_t>& areaResults) {
    HistoryItem item;
    // A result of 0 counts as lost: {2, -1, 0} gives {1, 2, 2}. No area is ever left 0, so the
    // item never passes for an empty one.
    for (std::size_t a = 0; a < kAreas; ++a) item.areas[a] = areaResults[a] > 0 ? kWon : kLost;
    return item;
}

std::vector<HistoryItem> MSG_SC_TTZ_History::read(net::ByteSpan payload) {
    // The cap keeps first() within a short payload and ignores anything past the eighth entry.
    auto entries = bets::readEntries<HistoryItem>(payload.first(std::min(payload.size(), kSize)), HistoryItem::kSize,
                                                  [](net::ByteSpan e) { return readFixed<HistoryItem>(e); });
    std::erase_if(entries, [](const HistoryItem& item) { return item.empty(); });
    return entries;
}

net::Bytes MSG_SC_TTZ_History::write(const std::vector<HistoryItem>& items) {
    // The zero fill is what makes unused entries empty, and read() drops them again.
    net::Bytes out(kSize, 0);
    // Only the first eight items are written; item 2 goes to byte 6.
    for (std::size_t i = 0; i < std::min(items.size(), kEntries); ++i) {
        std::copy(items[i].areas.begin(), items[i].areas.end(), out.begin() + HistoryItem::kSize * i);
    }
    return out;
}

std::vector<UserTTZData> readUserList(net::ByteSpan payload) { return UserTTZData::readList(payload); }

net::Bytes writeUserList(const std::vector<UserTTZData>& users) { return bets::writeEntries(users); }

std::string readQuickBuyText(net::ByteSpan payload) {
    // The text has no fixed size, so the payload's own length is passed as the size. A failed read
    // gives the same empty string as an empty text.
    auto fields = bets::FixedFields::of(payload, payload.size());
    return fields ? fields->tail(0) : std::string{};
}

} // namespace hall::banker
