// What a quick-chat index stands for: an emoji (0 to 23) or one of the nine canned phrases (51 to 59), each table
// with its own phrase texts and, for some, the phrases of the sender's gender.
#pragma once

#include <optional>
#include <string>

#include "chat/ChatItem.h"

namespace hall::chat {

inline constexpr int kFirstPhrase = 51;
inline constexpr int kLastPhrase = 59;
inline constexpr int kPhraseCount = kLastPhrase - kFirstPhrase + 1;

// A table's quick chat: whether it takes emoji, and the text keys ("..._%d", numbered 1 to 9) of its phrases.
struct QuickChatKeys {
    bool emoji = true;
    const char* femalePhrases = nullptr;
    const char* malePhrases = nullptr;
};

// The two-player and tournament tables: emoji, and phrases by the sender's gender.
inline constexpr const char* kGirlPhraseText = "game_girl_chat_txt_%d";
inline constexpr const char* kBoyPhraseText = "game_boy_chat_txt_%d";
inline constexpr QuickChatKeys kGenderedQuickChat{true, kGirlPhraseText, kBoyPhraseText};
// The Sichuan table: its own phrases for both genders and no emoji.
inline constexpr const char* kSichuanPhraseText = "xlch_com_chat_txt_%d";
inline constexpr QuickChatKeys kSichuanQuickChat{false, kSichuanPhraseText, kSichuanPhraseText};

struct QuickChatContent {
    ChatKind type = ChatKind::Text;
    std::string content;
};

// The emoji tag or the phrase text an index files, or none for an index the table does not take.
std::optional<QuickChatContent> quickChatOf(int index, bool female, const QuickChatKeys& keys);

// The phrase's number (1 to 9) of a quick-chat index, or none outside the phrases.
std::optional<int> phraseNumber(int index);

} // namespace hall::chat
