// The two-player relief dialog: its offer from the logic's records, the relief request and the week-card answer.
#include "mahjong/view/shop/MJBankrupt.h"

#include "app/Texts.h"
#include "mahjong/logic/MJGameLogic.h"
#include "mahjong/view/MJGameLayer.h"

namespace hall::mahjong {

// Builds the shared relief dialog from the logic's bankruptcy record and carries its answers back
// to the logic and the table layer. create sets both links before init, and the dialog's hooks
// test the link they need before using it.
table::ReliefOffer MJBankrupt::offerOf(const MJGameLogic& logic) {
    return table::reliefOfferOf(logic.getBankruptInfo(), logic.getUserInfoByChairId(logic.getMyChairID()));
}

eng::RefPtr<MJBankrupt> MJBankrupt::create(MJGameLogic& logic, MJGameLayer* parent) {
    eng::RefPtr<MJBankrupt> dialog(new MJBankrupt(), eng::adopt);
    dialog->logic_ = &logic;
    dialog->parent_ = parent;
    // The pointer adopted the only reference, so a failed init frees the dialog on return.
    if (!dialog->init(offerOf(logic), textFor(kWeekCardFormat))) return nullptr;
    return dialog;
}

void MJBankrupt::takeRelief() {
    if (!logic_) return;
    logic_->getGameMsg()->sendTakeReliefMsg();
    logic_->clearBankruptInfo();
}

void MJBankrupt::offerWeekCard(const LFCardPackageItem& item, int seconds) {
    if (parent_) parent_->displayWeekVipLayer(item, seconds);
}

void MJBankrupt::weekCardRefused(const std::string& text) {
    if (parent_) parent_->displayGameBackDialog(text);
}

void MJBankrupt::closing() {
    if (logic_) {
        const BankruptInfo& record = logic_->getBankruptInfo();
        // With 3 of 3 reliefs taken the record is dropped; with 1 of 3 it stays for a later offer.
        if (record.reliefsTaken == record.reliefsAllowed) logic_->clearBankruptInfo();
    }
    if (!parent_) return;
    parent_->dialogDismiss();
    parent_->cleanGameLayer(static_cast<int>(TableTag::Bankrupt));
}

} // namespace hall::mahjong
