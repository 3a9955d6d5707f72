// The emoji tag, the clock text, the short name and the comma count of table chat.
#include "chat/ChatText.h"

#include "utils/text/Printed.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::chat {

namespace {

constexpr std::string_view kFullWidthComma = "，";

// The length of the UTF-8 sequence a byte leads, as the lead byte announces it; a stray byte counts as one.
std::size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xFC) return 6;
    if (lead >= 0xF8) return 5;
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

std::string emojiTag(int index) { return std::string(kEmojiTag) + printed("%02d", index); }

std::optional<int> knownEmoji(std::string_view text) {
    const std::size_t at = text.find(kEmojiTag);
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view digits = text.substr(at + kEmojiTag.size(), 2);
    if (digits.size() != 2 || !isDigit(digits[0]) || !isDigit(digits[1])) return std::nullopt;
    const int index = (digits[0] - '0') * 10 + (digits[1] - '0');
    return index < kEmojiCount ? std::optional{index} : std::nullopt;
}

std::string emojiPicture(int index) { return printed("chat_emoji_%02d.png", index); }

int fullWidthCommas(std::string_view text) {
    int commas = 0;
    for (std::size_t at = 0; at < text.size(); at += sequenceLength(static_cast<unsigned char>(text[at])))
        if (text.substr(at, kFullWidthComma.size()) == kFullWidthComma) ++commas;
    return commas;
}

std::string wholeCharacters(std::string_view text) {
    std::size_t start = text.size(); // where the last character begins
    while (start > 0 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80) --start;
    if (start == 0) return {}; // nothing but continuation bytes
    --start;
    const unsigned char lead = static_cast<unsigned char>(text[start]);
    if (lead < 0x80) return std::string(text.substr(0, start + 1)); // stray continuation bytes after it go
    // The last sequence is whole when its lead byte announces no more bytes than follow it.
    return std::string(text.substr(0, sequenceLength(lead) <= text.size() - start ? text.size() : start));
}

std::string clockText(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    return printed("%d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
}

std::string shortName(const std::string& name) {
    std::string cut;
    MyPixoUtils::getStringByLength(cut, wholeCharacters(name), kNameCharacters);
    return cut;
}

} // namespace hall::chat
