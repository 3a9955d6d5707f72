// Sorting the side-channel messages and reading the red-packet events.
#include "table/mahjong/protocol/RedPackets.h"

#include <algorithm>

#include "table/mahjong/protocol/MessageTable.h"

namespace hall::mjtable {

namespace {

constexpr std::int32_t kEventWord = 1;
constexpr std::int32_t kAnswerWord = 100;
// Where the fields of events and answers begin, counted from the start of the payload.
constexpr std::size_t kEventFields = 20;

// The reader at byte 20 when the payload holds `size` bytes.
bool openEvent(net::ByteReader& in, std::size_t size) {
    // `size` counts from byte 0, lead included, so it is compared before the skip. The reader is
    // the caller's own, taken by reference, and is left at the first field.
    if (in.remaining() < size) return false;
    in.skip(kEventFields);
    return true;
}

} // namespace

std::optional<RedPacketMessage> redPacketMessage(std::uint32_t channel, std::uint32_t id, net::ByteSpan payload) {
    net::ByteReader in(payload);
    const std::int32_t word = in.i32();
    const std::int32_t kind = in.i32();
    // One test covers both reads, because a failed read sticks in the reader: a payload under 8
    // bytes is none of the messages.
    if (!in.ok()) return std::nullopt;
    // Channel, id and leading word must all match before the kind means anything, since the kinds
    // overlap: 2 is Counts among the events but GrabResult among the answers.
    if (channel == Channel::kRedPacketEvent && id == SubMsg::kRedPacketEvent && word == kEventWord) {
        switch (kind) {
        case 1:
            return RedPacketMessage::Begin;
        case 2:
            return RedPacketMessage::Counts;
        case 3:
            return RedPacketMessage::Grabbers;
        default:
            return std::nullopt;
        }
    }
    if (channel == Channel::kRedPacket && id == SubMsg::kRedPacketAnswer && word == kAnswerWord) {
        switch (kind) {
        case 2:
            return RedPacketMessage::GrabResult;
        case 3:
            return RedPacketMessage::LastResult;
        default:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// The layout fills kSize exactly: 20 bytes of lead, the kind byte, 3 skipped bytes and three
// int32s make 36.
std::optional<RedPacketBegin> RedPacketBegin::read(net::ByteReader in) {
    if (!openEvent(in, kSize)) return std::nullopt;
    RedPacketBegin r;
    r.packetKind = in.u8();
    in.skip(3);
    r.totalGold = in.i32();
    r.fallTime = in.i32();
    r.sendTime = in.i32();
    return in.ok() ? std::optional{r} : std::nullopt;
}

std::optional<RedPacketCounts> RedPacketCounts::read(net::ByteReader in) {
    if (!openEvent(in, kSize)) return std::nullopt;
    RedPacketCounts r;
    r.packetsLeft = in.i32();
    r.grabbers = in.i32();
    return in.ok() ? std::optional{r} : std::nullopt;
}

std::optional<RedPacketGrabbers> RedPacketGrabbers::read(net::ByteReader in) {
    // The count is (length - 20) / 40 only once the length is known to hold the lead.
    if (!openEvent(in, kLead)) return std::nullopt;
    RedPacketGrabbers r;
    // Division drops an incomplete last item: a payload of 110 bytes leaves 90 after the lead,
    // which gives 2 items and 10 unread bytes.
    const std::size_t count = in.remaining() / kItemSize;
    r.items.resize(count);
    for (Item& item : r.items) {
        net::ByteSpan bytes = in.bytes(kItemSize);
        std::copy(bytes.begin(), bytes.end(), item.begin());
    }
    return in.ok() ? std::optional{std::move(r)} : std::nullopt;
}

// The two type bytes and 2 skipped bytes put `amount` at byte 24 and `extra` at 28, ending at
// kSize, 32.
std::optional<RedPacketGrabResult> RedPacketGrabResult::read(net::ByteReader in) {
    if (!openEvent(in, kSize)) return std::nullopt;
    RedPacketGrabResult r;
    r.bigType = in.u8();
    r.rewardType = in.u8();
    in.skip(2);
    r.amount = in.i32();
    r.extra = in.i32();
    return in.ok() ? std::optional{r} : std::nullopt;
}

namespace {

// Must consume exactly RedPacketRow::kSize, because the caller works out the number of rows from
// it: 4 + 32 + 1 + 3 + 4 + 1 + 3 + 4 + 4 = 56. A field added here needs kSize changed too.
RedPacketRow readRow(net::ByteReader& in) {
    RedPacketRow row;
    row.userId = in.i32();
    row.name = in.text(32);
    row.female = in.u8() != 0;
    in.skip(3);
    row.faceId = in.i32();
    row.rewardType = in.u8();
    in.skip(3);
    row.amount = in.i32();
    row.extra = in.i32();
    return row;
}

} // namespace

std::optional<RedPacketFinal> RedPacketFinal::read(net::ByteReader in) {
    // kLead covers the totals as well as the 20 bytes skipped: 20 + 3 * 4 + 5 * 4 + 4 for the row
    // count = 56.
    if (!openEvent(in, kLead)) return std::nullopt;
    RedPacketFinal r;
    r.gold = in.i32();
    r.gems = in.i32();
    r.phoneCredit = in.i32();
    for (std::int32_t& value : r.further) value = in.i32();
    const std::int32_t count = in.i32();
    if (!in.ok()) return std::nullopt;
    const std::size_t whole = in.remaining() / RedPacketRow::kSize;
    // The sign is tested before the cast, as -1 would otherwise become a huge size and let every
    // whole row through. With 130 bytes left and a count of 5, whole is 2 and two rows are read.
    // The reserve below is thus bounded by the payload, not by the count.
    const std::size_t rows = count <= 0 ? 0 : std::min(whole, static_cast<std::size_t>(count));
    r.rows.reserve(rows);
    for (std::size_t i = 0; i < rows; ++i) r.rows.push_back(readRow(in));
    return in.ok() ? std::optional{std::move(r)} : std::nullopt;
}

} // namespace hall::mjtable
