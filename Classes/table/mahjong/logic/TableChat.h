// Where a mahjong table hands what it hears of chat, voice messages and red packets: the table's chat and red-packet
// stores, which the chat area fills in (a static registrar in its own source will do). A table's game logic owns one
// for the life of the table and has already read and checked every record it passes; while no chat area is registered
// the table keeps this one, which files nothing. The hand-offs every table makes alike are here too: the parts of a
// voice message, and the order in which a red-packet event and its final list reach the store.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "chat/VoiceText.h"
#include "table/mahjong/protocol/RedPackets.h"
#include "table/mahjong/protocol/TableRecords.h"

namespace hall::chat {
class ChatStore;
class PanelChatStore;
class RedPacketStore;
} // namespace hall::chat

namespace hall::mjtable {

// A voice message as the chat store files it: the three parts of its text and its sender as the table knows them.
struct VoiceChat {
    std::string clipAddress;
    std::string recognisedText;
    std::string clipId;
    std::int32_t userId = 0;
    int chair = -1; // -1 when the sender is not seated
    std::int32_t faceId = 0;
    bool female = false;
    std::int32_t vipLevel = 0;
    std::string nickname;
};

using chat::VoiceSplit;

// The voice message as filed, from a sender in `chair`: nothing unless its text cuts into exactly three parts.
std::optional<VoiceChat> voiceChatOf(const VoiceMessage& record, int chair, VoiceSplit split);

// The kind of mahjong table a chat area files for: the tables differ in the quick chat they take and in how their
// seat bubbles wait.
enum class ChatTableKind { TwoPlayer, Tournament, Sichuan };

class TableChat {
public:
    virtual ~TableChat() = default;

    // The table's chat and red-packet stores: the registered area's, or this empty one.
    static std::unique_ptr<TableChat> create(ChatTableKind kind);
    // Filled by the chat area; read at each table's set-up.
    static std::function<std::unique_ptr<TableChat>(ChatTableKind)>& factory();

    // --- chat ---
    virtual void setUserCommonChat(const QuickChat&) {}
    virtual void setUserInputChat(const TypedChat&) {}
    virtual void setVKVoiceMsg(const VoiceChat&) {}

    // --- red packets ---
    virtual void cleanReceivedPlayers() {}
    virtual void cleanResultItems() {}
    virtual void cleanReceivedItems() {}
    virtual void setRedPacketEvent(const RedPacketBegin&) {} // the packet kind, total gold, rain and send times
    virtual void setRedPacketCounts(const RedPacketCounts&) {}
    virtual void setReceivedPlayer(const RedPacketGrabbers::Item&) {}
    virtual void setReceivedItem(const RedPacketGrabResult&) {}
    virtual void setUserResult(const RedPacketFinal&) {} // my totals and the number of rows
    virtual void setResultItem(const RedPacketRow&) {}
    // What the red-packet overlay reads and drains; none while no chat area keeps red packets.
    virtual chat::RedPacketStore* redPacketStore() { return nullptr; }
    // The chat store the table binds to its seats and bubbles, and the same store as the chat panel lists it; none
    // while no chat area keeps chat.
    virtual chat::ChatStore* chatStore() { return nullptr; }
    virtual chat::PanelChatStore* panelStore() { return nullptr; }

    // A rain begins: the last one's grabbers, results and grabs are forgotten before its event is filed.
    void takeRedPacketBegin(const RedPacketBegin& record);
    void takeRedPacketGrabbers(const RedPacketGrabbers& record);
    // The final list: the last results forgotten, my totals, then the rows the record holds (never more than its
    // payload carried, whatever its count announced).
    void takeRedPacketResults(const RedPacketFinal& record);
};

} // namespace hall::mjtable
