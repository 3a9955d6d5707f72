// Cutting a voice text into its parts and building one that fits its field.
#include "chat/VoiceText.h"

#include <vector>

#include "table/mahjong/protocol/RequestBody.h"
#include "utils/text/MYStringUtils.h"

namespace hall::chat {

namespace {

constexpr std::size_t kParts = 3;
constexpr char kJoin = '&';

// Gives one more part than there are "&" in the text: "a&&b" cuts into "a", "" and "b", and an
// empty text into a single empty part.
std::vector<std::string> everyPart(std::string_view text) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at = text.find(kJoin); at != std::string_view::npos; at = text.find(kJoin, from)) {
        parts.emplace_back(text.substr(from, at - from));
        from = at + 1;
    }
    // What follows the last "&" is a part even when it is empty, so a text ending in "&" still
    // counts its last piece.
    parts.emplace_back(text.substr(from));
    return parts;
}

} // namespace

std::optional<VoiceText> splitVoiceText(std::string_view text, VoiceSplit split) {
    std::vector<std::string> parts;
    if (split == VoiceSplit::KeepEmptyParts)
        parts = everyPart(text);
    else
        MYStringUtils::splitStr(parts, std::string(text), std::string(1, kJoin));
    if (parts.size() != kParts) return std::nullopt;
    return VoiceText{.url = std::move(parts[0]), .words = std::move(parts[1]), .pathId = std::move(parts[2])};
}

std::string spokenWords(std::string words) {
    MYStringUtils::trim(words);
    if (words.empty()) return std::string(kVoiceNoWords);
    // The search starts over from the front each time. It ends because the wide "＆" has no plain
    // "&" byte in its UTF-8 form.
    for (std::size_t at; (at = words.find(kJoin)) != std::string::npos;) words.replace(at, 1, "＆");
    return words;
}

std::optional<std::string> joinVoiceText(std::string_view url, std::string words, std::string_view pathId,
                                         std::size_t field) {
    if (url.empty() || pathId.empty() || url.find(kJoin) != std::string_view::npos ||
        pathId.find(kJoin) != std::string_view::npos)
        return std::nullopt;
    // The 2 stands for the two "&": an address of 60 bytes and an id of 19 make a frame of 81,
    // leaving 943 of 1024 bytes for the words.
    const std::size_t frame = url.size() + pathId.size() + 2;
    const std::string spoken = spokenWords(std::move(words));
    // Room for at least one character of words, so that the receiver still finds three parts.
    if (frame + 4 > field) return std::nullopt;
    std::string text(url);
    text += kJoin;
    // The room is at least 4 bytes here, so the unsigned subtraction cannot wrap.
    text += mjtable::fitText(spoken, field - frame);
    text += kJoin;
    text += pathId;
    return text;
}

} // namespace hall::chat
