// The world's side of what every mahjong table of the practice game server sells and gives around its hands, whatever
// ids and record layouts the table speaks: a purchase of the in-table shop's offers paid in gems, the gems and prop
// cards a prop use takes, the bankruptcy relief and its daily count, and the God-of-Wealth counter of a room level
// with its draw. Each takes the world's lock itself and answers what happened, so that the table sends its own
// records with the lock released. The scenario's names that make them refuse are read here too.
#pragma once

#include <cstdint>
#include <optional>

#include "content/World.h"
#include "content/mahjong/TableGoods.h"
#include "mahjong/rules/RandomSource.h"
#include "table/mahjong/protocol/TableRecords.h"

namespace practice::mahjong {

// How a purchase went: done, an offer the table does not sell, or a payment in gems that failed (too few gems, or
// "shop=refuse"). A purchase that is not done moves nothing.
enum class Sale { Done, NotSold, Unpaid };

// "shop=silent": a purchase gets no answer at all, and nothing is paid.
bool purchasesGoUnanswered(World& world);

Sale sellGold(World& world, std::optional<std::int32_t> offerId, std::int32_t& gold);
Sale sellPropPack(World& world, std::optional<std::int32_t> offerId, PropCounts& bought);
Sale sellSingleProp(World& world, std::optional<std::int32_t> offerId, const SingleOffer*& sold);

// The player's cards of a table prop, among the world's prop cards (under the world's lock).
int& cardsOf(PracticePlayer& player, int propId);
// Takes the gems from the world, or nothing when it holds too few.
bool payGems(World& world, std::int32_t gems);
// One use of a prop that costs `cost` cards: the cards missing are paid in gems, each gem worth `price` cards (at
// least one). False, with nothing taken, when the gems do not cover them; `gemsPaid` tells whether gems were taken.
bool payPropUse(World& world, int propId, int cost, int price, bool& gemsPaid);

// The bankruptcy record of the player when it has less gold than relief is given below ("relief=always": after
// every hand, whatever the gold; "relief=none": no relief left today); nothing otherwise.
// `held` is the player's gold as a running hand counts it (its payments so far included); none outside a hand, where
// the world's gold counts.
std::optional<hall::mjtable::BankruptInfo> bankruptcyOf(World& world, const TableGoods& goods,
                                                        std::optional<std::int64_t> held = std::nullopt);
// Relief taken: the gold granted, 0 when none is due (gold enough, or none left today); `held` as above.
std::int32_t grantRelief(World& world, TableGoods& goods, std::optional<std::int64_t> held = std::nullopt);

// The God-of-Wealth counter of a room level: won hands offered before its draw opens ("wealth_hands=N", 3 by
// default), one more offered (false when the level has no draw or its counter is full), and the draw, which pays a
// prize of the level's tier in gold and empties the counter ("wealth=refuse": every draw is refused); nothing when
// the counter is not full or the draw is refused.
int wealthHandsNeeded(World& world);
bool offerToWealth(World& world, TableGoods& goods, int level);
std::optional<int> drawWealth(World& world, TableGoods& goods, int level, hall::mahjong::RandomSource& random);

} // namespace practice::mahjong
