// The small texts of table chat: the emoji tag a quick chat files and the bubbles and ticker read back, the clock
// time of an item, the sender's short name, and the count of full-width commas that marks a long voice text.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace hall::chat {

inline constexpr std::string_view kEmojiTag = "/korsa_emoji:";
inline constexpr int kEmojiCount = 24; // chat_emoji_00.png to chat_emoji_23.png
inline constexpr int kNameCharacters = 6;

// "/korsa_emoji:07" for 7.
std::string emojiTag(int index);
// The emoji a text names: the first tag in it followed by two digits of a face that exists; none otherwise, so that
// a tag from a peer never names a picture of its own making.
std::optional<int> knownEmoji(std::string_view text);
// "chat_emoji_07.png" for 7.
std::string emojiPicture(int index);

// The number of "，" in the text, walked character by character by the lengths its lead bytes announce.
int fullWidthCommas(std::string_view text);
// The text without a last character that its field cut short: a peer's text fills its field to the last byte,
// which may fall inside a character.
std::string wholeCharacters(std::string_view text);
// "9:05:07": the hour unpadded, minutes and seconds.
std::string clockText(std::time_t when);
// The sender's name as the chat shows it: its first six whole characters.
std::string shortName(const std::string& name);

} // namespace hall::chat
