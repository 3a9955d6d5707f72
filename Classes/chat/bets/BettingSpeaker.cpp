// The betting ticker's choice for each line: the bar, the chat history, or neither.
#include "chat/bets/BettingSpeaker.h"

#include "social/speaker/LobbySpeakerLayer.h"

namespace hall::chat {

bool BettingSpeaker::init(const SpeakerBarLook& look, BettingSpeakerTable table) {
    table_ = std::move(table);
    return TableSpeaker::init(look, nullptr);
}

void BettingSpeaker::takeLine(const SpeakerMsg& line) {
    // The store is asked for anew on each line, since it is null once the table is gone; the
    // default bytes then apply, so lines of class 0 and 1 still show and the others are dropped.
    BettingChatStore* store = table_.store ? table_.store() : nullptr;
    const BettingRoomBytes bytes = store ? store->roomBytes() : BettingRoomBytes{};
    const int lineClass = line.getMsgClass();
    if (lineClass == 0 || lineClass == 1) {
        if (!bytes.showsSpeaker()) return;
        const eng::Color3B color = social::LobbySpeakerLayer::colorsOf(lineClass).first;
        displayContent(line.getSenderName(), line.getMsgContent(), color, color);
        return;
    }
    // The message id is the sender's user id here; without a `myUserId` callback no message counts
    // as my own.
    const bool mine = table_.myUserId && table_.myUserId() == line.getMsgId();
    if (store && !mine && bytes.copiesSpeaker())
        store->setSpeakerMsg(line.getMsgContent(), line.getMsgId(), line.getSenderName());
}

} // namespace hall::chat
