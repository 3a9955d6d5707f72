// The texts of private chat: what a message's content is (text, emoji, voice, older stored audio), the voice
// message's four "&" fields, which stored messages belong to a conversation, the loudspeaker list's time, and the
// outbox that keeps a sent message out of the store until the server has taken it.
#pragma once

#include "chat/VoiceText.h"
#include "net/store/MessageRecords.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

namespace hall::social {

inline constexpr const char* kVoiceMarker = "isiOSAudio";
inline constexpr std::string_view kVoiceNoWords = chat::kVoiceNoWords;

enum class ContentKind { Text, Emoji, Voice, StoredAudio };

struct VoiceContent {
    std::string url;
    std::string text;
    std::uint64_t pathId = 0;
};

// How a stored message shows: stored audio by its flag; an emoji only when its picture exists (`emojiExists`).
ContentKind contentKind(const UserMsg& msg, bool emojiExists);

// "isiOSAudio&URL&TEXT&ID", the text as every voice text carries its words (chat::spokenWords): trimmed, "语音信息"
// when empty, and an "&" inside it made "＆" so that the fields stay four.
std::string voiceContent(const std::string& url, const std::string& text, std::uint64_t pathId);

// The voice fields of a content: exactly four, the marker first, an http or https URL, a decimal path id.
std::optional<VoiceContent> parseVoice(const std::string& content);

// The text a voice bubble shows beside its button: the third field, or nothing.
std::string voiceCaption(const std::string& content);

// The emoji content "/korsa_emoji:NN/".
std::string emojiContent(int number);

// True when the message is between the partner and the own id, one way or the other.
bool inConversation(const UserMsg& msg, int partner, int own);

// A loudspeaker line's time: only the time of day when its date is today's (`now` as "YYYY-MM-DD hh:mm:ss").
std::string speakerTime(const std::string& stamp, const std::string& now);

// The own message as stored after a send to a partner.
UserMsg ownMessage(int partner, int own, const std::string& content, int faceId, const std::string& now);

// Sent messages waiting for the server's word, oldest first: the lobby answers in order, so each answer is the
// oldest one's. A taken message goes into the store; a refused one never does.
class ChatOutbox {
public:
    static ChatOutbox& instance();
    void push(UserMsg msg) { waiting_.push_back(std::move(msg)); }
    // The answer to the oldest message; gives it back when the server took it.
    std::optional<UserMsg> answered(bool taken);
    std::size_t size() const { return waiting_.size(); }
    void clear() { waiting_.clear(); }

private:
    std::deque<UserMsg> waiting_;
};

} // namespace hall::social
