// The tables' chat store seam, the voice parts and the red-packet hand-offs.
#include "table/mahjong/logic/TableChat.h"

namespace hall::mjtable {

// Turns voice messages into the form the store files, and feeds red-packet records to the store's
// virtual hooks in a fixed order. create asks the function held by factory for a store and falls
// back to the base class when none is set or it returns null. The take methods are not virtual, so
// a derived store decides what a step does, not when it runs.
std::optional<VoiceChat> voiceChatOf(const VoiceMessage& record, int chair, VoiceSplit split) {
    std::optional<chat::VoiceText> parts = chat::splitVoiceText(record.text, split);
    if (!parts) return std::nullopt;
    return VoiceChat{.clipAddress = std::move(parts->url),
                     .recognisedText = std::move(parts->words),
                     .clipId = std::move(parts->pathId),
                     .userId = record.userId,
                     .chair = chair,
                     .faceId = record.faceId,
                     .female = record.female,
                     .vipLevel = record.vipLevel,
                     .nickname = record.nickname};
}

std::function<std::unique_ptr<TableChat>(ChatTableKind)>& TableChat::factory() {
    // Built on the first call, so a static registrar in another source can fill it whatever order
    // the sources are initialised in.
    static std::function<std::unique_ptr<TableChat>(ChatTableKind)> make;
    return make;
}

std::unique_ptr<TableChat> TableChat::create(ChatTableKind kind) {
    std::unique_ptr<TableChat> chat = factory() ? factory()(kind) : nullptr;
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
