// JSON access with defaults.
#include "net/records/Json.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace hall::json {

Owned parse(std::string_view text) {
    return Owned(cJSON_ParseWithLengthOpts(text.data(), text.size(), nullptr, false));
}

std::string print(const cJSON* json) {
    if (!json) return {};
    std::unique_ptr<char, decltype(&cJSON_free)> text(cJSON_PrintUnformatted(json), &cJSON_free);
    return text ? std::string(text.get()) : std::string();
}

const cJSON* member(const cJSON* object, std::string_view path) {
    while (object && !path.empty()) {
        std::size_t dot = path.find('.');
        std::string name(path.substr(0, dot));
        if (!cJSON_IsObject(object)) return nullptr;
        object = cJSON_GetObjectItem(object, name.c_str()); // letter case ignored
        path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
    }
    return object;
}

cJSON* objectAt(cJSON* object, std::string_view path) {
    while (!path.empty()) {
        std::size_t dot = path.find('.');
        std::string name(path.substr(0, dot));
        cJSON* next = cJSON_GetObjectItem(object, name.c_str());
        if (!cJSON_IsObject(next)) {
            cJSON_DeleteItemFromObject(object, name.c_str());
            next = cJSON_AddObjectToObject(object, name.c_str());
        }
        object = next;
        path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
    }
    return object;
}

void put(cJSON* object, std::string_view path, cJSON* item) {
    std::size_t dot = path.rfind('.');
    cJSON* parent = dot == std::string_view::npos ? object : objectAt(object, path.substr(0, dot));
    std::string name(dot == std::string_view::npos ? path : path.substr(dot + 1));
    cJSON_AddItemToObject(parent, name.c_str(), item);
}

cJSON* wholeNumber(long long value) {
    // cJSON prints 15 significant digits when that reads back as nearly the same double, so only numbers of up to
    // 15 digits come out whole.
    constexpr long long kExact = 999'999'999'999'999;
    if (value >= -kExact && value <= kExact) return cJSON_CreateNumber(static_cast<double>(value));
    return cJSON_CreateString(std::to_string(value).c_str());
}

bool has(const cJSON* object, std::string_view name) { return member(object, name) != nullptr; }

const cJSON* array(const cJSON* object, std::string_view name) {
    const cJSON* item = member(object, name);
    return cJSON_IsArray(item) ? item : nullptr;
}

const cJSON* object(const cJSON* object, std::string_view name) {
    const cJSON* item = member(object, name);
    return cJSON_IsObject(item) ? item : nullptr;
}

} // namespace hall::json

namespace hall {

using json::member;

int DecodeJson::jsonGetInt(const cJSON* object, std::string_view name) {
    const cJSON* item = member(object, name);
    return cJSON_IsNumber(item) ? item->valueint : 0;
}

std::int32_t DecodeJson::jsonGetLong(const cJSON* object, std::string_view name) {
    const cJSON* item = member(object, name);
    if (!cJSON_IsNumber(item) || !std::isfinite(item->valuedouble)) return 0;
    // Only 32 bits survive, as the record's field holds them.
    double whole = std::trunc(item->valuedouble);
    if (std::fabs(whole) >= 9.2e18) return 0;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(whole)));
}

std::int64_t DecodeJson::jsonGetInt64(const cJSON* object, std::string_view name) {
    const cJSON* item = member(object, name);
    if (cJSON_IsString(item)) return toNumber(item->valuestring);
    if (!cJSON_IsNumber(item) || !std::isfinite(item->valuedouble)) return 0;
    double whole = std::trunc(item->valuedouble);
    if (whole >= 9.2e18 || whole <= -9.2e18) return 0;
    return static_cast<std::int64_t>(whole);
}

double DecodeJson::jsonGetDouble(const cJSON* object, std::string_view name) {
    const cJSON* item = member(object, name);
    return cJSON_IsNumber(item) ? item->valuedouble : 0;
}

float DecodeJson::jsonGetFloat(const cJSON* object, std::string_view name) {
    return static_cast<float>(jsonGetDouble(object, name));
}

bool DecodeJson::jsonGetBool(const cJSON* object, std::string_view name) {
    const cJSON* item = member(object, name);
    if (cJSON_IsBool(item)) return cJSON_IsTrue(item);
    return cJSON_IsNumber(item) && item->valuedouble != 0;
}

std::string DecodeJson::jsonGetString(const cJSON* object, std::string_view name) {
    const cJSON* item = member(object, name);
    return cJSON_IsString(item) && item->valuestring ? std::string(item->valuestring) : std::string();
}

std::int64_t DecodeJson::toNumber(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t')) ++start;
    text.remove_prefix(start);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) return text.front() == '-' ? INT64_MIN : INT64_MAX;
    return error == std::errc() ? value : 0;
}

namespace {

std::string formatLocal(std::time_t seconds, const char* format) {
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, format, &local);
    return text;
}

} // namespace

std::string DecodeJson::timetodate() { return formatLocal(std::time(nullptr), "%Y-%m-%d %H:%M:%S"); }
std::string DecodeJson::timeToString(long long ms) {
    return formatLocal(static_cast<std::time_t>(ms / 1000), "%Y-%m-%d %H:%M:%S");
}
std::string DecodeJson::timeToStr(double ms) { return formatLocal(static_cast<std::time_t>(ms / 1000), "%Y-%m-%d"); }
std::string DecodeJson::nowClock() { return formatLocal(std::time(nullptr), "%H:%M:%S"); }
std::string DecodeJson::getTimeStame() { return std::to_string(static_cast<long long>(std::time(nullptr))); }

} // namespace hall
