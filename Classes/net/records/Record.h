// What every lobby record shares: the request bases that write a record as the JSON text the server expects, the
// answer base with its status members, and the field tables that let each record be a short declaration: its
// members, their JSON names and kinds, in the order the server lists them. The same table writes an answer back as
// the server sends it.
//
//   struct FeePush : Answer<FeePush> {
//       static constexpr const char* kType = "FeeSyncPush";
//       int gem = 0;
//       std::string goldString;
//       long long gold = 0;
//       static const Fields<FeePush>& fields() {
//           static const Fields<FeePush> table{field("gem", &FeePush::gem),
//                                              goldText("gold", &FeePush::goldString, &FeePush::gold)};
//           return table;
//       }
//   };
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "net/records/Json.h"

namespace hall {

// One member of a record: how it is read from an answer and written into a request (or an answer).
template <class R>
struct FieldSpec {
    std::string name;
    std::function<void(R&, const cJSON*)> read;
    std::function<void(const R&, cJSON*)> write;
};

template <class R>
using Fields = std::vector<FieldSpec<R>>;

// A plain member: int, unsigned, 64-bit, double, float, bool or text. `name` may be a path ("info.title").
template <class R, class T>
FieldSpec<R> field(std::string name, T R::*member) {
    FieldSpec<R> spec{name, {}, {}};
    spec.read = [name, member](R& record, const cJSON* json) {
        if constexpr (std::is_same_v<T, std::string>)
            record.*member = DecodeJson::jsonGetString(json, name);
        else if constexpr (std::is_same_v<T, bool>)
            record.*member = DecodeJson::jsonGetBool(json, name);
        else if constexpr (std::is_same_v<T, long long> || std::is_same_v<T, long>)
            record.*member = static_cast<T>(DecodeJson::jsonGetInt64(json, name));
        else if constexpr (std::is_floating_point_v<T>)
            record.*member = static_cast<T>(DecodeJson::jsonGetDouble(json, name));
        else
            record.*member = static_cast<T>(DecodeJson::jsonGetInt(json, name));
    };
    spec.write = [name, member](const R& record, cJSON* json) {
        if constexpr (std::is_same_v<T, std::string>)
            json::put(json, name, cJSON_CreateString((record.*member).c_str()));
        else if constexpr (std::is_same_v<T, bool>)
            json::put(json, name, cJSON_CreateNumber((record.*member) ? 1 : 0));
        else if constexpr (std::is_same_v<T, long long> || std::is_same_v<T, long>)
            json::put(json, name, json::wholeNumber(record.*member));
        else
            json::put(json, name, cJSON_CreateNumber(static_cast<double>(record.*member)));
    };
    return spec;
}

// An amount sent as decimal text: the record keeps the text and its value as a 64-bit number.
template <class R>
FieldSpec<R> goldText(std::string name, std::string R::*text, long long R::*value) {
    FieldSpec<R> spec{name, {}, {}};
    spec.read = [name, text, value](R& record, const cJSON* json) {
        const cJSON* item = json::member(json, name);
        record.*text = cJSON_IsNumber(item) ? std::to_string(DecodeJson::jsonGetInt64(json, name))
                                            : DecodeJson::jsonGetString(json, name);
        record.*value = DecodeJson::toNumber(record.*text);
    };
    spec.write = [name, text](const R& record, cJSON* json) {
        json::put(json, name, cJSON_CreateString((record.*text).c_str()));
    };
    return spec;
}

template <class R>
void readFields(R& record, const cJSON* json, const Fields<R>& fields) {
    for (const FieldSpec<R>& spec : fields)
        if (spec.read) spec.read(record, json);
}

template <class R>
void writeFields(const R& record, cJSON* json, const Fields<R>& fields) {
    for (const FieldSpec<R>& spec : fields)
        if (spec.write) spec.write(record, json);
}

// A member read (or written) by a function of its own, for a rule that none of the kinds above covers.
template <class R>
FieldSpec<R> reader(std::string name, std::function<void(R&, const cJSON*)> read) {
    return FieldSpec<R>{std::move(name), std::move(read), {}};
}
template <class R>
FieldSpec<R> writer(std::string name, std::function<void(const R&, cJSON*)> write) {
    return FieldSpec<R>{std::move(name), {}, std::move(write)};
}

// Members read from the object `name` only when it is there; when it is absent they keep their values. (A dotted
// name instead reads an absent object's members as 0 or empty.)
template <class R>
FieldSpec<R> inObject(std::string name, Fields<R> inner) {
    FieldSpec<R> spec = reader<R>(name, [name, inner](R& record, const cJSON* json) {
        if (const cJSON* object = json::object(json, name)) readFields(record, object, inner);
    });
    spec.write = [name, inner](const R& record, cJSON* json) {
        writeFields(record, json::objectAt(json, name), inner);
    };
    return spec;
}

// How a list member follows the answer's arrays.
struct ListRule {
    enum Mode {
        KeepWhenAbsent, // replaced when an array is there, else kept
        ClearAlways,    // emptied by every decode, then filled from the arrays that are there
        Append,         // added to what an earlier member put there; written by that member, not by this one
    } mode = KeepWhenAbsent;
    std::size_t limit = SIZE_MAX; // at most this many items in the list
    bool skipNull = false;        // null elements make no item
};

// The arrays one list is read from, in order: one name, or several ({"list", "list2"}). The list is written as one
// array under the first name.
struct ArrayNames {
    std::vector<std::string> names;
    ArrayNames(const char* name) : names{name} {}
    ArrayNames(std::initializer_list<const char*> list) : names(list.begin(), list.end()) {}
};

// A list of item records read from array members; the names may be paths ("recharge.list").
template <class R, class Item>
FieldSpec<R> items(ArrayNames arrays, std::vector<Item> R::*list, ListRule rule = {}) {
    FieldSpec<R> spec{arrays.names.front(), {}, {}};
    spec.read = [arrays, list, rule](R& record, const cJSON* json) {
        std::vector<Item>& target = record.*list;
        std::vector<const cJSON*> present;
        for (const std::string& name : arrays.names)
            if (const cJSON* array = json::array(json, name)) present.push_back(array);
        bool replace =
            rule.mode == ListRule::ClearAlways || (rule.mode == ListRule::KeepWhenAbsent && !present.empty());
        if (replace) target.clear();
        for (const cJSON* array : present) {
            const cJSON* element = nullptr;
            cJSON_ArrayForEach(element, array) {
                if (target.size() >= rule.limit) return;
                if (rule.skipNull && cJSON_IsNull(element)) continue;
                Item item;
                item.decode(element);
                target.push_back(std::move(item));
            }
        }
    };
    if (rule.mode != ListRule::Append) {
        spec.write = [name = arrays.names.front(), list](const R& record, cJSON* json) {
            cJSON* array = cJSON_CreateArray();
            for (const Item& item : record.*list) {
                cJSON* element = cJSON_CreateObject();
                item.encode(element);
                cJSON_AddItemToArray(array, element);
            }
            json::put(json, name, array);
        };
    }
    return spec;
}

// Item records inside arrays derive from this: decode() reads their fields, then whatever their decodeMore() adds.
template <class R>
struct JsonItem {
    void decode(const cJSON* json) {
        R& self = static_cast<R&>(*this);
        if constexpr (requires { R::fields(); }) readFields(self, json, R::fields());
        if constexpr (requires { self.decodeMore(json); }) self.decodeMore(json);
    }
    // Writes the members that the item's field table can write into the object.
    void encode(cJSON* object) const {
        if constexpr (requires { R::fields(); }) writeFields(static_cast<const R&>(*this), object, R::fields());
    }
};

// An item record held by value, read from the object `name`. An absent object reads as one whose members are all
// absent, unless keepWhenAbsent leaves the item as it was.
template <class R, class Item>
FieldSpec<R> embedded(std::string name, Item R::*member, bool keepWhenAbsent = false) {
    FieldSpec<R> spec = reader<R>(name, [name, member, keepWhenAbsent](R& record, const cJSON* json) {
        const cJSON* object = json::object(json, name);
        if (!object && keepWhenAbsent) return;
        record.*member = Item{};
        (record.*member).decode(object);
    });
    spec.write = [name, member](const R& record, cJSON* json) { (record.*member).encode(json::objectAt(json, name)); };
    return spec;
}

// A colour sent as three integers, each cut to its low 8 bits.
struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// The base of every request: the session text "sid" first, then "type", then the request's own members.
class AAuthReqMsg {
public:
    virtual ~AAuthReqMsg() = default;
    virtual void decode(const cJSON*) {}
    // The request's JSON text under the given session.
    virtual std::string encode(const std::string& session) const = 0;

protected:
    virtual json::Owned getJsonObject(const std::string& session) const;
};

// The base of requests for a list: "pageSize" and "pageNo" follow "sid". The server leaves them to the client and
// nothing in the hall pages; one fixed page of 20 from the first.
class AListReqMsg : public AAuthReqMsg {
public:
    static constexpr int kDefaultPageSize = 20;
    static constexpr int kFirstPage = 1;

