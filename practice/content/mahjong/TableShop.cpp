// The in-table shop of every two-seat table: gold packs, prop packs and single props of the offers in TableGoods.h,
// paid in the world's gems. A purchase of an offer the table does not sell is refused as a failure, one the gems do
// not cover (or every purchase, under "shop=refuse") as a failed payment; a refusal moves nothing. A purchase done
// sends the player's new gold and gems (and the prop counts when props were bought) before its receipt, so that the
// receipt's words read the amounts the purchase left.
#include "content/mahjong/TwoSeatTable.h"

#include "mahjong/protocol/TableRecords.h"

namespace practice::mahjong {

using namespace hall::mahjong;
using hall::net::Bytes;

namespace {

// Purchase refusals: the payment in gems failed; the offer is not sold. Single props word them the other way round.
constexpr std::uint8_t kPaymentFailed = 2;
constexpr std::uint8_t kOtherFailure = 1;
constexpr std::uint8_t kSinglePaymentFailed = 1;
constexpr std::uint8_t kSingleOtherFailure = 2;

// "shop=refuse": every purchase is turned down as a failed payment in gems, and nothing is paid.
bool refusesPurchases(World& world) {
    std::lock_guard lock(world.mutex);
    return world.scenario.is("shop", "refuse");
}

template <typename Offer>
const Offer* offerOf(const std::vector<Offer>& offers, std::optional<std::int32_t> id) {
    for (const Offer& offer : offers)
        if (id && offer.id == *id) return &offer;
    return nullptr;
}

} // namespace

bool TwoSeatTable::shop(std::uint32_t id, ByteSpan message) {
    if (id == ids_.shop.buyGold)
        buyGold(message);
    else if (id == ids_.shop.buyPack)
        buyPropPack(message);
    else if (id == ids_.shop.buySingle)
        buySingleProp(message);
    else
        return false;
    return true;
}

void TwoSeatTable::buyGold(ByteSpan message) {
    const GoldOffer* offer = offerOf(goldOffers(), requestWord(message));
    if (!offer) return send(ShopIds::failed(ids_.shop.buyGold), BuyFailed{.value = kOtherFailure}.write());
    if (refusesPurchases(world_) || !payGems(offer->gems))
        return send(ShopIds::failed(ids_.shop.buyGold), BuyFailed{.value = kPaymentFailed}.write());
    {
        std::lock_guard lock(world_.mutex);
        world_.player.gold += offer->gold;
    }
    sendMyGold();
    send(ShopIds::done(ids_.shop.buyGold), BuyGoldDone{.value = offer->gold}.write());
}

void TwoSeatTable::buyPropPack(ByteSpan message) {
    const PackOffer* offer = offerOf(packOffers(), requestWord(message));
    if (!offer) return send(ShopIds::failed(ids_.shop.buyPack), BuyFailed{.value = kOtherFailure}.write());
    if (refusesPurchases(world_) || !payGems(offer->gems))
        return send(ShopIds::failed(ids_.shop.buyPack), BuyFailed{.value = kPaymentFailed}.write());
    {
        std::lock_guard lock(world_.mutex);
        for (std::size_t i = 0; i < kCountedProps.size(); ++i)
            cardsOf(world_.player, kCountedProps[i]) += offer->props[i];
    }
    sendOwnedProps();
    sendMyGold();
    send(ShopIds::done(ids_.shop.buyPack), propPackBought(offer->props));
}

void TwoSeatTable::buySingleProp(ByteSpan message) {
    const SingleOffer* offer = offerOf(singleOffers(), requestWord(message));
    const auto refuse = [this](std::uint8_t reason) {
        send(ShopIds::failed(ids_.shop.buySingle), SinglePropFailed{.value = reason}.write());
    };
    if (!offer) return refuse(kSingleOtherFailure);
    if (refusesPurchases(world_) || !payGems(offer->gems)) return refuse(kSinglePaymentFailed);
    {
        std::lock_guard lock(world_.mutex);
        cardsOf(world_.player, offer->propId) += offer->count;
    }
    sendOwnedProps();
    sendMyGold();
    send(ShopIds::done(ids_.shop.buySingle), SinglePropBought{.first = offer->propId, .second = offer->count}.write());
}

Bytes TwoSeatTable::propPackBought(const PropCounts& bought) const {
    PropPackBought record;
    for (std::size_t i = 0; i < kCountedProps.size(); ++i)
        record.items[i] = {.propId = kCountedProps[i], .count = bought[i]};
    return record.write();
}

} // namespace practice::mahjong
