// The layouts of the two-player table's own records outside the in-game message, each written once for reading and
// writing, and the checks a record read must pass.
#include "mahjong/protocol/TableRecords.h"

#include <algorithm>

#include "mahjong/protocol/Layout.h"

namespace hall::mahjong {

using wire::Flag32;
using wire::text;

// One layout serves both directions, with `io` either reading or writing. The order of the calls
// is the byte order on the wire, so moving a line shifts every field after it.
template <class Io>
void layout(Io& io, GiftConfig& r) {
    io(r.bytes);
}

template <class Io>
void layout(Io& io, PatternValues& r) {
    io(r.values);
}

template <class Io>
void layout(Io& io, PrivateRoomData& r) {
    io(r.ownerId);
    io(r.roomId);
    io(r.winLossCap);
    io(r.multiplier);
    io(r.capOffset);
    io(r.leaveAmount);
}

template <class Io>
void layout(Io& io, PropPackBought::Item& r) {
    io(r.propId);
    io(r.count);
    io.skip(4); // not read
}

// The 28 skipped bytes and five items of 12 bytes make the 88 of kSize. A field added to a layout
// needs the same change in kSize, which readTable trusts for its length check.
template <class Io>
void layout(Io& io, PropPackBought& r) {
    io.skip(28);
    io(r.items);
}

template <class Io>
void layout(Io& io, UserProvideInfo& r) {
    io(r.userId);
    io(r.faceId);
    io(Flag32{r.female});
    io.skip(4); // not set
    io(r.gold);
    io(text<kNicknameField>(r.nickname));
}

namespace {

using net::ByteReader;

template <class R>
std::optional<R> readTable(ByteReader in) {
    // Only a short payload is refused; bytes beyond kSize are left unread.
    if (in.remaining() < R::kSize) return std::nullopt;
    R record;
    return wire::readFields(in, record) ? std::optional<R>{std::move(record)} : std::nullopt;
}

template <class R>
net::Bytes writeTable(const R& record) {
    return wire::writeFields(net::ByteWriter{}, record, R::kSize);
}

} // namespace

// The first item naming the prop decides, and counts are not summed: items (4, 2) and (4, 3) give
// 2 for prop 4.
std::int32_t PropPackBought::countOf(std::int32_t propId) const {
    auto found = std::find_if(items.begin(), items.end(), [propId](const Item& item) { return item.propId == propId; });
    return found == items.end() ? 0 : found->count;
}

std::vector<UserProvideInfo> UserProvideInfo::readList(net::ByteSpan payload) {
    std::vector<UserProvideInfo> list;
    // `at` advances only when a whole item remained, so it never passes the size and the unsigned
    // subtraction cannot wrap. A payload of 130 bytes gives items at 0 and 56, then stops at 112
    // with 18 bytes left.
    for (std::size_t at = 0; payload.size() - at >= kSize; at += kSize)
        if (auto item = read(ByteReader(payload.subspan(at, kSize)))) list.push_back(std::move(*item));
    return list;
}

// clang-format off
std::optional<GiftConfig> GiftConfig::read(ByteReader in) { return readTable<GiftConfig>(in); }
net::Bytes GiftConfig::write() const { return writeTable(*this); }
std::optional<PatternValues> PatternValues::read(ByteReader in) { return readTable<PatternValues>(in); }
net::Bytes PatternValues::write() const { return writeTable(*this); }
std::optional<PrivateRoomData> PrivateRoomData::read(ByteReader in) { return readTable<PrivateRoomData>(in); }
net::Bytes PrivateRoomData::write() const { return writeTable(*this); }
std::optional<PropPackBought> PropPackBought::read(ByteReader in) { return readTable<PropPackBought>(in); }
net::Bytes PropPackBought::write() const { return writeTable(*this); }
std::optional<UserProvideInfo> UserProvideInfo::read(ByteReader in) { return readTable<UserProvideInfo>(in); }
net::Bytes UserProvideInfo::write() const { return writeTable(*this); }
// clang-format on

} // namespace hall::mahjong
