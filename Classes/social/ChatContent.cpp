// The private chat's content formats and the outbox of sent messages.
#include "social/ChatContent.h"

#include "social/SocialArt.h"
#include "utils/text/Printed.h"

#include <cctype>
#include <vector>

namespace hall::social {

namespace {

// Writes and reads the contents of chat messages and keeps sent ones until they are answered.
// voiceContent() joins the four fields, and parseVoice() splits them again through fields() and
// checks them. fields() gives at least one entry, so its front may be read unchecked: an empty
// content gives one empty field, "a&&b" gives three.
std::vector<std::string> fields(const std::string& content) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = content.find('&', from)) != std::string::npos; from = at + 1)
        parts.push_back(content.substr(from, at - from));
    parts.push_back(content.substr(from));
    return parts;
}

bool startsWith(const std::string& text, const char* head) { return text.rfind(head, 0) == 0; }

} // namespace

// The order decides: the audio flag wins over any content, then an emoji with a picture, then the
// marker. The marker alone makes a voice message here, even when parseVoice() would refuse the
// rest.
ContentKind contentKind(const UserMsg& msg, bool emojiExists) {
    if (msg.getMsgIsAudio() != 0) return ContentKind::StoredAudio;
    if (emojiExists && emojiPicture(msg.getMsgContent())) return ContentKind::Emoji;
    if (fields(msg.getMsgContent()).front() == kVoiceMarker) return ContentKind::Voice;
    return ContentKind::Text;
}

std::string voiceContent(const std::string& url, const std::string& text, std::uint64_t pathId) {
    return std::string(kVoiceMarker) + "&" + url + "&" + chat::spokenWords(text) + "&" + std::to_string(pathId);
}

std::optional<VoiceContent> parseVoice(const std::string& content) {
    const std::vector<std::string> parts = fields(content);
    if (parts.size() != 4 || parts[0] != kVoiceMarker) return std::nullopt;
    if (!startsWith(parts[1], "http://") && !startsWith(parts[1], "https://")) return std::nullopt;
    if (parts[3].empty() || parts[3].size() > 20) return std::nullopt;
    // The cast is needed because std::isdigit is undefined for negative values, which a plain char
    // of non-ASCII text can have.
    for (char c : parts[3])
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    return VoiceContent{parts[1], parts[2], std::stoull(parts[3])};
}

// Looser than parseVoice(): three fields are enough, so a caption still shows when the URL or the
// path id is unusable.
std::string voiceCaption(const std::string& content) {
    const std::vector<std::string> parts = fields(content);
    return parts.size() >= 3 ? parts[2] : std::string();
}

std::string emojiContent(int number) { return printed("/korsa_emoji:%02d/", number); }

bool inConversation(const UserMsg& msg, int partner, int own) {
    return (msg.getMsgSender() == partner && msg.getMsgReceiver() == own) ||
           (msg.getMsgSender() == own && msg.getMsgReceiver() == partner);
}

std::string speakerTime(const std::string& stamp, const std::string& now) {
    constexpr std::size_t kDate = 10;
    // The first ten characters are the date, and the text from index 11 on skips the separator.
    // The size check keeps that index in range; a stamp of another day, or with a date alone,
    // comes back whole.
    if (stamp.size() > kDate && now.size() >= kDate && stamp.compare(0, kDate, now, 0, kDate) == 0)
        return stamp.substr(kDate + 1);
    return stamp;
}

UserMsg ownMessage(int partner, int own, const std::string& content, int faceId, const std::string& now) {
    UserMsg msg;
    msg.setMsgId(0);
    msg.setMsgReceiver(partner);
    msg.setMsgSender(own);
    msg.setMsgContent(content);
    msg.setMsgTimeStamp(now);
    msg.setMsgIsReaded(1);
    msg.setMsgIsAudio(0);
    msg.setMsgFaceId(faceId);
    return msg;
}

ChatOutbox& ChatOutbox::instance() {
    static ChatOutbox outbox;
    return outbox;
}

// The oldest message leaves the queue whatever the answer, so the next answer meets the next
// message. With A and B waiting, a refusal drops A and a following acceptance returns B.
std::optional<UserMsg> ChatOutbox::answered(bool taken) {
    if (waiting_.empty()) return std::nullopt;
    UserMsg msg = std::move(waiting_.front());
    waiting_.pop_front();
    if (!taken) return std::nullopt;
    return msg;
}

} // namespace hall::social
