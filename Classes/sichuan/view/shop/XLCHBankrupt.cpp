// The Sichuan relief dialog: its offer from the logic's records, its type's give-up, the relief request and the
// week-card answer.
#include "sichuan/view/shop/XLCHBankrupt.h"

#include "app/Texts.h"
#include "sichuan/logic/XLCHGameLogic.h"
#include "sichuan/view/XLCHGameLayer.h"

namespace hall::sichuan {

// Builds the relief dialog from the logic's bankruptcy record and turns its outcome into messages
// and table calls. In type 1 both the close button and the timer send the give-up message before
// closing; type 0 sends none. The hooks reach the logic through the parent layer, so without a
// parent no message goes out. On closing, the timer is stopped before the record may be cleared
// and the table is told.
table::ReliefOffer XLCHBankrupt::offerOf(const XLCHGameLogic& logic) {
    return table::reliefOfferOf(logic.getBankruptInfo(), logic.getUserInfoByChairId(logic.getMyChairID()));
}

float XLCHBankrupt::giveUpSeconds(const XLCHGameLogic& logic) {
    const std::int32_t turn = logic.getGameLogicData().turnTime;
    return turn > 0 ? static_cast<float>(turn) : kDefaultGiveUpSeconds;
}

eng::RefPtr<XLCHBankrupt> XLCHBankrupt::create(int type, XLCHGameLayer& parent) {
    XLCHGameLogic* logic = parent.getGameLogic();
    if (!logic) return nullptr;
    eng::RefPtr<XLCHBankrupt> dialog(new XLCHBankrupt(), eng::adopt);
    dialog->parent_ = &parent;
    dialog->type_ = type;
    if (!dialog->init(offerOf(*logic), textFor(kWeekCardFormat))) return nullptr;
    // Only type 1 gets the timer: a turn time of 15 gives up after 15 s, one of 0 after 8 s. The
    // callback captures a raw pointer, so the dialog does not own itself through its own timer.
    if (type == kInHand)
        dialog->scheduleOnce([dialog = dialog.get()](float) { dialog->delayTimeGiveUp(); }, giveUpSeconds(*logic),
                             kGiveUpTimer);
    return dialog;
}

XLCHGameLogic* XLCHBankrupt::logic() const { return parent_ ? parent_->getGameLogic() : nullptr; }

void XLCHBankrupt::giveUp() {
    if (XLCHGameLogic* game = logic()) game->getGameMsg()->sendGiveUpMsg(game->getMyChairID());
}

void XLCHBankrupt::exitCallback(eng::Ref*) {
    if (type_ == kInHand) giveUp();
    close();
}

void XLCHBankrupt::delayTimeGiveUp() {
    giveUp();
    close();
}

void XLCHBankrupt::takeRelief() {
    XLCHGameLogic* game = logic();
    if (!game) return;
    game->getGameMsg()->recRewardMsg();
    game->clearBankruptInfo();
}

void XLCHBankrupt::offerWeekCard(const LFCardPackageItem& item, int seconds) {
    if (parent_) parent_->displayWeekVipLayer(item, seconds);
}

void XLCHBankrupt::weekCardRefused(const std::string& text) {
    if (parent_) parent_->displayGameBackDialog(text);
}

void XLCHBankrupt::closing() {
    unschedule(kGiveUpTimer);
    if (XLCHGameLogic* game = logic()) {
        const BankruptInfo& record = game->getBankruptInfo();
        // Equal counts mean that no relief is left: 3 of 3 clears the record, 2 of 3 keeps it for
        // the next time.
        if (record.reliefsTaken == record.reliefsAllowed) game->clearBankruptInfo();
    }
    if (!parent_) return;
    parent_->dialogDismiss();
    parent_->cleanGameLayer(static_cast<int>(TableTag::Bankrupt));
}

} // namespace hall::sichuan
