// Value's forgiving conversions between kinds.
#include <eng/data/Value.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace eng {
namespace {

// The accessors that return references fall back on these shared constants, so a mismatch never
// yields a reference to a temporary.
const ValueVector kEmptyVector;
const ValueMap kEmptyMap;
const Value kNull;

// The result is a view into the argument's characters and lives no longer than they do. For "  12
// " first is 2 and the last non-blank is 3, so the length is 3 - 2 + 1 = 2.
std::string_view trimmed(std::string_view text) {
    const char* spaces = " \t\r\n";
    auto first = text.find_first_not_of(spaces);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(spaces) - first + 1);
}

double parseDouble(std::string_view text) {
    text = trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    // The outcome is ignored on purpose of leniency: "12px" gives 12 from its leading part, while
    // "abc" leaves value at 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::int64_t clampToInt64(double value) {
    if (std::isnan(value)) return 0;
    // As a double this literal rounds up to 2^63, one more than int64 can hold. Hence >= below:
    // converting 2^63 itself would be undefined behaviour.
    constexpr double kLimit = 9223372036854775807.0;
    if (value >= kLimit) return std::numeric_limits<std::int64_t>::max();
    if (value <= -kLimit) return std::numeric_limits<std::int64_t>::min();
    // The fraction is cut off towards zero: 2.9 gives 2 and -2.9 gives -2.
    return std::int64_t(value);
}

// Whole numbers parse exactly; "2.9" or "1e3" go through double, as a settings file or plist may write them.
std::int64_t parseInt64(std::string_view text) {
    text = trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Accepted only if the whole text was used. "2.9" stops at the point and becomes 2 through
    // double; a whole number too large for 64 bits also goes that way and is clamped to the limit.
    if (error == std::errc() && end == text.data() + text.size()) return value;
    return clampToInt64(parseDouble(text));
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

bool Value::asBool() const {
    if (auto* b = std::get_if<bool>(&v_)) return *b;
    if (auto* i = std::get_if<std::int64_t>(&v_)) return *i != 0;
    if (auto* d = std::get_if<double>(&v_)) return *d != 0;
    if (auto* s = std::get_if<std::string>(&v_)) {
        auto text = trimmed(*s);
        if (equalsIgnoringCase(text, "true") || equalsIgnoringCase(text, "yes")) return true;
        // "1" and "0.5" are true; "no", "false" and "on" hold no number, parse as 0 and are false.
        return parseDouble(text) != 0;
    }
    return false;
}

std::int64_t Value::asInt64() const {
    if (auto* i = std::get_if<std::int64_t>(&v_)) return *i;
    if (auto* d = std::get_if<double>(&v_)) return clampToInt64(*d);
    if (auto* b = std::get_if<bool>(&v_)) return *b ? 1 : 0;
    if (auto* s = std::get_if<std::string>(&v_)) return parseInt64(*s);
    return 0;
}

double Value::asDouble() const {
    if (auto* d = std::get_if<double>(&v_)) return *d;
    // Integers beyond 2^53 may be rounded here, since a double has 53 bits of precision.
    if (auto* i = std::get_if<std::int64_t>(&v_)) return double(*i);
    if (auto* b = std::get_if<bool>(&v_)) return *b ? 1 : 0;
    if (auto* s = std::get_if<std::string>(&v_)) return parseDouble(*s);
    return 0;
}

// Kinds other than string, number and bool give an empty string. A double holding 1.0 prints as
// "1", without a fraction.
std::string Value::asString() const {
    if (auto* s = std::get_if<std::string>(&v_)) return *s;
    if (auto* i = std::get_if<std::int64_t>(&v_)) return std::to_string(*i);
    if (auto* d = std::get_if<double>(&v_)) {
        char buffer[64];
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, *d); // shortest text that reads back exactly
        return error == std::errc() ? std::string(buffer, end) : std::string();
    }
    if (auto* b = std::get_if<bool>(&v_)) return *b ? "true" : "false";
    return {};
}

const ValueVector& Value::asVector() const {
    auto* v = std::get_if<ValueVector>(&v_);
    return v ? *v : kEmptyVector;
}

const ValueMap& Value::asMap() const {
    auto* m = std::get_if<ValueMap>(&v_);
    return m ? *m : kEmptyMap;
}

// A missing key and a value that is not a map both give kNull, so lookups can be chained, as in
// v["a"]["b"], without a check at each step.
const Value& Value::operator[](const std::string& key) const {
    auto* m = std::get_if<ValueMap>(&v_);
    if (!m) return kNull;
    auto found = m->find(key);
    return found == m->end() ? kNull : found->second;
}

} // namespace eng
