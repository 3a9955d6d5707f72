// Reading the table's records outside the in-game message.
#include "mahjong/protocol/TableRecords.h"

#include <algorithm>

namespace hall::mahjong {

namespace {

using net::ByteReader;

bool fits(const ByteReader& in, std::size_t size) { return in.remaining() >= size; }

template <class R>
std::optional<R> checked(const ByteReader& in, R record, bool valid = true) {
    return in.ok() && valid ? std::optional<R>{std::move(record)} : std::nullopt;
}

// The rest of the payload as a text field, at most `limit` bytes of it.
std::string restText(ByteReader& in, std::size_t limit = SIZE_MAX) { return in.text(std::min(in.remaining(), limit)); }

USER_STATUS toStatus(std::int32_t value) { return static_cast<USER_STATUS>(value); }

constexpr std::size_t kVoiceNicknameAt = 6;
constexpr std::size_t kVoiceTextAt = 171;
constexpr std::size_t kVoiceVipAt = 1199;
constexpr std::size_t kPropPackItemsAt = 28;

} // namespace

std::optional<WordPair> WordPair::read(ByteReader in) {
    if (!fits(in, kSize)) return std::nullopt;
    WordPair r;
    r.first = in.i32();
    r.second = in.i32();
    return checked(in, r);
}

std::optional<LoginOtherPlace> LoginOtherPlace::read(ByteReader in) {
    LoginOtherPlace r;
    r.userId = in.i32();
    r.text = restText(in);
    return checked(in, r);
}

std::optional<UserInOtherGame> UserInOtherGame::read(ByteReader in) {
    if (!fits(in, kSize)) return std::nullopt;
    UserInOtherGame r;
    r.kind = in.i32();
    in.skip(4);
    r.gameId = in.i32();
    r.name = in.text(kSize - 12);
    return checked(in, r);
}

std::optional<LoginSuccess> LoginSuccess::read(ByteReader in) {
    if (!fits(in, kSize)) return std::nullopt;
    LoginSuccess r;
    r.userId = in.i32();
    r.nickname = in.text(kNicknameField);
    r.female = in.u8() != 0;
    in.skip(8);
    r.gems = in.i32();
    r.gold = in.i64();
    return checked(in, r);
}

std::optional<RoomConfig> RoomConfig::read(ByteReader in) {
    if (!fits(in, kSize)) return std::nullopt;
    RoomConfig r;
    r.bytes = shape::bytes<kSize>(in);
    ByteReader fields(r.bytes);
    fields.skip(86);
    r.changeDeskWait = fields.i32();
    fields.skip(8);
    r.inWealthDraw = fields.u8() != 0;
    r.minReadyGold = fields.u32();
    return checked(fields, r, in.ok());
}

std::optional<GiftConfig> GiftConfig::read(ByteReader in) {
    if (!fits(in, kSize)) return std::nullopt;
    return checked(in, GiftConfig{shape::bytes<kSize>(in)});
}

std::optional<PatternValues> PatternValues::read(ByteReader in) {
    if (!fits(in, kSize)) return std::nullopt;
    return checked(in, PatternValues{shape::bytes<kSize>(in)});
}

std::optional<PrivateRoomData> PrivateRoomData::read(ByteReader in) {
    if (!fits(in, kSize)) return std::nullopt;
    PrivateRoomData r;
    r.ownerId = in.i32();
    r.roomId = in.i32();
    r.winLossCap = in.i32();
    r.multiplier = in.i32();
    r.capOffset = in.i32();
    r.leaveAmount = in.i32();
    return checked(in, r);
}

std::optional<MSG_GC_UserBaseInfo> MSG_GC_UserBaseInfo::read(ByteReader in) {
    if (!fits(in, kSize)) return std::nullopt;
    MSG_GC_UserBaseInfo r;
    r.userId = in.i32();
    r.nickname = in.text(kNicknameField);
    r.female = in.u8() != 0;
    in.skip(4);
    r.secondCardSeconds = in.i32();
    r.weekCardSeconds = in.i32();
    r.faceId = in.i32();
    in.skip(4);
    r.extra = in.i32();
    r.chair = in.i32();
    std::int32_t seatStatus = in.i32();
    r.status = toStatus(seatStatus);
    in.skip(1);
    r.vipLevel = in.i32();
    r.frameTag = in.u8();
    return checked(in, r, r.userId != 0 && shape::isChair(r.chair) && isUserStatus(seatStatus));
}

std::optional<UserStatusChange> UserStatusChange::read(ByteReader in) {
    if (!fits(in, kSize)) return std::nullopt;
    UserStatusChange r;
    r.userId = in.i32();
    r.chair = in.i32();
    in.skip(4);
    std::int32_t seatStatus = in.i32();
    r.status = toStatus(seatStatus);
    r.reason = in.u8();
    return checked(in, r, shape::isChair(r.chair) && isUserStatus(seatStatus));
}

std::optional<UserGoldChange> UserGoldChange::read(ByteReader in) {
    if (!fits(in, kSize)) return std::nullopt;
    UserGoldChange r;
    r.userId = in.i32();
    in.skip(8);
    r.gems = in.i32();
    r.gold = in.i64();
    r.winStreak = in.i32();
    return checked(in, r);
}

std::optional<TrustResult> TrustResult::read(ByteReader in) {
    if (!fits(in, kSize)) return std::nullopt;
    TrustResult r;
    r.userId = in.i32();
    r.on = in.u8() != 0;
    r.handFlag = in.u8();
    return checked(in, r);
}

std::optional<VoiceMessage> VoiceMessage::read(ByteReader in) {
    if (!fits(in, kSize)) return std::nullopt;
    VoiceMessage r;
    in.skip(2);
    r.userId = in.i32();
    r.nickname = in.text(kNicknameField);
    r.female = in.u8() != 0;
    r.faceId = in.i32();
    in.skip(kVoiceTextAt - (kVoiceNicknameAt + kNicknameField + 5));
    r.text = in.text(kVoiceVipAt - kVoiceTextAt);
    r.vipLevel = in.i32();
    return checked(in, r);
}

std::int32_t PropPackBought::countOf(std::int32_t propId) const {
    auto found = std::find_if(items.begin(), items.end(), [propId](const Item& item) { return item.propId == propId; });
    return found == items.end() ? 0 : found->count;
}

std::optional<PropPackBought> PropPackBought::read(ByteReader in) {
    if (!fits(in, kSize)) return std::nullopt;
    PropPackBought r;
    in.skip(kPropPackItemsAt);
    for (Item& item : r.items) {
        item.propId = in.i32();
        item.count = in.i32();
        in.skip(4); // not read
    }
    return checked(in, r);
}

std::optional<BankruptInfo> BankruptInfo::read(ByteReader in) {
    if (!fits(in, kSize)) return std::nullopt;
    BankruptInfo r;
    r.userId = in.i32();
    r.reliefGold = in.i32();
    r.reliefsTaken = in.i32();
    r.reliefsAllowed = in.i32();
    return checked(in, r);
}

std::optional<UserProvideInfo> UserProvideInfo::read(ByteReader in) {
    if (!fits(in, kSize)) return std::nullopt;
    UserProvideInfo r;
    r.userId = in.u32();
    r.faceId = in.i32();
    r.female = in.i32() != 0;
    in.skip(4); // not set
    r.gold = in.i64();
    r.nickname = in.text(kNicknameField);
    return checked(in, r);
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

} // namespace hall::mahjong
