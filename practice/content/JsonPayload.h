// The JSON configurations the practice game tables send: a message payload is the printed text and its terminating
// zero. A few steps that every table's configuration takes: own a JSON value, print it as a payload, make an array of
// numbers or an array of one object per item.
#pragma once

#include <cjson/cJSON.h>

#include <memory>
#include <string>
#include <vector>

#include "net/wire/ByteIo.h"

namespace practice::json {

struct JsonDeleter {
    void operator()(cJSON* json) const { cJSON_Delete(json); }
};
using Json = std::unique_ptr<cJSON, JsonDeleter>;

inline hall::net::Bytes payloadOf(const Json& json) {
    char* text = cJSON_PrintUnformatted(json.get());
    hall::net::Bytes bytes;
    if (text) {
        const std::string printed(text);
        bytes.assign(printed.begin(), printed.end());
        cJSON_free(text);
    }
    bytes.push_back(0);
    return bytes;
}

inline cJSON* numbers(const std::vector<int>& values) {
    cJSON* array = cJSON_CreateArray();
    for (int value : values) cJSON_AddItemToArray(array, cJSON_CreateNumber(value));
    return array;
}

// An array with one object per item, filled by `fill`.
template <typename Item, typename Fill>
hall::net::Bytes arrayOf(const std::vector<Item>& items, Fill fill) {
    Json json(cJSON_CreateArray());
    for (const Item& item : items) {
        cJSON* object = cJSON_CreateObject();
        fill(object, item);
        cJSON_AddItemToArray(json.get(), object);
    }
    return payloadOf(json);
}

} // namespace practice::json
