// The purchase answers' texts.
#include "table/shop/PurchaseTexts.h"

#include "utils/text/Printed.h"

namespace hall::table {

// Turns a purchase answer into the player's text: the key picks an entry, the bought texts pass it
// through printed with the answer's numbers, and the refused texts return it as it stands. The
// entry's placeholders must follow the order of the arguments here.
std::string PurchaseTexts::goldBought(const TextOf& text, std::int32_t gold, std::int64_t myGold, std::int32_t myGems) {
    return printed(text("shop_buy_succ_1"), gold, static_cast<long long>(myGold), myGems);
}

std::string PurchaseTexts::goldRefused(const TextOf& text, std::int32_t reason) {
    // Any reason but kPaymentFailed, an unknown one too, gets the general text.
    return text(reason == kPaymentFailed ? "game_shop_buy_dj_fail_tip_pay" : "game_shop_buy_dj_fail");
}

std::string PurchaseTexts::packBought(const TextOf& text, std::int32_t xRay, std::int32_t block, std::int32_t swap) {
    return printed(text("game_shop_buy_dj_succ"), xRay, block, swap);
}

std::string PurchaseTexts::packRefused(const TextOf& text, std::int32_t reason) {
    return text(reason == kPaymentFailed ? "shop_buy_fail_tip_pay" : "shop_buy_fail");
}

} // namespace hall::table
