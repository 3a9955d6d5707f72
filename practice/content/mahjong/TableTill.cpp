// The world's balances moved by the mahjong tables' shop, props, relief and God-of-Wealth draw.
#include "content/mahjong/TableTill.h"

#include <algorithm>
#include <cstdlib>

namespace practice::mahjong {

namespace {

// Locks for this one read, so the functions here call it before they take `world.mutex`
// themselves, never while holding it.
bool scenarioIs(World& world, const char* name, const char* value) {
    std::lock_guard lock(world.mutex);
    return world.scenario.is(name, value);
}

// An empty id matches no offer and so ends as `NotSold`. The pointer is into the static offer
// lists and outlives the call.
template <typename Offer>
const Offer* offerOf(const std::vector<Offer>& offers, std::optional<std::int32_t> id) {
    for (const Offer& offer : offers)
        if (id && offer.id == *id) return &offer;
    return nullptr;
}

// Pays an offer's gems and hands the world to `give` under one lock: nothing is paid unless all of it can be.
template <typename Give>
Sale sell(World& world, std::int32_t gems, Give give) {
    if (scenarioIs(world, "shop", "refuse")) return Sale::Unpaid;
    // The balance check, the debit and the gift share this lock, so no other holder of it sees
    // gems gone without the goods. `give` runs inside it and must not lock again.
    std::lock_guard lock(world.mutex);
    if (gems < 0 || world.player.gems < gems) return Sale::Unpaid;
    world.player.gems -= gems;
    give(world.player);
    return Sale::Done;
}

} // namespace

bool purchasesGoUnanswered(World& world) { return scenarioIs(world, "shop", "silent"); }

Sale sellGold(World& world, std::optional<std::int32_t> offerId, std::int32_t& gold) {
    const GoldOffer* offer = offerOf(goldOffers(), offerId);
    if (!offer) return Sale::NotSold;
    // Set before the payment is tried, so the amount counts only when the result is `Done`.
    gold = offer->gold;
    return sell(world, offer->gems, [offer](PracticePlayer& me) { me.gold += offer->gold; });
}

Sale sellPropPack(World& world, std::optional<std::int32_t> offerId, PropCounts& bought) {
    const PackOffer* offer = offerOf(packOffers(), offerId);
    if (!offer) return Sale::NotSold;
    bought = offer->props;
    return sell(world, offer->gems, [offer](PracticePlayer& me) {
        for (std::size_t i = 0; i < kCountedProps.size(); ++i) cardsOf(me, kCountedProps[i]) += offer->props[i];
    });
}

Sale sellSingleProp(World& world, std::optional<std::int32_t> offerId, const SingleOffer*& sold) {
    const SingleOffer* offer = offerOf(singleOffers(), offerId);
    // Null when the offer is not sold, but already set when the payment then fails; the result
    // decides, not the pointer.
    sold = offer;
    if (!offer) return Sale::NotSold;
    return sell(world, offer->gems, [offer](PracticePlayer& me) { cardsOf(me, offer->propId) += offer->count; });
}

// Returns a reference into the player's counts and takes no lock, so it may be used only while the
// caller holds the world's.
int& cardsOf(PracticePlayer& player, int propId) {
    namespace Prop = hall::mahjong::Prop;
    return player.props[propId == Prop::kSwap ? kSwapCards : propId == Prop::kBlock ? kBlockCards : kXRayCards];
}

bool payGems(World& world, std::int32_t gems) {
    std::lock_guard lock(world.mutex);
    // A negative amount is refused because subtracting it would add gems.
    if (gems < 0 || world.player.gems < gems) return false;
    world.player.gems -= gems;
    return true;
}

bool payPropUse(World& world, int propId, int cost, int price, bool& gemsPaid) {
    // At least 1, since `factor` divides below.
    const int factor = std::max(price, 1);
    cost = std::max(cost, 0);
    std::lock_guard lock(world.mutex);
    int& owned = cardsOf(world.player, propId);
    const int missing = std::max(cost - owned, 0);
    // Rounds up: 4 missing cards at 3 cards a gem give (4 + 2) / 3 = 2 gems, and none missing
    // gives 0.
    const int gems = (missing + factor - 1) / factor;
    // Written before the balance check, so it can be true although the call returns false and took
    // nothing.
    gemsPaid = gems > 0;
    if (world.player.gems < gems) return false;
    world.player.gems -= gems;
    // Owned cards go first: a use costing 2 with 1 card owned leaves 0 cards, the other one being
    // paid in gems.
    owned = std::max(owned - cost, 0);
    return true;
}

std::optional<hall::mjtable::BankruptInfo> bankruptcyOf(World& world, const TableGoods& goods,
                                                        std::optional<std::int64_t> held) {
    std::lock_guard lock(world.mutex);
    const std::int64_t gold = held.value_or(world.player.gold);
    const bool always = world.scenario.is("relief", "always");
    const bool noneLeft = world.scenario.is("relief", "none");
    // "none" also yields a record whatever the gold, with the daily count shown as used up (3 of
    // 3).
    if (gold >= kRelief.below && !always && !noneLeft) return std::nullopt;
    return hall::mjtable::BankruptInfo{.userId = static_cast<std::int32_t>(world.player.userId),
                                       .reliefGold = kRelief.gold,
                                       .reliefsTaken = noneLeft ? kRelief.perDay : goods.reliefsTaken,
                                       .reliefsAllowed = kRelief.perDay};
}

std::int32_t grantRelief(World& world, TableGoods& goods, std::optional<std::int64_t> held) {
    std::lock_guard lock(world.mutex);
    if (world.scenario.is("relief", "none")) return 0;
    const std::int64_t gold = held.value_or(world.player.gold);
    const bool always = world.scenario.is("relief", "always");
    // "always" lifts the gold bound but not the daily count: a fourth relief is still 0. Without
    // it 999 gold qualifies and 1000 does not.
    if ((gold >= kRelief.below && !always) || goods.reliefsTaken >= kRelief.perDay) return 0;
    // `held` only decides whether relief is due; the gold goes to the world's balance.
    world.player.gold += kRelief.gold;
    ++goods.reliefsTaken;
    return kRelief.gold;
}

int wealthHandsNeeded(World& world) {
    std::lock_guard lock(world.mutex);
    // `atoi` gives 0 for text that is no number, so that, zero and negative values all fall back
    // to the default.
    const int hands = std::atoi(world.scenario.get("wealth_hands", "0").c_str());
    return hands > 0 ? hands : kWealthHands;
}

bool offerToWealth(World& world, TableGoods& goods, int level) {
    const int needed = wealthHandsNeeded(world);
    int& offered = goods.wealth[level];
    if (!wealthTier(level) || offered >= needed) return false;
    ++offered;
    return true;
}

std::optional<int> drawWealth(World& world, TableGoods& goods, int level, hall::mahjong::RandomSource& random) {
    const WealthTier* tier = wealthTier(level);
    int& offered = goods.wealth[level];
    // The tests come before the counter is emptied, so a refused draw leaves it full and it can be
    // tried again. A tier without prizes stops here, before the random index needs a non-empty
    // range.
    if (!tier || tier->prizes.empty() || offered < wealthHandsNeeded(world) || scenarioIs(world, "wealth", "refuse"))
        return std::nullopt;
    offered = 0;
    const auto& [rewardId, gold] = tier->prizes[random.below(static_cast<std::uint32_t>(tier->prizes.size()))];
    std::lock_guard lock(world.mutex);
    world.player.gold += gold;
    return rewardId;
}

} // namespace practice::mahjong
