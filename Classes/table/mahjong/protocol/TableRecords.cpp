// The layouts of the records every mahjong table shares, each written once for reading and writing, and the checks a
// record read must pass.
#include "table/mahjong/protocol/TableRecords.h"

#include <algorithm>

#include "table/mahjong/protocol/Layout.h"

namespace hall::mjtable {

using wire::text;

// Order is the format here: no field names its offset, so each one starts where the calls before
// it end. Inserting, dropping or resizing a line shifts everything after it and has to agree with
// the record's kSize. The layouts stay out of the unnamed namespace below, so argument-dependent
// lookup can find them through the record's type.
template <class Io>
void layout(Io& io, WordPair& r) {
    io(r.first);
    io(r.second);
}

template <class Io>
void layout(Io& io, UserInOtherGame& r) {
    io(r.kind);
    // Bytes 4-7 have no member in the record; stepping over them puts gameId at 8 and the name at
    // 12-43, which ends at kSize 44.
    io.skip(4);
    io(r.gameId);
    io(text<32>(r.name));
}

template <class Io>
void layout(Io& io, LoginSuccess& r) {
    io(r.userId);
    io(text<kNicknameField>(r.nickname));
    io(r.female);
    // Skips bytes 37-44, so gems is at 45 and gold at 49. The fields are packed without alignment,
    // so the struct could not simply be copied over the payload.
    io.skip(8);
    io(r.gems);
    io(r.gold);
}

template <class Io>
void layout(Io& io, RoomConfig& r) {
    // The raw arrays take the place of skips because a skip leaves nothing in the record, while
    // these bytes must survive a read followed by a write. They put changeDeskWait at 86,
    // inWealthDraw at 98 and minReadyGold at 99.
    io(r.lead);
    io(r.changeDeskWait);
    io(r.middle);
    io(r.inWealthDraw);
    io(r.minReadyGold);
    io(r.tail);
}

template <class Io, int Seats>
void layout(Io& io, UserBaseInfo<Seats>& r) {
    io(r.userId);
    io(text<kNicknameField>(r.nickname));
    io(r.female);
    io.skip(4);
    io(r.secondCardSeconds);
    io(r.weekCardSeconds);
    io(r.faceId);
    io.skip(4);
    io(r.extra);
    io(r.chair);
    io(r.status);
    io(r.playerFlag);
    io(r.vipLevel);
    io(r.frameTag);
}

template <class Io, int Seats>
void layout(Io& io, StatusChange<Seats>& r) {
    io(r.userId);
    io(r.chair);
    // Bytes 8-11 are passed over, which puts the status at 12 and the one-byte reason at 16, the
    // last of the 17 bytes.
    io.skip(4);
    io(r.status);
    io(r.reason);
}

template <class Io>
void layout(Io& io, UserGoldChange& r) {
    io(r.userId);
    io(r.chair);
    io.skip(4);
    io(r.gems);
    io(r.gold);
    io(r.winStreak);
}

template <class Io>
void layout(Io& io, TrustResult& r) {
    io(r.userId);
    io(r.on);
    io(r.handFlag);
}

// The message text runs from byte 171 to the VIP level at 1199.
template <class Io>
void layout(Io& io, VoiceMessage& r) {
    io.skip(2);
    io(r.userId);
    io(text<kNicknameField>(r.nickname));
    io(r.female);
    io(r.faceId);
    io.skip(128);
    io(text<1028>(r.text));
    io(r.vipLevel);
}

template <class Io>
void layout(Io& io, QuickChat& r) {
    io(r.userId);
    io.skip(8);
    io(r.chair);
    io(r.index);
}

template <class Io>
void layout(Io& io, BankruptInfo& r) {
    io(r.userId);
    io(r.reliefGold);
    io(r.reliefsTaken);
    io(r.reliefsAllowed);
}

namespace {

// With two seats, chairs 0 and 1 pass while -1 and 2 fail.
bool isChair(std::int32_t chair, int seats) { return chair >= 0 && chair < seats; }

// The fallback for records without a stricter overload: enough bytes and a successful read
// suffice. New overloads belong above readTable, since argument-dependent lookup does not reach
// into an unnamed namespace and a later one would silently lose to this fallback.
template <class R>
bool valid(const R&) {
    return true;
}
template <int Seats>
bool valid(const UserBaseInfo<Seats>& r) {
    // The status was read as a raw number, so the enum may hold a value without a name, such as 8;
    // it is cast back to be range-checked.
    return r.userId != 0 && isChair(r.chair, Seats) && isUserStatus(static_cast<std::int32_t>(r.status));
}
template <int Seats>
bool valid(const StatusChange<Seats>& r) {
    return isChair(r.chair, Seats) && isUserStatus(static_cast<std::int32_t>(r.status));
}

// A payload longer than kSize is accepted and its surplus ignored: StatusChange refuses 16 bytes
// but reads 17 or 40. The values are checked only once all fields have been read.
template <class R>
std::optional<R> readTable(net::ByteReader in) {
    if (in.remaining() < R::kSize) return std::nullopt;
    R record;
    return wire::readFields(in, record) && valid(record) ? std::optional<R>{std::move(record)} : std::nullopt;
}

// Values are not checked on the way out, so a record with a bad chair is written but refused when
// read back.
template <class R>
net::Bytes writeTable(const R& record) {
    return wire::writeFields(net::ByteWriter{}, record, R::kSize);
}

} // namespace

std::optional<LoginOtherPlace> LoginOtherPlace::read(net::ByteReader in) {
    LoginOtherPlace r;
    r.userId = in.i32();
    // The id must be consumed first, because remaining() then equals the length of the text: 8 for
    // a 12-byte payload.
    r.text = in.text(in.remaining()); // to the payload's end
    return in.ok() ? std::optional{r} : std::nullopt;
}

// The result is a view into the payload, not a copy, so it must not outlive those bytes. For the
// bytes "ab", zero, "cd" it gives "ab", and with a limit of 1 it gives "a"; without a zero the
// whole bounded text is returned.
std::string_view payloadText(net::ByteSpan payload, std::size_t limit) {
    std::string_view text = net::asText(payload.first(std::min(payload.size(), limit)));
    return text.substr(0, text.find('\0'));
}

// These bodies live in this .cpp, so only the seat counts instantiated below will link; another
// table size needs its own pair of lines there.
template <int Seats>
std::optional<UserBaseInfo<Seats>> UserBaseInfo<Seats>::read(net::ByteReader in) {
    return readTable<UserBaseInfo>(in);
}
template <int Seats>
net::Bytes UserBaseInfo<Seats>::write() const {
    return writeTable(*this);
}
template <int Seats>
std::optional<StatusChange<Seats>> StatusChange<Seats>::read(net::ByteReader in) {
    return readTable<StatusChange>(in);
}
template <int Seats>
net::Bytes StatusChange<Seats>::write() const {
    return writeTable(*this);
}

// The two-seat tables (two-player, tournament) and the four-seat Sichuan table.
template struct UserBaseInfo<2>;
template struct UserBaseInfo<4>;
template struct StatusChange<2>;
template struct StatusChange<4>;

// clang-format off
std::optional<WordPair> WordPair::read(net::ByteReader in) { return readTable<WordPair>(in); }
net::Bytes WordPair::write() const { return writeTable(*this); }
std::optional<UserInOtherGame> UserInOtherGame::read(net::ByteReader in) { return readTable<UserInOtherGame>(in); }
net::Bytes UserInOtherGame::write() const { return writeTable(*this); }
std::optional<LoginSuccess> LoginSuccess::read(net::ByteReader in) { return readTable<LoginSuccess>(in); }
net::Bytes LoginSuccess::write() const { return writeTable(*this); }
std::optional<RoomConfig> RoomConfig::read(net::ByteReader in) { return readTable<RoomConfig>(in); }
net::Bytes RoomConfig::write() const { return writeTable(*this); }
std::optional<UserGoldChange> UserGoldChange::read(net::ByteReader in) { return readTable<UserGoldChange>(in); }
net::Bytes UserGoldChange::write() const { return writeTable(*this); }
std::optional<TrustResult> TrustResult::read(net::ByteReader in) { return readTable<TrustResult>(in); }
net::Bytes TrustResult::write() const { return writeTable(*this); }
std::optional<QuickChat> QuickChat::read(net::ByteReader in) { return readTable<QuickChat>(in); }
net::Bytes QuickChat::write() const { return writeTable(*this); }
std::optional<VoiceMessage> VoiceMessage::read(net::ByteReader in) { return readTable<VoiceMessage>(in); }
net::Bytes VoiceMessage::write() const { return writeTable(*this); }
std::optional<BankruptInfo> BankruptInfo::read(net::ByteReader in) { return readTable<BankruptInfo>(in); }
net::Bytes BankruptInfo::write() const { return writeTable(*this); }
// clang-format on

std::optional<TypedChat> TypedChat::read(net::ByteReader in) {
    // kSize covers only the fixed part, 1 + 4 + 8 + 4 bytes, so a payload of exactly 17 bytes is a
    // message with an empty text.
    if (in.remaining() < kSize) return std::nullopt;
    TypedChat r;
    in.skip(1);
    r.userId = in.i32();
    in.skip(8);
    r.chair = in.i32();
    r.text = in.text(in.remaining()); // to its zero or the payload's end
    return in.ok() ? std::optional{r} : std::nullopt;
}

net::Bytes TypedChat::write() const {
    net::ByteWriter out;
    out.zeros(1);
    out.i32(userId);
    out.zeros(8);
    out.i32(chair);
    // The field is one byte longer than the text to hold the closing zero: "hi" makes a record of
    // 17 + 3 = 20 bytes.
    out.text(text, text.size() + 1);
    return out.take();
}

} // namespace hall::mjtable
