// The in-table shop of every two-seat table: gold packs, prop packs and single props of the offers in TableGoods.h,
// paid in the world's gems (TableTill.h). A purchase of an offer the table does not sell is refused as a failure, one
// the gems do not cover (or every purchase, under "shop=refuse") as a failed payment; a refusal moves nothing, and so
// does a purchase under "shop=silent", which gets no answer. A purchase done is followed by the player's gold and gems,
// and by the prop counts when props were bought.
#include "content/mahjong/TwoSeatTable.h"

#include "content/mahjong/TableTill.h"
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

std::uint8_t refusal(Sale sale) { return sale == Sale::NotSold ? kOtherFailure : kPaymentFailed; }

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
    if (purchasesGoUnanswered(world_)) return;
    std::int32_t gold = 0;
    const Sale sale = sellGold(world_, requestWord(message), gold);
    if (sale != Sale::Done) return send(ShopIds::failed(ids_.shop.buyGold), BuyFailed{.value = refusal(sale)}.write());
    send(ShopIds::done(ids_.shop.buyGold), BuyGoldDone{.value = gold}.write());
    sendMyGold();
}

void TwoSeatTable::buyPropPack(ByteSpan message) {
    if (purchasesGoUnanswered(world_)) return;
    PropCounts bought{};
    const Sale sale = sellPropPack(world_, requestWord(message), bought);
    if (sale != Sale::Done) return send(ShopIds::failed(ids_.shop.buyPack), BuyFailed{.value = refusal(sale)}.write());
    send(ShopIds::done(ids_.shop.buyPack), propPackBought(bought));
    sendOwnedProps();
    sendMyGold();
}

void TwoSeatTable::buySingleProp(ByteSpan message) {
    if (purchasesGoUnanswered(world_)) return;
    const SingleOffer* offer = nullptr;
    const Sale sale = sellSingleProp(world_, requestWord(message), offer);
    if (sale != Sale::Done)
        return send(ShopIds::failed(ids_.shop.buySingle),
                    SinglePropFailed{.value = sale == Sale::NotSold ? kSingleOtherFailure : kSinglePaymentFailed}
                        .write());
    send(ShopIds::done(ids_.shop.buySingle), SinglePropBought{.first = offer->propId, .second = offer->count}.write());
    sendOwnedProps();
    sendMyGold();
}

Bytes TwoSeatTable::propPackBought(const PropCounts& bought) const {
    PropPackBought record;
    for (std::size_t i = 0; i < kCountedProps.size(); ++i)
        record.items[i] = {.propId = kCountedProps[i], .count = bought[i]};
    return record.write();
}

} // namespace practice::mahjong
