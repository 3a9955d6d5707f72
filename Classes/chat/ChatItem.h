// One chat entry of a table: what the room history lists and what waits in the queue of seat bubbles. Every table's
// store files the same item; the mahjong and betting tables differ only in which fields they fill.
#pragma once

#include <cstdint>
#include <string>

namespace hall::chat {

// What an item holds; the numbers are those the tables file and the panels switch on.
enum class ChatKind : int {
    Text = 0,     // typed text or a canned phrase
    Emoji = 1,    // the content is an emoji tag
    Speaker = 2,  // a system loudspeaker line
    Notice = 3,   // a system notice
    RawVoice = 4, // an older raw-voice message; never filed by these tables
    Voice = 5,    // a voice message: the content is the recognised text
};

struct ChatItem {
    ChatKind type = ChatKind::Text;
    std::int32_t userId = 0;
    int chairId = -1; // the sender's chair, -1 when not seated
    std::int32_t faceId = 0;
    bool gender = false; // true for a female sender
    std::int32_t vipLv = 0;
    int chatIndex = 0; // the quick-chat index, 0 for other kinds
    std::string roomName;
    std::string name; // the sender's nickname, cut to its first characters when filed
    std::string content;
    std::string time; // the local clock time of filing
    std::string url;  // the voice clip's address
    // In the history: a voice clip's path id as decimal text. In the bubble queue: the filing time in seconds.
    std::string timeStamp;
    std::string path;        // the local file of an own clip
    void* extData = nullptr; // the panel's voice icon of the row showing this item; not owned
};

using MJChatMsgItem = ChatItem;
using MatchChatMsgItem = ChatItem;
using XLCHChatMsgItem = ChatItem;

} // namespace hall::chat
