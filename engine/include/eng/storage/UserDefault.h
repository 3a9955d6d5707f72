// The key-value preferences store: typed values kept in memory and written as one small file in the writable folder.
//
// Writes are batched: a setter changes memory only, and flush() writes every key at once, atomically (temporary
// file, fsync, rename), so a crash at any moment leaves the file as of the last flush or the one before. The hall
// flushes after each setting it changes; the store also flushes when it is destroyed at exit. Nothing flushes behind
// the caller's back, so a value set and not flushed is lost when the process is killed.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace eng {

class UserDefault {
public:
    // The hall's store, "preferences.txt" in the writable folder as it is at the first call.
    static UserDefault& instance();
    inline static const char* const kFileName = "preferences.txt";

    // A store on any file; it is read at once. A file that does not parse is set aside as "<path>.corrupt-<n>"
    // (n = 1, 2, ... the first free one) with one log line, and the store starts empty.
    explicit UserDefault(std::string path);
    ~UserDefault();
    UserDefault(const UserDefault&) = delete;
    UserDefault& operator=(const UserDefault&) = delete;

    // A missing key, or a stored text that does not read as the asked type, gives the default.
    bool getBool(const std::string& key, bool fallback = false) const;
    int getInt(const std::string& key, int fallback = 0) const;
    std::int64_t getInt64(const std::string& key, std::int64_t fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;
    double getDouble(const std::string& key, double fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value) { setInt64(key, value); }
    void setInt64(const std::string& key, std::int64_t value);
    void setFloat(const std::string& key, float value);
    void setDouble(const std::string& key, double value);
    void setString(const std::string& key, const std::string& value);

    bool hasKey(const std::string& key) const;
    void remove(const std::string& key);

    // Writes the store if anything changed since the last flush. False when the file could not be written (the
    // changes stay pending for the next flush).
    bool flush();
    bool hasPendingChanges() const;
    const std::string& path() const { return path_; }

private:
    void load();
    void setText(const std::string& key, std::string text);
    bool lookup(const std::string& key, std::string& text) const;

    std::string path_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> values_;
    bool dirty_ = false;
    // Set when a corrupt file could not be moved aside: it is kept as evidence and never overwritten.
    bool refuseWrites_ = false;
};

} // namespace eng
