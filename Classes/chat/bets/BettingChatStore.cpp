// Filing what the betting rooms hear: quick chat, typed text, voice messages, red-packet notices, copied loudspeaker
// messages and the system's lines.
#include "chat/bets/BettingChatStore.h"

namespace hall::chat {

// Works on its own copy, shortening the name and setting the time. Callers stamp once and then
// file, so the room's entry and the desk's bubble carry the same name and time.
ChatItem BettingChatStore::stamped(ChatItem item) const {
    item.name = shortName(item.name);
    item.time = getcurrTime();
    return item;
}

void BettingChatStore::setUserCommonChat(const bets::RoomQuickChat& record) {
    std::optional<QuickChatContent> said = quickChatOf(record.index, false, kBettingQuickChat);
    // An index without a known phrase or emoji files nothing in either list.
    if (!said) return;
    ChatItem item = stamped({.type = said->type,
                             .userId = record.userId,
                             .vipLv = record.vipLevel,
                             .name = record.nickname,
                             .content = std::move(said->content)});
    // The room's list gets a copy first and the desk's takes the item itself. The other way round,
    // the room would be given a moved-from item.
    addToRoomChat(item);
    addToDeskChat(std::move(item));
}

void BettingChatStore::setUserInputChat(const bets::RoomTypedChat& record) {
    ChatItem item = stamped({.type = ChatKind::Text,
                             .userId = record.userId,
                             .gender = record.gender != 0,
                             .vipLv = record.vipLevel,
                             .name = record.nickname,
                             .content = wholeCharacters(record.text)});
    addToRoomChat(item);
    addToDeskChat(std::move(item));
}

namespace {

// A voice message as its bubble shows it: the sender's name, the words and the clip.
ChatItem voiceBubbleOf(const ChatItem& listed) {
    // The face, gender, VIP level and room name are left at their defaults. The kind is set here
    // and not copied, so a caller may pass an item without one, as setVKMsgDesk does.
    return {.type = ChatKind::Voice,
            .userId = listed.userId,
            .name = listed.name,
            .content = listed.content,
            .time = listed.time,
            .url = listed.url,
            .timeStamp = listed.timeStamp};
}

} // namespace

void BettingChatStore::setVKVoiceMsg(const bets::RoomVoiceChat& voice) {
    ChatItem item = stamped({.type = ChatKind::Voice,
                             .userId = voice.userId,
                             .faceId = voice.faceId,
                             .gender = voice.gender != 0,
                             .vipLv = voice.vipLevel,
                             .roomName = voice.roomName,
                             .name = voice.nickname,
                             .content = wholeCharacters(voice.recognisedText),
                             .url = voice.clipAddress,
                             .timeStamp = voice.clipId});
    addToRoomChat(item);
    // The message is listed in the room in any case, but gets a bubble only while drawerIn()
    // holds. Typed and quick chat go to the desk without that condition.
    if (drawerIn()) addToDeskChat(voiceBubbleOf(item));
}

// Files the bubble alone: nothing is added to the room's list, and drawerIn() is not asked.
void BettingChatStore::setVKMsgDesk(const bets::RoomVoiceChat& voice) {
    addToDeskChat(voiceBubbleOf(stamped({.userId = voice.userId,
                                         .name = voice.nickname,
                                         .content = wholeCharacters(voice.recognisedText),
                                         .url = voice.clipAddress,
                                         .timeStamp = voice.clipId})));
}

void BettingChatStore::setHongBaoMsg(const std::string& notice, std::int32_t userId, const std::string& name) {
    ChatItem item = stamped({.type = ChatKind::Text,
                             .userId = userId,
                             .roomName = kSystemRoomName,
                             .name = name,
                             .content = wholeCharacters(notice)});
    // Added as a copy, because the item may still be moved to the desk afterwards. As with a voice
    // message, the desk part depends on drawerIn().
    addToRoomChat(item);
    if (drawerIn()) addToDeskChat(std::move(item));
}

// The clip's text is kept in `content` exactly as it came, without wholeCharacters, and `url`
// stays empty. This is the kind that BettingChatPop draws with a speaking mark or waves, showing
// the name but not the content.
void BettingChatStore::setVoiceChatMsg(const std::string& clipText, std::int32_t userId, const std::string& name) {
    ChatItem item = stamped({.type = ChatKind::RawVoice, .userId = userId, .name = name, .content = clipText});
    addToRoomChat(item);
    addToDeskChat(std::move(item));
}

// Goes to the room's list only, under the hall's room name, so a loudspeaker message never takes
// up the table's bubble.
void BettingChatStore::setSpeakerMsg(const std::string& content, std::int32_t userId, const std::string& name) {
    addToRoomChat(stamped({.type = ChatKind::Text,
                           .userId = userId,
                           .roomName = kHallRoomName,
                           .name = name,
                           .content = wholeCharacters(content)}));
}

// Room list only, with no user id set. The fixed name passes through stamped() too, so it is
// shortened by the same rule as a player's nickname.
void BettingChatStore::setSystemChat(const std::string& text) {
    addToRoomChat(stamped({.type = ChatKind::Notice, .name = kSystemNoticeName, .content = text}));
}

// Differs from setSystemChat in the kind and the name alone; the Speaker kind tells such a line
// from a player's loudspeaker message, which is filed as Text.
void BettingChatStore::setSpeakerChat(const std::string& text) {
    addToRoomChat(stamped({.type = ChatKind::Speaker, .name = kSystemSpeakerName, .content = text}));
}

} // namespace hall::chat
