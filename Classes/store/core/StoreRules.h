// The store's display rules that need no node: unit pictures of the balances, the short texts of amounts, row
// counts of the three-a-row lists, the icons and captions each goods type takes, the VIP progress bar's length and
// the card kinds. The dialogs draw what these decide; the tests hold them to their cases.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace hall {

struct BuyVipItem;

namespace store {

// Goods codes of the lobby records.
enum Goods : int { kGold = 1, kGems = 2, kTickets = 3, kTS = 41, kSP = 42, kQT = 43, kZD = 44, kHP = 45 };
// Card-package kinds.
enum CardKind : int { kFCard = 61, kLCard = 62, kZCard = 63 };

// The unit picture after a balance: none below 100,000, "bcs_wan.png" up to 99,999,999, "bcs_yi.png" above.
std::string unitPictureFor(long long amount);

// Rows of a list laid out `perRow` to a row.
std::size_t rowsFor(std::size_t count, std::size_t perRow = 3);

// A count on a gold-grid button: the whole number, or tens of thousands followed by "W" above 9,999; shown smaller
// when the number written has four digits.
struct GridText {
    std::string text;
    float scale = 0;
};
GridText gridGoldText(long long gold);
// The gem count of a gem-package button: smaller above 999.
float gemCountScale(int gems);

// A money amount in hundredths as the first-recharge offer writes it: whole units, or one decimal when the
// hundredths reach ten ("6.5" for 650, "6" for 605).
std::string moneyText(int hundredths);

// The daily discount's amounts: in full up to 10,000, else tens of thousands followed by "w".
std::string discountAmountText(int amount);
// The caption picture before a prop card's count on a discount plate. The gift plate's own captions (SP "5c",
// QT "5b") are used on both plates, so the goods plate names the same card as the gift plate.
std::string discountCardCaption(int type);
// The discount's goods icon and gift icon, each by the item's own type.
std::string discountGoodsIcon(int type);
std::string discountGiftIcon(int type);

// The first-recharge offer's award: its icon and the amount picture after its count. An award of a type the offer
// does not know shows its count alone (both names empty), never another award's pictures.
struct AwardLook {
    std::string icon;
    std::string amountPicture; // empty for gold, which shows a plain label
    bool money = false;        // the count is in hundredths
};
AwardLook firstRechargeAward(int type);

// The icon of a VIP level's award.
std::string vipAwardIcon(int type);

// The VIP progress bar: the fill's length in points for the player's level and this month's top-up. The level items
// are taken as consecutive levels in rising order; only the items present are read, and a target of 0 or less
// counts as reached, so the length is always finite and inside the segment. 0 draws no fill; a length above 0 and
// up to 18 becomes 20.
float vipBarLength(const std::vector<BuyVipItem>& items, int level, int fee, int maxFee);
// The award button's look: 0 collect (state 1), 1 collected (state 2 at or above the last item's level), 2 upgrade.
enum class AwardButton { Collect, Collected, Upgrade };
AwardButton vipAwardButton(const std::vector<BuyVipItem>& items, int level, int received);
// The level picture's number of a level card: none (-1) for level 0, level - 1 up to 10. Level 1 shows its shield
// too, so that the first card does not stand bare beside the others.
int vipLevelPicture(int level);
// The height of a level card's award line `index` of `count`: 65, 100 and 135 for three; fewer lines are centred on
// the three rows' band, so that a short list leaves no empty row at the top of its card.
float vipAwardLineY(std::size_t index, std::size_t count);

// A card package's look by kind; an unknown kind takes the F card's picture and caption and is not sold.
struct CardLook {
    std::string picture;
    std::string badge;
    bool known = false;
};
CardLook cardLook(int kind);
// The gold text of a card: in full below 100,000, else tens of thousands followed by "W".
std::string cardGoldText(int gold);

// Gems cover a price when they reach it.
inline bool gemsCover(int gems, int price) { return gems >= price; }

} // namespace store
} // namespace hall
