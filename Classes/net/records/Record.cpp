// Record bases.
#include "net/records/Record.h"

namespace hall {

// The virtual start of each request: Request::encode() calls it, then appends "type" and the
// table's members, so what is added here comes first in the text.
json::Owned AAuthReqMsg::getJsonObject(const std::string& session) const {
    json::Owned object(cJSON_CreateObject());
    cJSON_AddStringToObject(object.get(), "sid", session.c_str());
    return object;
}

json::Owned AListReqMsg::getJsonObject(const std::string& session) const {
    json::Owned object = AAuthReqMsg::getJsonObject(session);
    cJSON_AddNumberToObject(object.get(), "pageSize", pageSize);
    cJSON_AddNumberToObject(object.get(), "pageNo", pageNo);
    return object;
}

void StatusRspMsg::decode(const cJSON* json) {
    std::string received = DecodeJson::jsonGetString(json, "type");
    // Without this test an absent "succ" would read as 0 and turn an earlier refusal, say 5, into
    // a success.
    if (json::has(json, "succ")) {
        int code = DecodeJson::jsonGetInt(json, "succ");
        if (code != 0) emsg = DecodeJson::jsonGetString(json, "emsg");
        succ = code;
    }
    type = std::move(received);
}

} // namespace hall
