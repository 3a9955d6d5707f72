// Quick-chat indices to emoji tags and phrase texts.
#include "chat/QuickChat.h"

#include "chat/ChatText.h"
#include "utils/text/Printed.h"
#include "utils/text/StringLoader.h"

namespace hall::chat {

// Maps a quick-chat index to its content, with phrases numbered from 1: 51 gives 1, 59 gives 9,
// and 50 or 60 gives none.
std::optional<int> phraseNumber(int index) {
    if (index < kFirstPhrase || index > kLastPhrase) return std::nullopt;
    return index - kFirstPhrase + 1;
}

std::optional<QuickChatContent> quickChatOf(int index, bool female, const QuickChatKeys& keys) {
    // With emoji off, index 7 falls through to the phrase check and is refused.
    if (keys.emoji && index >= 0 && index < kEmojiCount) return QuickChatContent{ChatKind::Emoji, emojiTag(index)};
    const std::optional<int> phrase = phraseNumber(index);
    const char* key = female ? keys.femalePhrases : keys.malePhrases;
    if (!phrase || !key) return std::nullopt;
    // The key is a format: 53 from a female sender reads "game_girl_chat_txt_3" under the gendered
    // keys.
    return QuickChatContent{ChatKind::Text, ResourceLoader::getInstance()->getStringByKey(printed(key, *phrase))};
}

} // namespace hall::chat
