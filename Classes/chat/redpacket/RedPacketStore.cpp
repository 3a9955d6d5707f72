// The red-packet store's rules: what each record sets, the texts of the winners' lines and of the final rows.
#include "chat/redpacket/RedPacketStore.h"

#include <algorithm>

#include "net/wire/ByteIo.h"
#include "social/SocialArt.h"
#include "utils/text/Printed.h"

namespace hall::chat {

namespace {

constexpr std::size_t kNicknameField = 32;
constexpr std::size_t kRowNameCharacters = 4;

const char* unitWord(int kind) {
    switch (kind) {
    case Reward::kGold:
        return "金币";
    case Reward::kGems:
        return "宝石";
    case Reward::kPhoneCredit:
        return "话费";
    default:
        return nullptr;
    }
}

// A name from a full 32-byte field may end inside a character: that piece goes, and whatever else is broken shows
// as a replacement character, controls (line breaks too) as spaces.
std::string fieldName(const std::string& text, std::size_t characters) {
    std::size_t end = text.size();
    std::size_t lead = end;
    while (lead > 0 && (static_cast<unsigned char>(text[lead - 1]) & 0xC0) == 0x80 && end - lead < 3) --lead;
    if (lead > 0) {
        const auto first = static_cast<unsigned char>(text[lead - 1]);
        const std::size_t want = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
        if (want > 1 && end - (lead - 1) < want) end = lead - 1;
    }
    std::string shown = social::shownText(text.substr(0, end), characters);
    std::replace(shown.begin(), shown.end(), '\n', ' '); // a name stays on its one line
    return shown;
}

template <class T>
std::optional<T> popFront(std::deque<T>& queue) {
    if (queue.empty()) return std::nullopt;
    T front = std::move(queue.front());
    queue.pop_front();
    return front;
}

} // namespace

ReceivedPlayer receivedPlayerOf(const mjtable::RedPacketGrabbers::Item& item) {
    net::ByteReader in(net::ByteSpan(item.data(), item.size()));
    const std::string nickname = fieldName(in.text(kNicknameField), kNicknameField);
    const int kind = in.u8();
    in.skip(3);
    const std::int32_t amount = in.i32();
    const char* unit = unitWord(kind);
    return {.userNick = printed("恭喜玩家%s抽中", nickname.c_str()),
            .userHBText = unit ? printed("%d%s", amount, unit) : std::string()};
}

std::string shortAmount(std::int64_t amount) {
    if (amount >= 100000000) return printed("%lld亿", static_cast<long long>(amount / 100000000));
    if (amount >= 10000) return printed("%lld万", static_cast<long long>(amount / 10000));
    if (amount >= 1000) return printed("%lld千", static_cast<long long>(amount / 1000));
    return printed("%lld", static_cast<long long>(amount));
}

ResultItem resultItemOf(const mjtable::RedPacketRow& row) {
    const char* unit = unitWord(row.rewardType);
    return {.userId = row.userId,
            .userName = fieldName(row.name, kRowNameCharacters),
            .gender = row.female,
            .sysFaceId = row.faceId,
            .getType = row.rewardType,
            .getNum = row.amount,
            .extInfo = row.extra,
            .resultString = shortAmount(row.amount) + (unit ? unit : "道具")};
}

void RedPacketStore::setRedPacketEvent(const mjtable::RedPacketBegin& record) {
    hbTag_ = record.packetKind;
    totalHBGold_ = record.totalGold;
    bzTime_ = record.fallTime;
    // An interval of nothing would let every frame's press reach the server: such an event keeps the default pace.
    sendQHBTime_ = record.sendTime > 0 ? record.sendTime : kDefaultGrabInterval;
}

void RedPacketStore::setRedPacketCounts(const mjtable::RedPacketCounts& record) {
    hbNums_ = record.packetsLeft;
    qhbPeople_ = record.grabbers;
}

void RedPacketStore::setReceivedItem(const mjtable::RedPacketGrabResult& record) {
    pushReceivedItem({.succ = record.rewardType != Reward::kNothing ? 1 : 0,
                      .type = record.rewardType,
                      .bigType = record.bigType,
                      .num = record.amount,
                      .extInfo = record.extra});
}

void RedPacketStore::setUserResult(const mjtable::RedPacketFinal& record) {
    totalUserGold_ = record.gold;
    totalUserGem_ = record.gems;
    totalUserHF_ = record.phoneCredit;
    further_ = record.further;
    // The rows the record holds whole, which may be fewer than it announced.
    totalUserNum_ = static_cast<int>(record.rows.size());
}

std::optional<ReceivedPlayer> RedPacketStore::popReceivedPlayer() { return popFront(receivedPlayers_); }

std::optional<ReceivedItem> RedPacketStore::popReceivedItem() { return popFront(receivedItems_); }

} // namespace hall::chat
