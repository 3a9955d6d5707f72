// The player record's singleton, gold display and the amount texts.
#include "app/data/UserData.h"

#include "utils/text/Printed.h"

#include <ctime>

namespace hall {

namespace {

// Keeps the single player record and turns gold amounts into text. The record is built on the
// first getInstance call and lives in a function-local static until desInstance drops it, so
// pointers fetched earlier dangle after that. setGold stores the number and its display text
// together. The static helpers read no record state: they format amounts, pick a head level or a
// name colour, and build order ids.
constexpr long long kWan = 10000;
constexpr long long kYi = 100000000;
constexpr long long kFullBelow = 100000;

std::unique_ptr<UserData>& slot() {
    static std::unique_ptr<UserData> instance;
    return instance;
}

// Digits with "," every three from the right; a minus sign stays in front of the first group.
std::string grouped(long long amount) {
    // Negated as unsigned, because negating the lowest long long directly would overflow.
    const unsigned long long magnitude =
        amount < 0 ? 0ull - static_cast<unsigned long long>(amount) : static_cast<unsigned long long>(amount);
    const std::string digits = std::to_string(magnitude);
    std::string out = amount < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // For 1234567 a comma goes in at i = 1 (6 digits left) and i = 4 (3 left), giving
        // 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

} // namespace

UserData* UserData::getInstance() {
    if (!slot()) slot() = std::make_unique<UserData>();
    return slot().get();
}

void UserData::desInstance() { slot().reset(); }

void UserData::setGold(long long value) {
    Gold_ = value;
    GoldDisplay_ = printed("%lld", value);
}

std::string UserData::getStringDisplayByWanOrYi(long long amount) {
    // Negative amounts also end here and are shown in full.
    if (amount < kFullBelow) return grouped(amount);
    if (amount < kYi) return printed("%lld万", amount / kWan);
    return printed("%lld亿", amount / kYi);
}

std::string UserData::getFormatDisplayByWanOrYi(long long amount, bool withUnit) {
    const std::string wan = withUnit ? "w" : "";
    const std::string yi = withUnit ? "y" : "";
    if (amount < kFullBelow) return printed("%lld", amount);
    if (amount < 1000 * kWan) {
        // Cut, not rounded: 129999 leaves rest 9999 and gives 12.9, while 120999 leaves 999 and
        // gives plain 12.
        const long long rest = amount % kWan;
        return (rest >= 1000 ? printed("%lld.%lld", amount / kWan, rest / 1000) : printed("%lld", amount / kWan)) + wan;
    }
    if (amount < kYi) return printed("%lld", amount / kWan) + wan;
    const long long whole = amount / kYi, rest = amount % kYi;
    // The %02 keeps the leading zero: 105000000 leaves rest 5000000 and gives 1.05, not 1.5.
    if (amount < 100 * kYi)
        return (rest >= 1000000 ? printed("%lld.%02lld", whole, rest / 1000000) : printed("%lld", whole)) + yi;
    return (rest >= 10000000 ? printed("%lld.%lld", whole, rest / 10000000) : printed("%lld", whole)) + yi;
}

int UserData::headLevelByGold(std::span<const HeadConfigItem> ranges, long long gold) {
    for (const HeadConfigItem& range : ranges) {
        const long long low = range.GoldMin, high = range.GoldMax;
        // Both ends are inclusive, and where ranges overlap the earlier one wins.
        if (low <= gold && (gold <= high || high < 0)) return range.Level;
    }
    return 0;
}

eng::Color3B UserData::getPlayerNameColorByGoldLvl(int level) {
    switch (level) {
    case 0:
        return {216, 216, 216};
    case 1:
        return {81, 254, 166};
    case 2:
        return {81, 191, 254};
    case 3:
        return {201, 148, 255};
    default:
        return {254, 152, 91};
    }
}

eng::Color3B UserData::getPlayerNameColorByVipLvl(int level) {
    switch (level) {
    case 1:
        return {255, 73, 73};
    case 2:
        return {255, 235, 103};
    default:
        return eng::Color3B::white();
    }
}

std::string UserData::getOrderIDByUserID(int userId, int suffix) {
    const long now = static_cast<long>(std::time(nullptr));
    return suffix == -1 ? printed("%d-%ld", userId, now) : printed("%d-%ld-%d", userId, now, suffix);
}

} // namespace hall
