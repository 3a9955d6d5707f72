// The banker table's pays-all and takes-all banners.
#include "banker/view/desk/TTPlayStatisticTip.h"

#include "banker/logic/TTZGameLogic.h"
#include "banker/view/BankerTable.h"

namespace hall::banker {

bool TTPlayStatisticTip::init(BankerTable& table) {
    if (!VerdictBanner::init(kTimes)) return false;
    table_ = &table;
    return true;
}

void TTPlayStatisticTip::sound(const char* name) { table_->sound(name); }

void TTPlayStatisticTip::ZJTP_Tip() {
    paysAll();
    sound(table_->data().isMeZJ() ? kLostSound : kWinSound);
}

// The same choice turned round: taking every area is a win only for the banker.
void TTPlayStatisticTip::ZJTS_Tip() {
    takesAll();
    sound(table_->data().isMeZJ() ? kWinSound : kLostSound);
}

} // namespace hall::banker
