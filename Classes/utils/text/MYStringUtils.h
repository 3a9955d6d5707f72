// Stateless text helpers used across the hall: amounts with digit groups and back, trimming and splitting lists,
// and the HTTP date texts of the picture downloads. All run on the caller's thread and keep nothing between calls.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hall {

class MYStringUtils {
public:
    // Appends the amount with "," between groups of three digits from the right; 0 or below appends "0".
    static void formatNumber(std::string& out, std::int64_t amount);
    // Reads an amount typed with "," groups. Any character other than a digit or "," gives false and leaves
    // `result` as it was. The digits are read as a 32-bit number (a longer one saturates at 2147483647; no digits
    // give 0).
    static bool formatString(std::string text, std::int64_t& result);
    // Removes leading and trailing ASCII white space in place; bytes from 0x80 up are never space, so UTF-8 stays
    // whole.
    static std::string& trim(std::string& text);
    // Appends the trimmed, non-empty pieces of `text` cut at every `separator`, in order. An empty separator cuts
    // nothing.
    static void splitStr(std::vector<std::string>& parts, const std::string& text, const std::string& separator);
};

class StringFormat {
public:
    // The amount's digits with `separator` every `group` digits from the right; 0 or below as plain digits.
    static std::string intsert(std::int64_t amount, int group, const std::string& separator);
    // `text` with `separator` every `group` characters from the right; the first group holds the rest. A text
    // beginning with a minus sign counts the sign as a character.
    static std::string intsert(const std::string& text, int group, const std::string& separator);
};

class UrlEscape {
public:
    // Milliseconds since 1970 as an HTTP date in UTC ("Tue, 15 Nov 1994 08:12:31 GMT").
    static std::string utcTimeToLocal(std::int64_t milliseconds);
    // An HTTP date back to seconds since 1970, whatever the local time zone; 0 for a text that is not one.
    static int LocalTimeToutc(const std::string& date);
};

} // namespace hall
