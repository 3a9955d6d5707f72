// UserDefault's file format and its handling of corrupt files.
//
// The file is text: a header line, one "key=value" line per entry with '\', '=', line breaks and control bytes
// escaped, and a trailer line giving the entry count. A file without its trailer was cut short; any line that does
// not read back exactly makes the whole file corrupt rather than half-trusted.
#include <eng/storage/UserDefault.h>

#include <eng/base/Log.h>
#include <eng/data/Value.h>
#include <eng/platform/FileUtils.h>

#include <charconv>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sys/stat.h>
#include <vector>

namespace eng {
namespace {

// Keeps preferences as a map from key to text and stores it as one file. The constructor loads the
// file, getters copy an entry out and convert it, and setters turn a value into text and mark the
// store dirty. Changes stay in memory until flush writes the whole map, which the destructor also
// attempts. Once loaded, the map and the dirty flag are reached under one mutex. A file that fails
// to parse contributes no entries and is renamed, or, if that fails, blocks later writes.
constexpr std::string_view kHeader = "hall-preferences 1";
// The entry count follows this prefix, so an empty store is the header line and "end 0".
constexpr std::string_view kTrailer = "end ";

std::string escape(std::string_view text) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    // The byte must be unsigned: as a negative char, a UTF-8 byte of 0x80 or more would test below
    // 0x20 and index the hex table out of range. Such bytes pass through unchanged.
    for (unsigned char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '=':
            out += "\\=";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            if (c < 0x20 || c == 0x7f) {
                out += "\\x";
                out += hex[c >> 4];
                out += hex[c & 15];
            } else {
                out += char(c);
            }
        }
    }
    return out;
}

// Uppercase digits give -1, since escape writes lowercase ones.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<std::string> unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char c = text[i];
        if (c < 0x20 || c == 0x7f || c == '=') return std::nullopt; // these are always written escaped
        if (c != '\\') {
            out += char(c);
            continue;
        }
        // A backslash as the last character has nothing to escape.
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
        case '\\':
            out += '\\';
            break;
        case '=':
            out += '=';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 'x': {
            // A digit beyond the end of the text counts as -1, so "\x1" is refused without reading
            // past it. For "\x1f" the halves are 1 and 15, which make byte 31.
            int high = i + 1 < text.size() ? hexDigit(text[i + 1]) : -1;
            int low = i + 2 < text.size() ? hexDigit(text[i + 2]) : -1;
            if (high < 0 || low < 0) return std::nullopt;
            out += char(high << 4 | low);
            // Steps over both digits; the loop's own increment then moves to the next character.
            i += 2;
            break;
        }
        default:
            return std::nullopt;
        }
    }
    return out;
}

// The entries of a well-formed file, or the reason it is not one.
struct ParseResult {
    std::map<std::string, std::string> values;
    std::string fault;
};

ParseResult parse(const std::string& data) {
    ParseResult result;
    std::vector<std::string_view> lines;
    std::string_view rest = data;
    while (!rest.empty()) {
        auto end = rest.find('\n');
        // The writer ends each line, the trailer included, with a line break, so a missing one
        // shows that the file stops early.
        if (end == std::string_view::npos) {
            result.fault = "last line has no line break";
            return result;
        }
        lines.push_back(rest.substr(0, end));
        rest.remove_prefix(end + 1);
    }
    if (lines.empty() || lines.front() != kHeader) {
        result.fault = "no header line";
        return result;
    }
    std::string_view trailer = lines.back();
    std::size_t count = 0;
    // The number is read before the prefix is checked, so the start is capped at the trailer's
    // length. A trailer "e" then gives an empty range and an error, not a pointer beyond the text.
    auto parsed = std::from_chars(trailer.data() + std::min(trailer.size(), kTrailer.size()),
                                  trailer.data() + trailer.size(), count);
    // A header, three entries and "end 3" are 5 lines, and 5 - 2 matches the count. The size test
    // comes first because a lone header line would serve as its own trailer and the subtraction
    // would wrap.
    if (lines.size() < 2 || !trailer.starts_with(kTrailer) || parsed.ec != std::errc() ||
        parsed.ptr != trailer.data() + trailer.size() || count != lines.size() - 2) {
        result.fault = "cut short (no matching end line)";
        return result;
    }
    for (std::size_t n = 1; n + 1 < lines.size(); ++n) {
        auto equals = lines[n].find('=');
        auto key = equals == std::string_view::npos ? std::nullopt : unescape(lines[n].substr(0, equals));
        // Skipped when the key failed, which also covers a line with no '=' at all.
        auto value = key ? unescape(lines[n].substr(equals + 1)) : std::nullopt;
        if (!key || !value) {
            result.fault = "line " + std::to_string(n + 1) + " does not read";
            return result;
        }
        // A repeated key is no fault; the later line wins.
        result.values[*key] = *value;
    }
    return result;
}

// The map is sorted by key, so equal contents always give the same bytes.
std::string serialise(const std::map<std::string, std::string>& values) {
    std::string out(kHeader);
    out += '\n';
    for (const auto& [key, value] : values) out += escape(key) + '=' + escape(value) + '\n';
    out += std::string(kTrailer) + std::to_string(values.size()) + '\n';
    return out;
}

