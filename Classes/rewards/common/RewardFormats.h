// The reward dialogs' figures, apart from any node: amounts with the ten-thousand mark, tickets in whole yuan, the
// daily reward's cells, the activity bar's fill and the stick draw's balances. Each is one rule the screens share.
#pragma once

#include <string>
#include <vector>

namespace hall::rewards {

// A number as drawn in a bitmap font, and whether the ten-thousand picture follows it.
struct WanAmount {
    std::string digits;
    bool wan = false;
};

// A God-of-Wealth prize: phone credit (cents) in yuan with one decimal when it has one; other kinds as they are
// below 10,000, else in ten-thousands with one decimal when the remainder is above 999.
WanAmount wealthAmount(bool phoneCredit, long long amount);
// A stick's gold: as it is up to 99,999, else whole ten-thousands followed by the picture.
WanAmount stickAmount(long long gold);
// Tickets (hundredths of a yuan) in yuan: "1.5" for 150, "1" for 105, "2" for 200.
std::string ticketYuan(long long tickets);
// The stick draw's balance texts: up to `plainLimit` as they are, then "%d.%dW" below `decimalLimit`, else "%dW".
std::string drawLotsBalance(long long amount, long long plainLimit, long long decimalLimit);

// The fill of an activity's progress bar of `fullWidth`: none for an empty bar or a total of 0 or less, at least
// `minimumWidth` once anything is done, never past the bar.
float activityFillWidth(int value, int total, float fullWidth, float minimumWidth);

// One cell of the seven-day login reward: grey when its day is past, or today's and already collected.
struct DailyCell {
    int day = 0;
    bool grey = false;
    bool today = false;
};
DailyCell dailyCell(int cellDay, int today, bool received);

} // namespace hall::rewards
