// The text a voice message carries: the clip's download address, the words recognised in it and the clip's path id
// (the voice kit's 64-bit key, in decimal), joined by "&". The sender builds it once the clip is transcribed and
// uploaded; every receiver cuts it back into its three parts before it files or plays anything.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace hall::chat {

// What a voice message shows when recognition gave no words.
inline constexpr std::string_view kVoiceNoWords = "语音信息";
// The voice text's field in the message; a text never outgrows it.
inline constexpr std::size_t kVoiceTextBytes = 1024;

struct VoiceText {
    std::string url;
    std::string words;
    std::string pathId;
};

// How a voice text is cut at its "&": into trimmed pieces with the empty ones left out (the two-player, tournament
// and betting tables), or at every "&", an empty piece counting as a part (the Sichuan table).
enum class VoiceSplit { DropEmptyParts, KeepEmptyParts };

// The three parts, or none when the text does not cut into exactly three.
std::optional<VoiceText> splitVoiceText(std::string_view text, VoiceSplit split = VoiceSplit::DropEmptyParts);

// The words as a voice text carries them: trimmed, "语音信息" when none are left, and any "&" made "＆" so that the
// parts stay three.
std::string spokenWords(std::string words);

// The voice text for a clip: the words cut on a character boundary so that the whole fits its field. None when the
// address or the id is empty or they alone leave no room for words, since a receiver could not play such a clip.
// `field` is the message's text field; a table whose receivers read a terminated text passes one byte less.
std::optional<std::string> joinVoiceText(std::string_view url, std::string words, std::string_view pathId,
                                         std::size_t field = kVoiceTextBytes);

} // namespace hall::chat
