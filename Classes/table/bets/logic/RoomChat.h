// Where a betting room hands what it hears of chat, voice messages and red packets: the room's chat store, which
// the chat area fills in (a static registrar in its own source will do). The room's logic owns one for its life and
// has already read and checked everything it passes; while no chat area is registered the room keeps this one,
// which files nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace hall::chat {
class BettingChatStore;
class PanelChatStore;
} // namespace hall::chat

namespace hall::bets {

// An emoji or quick phrase of the chat.
struct RoomQuickChat {
    std::int32_t userId = 0;
    std::string nickname;
    std::int32_t index = 0;
    std::int32_t vipLevel = 0;
};

// A typed text of the chat.
struct RoomTypedChat {
    std::int32_t userId = 0;
    std::string nickname;
    std::uint8_t gender = 0;
    std::string text;
    std::int32_t vipLevel = 0;
};

// A voice message of another player: the three parts of its text and its sender.
struct RoomVoiceChat {
    std::string clipAddress;
    std::string recognisedText;
    std::string clipId;
    std::int32_t userId = 0;
    std::string nickname;
    std::uint8_t gender = 0;
    std::int32_t faceId = 0;
    std::int32_t vipLevel = 0;
    std::string roomName; // the sender's room, when it is not mine; empty otherwise
};

class RoomChat {
public:
    virtual ~RoomChat() = default;

    // The room's chat store: the registered area's, or this empty one.
    static std::unique_ptr<RoomChat> create();
    static std::function<std::unique_ptr<RoomChat>()>& factory();

    virtual void setUserCommonChat(const RoomQuickChat&) {}
    virtual void setUserInputChat(const RoomTypedChat&) {}
    virtual void setVKVoiceMsg(const RoomVoiceChat&) {}
    // A red-packet notice of the system in the room's history and the bubble queue.
    virtual void setHongBaoMsg(const std::string& /*notice*/) {}
    // The chat store the table binds to its bubbles, ticker and drawer, and the same store as the drawer lists it;
    // none while no chat area keeps chat.
    virtual chat::BettingChatStore* chatStore() { return nullptr; }
    virtual chat::PanelChatStore* panelStore() { return nullptr; }
};

} // namespace hall::bets
