// The records the betting tables receive alike.
#include "table/bets/protocol/CommonRecords.h"

#include <algorithm>
#include <vector>

namespace hall::bets {

// Handles the payloads whose text has no declared width, and cuts a joined voice text into its
// parts. Reading stretches the record to the whole payload, so `tail` can run to the first NUL or
// the last byte. Writing sizes the store from the text instead.
std::optional<LoginOtherPlace> LoginOtherPlace::read(net::ByteSpan payload) {
    // The text runs to the payload's end (or its NUL): the record has no fixed width beyond the id.
    auto fields = FixedFields::of(payload, std::max(payload.size(), kSize));
    // The size asked for is at least 4, so 3 bytes give no record and exactly 4 give an empty
    // text.
    if (!fields) return std::nullopt;
    return LoginOtherPlace{.userId = fields->i32(0), .text = fields->tail(kSize)};
}

net::Bytes LoginOtherPlace::write() const {
    FieldStore store(kSize + text.size() + 1);
    store.i32(0, userId);
    store.tail(kSize, text);
    return store.take();
}

std::string readJsonText(net::ByteSpan payload) {
    auto fields = FixedFields::of(payload, payload.size());
    return fields ? fields->tail(0) : std::string{};
}

namespace {

std::string_view trimmed(std::string_view part) {
    constexpr std::string_view kSpace = " \t\r\n";
    std::size_t first = part.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    std::size_t last = part.find_last_not_of(kSpace);
    return part.substr(first, last - first + 1);
}

} // namespace

std::optional<VoiceTextParts> splitVoiceText(std::string_view text) {
    constexpr char kJoin = '&';
    constexpr std::size_t kParts = 3;
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(kJoin, start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view part = trimmed(text.substr(start, end - start));
        // Empty parts are dropped before the count: "a&&b&c" still gives three, while "a& &c"
        // gives two and is refused.
        if (!part.empty()) parts.emplace_back(part);
        start = end + 1;
    }
    if (parts.size() != kParts) return std::nullopt;
    return VoiceTextParts{.url = parts[0], .text = parts[1], .pathId = parts[2]};
}

} // namespace hall::bets
