// The banker queue's condition line and short gold.
#include "table/bets/widgets/QueueTexts.h"

#include "utils/text/MYStringUtils.h"
#include "utils/text/Printed.h"

namespace hall::bets {

namespace {
// Turns gold amounts into short text by integer division at fixed limits, so what falls below the
// smallest printed unit is dropped, not rounded.
constexpr std::int64_t kWan = 10000;
constexpr std::int64_t kYi = 100000000;
constexpr std::int64_t kShortFrom = 100000;
} // namespace

std::string bankerConditionText(std::int64_t least) {
    if (least < kWan) return printed("申请上庄条件：%lld金币", static_cast<long long>(least));
    if (least < kYi) return printed("申请上庄条件：%lld万金币", static_cast<long long>(least / kWan));
    // 123,456,789 gives 1 and 2345; 100,005,000 gives 1 and 0, so the second part is left out.
    const long long yi = least / kYi, wan = (least % kYi) / kWan;
    if (wan == 0) return printed("申请上庄条件：%lld亿金币", yi);
    return printed("申请上庄条件：%lld亿%lld万金币", yi, wan);
}

std::string queueGoldText(std::int64_t gold) {
    if (gold < kShortFrom) return StringFormat::intsert(gold, 3, ",");
    // 99,999 is still written in full, while 129,999 becomes "12w".
    if (gold < kYi) return printed("%lldw", static_cast<long long>(gold / kWan));
    return printed("%lldy", static_cast<long long>(gold / kYi));
}

} // namespace hall::bets
