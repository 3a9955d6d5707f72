// The banker shop's offers, requests and questions.
#include "banker/view/dialogs/TTShopLayer.h"

#include "app/Texts.h"
#include "banker/scene/TTZGameLayer.h"

namespace hall::banker {

// The shop takes its look from this table and its offers from the game logic, and sends purchases
// back through the logic's message object. Without a table layer or logic there are no offers and
// a purchase does nothing.
const TTShopLayer::Look TTShopLayer::kLook{
    .firstTitle = "pcbz_db_4.png",
    .titles = {{kShortTitle, "pcbz_db_3.png", std::nullopt}, {kBankruptTitle, "pcbz_db_2.png", eng::Size{300, 53}}},
    .shown = 3,
    .sold = 3,
};

eng::RefPtr<TTShopLayer> TTShopLayer::create(TTZGameLayer& layer, int titleType) {
    eng::RefPtr<TTShopLayer> shop(new TTShopLayer(layer), eng::adopt);
    if (!shop->init()) return nullptr;
    shop->titleType_ = titleType;
    // The title is changed only after init has succeeded; a shop that fails to build is dropped
    // before this.
    shop->changeTitleType(titleType);
    return shop;
}

std::vector<table::ShopOffer> TTShopLayer::offers() const {
    std::vector<table::ShopOffer> shown;
    const TTZGameLogic* logic = layer_ ? layer_->getGameLogic() : nullptr;
    if (!logic) return shown;
    for (const auto& offer : logic->getQuickBuyGoldInfo())
        if (offer)
            shown.push_back(
                {.id = offer->getID(), .gold = offer->getGold(), .gems = offer->getGem(), .feeId = offer->getFeedId()});
    return shown;
}

void TTShopLayer::buy(std::int32_t offerId) {
    // An id outside 0 to 255 is refused, since the cast would turn 256 into 0 and ask for another
    // offer.
    TTZGameLogic* logic = layer_ ? layer_->getGameLogic() : nullptr;
    // The request carries the offer's place in one byte.
    if (!logic || offerId < 0 || offerId > 0xFF) return;
    logic->getGameMsg().sendQuickBuyGoldMsg(static_cast<std::uint8_t>(offerId));
}

void TTShopLayer::askToPay(std::function<void()> pay) {
    if (!layer_) return;
    // The callback captures the table and not the shop, so it does not depend on the shop still
    // being open when the player answers.
    TTZGameLayer* table = layer_;
    table->displayDialog(
        textFor(kGemsShortText), nullptr,
        [table, pay = std::move(pay)](eng::MenuItem*) {
            // The box goes with this callback, so what it runs is taken first.
            const std::function<void()> payment = pay;
            table->dialogDismiss();
            payment();
        },
        false);
}

// Closing goes through the table, which clears the layer it keeps under the Shop tag.
void TTShopLayer::closing() {
    if (layer_) layer_->cleanGameLayer(static_cast<int>(TTZGameLayer::Tag::Shop));
}

} // namespace hall::banker
