// Typed parameter strings.
#include "net/http/HttpReqParam.h"

#include "net/records/Json.h"

namespace hall {
namespace {

constexpr const char* kStringArray = "Array!PARAM!java.lang.String";
constexpr const char* kIntArray = "Array!PARAM!java.lang.Integer";
constexpr const char* kStringList = "List!PARAM!java.lang.String";
constexpr const char* kIntList = "List!PARAM!java.lang.Integer";

// Takes ownership of the array and frees it once its text is made. A null array, which cJSON
// returns when it cannot allocate, still gives a valid empty array text.
std::string printed(cJSON* array) {
    json::Owned owned(array);
    return owned ? json::print(owned.get()) : "[]";
}

std::string jsonArray(const char* const* items, int count) {
    // A null pointer or a count of zero or below is passed on as length 0, which prints as [].
    return printed(cJSON_CreateStringArray(items, count > 0 && items ? count : 0));
}

std::string jsonArray(const int* items, int count) {
    return printed(cJSON_CreateIntArray(items, count > 0 && items ? count : 0));
}

// A std::string must not be built from a null pointer, so null becomes a part with an empty value,
// which still counts as a part.
std::string orEmpty(const char* text) { return text ? text : ""; }

} // namespace

void cHttpReqParam::Start() {
    text_.clear();
    count_ = 0;
}

void cHttpReqParam::part(const char* type, const std::string& value) {
    // The separator goes in front of a part unless it is the first, so none trails: 5 and then the
    // text a give Integer!PARAM!5!DPART!String!PARAM!a and a count of 2.
    if (count_ > 0) text_ += "!DPART!";
    text_ += type;
    text_ += "!PARAM!";
    text_ += value;
    ++count_;
}

void cHttpReqParam::Append(int value) { part("Integer", std::to_string(value)); }
void cHttpReqParam::Append(const char* text) { part("String", orEmpty(text)); }
void cHttpReqParam::AppendMap(const char* json) { part("Map", orEmpty(json)); }
void cHttpReqParam::AppendArrayString(const char* json) { part(kStringArray, orEmpty(json)); }
void cHttpReqParam::AppendArrayString(const char* const* items, int count) {
    part(kStringArray, jsonArray(items, count));
}
void cHttpReqParam::AppendArrayInt(const char* json) { part(kIntArray, orEmpty(json)); }
void cHttpReqParam::AppendArrayInt(const int* items, int count) { part(kIntArray, jsonArray(items, count)); }
void cHttpReqParam::AppendListString(const char* json) { part(kStringList, orEmpty(json)); }
void cHttpReqParam::AppendListString(const char* const* items, int count) {
    part(kStringList, jsonArray(items, count));
}
void cHttpReqParam::AppendListInt(const char* json) { part(kIntList, orEmpty(json)); }
void cHttpReqParam::AppendListInt(const int* items, int count) { part(kIntList, jsonArray(items, count)); }

// Built on the first call and shared by its callers, so a new text has to begin with Start or it
// continues the previous one.
cHttpReqParam& GetHttpReqParam() {
    static cHttpReqParam instance;
    return instance;
}

} // namespace hall
