// The chat store of a table: the room history the chat panel lists (the newest 20 items) and the queue of seat
// bubbles (at most 8 waiting), with the rules by which quick chat, typed text and voice messages are filed in them.
// The store lives with the table's logic; the table binds it to its players, its chat panel and its bubble holder,
// and the holder, not the store, knows whether a bubble is on screen, so that a holder torn down with its table
// cannot leave the queue waiting for a bubble that will never end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chat/ChatItem.h"
#include "chat/ChatText.h"
#include "chat/QuickChat.h"

namespace hall::chat {

inline constexpr std::size_t kHistoryItems = 20;
inline constexpr std::size_t kWaitingBubbles = 8;
// A voice text with more full-width commas than this is long: its seat bubble shows the words and plays no clip.
inline constexpr int kCommasOfShortVoice = 2;

// What shows a table's seat bubbles, one at a time.
class BubbleShow {
public:
    virtual ~BubbleShow() = default;
    virtual bool showing() const = 0;
    // Shows the item at its sender's seat; `done` runs once, when the bubble ends.
    virtual void show(const ChatItem& item, std::function<void()> done) = 0;
};

// A sender as the table's player records know them.
struct ChatSender {
    std::string name;
    bool female = false;
    std::int32_t faceId = 0;
    std::int32_t vipLv = 0;
};

// What the store asks of its table. Any of them may be left empty: no players, not mine, no panel, no holder.
struct ChatTableBinding {
    std::function<std::optional<ChatSender>(int chair)> sender;
    std::function<std::int32_t()> myUserId;
    std::function<bool()> panelIn;       // the chat panel exists and is slid in
    std::function<BubbleShow*()> holder; // the table's bubble holder, null while the table has none
};

// The binding of a table whose logic keeps its players' records by chair (nickname, female, faceId, vipLevel) and my
// login record (userId): the store lives with that logic, so it may hold it by reference. The holder and the panel
// are the table layer's and are looked up at each message.
// Both callbacks are moved into the binding; the value-parameter check does not see moves into designated
// initialisers in a template.
// NOLINTBEGIN(performance-unnecessary-value-param)
template <class Logic>
ChatTableBinding logicBinding(const Logic& logic, std::function<BubbleShow*()> holder,
                              std::function<bool()> panelIn = {}) {
    // NOLINTEND(performance-unnecessary-value-param)
    return {.sender = [&logic](int chair) -> std::optional<ChatSender> {
                const auto* player = logic.getUserInfoByChairId(chair);
                if (!player) return std::nullopt;
                return ChatSender{player->nickname, player->female, player->faceId, player->vipLevel};
            },
            .myUserId = [&logic] { return static_cast<std::int32_t>(logic.getMyGameInfo().userId); },
            .panelIn = std::move(panelIn),
            .holder = std::move(holder)};
}

// How a kind of table files: its quick chat, and whether its queue waits for a holder that is not there yet.
struct ChatRules {
    QuickChatKeys quick = kGenderedQuickChat;
    bool keepQueueWithoutHolder = false;
    // A voice message shows at its sender's seat, so an unseated sender gets no bubble; a table whose bubbles stand
    // at one place shows them all.
    bool voiceBubbleNeedsSeat = true;
};

class ChatStore {
public:
    explicit ChatStore(ChatRules rules = {});
    virtual ~ChatStore() = default;
    ChatStore(const ChatStore&) = delete;
    ChatStore& operator=(const ChatStore&) = delete;

    void bind(ChatTableBinding binding) { table_ = std::move(binding); }
    void setClock(std::function<std::time_t()> clock) { clock_ = std::move(clock); }

    // --- filing what the server relays ---
    // A quick chat from the player in `chair`: an emoji or a phrase, or nothing for an index the table does not take
    // or a chair with no player.
    void fileQuickChat(std::int32_t userId, int chair, int index);
    // A typed text from the player in `chair`; its item has face id 0.
    void fileTypedText(std::int32_t userId, int chair, const std::string& text);
    // A voice message (type, url and time stamp filled by the caller from its voice text): listed unless it is my
    // own coming back, and shown at the seat while the panel is in and the sender is seated.
    void fileVoice(ChatItem voice);

    // --- the panel's own voice message ---
    // Lists my recording as it stops, before its words are known.
    void setVKMsgLayer(ChatItem voice);
    // Every listed item of that time stamp takes the clip's address and its recognised words.
    void freshRoomChatData(const std::string& timeStamp, const std::string& url, const std::string& content);
    std::vector<ChatItem*> getRoomChatItems() const;

    // --- the seat bubbles ---
    bool getDeskChatOn() const;
    std::size_t waitingBubbles() const { return queue_.size(); }
    // A bubble ended: the next waiting one shows.
    void setDeskChatOver() { showNext(); }
    // The table goes: what waits for its seats goes with it.
    void tableGone() { queue_.clear(); }
    void clearHistory() { history_.clear(); }
    void clear();

    int getCurTagIndx() const { return curTagIndx_; }
    void setCurTagIndx(int index) { curTagIndx_ = index; }

protected:
    // Files an item in the history and on the bubble road.
    void addToRoomChat(ChatItem item);
    void addToDeskChat(ChatItem item);
    std::string getcurrTime() const { return clockText(now()); }
    std::time_t now() const { return clock_ ? clock_() : std::time(nullptr); }
    const ChatTableBinding& table() const { return table_; }

private:
    ChatItem fromSender(std::int32_t userId, int chair, const ChatSender& sender) const;
    BubbleShow* holder() const { return table_.holder ? table_.holder() : nullptr; }
    void showNext();

    ChatRules rules_;
    ChatTableBinding table_;
    std::function<std::time_t()> clock_;
    int curTagIndx_ = 0;
    std::deque<std::unique_ptr<ChatItem>> history_; // oldest first; the pointers stay put for the panel
    std::deque<ChatItem> queue_;                    // oldest first
    // Held weakly by the bubbles shown, so that a bubble ending after the store is gone tells nobody.
    std::shared_ptr<ChatStore*> self_;
};

} // namespace hall::chat
