// The amount of the daily award, chosen among the answer's added amounts by the award's type.
#include "net/records/lobby/DailyAward.h"

namespace hall {

const Fields<ReceiveDailyAwardRsp>& ReceiveDailyAwardRsp::fields() {
    using R = ReceiveDailyAwardRsp;
    static const Fields<R> table{
        propCounts("daoju", &R::props, false),
        field("gold", &R::Gold),
        field("ticket", &R::Ticket),
        field("awardType", &R::AwardType),
    };
    return table;
}

void ReceiveDailyAwardRsp::decodeMore(const cJSON* json) {
    // The added cards count only when the answer also gives the totals.
    const cJSON* addedCards = json::has(json, "daoju") ? json::object(json, "addDaoju") : nullptr;
    auto card = [addedCards](const char* name) { return DecodeJson::jsonGetInt(addedCards, name); };
    switch (AwardType) {
    case 1:
        AwardNum = static_cast<std::int32_t>(DecodeJson::jsonGetInt64(json, "addGold"));
        break;
    case 3:
        AwardNum = DecodeJson::jsonGetInt(json, "addTicket");
        break;
    case 41:
        AwardNum = card("ts");
        break;
    case 42:
        AwardNum = card("sp");
        break;
    case 43:
        AwardNum = card("qt");
        break;
    case 44:
        AwardNum = card("zd");
        break;
    case 45:
        AwardNum = card("hp");
        break;
    default:
        AwardNum = 0;
    }
}

} // namespace hall
