// The update address check: a scheme of http or https (in any case), then a host of letters, digits, dots, dashes
// (or a bracketed address), an optional port, and a path of printable characters without spaces or quotes.
#include "utils/update/UpdateUrl.h"

#include <array>
#include <cctype>

namespace hall {

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

bool isHostChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '[' || c == ']' || c == ':';
}

// Printable ASCII without the characters a shell or a markup would read as its own.
bool isPathChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u >= 0x7f) return false;
    for (char bad : std::string_view("\"'`<>\\|;$^{}"))
        if (c == bad) return false;
    return true;
}

} // namespace

bool isAcceptedUpdateUrl(std::string_view url) {
    std::string_view rest;
    for (std::string_view scheme : std::array<std::string_view, 2>{"http://", "https://"})
        if (startsWithNoCase(url, scheme)) rest = url.substr(scheme.size());
    if (rest.empty()) return false;
    const std::size_t hostEnd = rest.find_first_of("/?#");
    const std::string_view host = rest.substr(0, hostEnd);
    if (host.empty() || host.front() == '.' || host.front() == '-' || host.front() == ':') return false;
    for (char c : host)
        if (!isHostChar(c)) return false;
    if (hostEnd == std::string_view::npos) return true;
    for (char c : rest.substr(hostEnd))
        if (!isPathChar(c)) return false;
    return true;
}

} // namespace hall
