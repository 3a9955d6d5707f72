// The few JSON steps every practice lobby answer takes: start an answer with its type and success code, refuse
// with a message, print and free it, and read a number or a text from a request.
#pragma once

#include <cjson/cJSON.h>

#include <string>

namespace practice::json {

// The lobby's answers are JSON objects that start with their type and the success code.
inline cJSON* answer(const char* type, int succ = 0) {
    cJSON* json = cJSON_CreateObject();
    cJSON_AddStringToObject(json, "type", type);
    cJSON_AddNumberToObject(json, "succ", succ);
    return json;
}

inline cJSON* refusal(const char* type, const char* message) {
    cJSON* json = answer(type, 1);
    cJSON_AddStringToObject(json, "emsg", message);
    return json;
}

// The text of an answer; the answer is freed.
inline std::string print(cJSON* json) {
    char* printed = cJSON_PrintUnformatted(json);
    std::string out = printed ? printed : "";
    cJSON_free(printed);
    cJSON_Delete(json);
    return out;
}

inline int requestInt(const std::string& request, const char* name) {
    cJSON* json = cJSON_Parse(request.c_str());
    const cJSON* item = json ? cJSON_GetObjectItemCaseSensitive(json, name) : nullptr;
    const int value = cJSON_IsNumber(item) ? item->valueint : 0;
    cJSON_Delete(json);
    return value;
}

inline std::string requestText(const std::string& request, const char* name) {
    cJSON* json = cJSON_Parse(request.c_str());
    const cJSON* item = json ? cJSON_GetObjectItemCaseSensitive(json, name) : nullptr;
    std::string value = cJSON_IsString(item) ? item->valuestring : "";
    cJSON_Delete(json);
    return value;
}

} // namespace practice::json
