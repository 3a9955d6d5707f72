// The layouts of the table's records outside the in-game message, each written once for reading and writing, and the
// checks a record read must pass.
#include "mahjong/protocol/TableRecords.h"

#include <algorithm>

#include "mahjong/protocol/Layout.h"

namespace hall::mahjong {

namespace wire {

template <class Io>
void layout(Io& io, WordPair& r) {
    io(r.first);
    io(r.second);
}

template <class Io>
void layout(Io& io, UserInOtherGame& r) {
    io(r.kind);
    io.skip(4);
    io(r.gameId);
    io(text<32>(r.name));
}

template <class Io>
void layout(Io& io, LoginSuccess& r) {
    io(r.userId);
    io(text<kNicknameField>(r.nickname));
    io(r.female);
    io.skip(8);
    io(r.gems);
    io(r.gold);
}

template <class Io>
void layout(Io& io, RoomConfig& r) {
    io(r.lead);
    io(r.changeDeskWait);
    io(r.middle);
    io(r.inWealthDraw);
    io(r.minReadyGold);
    io(r.tail);
}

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
void layout(Io& io, MSG_GC_UserBaseInfo& r) {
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
    io.skip(1);
    io(r.vipLevel);
    io(r.frameTag);
}

template <class Io>
void layout(Io& io, UserStatusChange& r) {
    io(r.userId);
    io(r.chair);
    io.skip(4);
    io(r.status);
    io(r.reason);
}

template <class Io>
void layout(Io& io, UserGoldChange& r) {
    io(r.userId);
    io.skip(8);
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
void layout(Io& io, PropPackBought::Item& r) {
    io(r.propId);
    io(r.count);
    io.skip(4); // not read
}

template <class Io>
void layout(Io& io, PropPackBought& r) {
    io.skip(28);
    io(r.items);
}

template <class Io>
void layout(Io& io, BankruptInfo& r) {
    io(r.userId);
    io(r.reliefGold);
    io(r.reliefsTaken);
    io(r.reliefsAllowed);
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

} // namespace wire

namespace {

using net::ByteReader;

template <class R>
bool valid(const R&) {
    return true;
}
bool valid(const MSG_GC_UserBaseInfo& r) {
    return r.userId != 0 && shape::isChair(r.chair) && isUserStatus(static_cast<std::int32_t>(r.status));
}
bool valid(const UserStatusChange& r) {
    return shape::isChair(r.chair) && isUserStatus(static_cast<std::int32_t>(r.status));
}

template <class R>
std::optional<R> readTable(ByteReader in) {
    if (in.remaining() < R::kSize) return std::nullopt;
    R record;
    return wire::readFields(in, record) && valid(record) ? std::optional<R>{std::move(record)} : std::nullopt;
}

template <class R>
net::Bytes writeTable(const R& record) {
    return wire::writeFields(net::ByteWriter{}, record, R::kSize);
}

} // namespace

std::optional<TypedChat> TypedChat::read(ByteReader in) {
    if (in.remaining() < kSize) return std::nullopt;
    TypedChat r;
    in.skip(1);
    r.userId = in.i32();
    in.skip(8);
    r.chair = in.i32();
    r.text = in.text(in.remaining()); // to its zero or the payload's end
    return in.ok() ? std::optional{r} : std::nullopt;
}

std::optional<LoginOtherPlace> LoginOtherPlace::read(ByteReader in) {
    LoginOtherPlace r;
    r.userId = in.i32();
    r.text = in.text(in.remaining()); // to the payload's end
    return in.ok() ? std::optional{r} : std::nullopt;
}

std::int32_t PropPackBought::countOf(std::int32_t propId) const {
    auto found = std::find_if(items.begin(), items.end(), [propId](const Item& item) { return item.propId == propId; });
    return found == items.end() ? 0 : found->count;
}

std::vector<UserProvideInfo> UserProvideInfo::readList(net::ByteSpan payload) {
    std::vector<UserProvideInfo> list;
    for (std::size_t at = 0; payload.size() - at >= kSize; at += kSize)
        if (auto item = read(ByteReader(payload.subspan(at, kSize)))) list.push_back(std::move(*item));
    return list;
}

std::string_view payloadText(net::ByteSpan payload, std::size_t limit) {
    std::string_view text = net::asText(payload.first(std::min(payload.size(), limit)));
    return text.substr(0, text.find('\0'));
}

// clang-format off
std::optional<WordPair> WordPair::read(ByteReader in) { return readTable<WordPair>(in); }
net::Bytes WordPair::write() const { return writeTable(*this); }
std::optional<UserInOtherGame> UserInOtherGame::read(ByteReader in) { return readTable<UserInOtherGame>(in); }
net::Bytes UserInOtherGame::write() const { return writeTable(*this); }
std::optional<LoginSuccess> LoginSuccess::read(ByteReader in) { return readTable<LoginSuccess>(in); }
net::Bytes LoginSuccess::write() const { return writeTable(*this); }
std::optional<RoomConfig> RoomConfig::read(ByteReader in) { return readTable<RoomConfig>(in); }
net::Bytes RoomConfig::write() const { return writeTable(*this); }
std::optional<GiftConfig> GiftConfig::read(ByteReader in) { return readTable<GiftConfig>(in); }
net::Bytes GiftConfig::write() const { return writeTable(*this); }
std::optional<PatternValues> PatternValues::read(ByteReader in) { return readTable<PatternValues>(in); }
net::Bytes PatternValues::write() const { return writeTable(*this); }
std::optional<PrivateRoomData> PrivateRoomData::read(ByteReader in) { return readTable<PrivateRoomData>(in); }
net::Bytes PrivateRoomData::write() const { return writeTable(*this); }
std::optional<MSG_GC_UserBaseInfo> MSG_GC_UserBaseInfo::read(ByteReader in) { return readTable<MSG_GC_UserBaseInfo>(in); }
net::Bytes MSG_GC_UserBaseInfo::write() const { return writeTable(*this); }
std::optional<UserStatusChange> UserStatusChange::read(ByteReader in) { return readTable<UserStatusChange>(in); }
net::Bytes UserStatusChange::write() const { return writeTable(*this); }
std::optional<UserGoldChange> UserGoldChange::read(ByteReader in) { return readTable<UserGoldChange>(in); }
net::Bytes UserGoldChange::write() const { return writeTable(*this); }
std::optional<TrustResult> TrustResult::read(ByteReader in) { return readTable<TrustResult>(in); }
net::Bytes TrustResult::write() const { return writeTable(*this); }
std::optional<QuickChat> QuickChat::read(ByteReader in) { return readTable<QuickChat>(in); }
net::Bytes QuickChat::write() const { return writeTable(*this); }
std::optional<VoiceMessage> VoiceMessage::read(ByteReader in) { return readTable<VoiceMessage>(in); }
net::Bytes VoiceMessage::write() const { return writeTable(*this); }
std::optional<PropPackBought> PropPackBought::read(ByteReader in) { return readTable<PropPackBought>(in); }
net::Bytes PropPackBought::write() const { return writeTable(*this); }
std::optional<BankruptInfo> BankruptInfo::read(ByteReader in) { return readTable<BankruptInfo>(in); }
net::Bytes BankruptInfo::write() const { return writeTable(*this); }
std::optional<UserProvideInfo> UserProvideInfo::read(ByteReader in) { return readTable<UserProvideInfo>(in); }
net::Bytes UserProvideInfo::write() const { return writeTable(*this); }
// clang-format on

} // namespace hall::mahjong
