// Filing chat in the room history and the bubble queue, and pacing the seat bubbles.
#include "chat/ChatStore.h"

namespace hall::chat {

// Turns incoming messages into chat items, files one copy in the history and moves another to the
// bubble queue. showNext() hands the front of the queue to the holder, and the callback given with
// it returns through setDeskChatOver() to showNext(), so the queue drains one bubble after
// another. The table is reached through the bound callbacks at each message; until a sender
// callback is bound, quick chat and typed text are dropped.
ChatStore::ChatStore(ChatRules rules) : rules_(rules), self_(std::make_shared<ChatStore*>(this)) {}

// Fields not named here keep their defaults: type Text and chatIndex 0. Typed text relies on both,
// since 0 is outside the phrase range and so no phrase is spoken for it.
ChatItem ChatStore::fromSender(std::int32_t userId, int chair, const ChatSender& sender) const {
    return ChatItem{.userId = userId,
                    .chairId = chair,
                    .faceId = sender.faceId,
                    .gender = sender.female,
                    .vipLv = sender.vipLv,
                    .name = shortName(sender.name),
                    .time = getcurrTime()};
}

void ChatStore::fileQuickChat(std::int32_t userId, int chair, int index) {
    const std::optional<ChatSender> sender = table_.sender ? table_.sender(chair) : std::nullopt;
    if (!sender) return;
    // An index the table refuses returns here, before either list is touched.
    std::optional<QuickChatContent> said = quickChatOf(index, sender->female, rules_.quick);
    if (!said) return;
    ChatItem item = fromSender(userId, chair, *sender);
    item.type = said->type;
    item.chatIndex = index;
    item.content = std::move(said->content);
    // Passed by copy, and before the move below, which leaves the item's strings unspecified.
    addToRoomChat(item);
    addToDeskChat(std::move(item));
}

void ChatStore::fileTypedText(std::int32_t userId, int chair, const std::string& text) {
    const std::optional<ChatSender> sender = table_.sender ? table_.sender(chair) : std::nullopt;
    if (!sender) return;
    ChatItem item = fromSender(userId, chair, *sender);
    item.faceId = 0;
    item.content = wholeCharacters(text);
    addToRoomChat(item);
    addToDeskChat(std::move(item));
}

void ChatStore::fileVoice(ChatItem voice) {
    voice.type = ChatKind::Voice;
    voice.chatIndex = 0;
    voice.name = shortName(voice.name);
    voice.content = wholeCharacters(voice.content);
    voice.time = getcurrTime();
    // My own message is already listed by setVKMsgLayer(), so listing it here would double it.
    // With no myUserId bound, nothing counts as mine and every voice is listed.
    const bool mine = table_.myUserId && table_.myUserId() == voice.userId;
    if (!mine) addToRoomChat(voice);
    const bool panelIn = table_.panelIn && table_.panelIn();
    if (panelIn && (voice.chairId != -1 || !rules_.voiceBubbleNeedsSeat)) addToDeskChat(std::move(voice));
}

void ChatStore::setVKMsgLayer(ChatItem voice) {
    voice.type = ChatKind::Voice;
    voice.name = shortName(voice.name);
    voice.time = getcurrTime();
    addToRoomChat(std::move(voice));
}

void ChatStore::freshRoomChatData(const std::string& timeStamp, const std::string& url, const std::string& content) {
    for (const std::unique_ptr<ChatItem>& item : history_) {
        if (item->timeStamp != timeStamp) continue;
        item->url = url;
        item->content = content;
    }
}

// The pointers are borrowed: one dies when its item is pushed out by a newer one or the history is
// cleared, so fetch the list again after filing.
std::vector<ChatItem*> ChatStore::getRoomChatItems() const {
    std::vector<ChatItem*> items;
    items.reserve(history_.size());
    for (const std::unique_ptr<ChatItem>& item : history_) items.push_back(item.get());
    return items;
}

bool ChatStore::getDeskChatOn() const {
    BubbleShow* show = holder();
    return show && show->showing();
}

void ChatStore::clear() {
    history_.clear();
    queue_.clear();
}

void ChatStore::addToRoomChat(ChatItem item) {
    while (history_.size() >= kHistoryItems) history_.pop_front();
    history_.push_back(std::make_unique<ChatItem>(std::move(item)));
}

void ChatStore::addToDeskChat(ChatItem item) {
    // The item is this queue's own copy, so the history row keeps its url. Two commas leave the
    // clip; three drop it.
    if (fullWidthCommas(item.content) > kCommasOfShortVoice) item.url.clear();
    // Overwrites the clip id in this copy alone; freshRoomChatData() still finds the history row
    // by the original value.
    item.timeStamp = std::to_string(static_cast<long long>(now()));
    if (!holder() && !rules_.keepQueueWithoutHolder) return;
    while (queue_.size() >= kWaitingBubbles) queue_.pop_front();
    queue_.push_back(std::move(item));
    showNext();
}

void ChatStore::showNext() {
    BubbleShow* show = holder();
    if (!show || show->showing() || queue_.empty()) return;
    // Taken out of the queue before show(), so that a call back into the store finds the queue
    // already without it.
    ChatItem next = std::move(queue_.front());
    queue_.pop_front();
    show->show(next, [store = std::weak_ptr<ChatStore*>(self_)] {
        if (std::shared_ptr<ChatStore*> alive = store.lock()) (*alive)->setDeskChatOver();
    });
}

} // namespace hall::chat
