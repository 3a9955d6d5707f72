// The chat store of a betting table (banker, wheel, dice): the one chat store of every table, filing what the betting
// rooms hear. The history lists a voice message from another room under that room's name, a red-packet notice under
// "系统" and a player's loudspeaker message under "大厅"; every bubble of these tables stands at one fixed place, so a
// sender needs no seat; and a voice message or red-packet notice shows as a bubble only while the room's drawer is in.
// The table binds the store to its bubble holder and drawer (`bind`) and to its room configuration's chat bytes
// (`bindRoom`), which the holder and the loudspeaker ticker read through the store.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "chat/ChatStore.h"
#include "table/bets/logic/RoomChat.h"

namespace hall::chat {

// The room configuration's three chat bytes, as a betting table reads them.
struct BettingRoomBytes {
    std::uint8_t speakerMode = 0; // 1: players' loudspeaker messages are not copied; 2: class 0 and 1 lines not shown
    std::uint8_t voiceToSpeaker = 0; // 0: a recognised voice text is also sent as a loudspeaker message
    std::uint8_t bubbleMode = 0;     // 1: received voice messages play by themselves in the bubbles

    bool copiesSpeaker() const { return speakerMode != 1; }
    bool showsSpeaker() const { return speakerMode != 2; }
    bool voiceAlsoToSpeaker() const { return voiceToSpeaker == 0; }
    bool voicePlays() const { return bubbleMode == 1; }
};

// Where a table's room configuration keeps those bytes.
struct BettingChatOffsets {
    std::size_t speakerMode;
    std::size_t voiceToSpeaker;
    std::size_t bubbleMode;
};
inline constexpr BettingChatOffsets kBankerChatOffsets{230, 231, 232};
inline constexpr BettingChatOffsets kAreaChatOffsets{66, 67, 68}; // the wheel and dice tables

inline constexpr const char* kHallRoomName = "大厅";   // the room of a copied loudspeaker message
inline constexpr const char* kSystemRoomName = "系统"; // the room and sender of a red-packet notice
inline constexpr const char* kSystemNoticeName = "系统公告";
inline constexpr const char* kSystemSpeakerName = "系统喇叭";
// Emoji, and the boys' phrases for either gender.
inline constexpr QuickChatKeys kBettingQuickChat{true, kBoyPhraseText, kBoyPhraseText};
inline constexpr ChatRules kBettingChatRules{.quick = kBettingQuickChat, .voiceBubbleNeedsSeat = false};

class BettingChatStore : public ChatStore {
public:
    BettingChatStore() : ChatStore(kBettingChatRules) {}

    // The room configuration's chat bytes, read at each use (the configuration may come after the store).
    void bindRoom(std::function<BettingRoomBytes()> bytes) { roomBytes_ = std::move(bytes); }
    BettingRoomBytes roomBytes() const { return roomBytes_ ? roomBytes_() : BettingRoomBytes{}; }

    // --- what the room relays ---
    // An emoji (0 to 23) or phrase (51 to 59) to the history and a bubble; any other index files nothing.
    void setUserCommonChat(const bets::RoomQuickChat& record);
    // A typed text to the history and a bubble.
    void setUserInputChat(const bets::RoomTypedChat& record);
    // Another player's voice message (the room's logic has already dropped my own): to the history with its sender,
    // and as a bubble of the name and words only, while the drawer is in.
    void setVKVoiceMsg(const bets::RoomVoiceChat& voice);
    // A red-packet notice: to the history under "系统", and as a bubble while the drawer is in.
    void setHongBaoMsg(const std::string& notice, std::int32_t userId = 0, const std::string& name = kSystemRoomName);
    // An older raw-voice message (its clip text), to the history and a bubble.
    void setVoiceChatMsg(const std::string& clipText, std::int32_t userId, const std::string& name);

    // --- what the loudspeaker ticker and the system hand over: the history only ---
    // A player's loudspeaker message, under "大厅".
    void setSpeakerMsg(const std::string& content, std::int32_t userId, const std::string& name);
    void setSystemChat(const std::string& text);  // a system notice
    void setSpeakerChat(const std::string& text); // a system loudspeaker line

    // --- the drawer ---
    // My own voice message is listed by `setVKMsgLayer` (the history only); this one goes to a bubble only.
    void setVKMsgDesk(const bets::RoomVoiceChat& voice);

    // --- emptying one container, or both with `clear` ---
    void clearRoomChatItems() { clearHistory(); }
    void clearDeskChatItems() { tableGone(); }

private:
    bool drawerIn() const { return table().panelIn && table().panelIn(); }
    ChatItem stamped(ChatItem item) const;

    std::function<BettingRoomBytes()> roomBytes_;
};

using TTChatDataMgr = BettingChatStore;
using BenzChatDataMgr = BettingChatStore;
using YBaoChatDataMgr = BettingChatStore;
using TTChatMsgItem = ChatItem;
using BenzChatMsgItem = ChatItem;
using YBaoChatMsgItem = ChatItem;

} // namespace hall::chat
