// The reward dialogs' figures.
#include "rewards/common/RewardFormats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace hall::rewards {

namespace {

// Amounts are split by integer division and remainder, so digits past the first decimal are cut
// off, never rounded, and a decimal of 0 is not written.
constexpr long long kWan = 10000;

std::string wholeAndTenth(long long whole, long long tenth) {
    return tenth > 0 ? std::to_string(whole) + "." + std::to_string(tenth) : std::to_string(whole);
}

} // namespace

// Phone credit of 1250 gives "12.5" and 1205 gives "12". Other prizes: 12999 gives "1.2" with the
// mark, 10999 gives "1" with it.
WanAmount wealthAmount(bool phoneCredit, long long amount) {
    if (phoneCredit)
        return {amount % 100 < 10 ? std::to_string(amount / 100) : wholeAndTenth(amount / 100, amount % 100 / 10),
                false};
    if (amount < kWan) return {std::to_string(amount), false};
    const long long rest = amount % kWan;
    return {rest > 999 ? wholeAndTenth(amount / kWan, rest / 1000) : std::to_string(amount / kWan), true};
}

WanAmount stickAmount(long long gold) {
    if (gold <= 99999) return {std::to_string(gold), false};
    return {std::to_string(gold / kWan), true};
}

std::string ticketYuan(long long tickets) {
    return tickets % 100 > 9 ? wholeAndTenth(tickets / 100, tickets % 100 / 10) : std::to_string(tickets / 100);
}

// With limits 9999 and 100000, 25600 gives "2.5W", 20999 gives "2W" and 125600 gives "12W".
std::string drawLotsBalance(long long amount, long long plainLimit, long long decimalLimit) {
    if (amount <= plainLimit) return std::to_string(amount);
    const long long rest = amount % kWan;
    if (rest > 999 && amount < decimalLimit) return wholeAndTenth(amount / kWan, rest / 1000) + "W";
    return std::to_string(amount / kWan) + "W";
}

// With 586 and 95, 3 of 10 gives 175.8, 1 of 10 is raised from 58.6 to 95, and 12 of 10 is cut to
// 586.
float activityFillWidth(int value, int total, float fullWidth, float minimumWidth) {
    if (total <= 0 || value == 0) return 0;
    const float width = fullWidth * float(value) / float(total);
    if (!std::isfinite(width)) return 0;
    return width <= minimumWidth ? minimumWidth : std::min(width, fullWidth); // a negative value shows the least
}

// On day 3, cell 2 is grey whether collected or not; cell 3 turns grey once received.
DailyCell dailyCell(int cellDay, int today, bool received) {
    DailyCell cell{cellDay, false, cellDay == today};
    cell.grey = cellDay < today || (cell.today && received);
    return cell;
}

} // namespace hall::rewards
