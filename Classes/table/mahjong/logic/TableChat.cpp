// The tables' chat store seam, the voice parts and the red-packet hand-offs.
#include "table/mahjong/logic/TableChat.h"

#include <vector>

#include "utils/text/MYStringUtils.h"

namespace hall::mjtable {

namespace {

constexpr std::size_t kVoiceParts = 3;

std::vector<std::string> everyPart(std::string_view text) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at = text.find('&'); at != std::string_view::npos; at = text.find('&', from)) {
        parts.emplace_back(text.substr(from, at - from));
        from = at + 1;
    }
    parts.emplace_back(text.substr(from));
    return parts;
}

} // namespace

std::optional<VoiceChat> voiceChatOf(const VoiceMessage& record, int chair, VoiceSplit split) {
    std::vector<std::string> parts;
    if (split == VoiceSplit::KeepEmptyParts)
        parts = everyPart(record.text);
    else
        MYStringUtils::splitStr(parts, record.text, "&");
    if (parts.size() != kVoiceParts) return std::nullopt;
    return VoiceChat{.clipAddress = parts[0],
                     .recognisedText = parts[1],
                     .clipId = parts[2],
                     .userId = record.userId,
                     .chair = chair,
                     .faceId = record.faceId,
                     .female = record.female,
                     .vipLevel = record.vipLevel,
                     .nickname = record.nickname};
}

std::function<std::unique_ptr<TableChat>()>& TableChat::factory() {
    static std::function<std::unique_ptr<TableChat>()> make;
    return make;
}

std::unique_ptr<TableChat> TableChat::create() {
    std::unique_ptr<TableChat> chat = factory() ? factory()() : nullptr;
    return chat ? std::move(chat) : std::make_unique<TableChat>();
}

void TableChat::takeRedPacketBegin(const RedPacketBegin& record) {
    cleanReceivedPlayers();
    cleanResultItems();
    cleanReceivedItems();
    setRedPacketEvent(record);
}

void TableChat::takeRedPacketGrabbers(const RedPacketGrabbers& record) {
    for (const RedPacketGrabbers::Item& grabber : record.items) setReceivedPlayer(grabber);
}

void TableChat::takeRedPacketResults(const RedPacketFinal& record) {
    cleanResultItems();
    setUserResult(record);
    for (const RedPacketRow& row : record.rows) setResultItem(row);
}

} // namespace hall::mjtable