bool exists(const std::string& path) {
    struct stat info {};
    // lstat does not follow links, so a dangling link counts as existing and its name is not
    // taken.
    return ::lstat(path.c_str(), &info) == 0;
}

template <class Number>
std::optional<Number> readNumber(const std::string& text) {
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

UserDefault& UserDefault::instance() {
    static UserDefault store(FileUtils::instance().getWritablePath() + kFileName);
    return store;
}

UserDefault::UserDefault(std::string path) : path_(std::move(path)) { load(); }

// The result of flush is dropped here; callers that must know whether the write worked have to
// call it themselves.
UserDefault::~UserDefault() { flush(); }

void UserDefault::load() {
    std::ifstream in(path_, std::ios::binary);
    if (!in) return; // a first start: no file yet
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ParseResult result = parse(data);
    if (result.fault.empty()) {
        values_ = std::move(result.values);
        return;
    }
    std::string aside;
    // Tries ".corrupt-1", then 2 and so on until a name is free, because a POSIX rename would
    // silently replace an earlier file set aside.
    for (int n = 1; aside.empty() || exists(aside); ++n) aside = path_ + ".corrupt-" + std::to_string(n);
    if (std::rename(path_.c_str(), aside.c_str()) == 0) {
        logWarning("preferences " + path_ + " are corrupt (" + result.fault + "); set aside as " + aside);
    } else {
        // Settings still work in memory for this run, but flush returns false while changes are
        // pending, which leaves the user's file as it is.
        refuseWrites_ = true;
        logError("preferences " + path_ + " are corrupt (" + result.fault +
                 ") and cannot be moved aside; they will not be overwritten");
    }
}

// Copies the text out under the lock, so the getters can convert it unlocked. On a miss, text is
// left untouched.
bool UserDefault::lookup(const std::string& key, std::string& text) const {
    std::lock_guard lock(mutex_);
    auto found = values_.find(key);
    if (found == values_.end()) return false;
    text = found->second;
    return true;
}

void UserDefault::setText(const std::string& key, std::string text) {
    std::lock_guard lock(mutex_);
    // The text is copied, not moved, because the lines below still need it. Storing an equal value
    // again leaves the dirty flag alone and so costs no file write.
    auto [entry, added] = values_.try_emplace(key, text);
    if (!added && entry->second == text) return;
    entry->second = std::move(text);
    dirty_ = true;
}

bool UserDefault::getBool(const std::string& key, bool fallback) const {
    std::string text;
    if (!lookup(key, text)) return fallback;
    if (text == "true") return true;
    if (text == "false") return false;
    return fallback;
}

// A stored number too large for int, such as 3000000000, gives the fallback and is not truncated;
// getInt64 still reads it.
int UserDefault::getInt(const std::string& key, int fallback) const {
    std::string text;
    if (!lookup(key, text)) return fallback;
    return readNumber<int>(text).value_or(fallback);
}

std::int64_t UserDefault::getInt64(const std::string& key, std::int64_t fallback) const {
    std::string text;
    if (!lookup(key, text)) return fallback;
    return readNumber<std::int64_t>(text).value_or(fallback);
}

float UserDefault::getFloat(const std::string& key, float fallback) const {
    std::string text;
    if (!lookup(key, text)) return fallback;
    return readNumber<float>(text).value_or(fallback);
}

double UserDefault::getDouble(const std::string& key, double fallback) const {
    std::string text;
    if (!lookup(key, text)) return fallback;
    return readNumber<double>(text).value_or(fallback);
}

std::string UserDefault::getString(const std::string& key, const std::string& fallback) const {
    std::string text;
    return lookup(key, text) ? text : fallback;
}

void UserDefault::setBool(const std::string& key, bool value) { setText(key, value ? "true" : "false"); }
void UserDefault::setInt64(const std::string& key, std::int64_t value) { setText(key, std::to_string(value)); }
void UserDefault::setFloat(const std::string& key, float value) {
    char buffer[32];
    // Writes the shortest text that reads back as the same float, so 0.1f is stored as "0.1". No
    // terminating null is written, hence the string built from both ends.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    setText(key, error == std::errc() ? std::string(buffer, end) : std::string("0"));
}
void UserDefault::setDouble(const std::string& key, double value) { setText(key, Value(value).asString()); }
void UserDefault::setString(const std::string& key, const std::string& value) { setText(key, value); }

bool UserDefault::hasKey(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return values_.count(key) != 0;
}

void UserDefault::remove(const std::string& key) {
    std::lock_guard lock(mutex_);
    if (values_.erase(key) != 0) dirty_ = true;
}

bool UserDefault::hasPendingChanges() const {
    std::lock_guard lock(mutex_);
    return dirty_;
}

bool UserDefault::flush() {
    std::lock_guard lock(mutex_);
    // With nothing to write this is a success, even when writes are refused.
    if (!dirty_) return true;
    if (refuseWrites_) return false;
    // On failure the dirty flag stays set, so the next flush tries again. The lock is held
    // throughout, so no setter can slip a change in between the write and the clearing of the
    // flag.
    if (!FileUtils::writeFileAtomically(path_, serialise(values_))) return false;
    dirty_ = false;
    return true;
}

} // namespace eng
