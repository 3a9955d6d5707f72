// Cups: achievements with grades that pay gold and gems, with the player's title and its colour; the list and the
// claim of the rewards.
#pragma once

#include <algorithm>

#include "net/records/Record.h"

namespace hall {

// Asks for the cup list, claims the cup rewards and reads both answers. Each request names its
// message and the answer that belongs to it, while the records bind JSON keys to their members
// through a table. That table is a function-local static, built on the first call to fields() and
// shared by later ones. GetCupInfoRsp collects CupItemInfo records and fills its TitleInfo by
// hand, since the colour arrives as an array.
struct GetCupInfoReq : Request<GetCupInfoReq, AListReqMsg> {
    static constexpr const char* kType = "getCupInfoReq";
    static constexpr const char* kAnswer = "getCupInfoRsp";
};

struct ReceiveCupAwardReq : Request<ReceiveCupAwardReq, AAuthReqMsg> {
    static constexpr const char* kType = "receiveCupAwardReq";
    static constexpr const char* kAnswer = "receiveCupAwardRsp";
};

struct CupItemInfo : JsonItem<CupItemInfo> {
    int ID = 0;
    std::string Name;
    std::string Description;
    int gem = 0;
    int gold = 0;
    int status = 0;
    int count = 0;
    int grade = 0;
    int nextCount = 0;
    int skill = 0;
    static const Fields<CupItemInfo>& fields() {
        using R = CupItemInfo;
        static const Fields<R> table{
            field("ID", &R::ID),       field("Name", &R::Name),   field("Description", &R::Description),
            field("gem", &R::gem),     field("gold", &R::gold),   field("status", &R::status),
            field("count", &R::count), field("grade", &R::grade), field("nextCount", &R::nextCount),
            field("skill", &R::skill),
        };
        return table;
    }
};

struct TitleInfo {
    int titleID = -1; // -1: the player holds no title
    std::string titleName;
    Rgb titleColor{121, 135, 140};
};

struct GetCupInfoRsp : Answer<GetCupInfoRsp> {
    int skill = 0; // never below 0
    int cupCount = 0;
    int goldAward = 0;
    int gemAward = 0;
    TitleInfo title;
    std::vector<CupItemInfo> cupInfoItems;
    static const Fields<GetCupInfoRsp>& fields();
};

struct ReceiveCupAwardRsp : Answer<ReceiveCupAwardRsp> {
    std::string goldString;
    long long gold = 0;
    int gem = 0;
    int addGold = 0;
    int addGem = 0;
    // The one "gold" key feeds both the text and the 64-bit number.
    static const Fields<ReceiveCupAwardRsp>& fields() {
        using R = ReceiveCupAwardRsp;
        static const Fields<R> table{goldText("gold", &R::goldString, &R::gold), field("gem", &R::gem),
                                     field("addGold", &R::addGold), field("addGem", &R::addGem)};
        return table;
    }
};

// Defined in a header outside the class, so it must stay inline: otherwise each source file
// including it would carry its own definition and linking would fail. The key "cups" is used
// twice, once to count the array and once to read its elements.
inline const Fields<GetCupInfoRsp>& GetCupInfoRsp::fields() {
    using R = GetCupInfoRsp;
    static const Fields<R> table{
        reader<R>("skill",
                  [](R& r, const cJSON* json) { r.skill = std::max(0, DecodeJson::jsonGetInt(json, "skill")); }),
        reader<R>("cups", [](R& r, const cJSON* json) { r.cupCount = cJSON_GetArraySize(json::array(json, "cups")); }),
        field("goldAward", &R::goldAward),
        field("gemAward", &R::gemAward),
        reader<R>("titleObj",
                  [](R& r, const cJSON* json) {
                      // Resetting first means that when no title object is found, titleID is -1
                      // and the colour is the default, not those of an earlier answer.
                      r.title = TitleInfo{};
                      const cJSON* object = json::object(json, "titleObj");
                      if (!object) return;
                      r.title.titleID = DecodeJson::jsonGetInt(object, "id");
                      r.title.titleName = DecodeJson::jsonGetString(object, "name");
                      const cJSON* color = json::array(object, "color");
                      auto component = [color](int i) {
                          const cJSON* item = cJSON_GetArrayItem(color, i);
                          // A missing or non-numeric component counts as 0, so a title without a
                          // colour array turns black instead of keeping the default grey. The cast
                          // keeps the low 8 bits: 300 becomes 44.
                          return static_cast<std::uint8_t>(cJSON_IsNumber(item) ? item->valueint : 0);
                      };
                      r.title.titleColor = Rgb{component(0), component(1), component(2)};
                  }),
        items("cups", &R::cupInfoItems, {ListRule::ClearAlways}),
    };
    return table;
}

} // namespace hall
