// Digit groups, trimming, splitting and HTTP dates. Dates are written and read under the classic locale so that
// day and month names stay English whatever locale the process runs in.
#include "utils/text/MYStringUtils.h"

#include <algorithm>
#include <climits>
#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>

namespace hall {

namespace {

// Turns amounts into grouped digits and back, cuts lists into trimmed pieces, and converts between
// instants and HTTP date texts. Both directions of the date conversion share one pattern, so a
// written date reads back to the same second.
constexpr std::int64_t kInt32Max = 2147483647;
constexpr const char* kHttpDate = "%a, %d %b %Y %H:%M:%S GMT";

// Spelled out because std::isspace depends on the locale and is undefined for negative char
// values, which UTF-8 bytes can be.
bool isAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

void MYStringUtils::formatNumber(std::string& out, std::int64_t amount) {
    if (amount <= 0) {
        out += '0';
        return;
    }
    out += StringFormat::intsert(std::to_string(amount), 3, ",");
}

bool MYStringUtils::formatString(std::string text, std::int64_t& result) {
    // The whole text is checked before a digit is read, so a bad character at the end still leaves
    // the result untouched.
    if (!std::all_of(text.begin(), text.end(), [](char c) { return isDigit(c) || c == ','; })) return false;
    std::int64_t value = 0;
    for (char c : text) {
        if (c == ',') continue;
        // Capping at every digit keeps the product far inside 64 bits however long the text is:
        // "3,000,000,000" reaches 300000000, and its last zero caps it at 2147483647.
        value = std::min(kInt32Max, value * 10 + (c - '0'));
    }
    result = value;
    return true;
}

std::string& MYStringUtils::trim(std::string& text) {
    std::size_t end = text.size();
    while (end > 0 && isAsciiSpace(text[end - 1])) --end;
    std::size_t begin = 0;
    while (begin < end && isAsciiSpace(text[begin])) ++begin;
    text = text.substr(begin, end - begin);
    return text;
}

void MYStringUtils::splitStr(std::vector<std::string>& parts, const std::string& text, const std::string& separator) {
    // Takes its piece by value because trim edits in place.
    auto keep = [&parts](std::string piece) {
        if (!trim(piece).empty()) parts.push_back(std::move(piece));
    };
    if (separator.empty()) {
        keep(text);
        return;
    }
    std::size_t from = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, from)) {
        keep(text.substr(from, at - from));
        from = at + separator.size();
    }
    // The tail after the last separator, or the whole text when there was none: " a, b,,c " cut at
    // "," gives "a", "b", "c".
    keep(text.substr(from));
}

std::string StringFormat::intsert(std::int64_t amount, int group, const std::string& separator) {
    // Negative amounts skip the grouping, which would count the sign: -123456 would become
    // "-,123,456".
    if (amount <= 0) return std::to_string(amount);
    return intsert(std::to_string(amount), group, separator);
}

std::string StringFormat::intsert(const std::string& text, int group, const std::string& separator) {
    if (group <= 0 || text.size() <= std::size_t(group)) return text;
    const std::size_t n = std::size_t(group);
    std::size_t first = text.size() % n;
    // Six digits in threes leave no rest, so the first group is a full one; otherwise "123456"
    // would start with a separator.
    if (first == 0) first = n;
    std::string out = text.substr(0, first);
    for (std::size_t at = first; at < text.size(); at += n) out += separator + text.substr(at, n);
    return out;
}

std::string UrlEscape::utcTimeToLocal(std::int64_t milliseconds) {
    // Whole seconds only: 1999 milliseconds count as second 1.
    const std::time_t seconds = std::time_t(milliseconds / 1000);
    std::tm fields{};
    if (!gmtime_r(&seconds, &fields)) return {};
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::put_time(&fields, kHttpDate);
    return out.str();
}

int UrlEscape::LocalTimeToutc(const std::string& date) {
    std::tm fields{};
    std::istringstream in(date);
    in.imbue(std::locale::classic());
    in >> std::get_time(&fields, kHttpDate);
    if (in.fail()) return 0;
    // The fields are UTC: converting them as such gives the instant in every time zone.
    const std::time_t seconds = timegm(&fields);
    // Clamped on both sides to what an int holds; midnight of 1 January 1970 gives 0, like an
    // unreadable text.
    if (seconds <= 0) return int(std::max<std::time_t>(seconds, INT_MIN));
    return int(std::min<std::time_t>(seconds, INT_MAX));
}

} // namespace hall
