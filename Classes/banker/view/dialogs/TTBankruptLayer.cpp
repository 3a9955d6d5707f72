// The banker relief dialog's offer, its relief request, the week card and its closing.
#include "banker/view/dialogs/TTBankruptLayer.h"

#include "app/Texts.h"
#include "banker/scene/TTZGameLayer.h"

namespace hall::banker {

eng::RefPtr<TTBankruptLayer> TTBankruptLayer::create(TTZGameLayer& layer) {
    TTZGameLogic* logic = layer.getGameLogic();
    // Without the game logic there is no record to offer, so the caller gets null, as it does when
    // init fails.
    if (!logic) return nullptr;
    const MSG_SC_TTZ_Bankrupt& record = logic->getBankruptInfo();
    // Adopting takes over the reference that new created without adding another, so a dialog whose
    // init fails is released on return.
    eng::RefPtr<TTBankruptLayer> dialog(new TTBankruptLayer(), eng::adopt);
    dialog->layer_ = &layer;
    const table::ReliefOffer offer{.gold = record.reliefGold,
                                   .taken = record.takenToday,
                                   .allowed = record.allowed,
                                   .weekCardSeconds = record.weekCardSeconds};
    return dialog->init(offer, textFor(kWeekCardFormat)) ? dialog : nullptr;
}

void TTBankruptLayer::takeRelief() {
    TTZGameLogic* logic = layer_ ? layer_->getGameLogic() : nullptr;
    if (!logic) return;
    // The request goes out before the record is cleared, and a dialog without a layer or logic
    // does neither.
    logic->getGameMsg().recRewardMsg();
    logic->clearBankruptInfo();
}

void TTBankruptLayer::offerWeekCard(const LFCardPackageItem& item, int seconds) {
    if (layer_) layer_->displayWeekVipLayer(item, seconds);
}

void TTBankruptLayer::weekCardRefused(const std::string& text) {
    if (layer_) layer_->displayGameBackDialog(text);
}

void TTBankruptLayer::closing() {
    if (!layer_) return;
    if (TTZGameLogic* logic = layer_->getGameLogic()) {
        const MSG_SC_TTZ_Bankrupt& record = logic->getBankruptInfo();
        // The record is dropped only when the day's reliefs are used up: at 2 taken of 2 allowed
        // it is cleared, at 1 of 2 it stays for another offer.
        if (record.takenToday == record.allowed) logic->clearBankruptInfo();
    }
    layer_->dialogDismiss();
    // Kept as the last step: the layer is asked to clean up what carries this dialog's tag, so no
    // member should be used after it.
    layer_->cleanGameLayer(static_cast<int>(TTZGameLayer::Tag::Bankrupt));
}

} // namespace hall::banker
