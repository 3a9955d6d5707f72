// What many answers carry of the player's assets: the prop cards, five kinds sent as the members "ts", "sp", "qt",
// "zd" and "hp" of one object (goods codes 41 TS, 42 SP, 43 QT, 44 ZD, 45 HP), and the gold after a reward.
#pragma once

#include "net/records/Record.h"

namespace hall {

// The five kinds of prop card, in the order the shop names them.
struct PropCounts {
    int DJ_TS = 0;
    int DJ_SP = 0;
    int DJ_QT = 0;
    int DJ_ZD = 0;
    int DJ_HP = 0;
    bool operator==(const PropCounts&) const = default;
};

// The five counts read from the object `object`: "ts", "sp", "qt", "zd", "hp". With keepWhenAbsent an absent object
// leaves the counts as they were; otherwise they read as 0.
template <class R>
FieldSpec<R> propCounts(std::string object, PropCounts R::*counts, bool keepWhenAbsent) {
    FieldSpec<R> spec = reader<R>(object, [object, counts, keepWhenAbsent](R& record, const cJSON* json) {
        const cJSON* inner = json::object(json, object);
        if (!inner && keepWhenAbsent) return;
        PropCounts& c = record.*counts;
        c.DJ_TS = DecodeJson::jsonGetInt(inner, "ts");
        c.DJ_SP = DecodeJson::jsonGetInt(inner, "sp");
        c.DJ_QT = DecodeJson::jsonGetInt(inner, "qt");
        c.DJ_ZD = DecodeJson::jsonGetInt(inner, "zd");
        c.DJ_HP = DecodeJson::jsonGetInt(inner, "hp");
    });
    spec.write = [object, counts](const R& record, cJSON* json) {
        const PropCounts& c = record.*counts;
        cJSON* inner = json::objectAt(json, object);
        for (auto [name, count] :
             {std::pair{"ts", c.DJ_TS}, {"sp", c.DJ_SP}, {"qt", c.DJ_QT}, {"zd", c.DJ_ZD}, {"hp", c.DJ_HP}})
            cJSON_AddNumberToObject(inner, name, count);
    };
    return spec;
}

// An answer that brings only the player's gold after a reward, as decimal text.
struct GoldRsp : Answer<GoldRsp> {
    std::string goldString;
    long long gold = 0;
    static const Fields<GoldRsp>& fields() {
        static const Fields<GoldRsp> table{goldText("gold", &GoldRsp::goldString, &GoldRsp::gold)};
        return table;
    }
};

} // namespace hall
