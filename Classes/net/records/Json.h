// Reading and writing the lobby's JSON over cJSON. Lookups ignore letter case, as the server's peers do; an absent or
// mistyped member reads as its default and never fails.
#pragma once

#include <cjson/cJSON.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace hall::json {

struct Deleter {
    void operator()(cJSON* json) const { cJSON_Delete(json); }
};
using Owned = std::unique_ptr<cJSON, Deleter>;

// The text parsed as one JSON value; null for text that is not JSON.
Owned parse(std::string_view text);
// The value printed without spaces or line breaks.
std::string print(const cJSON* json);

// A member by a name that may be a path of nested objects ("info.title"); null when any step is absent.
const cJSON* member(const cJSON* object, std::string_view path);

// Adds the item (taking it over) under a name that may be a path; the objects on the way are the ones there, or new.
void put(cJSON* object, std::string_view path, cJSON* item);
// The object under the path, made (with the objects on the way) when absent.
cJSON* objectAt(cJSON* object, std::string_view path);

// A 64-bit whole number as a JSON number while it prints whole (up to 15 digits), else as its decimal text (which the
// readers of amounts take as well), so that no digit is lost.
cJSON* wholeNumber(long long value);

bool has(const cJSON* object, std::string_view name);
// The member when it is an array (or an object), else null.
const cJSON* array(const cJSON* object, std::string_view name);
const cJSON* object(const cJSON* object, std::string_view name);

} // namespace hall::json

namespace hall {

// Member access with the lobby's defaults: an absent member, or one of another type, reads as 0 or the empty text.
struct DecodeJson {
    static int jsonGetInt(const cJSON* object, std::string_view name);
    // The number cut to 32 bits, fraction dropped.
    static std::int32_t jsonGetLong(const cJSON* object, std::string_view name);
    static double jsonGetDouble(const cJSON* object, std::string_view name);
    static float jsonGetFloat(const cJSON* object, std::string_view name);
    static std::string jsonGetString(const cJSON* object, std::string_view name);
    // A 64-bit whole number from a JSON number or from the leading digits of a text (amounts of gold come as text).
    static std::int64_t jsonGetInt64(const cJSON* object, std::string_view name);
    // A flag sent as a number (non-zero is true) or as a JSON boolean.
    static bool jsonGetBool(const cJSON* object, std::string_view name);

    // The text's leading decimal number (an optional sign, then digits) as a 64-bit integer; 0 when it has none.
    static std::int64_t toNumber(std::string_view text);

    // Local time texts.
    static std::string timetodate();               // "2026-12-28 20:45:00", now
    static std::string timeToString(long long ms); // the same form, of milliseconds since the epoch
    static std::string timeToStr(double ms);       // "2026-12-28"
    static std::string nowClock();                 // "20:45:00"
    static std::string getTimeStame();             // whole seconds since the epoch, now
};

} // namespace hall
