// The store's display rules.
#include "store/core/StoreRules.h"

#include "net/records/shop/VipCards.h"

#include <algorithm>
#include <cmath>

namespace hall::store {

namespace {

constexpr long long kWan = 10000;
constexpr long long kUnitFrom = 100000;
constexpr long long kYiFrom = 100000000;

// The segments of the VIP bar: where each starts and how long it is.
struct Segment {
    float start, span;
};
// Each segment starts where the one before ends, and the last ends at 595, the full bar. Changing
// one span means moving every later start.
constexpr Segment kSegments[] = {{0, 84}, {84, 172}, {256, 174}, {430, 165}};
constexpr float kShortestFill = 18, kShortFill = 20;
constexpr int kLevelPictureTop = 11;

} // namespace

// 99999 gets no picture, 100000 to 99999999 the first one, and 100000000 and up the second. The
// empty name makes amountNode leave out the unit and its gap.
std::string unitPictureFor(long long amount) {
    if (amount < kUnitFrom) return {};
    return amount < kYiFrom ? "bcs_wan.png" : "bcs_yi.png";
}

// Rounds up: 7 packages at 3 a row give 9 / 3 = 3 rows, and 0 packages give 0. perRow must not be
// 0.
std::size_t rowsFor(std::size_t count, std::size_t perRow) { return (count + perRow - 1) / perRow; }

// The division drops the rest, and four digits get the smaller scale: 9999 stays "9999" at 0.6,
// 10000 becomes "1W" at 0.8, and 12345678 becomes "1234W" at 0.6.
GridText gridGoldText(long long gold) {
    const long long shown = gold > kWan - 1 ? gold / kWan : gold;
    std::string text = std::to_string(shown);
    if (gold > kWan - 1) text += "W";
    return {text, shown >= 1000 && shown <= 9999 ? 0.6f : 0.8f};
}

float gemCountScale(int gems) { return gems > 999 ? 0.6f : 0.8f; }

// Shows at most one decimal, cut and not rounded: 1250 gives "12.5", 1299 gives "12.9", and both
// 1200 and 1205 give "12".
std::string moneyText(int hundredths) {
    if (hundredths % 100 < 10) return std::to_string(hundredths / 100);
    return std::to_string(hundredths / 100) + "." + std::to_string(hundredths % 100 / 10);
}

std::string discountAmountText(int amount) {
    if (amount > kWan) return std::to_string(amount / kWan) + "w";
    return std::to_string(amount);
}

std::string discountCardCaption(int type) {
    switch (type) {
    case kSP:
        return "dt_mrth_txt_5c.png";
    case kQT:
        return "dt_mrth_txt_5b.png";
    case kZD:
        return "dt_mrth_txt_5d.png";
    case kHP:
        return "dt_mrth_txt_5e.png";
    default:
        return "dt_mrth_txt_5a.png";
    }
}

namespace {
// An empty name means the type is no card, which lets each caller choose its own fallback: the
// gold pile for goods, the kTS card for gifts.
std::string cardIcon(int type) {
    switch (type) {
    case kTS:
        return "com_icon_tsk.png";
    case kSP:
        return "com_icon_spk.png";
    case kQT:
        return "com_icon_qtk.png";
    case kZD:
        return "com_icon_zdk.png";
    case kHP:
        return "com_icon_hpk.png";
    default:
        return {};
    }
}
} // namespace

std::string discountGoodsIcon(int type) {
    if (type == kGems) return "com_icon_more_gem.png";
    if (std::string card = cardIcon(type); !card.empty()) return card;
    return "com_icon_more_gold.png";
}

std::string discountGiftIcon(int type) {
    if (type == kGold) return "com_icon_gold.png";
    if (type == kGems) return "com_icon_gem.png";
    if (std::string card = cardIcon(type); !card.empty()) return card;
    return "com_icon_tsk.png";
}

AwardLook firstRechargeAward(int type) {
    switch (type) {
    case kGold:
        return {"com_icon_gold.png", {}, false};
    case kTickets:
        return {"com_icon_hf.png", "mrdl_dd_tsq_a.png", true};
    case kTS:
        return {"com_icon_tsk.png", "mrdl_dd_tsk_a.png", false};
    case kSP:
        return {"com_icon_spk.png", "mrdl_dd_spk_a.png", false};
    case kQT:
        return {"com_icon_qtk.png", "mrdl_dd_qtq_a.png", false};
    case kZD:
        return {"com_icon_zdk.png", "mrdl_dd_zdk_a.png", false};
    case kHP:
        return {"com_icon_hpk.png", "mrdl_dd_hpk_a.png", false};
    default:
        return {};
    }
}

std::string vipAwardIcon(int type) {
    switch (type) {
    case kGold:
        return "com_icon_s_gold.png";
    case kGems:
        return "com_icon_s_gem.png";
    case kTS:
        return "com_icon_s_tsk.png";
    case kSP:
        return "com_icon_s_spk.png";
    case kQT:
        return "com_icon_s_qtk.png";
    case kZD:
        return "com_icon_s_zdk.png";
    default:
        return "com_icon_s_spk.png";
    }
}

// The items must be in rising order of level. With needs 10, 50 and 100, a player on the first
// item's level who has paid 30 is in segment 1 with target 50, so the bar is 84 + 172 * 0.6 =
// 187.2 long.
float vipBarLength(const std::vector<BuyVipItem>& items, int level, int fee, int maxFee) {
    if (items.empty()) return 0;
    // Below the first item's level the first segment; on item k's level (k = 0, 1) segment k + 1, whose target is
    // the next item's need, or "nmax" past the items present; any other level the last segment, up to "nmax".
    std::size_t segment = 3;
    if (level < items[0].vip)
        segment = 0;
    else if (level == items[0].vip)
        segment = 1;
    else if (items.size() > 1 && level == items[1].vip)
        segment = 2;
    // With only two items, the second item's level picks segment 2, which has no item of its own,
    // so the target becomes maxFee.
    const int target = segment < 3 && segment < items.size() ? items[segment].need : maxFee;
    const Segment& s = kSegments[segment];
    // A target of 0 or less fills the segment and avoids the division by zero; a negative fee
    // counts as 0.
    const float part = target <= 0 ? 1.0f : std::clamp(float(std::min(fee, target)) / float(target), 0.0f, 1.0f);
    float length = s.start + s.span * part;
    if (!std::isfinite(length) || length <= 0) return 0;
    // Any progress at all shows as at least 20: a tenth of the first segment is 8.4 and is drawn
    // as 20, while no progress has already returned 0.
    if (length <= kShortestFill) length = kShortFill;
    return length;
}

// A received value of 2 shows as collected only on the top level; below it the button offers the
// upgrade to the next level.
AwardButton vipAwardButton(const std::vector<BuyVipItem>& items, int level, int received) {
    if (received == 1) return AwardButton::Collect;
    // The top level is the last item's (item 3 of the usual four).
    if (received == 2 && !items.empty() && level >= items.back().vip) return AwardButton::Collected;
    return AwardButton::Upgrade;
}

// Picture indexes start at 0: level 1 gives 0, level 11 and every higher one give 10, and a level
// below 1 gives -1 for no picture.
int vipLevelPicture(int level) {
    if (level < 1) return -1;
    return std::min(level, kLevelPictureTop) - 1;
}

// Fewer than three lines are centred in the room of three: one line stands at 100, two at 82.5 and
// 117.5, three at 65, 100 and 135. The comparison also keeps the unsigned subtraction from
// wrapping round when there are more than three.
float vipAwardLineY(std::size_t index, std::size_t count) {
    constexpr float kFirst = 65, kStep = 35;
    constexpr std::size_t kRows = 3;
    const float shift = count < kRows ? float(kRows - count) * kStep / 2 : 0;
    return kFirst + kStep * float(index) + shift;
}

CardLook cardLook(int kind) {
    switch (kind) {
    case kFCard:
        return {"lob_vip_fk.png", "lob_vip_pcbz.png", true};
    case kLCard:
        return {"lob_vip_lk.png", "lob_vip_mrlq.png", true};
    case kZCard:
        return {"lob_vip_zzk.png", "lob_vip_mrlq.png", true};
    default:
        // Same pictures as kFCard; only the false flag tells the caller that the kind is unknown.
        return {"lob_vip_fk.png", "lob_vip_pcbz.png", false};
    }
}

// Shortens from 100000, later than gridGoldText does: 99999 is written in full and 123456 gives
// "12W".
std::string cardGoldText(int gold) {
    if (gold >= 100000) return std::to_string(gold / kWan) + "W";
    return std::to_string(gold);
}

} // namespace hall::store