    int pageSize = kDefaultPageSize;
    int pageNo = kFirstPage;

protected:
    json::Owned getJsonObject(const std::string& session) const override;
};

// A request record R declares kType and fields(); this writes it.
template <class R, class Base>
class Request : public Base {
public:
    std::string encode(const std::string& session) const override {
        json::Owned object = this->getJsonObject(session);
        cJSON_AddStringToObject(object.get(), "type", R::kType);
        if constexpr (requires { R::fields(); }) writeFields(static_cast<const R&>(*this), object.get(), R::fields());
        return json::print(object.get());
    }
};

// A request whose one own member is the player's user id, "uuid".
template <class R>
struct UserIdRequest : Request<R, AAuthReqMsg> {
    int uuid = 0;
    static const Fields<R>& fields() {
        static const Fields<R> table{field<R, int>("uuid", &UserIdRequest::uuid)};
        return table;
    }
};

// The base of every answer and push: its type, the server's refusal code "succ" (0 is success) and its text "emsg".
class StatusRspMsg {
public:
    std::string type;
    std::string emsg;
    int succ = 0;

    // The status members: a present "succ" replaces the code, and a non-zero one also takes "emsg".
    void decode(const cJSON* json);
    bool ok() const { return succ == 0; }
};

// Decodes an answer R: the status, then (unless the server refused, when R::kStopOnRefusal) its fields and whatever
// its own decodeMore() adds. Returns whether the fields were read.
template <class R>
bool decodeAnswer(R& record, const cJSON* json) {
    record.StatusRspMsg::decode(json);
    if (R::kStopOnRefusal && !record.ok()) return false;
    if constexpr (requires { R::fields(); }) readFields(record, json, R::fields());
    if constexpr (requires { record.decodeMore(json); }) record.decodeMore(json);
    return true;
}

// Parses the text and decodes it; false when it is not JSON.
template <class R>
bool decodeAnswerText(R& record, std::string_view text) {
    json::Owned root = json::parse(text);
    if (!root) return false;
    decodeAnswer(record, root.get());
    return true;
}

// The answer as the server would send it: "type", "succ", a non-empty "emsg", then what the field table can write (a
// member read by a function of its own is left out). For the practice servers and the tests.
template <class R>
std::string encodeAnswer(const R& record) {
    json::Owned object(cJSON_CreateObject());
    cJSON_AddStringToObject(object.get(), "type", record.type.c_str());
    cJSON_AddNumberToObject(object.get(), "succ", record.succ);
    if (!record.emsg.empty()) cJSON_AddStringToObject(object.get(), "emsg", record.emsg.c_str());
    if constexpr (requires { R::fields(); }) writeFields(record, object.get(), R::fields());
    return json::print(object.get());
}

// Answer records derive from this to get decode() and the default refusal rule: a refused answer fills only its status
// members. Records that the server fills whatever "succ" says set kStopOnRefusal to false.
template <class R>
class Answer : public StatusRspMsg {
public:
    static constexpr bool kStopOnRefusal = true;
    bool decode(const cJSON* json) { return decodeAnswer(static_cast<R&>(*this), json); }
};

} // namespace hall
