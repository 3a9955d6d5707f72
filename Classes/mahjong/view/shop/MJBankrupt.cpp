// The two-player relief dialog: its offer from the logic's records, the relief request and the week-card answer.
#include "mahjong/view/shop/MJBankrupt.h"

#include "app/Texts.h"
#include "mahjong/logic/MJGameLogic.h"
#include "mahjong/view/MJGameLayer.h"
#include "net/hub/MsgControl.h"
#include "net/records/Json.h"
#include "net/records/shop/VipCards.h"

namespace hall::mahjong {

namespace {
constexpr const char* kWeekCardAnswer = "getVipCardRsp";
} // namespace

table::ReliefOffer MJBankrupt::offerOf(const MJGameLogic& logic) {
    const BankruptInfo& record = logic.getBankruptInfo();
    table::ReliefOffer offer{.gold = record.reliefGold, .taken = record.reliefsTaken, .allowed = record.reliefsAllowed};
    if (const PlayerInfo* me = logic.getUserInfoByChairId(logic.getMyChairID())) {
        offer.weekCardSeconds = me->weekCardSeconds;
        offer.secondCardSeconds = me->secondCardSeconds;
    }
    return offer;
}

eng::RefPtr<MJBankrupt> MJBankrupt::create(MJGameLogic& logic, MJGameLayer* parent) {
    eng::RefPtr<MJBankrupt> dialog(new MJBankrupt(), eng::adopt);
    dialog->logic_ = &logic;
    dialog->parent_ = parent;
    if (!dialog->init(offerOf(logic), textFor(kWeekCardFormat))) return nullptr;
    return dialog;
}

MJBankrupt::~MJBankrupt() {
    if (asked_) MsgControl::getInstance()->cancelGetVipCardInfo(this, &MJBankrupt::msgNotice);
}

void MJBankrupt::takeRelief() {
    if (!logic_) return;
    logic_->getGameMsg()->sendTakeReliefMsg();
    logic_->clearBankruptInfo();
}

void MJBankrupt::askWeekCard() {
    asked_ = true;
    MsgControl::getInstance()->getVipCardInfo(this, &MJBankrupt::msgNotice);
}

void MJBankrupt::msgNotice(CCProtocol* answer) {
    if (!answer || answer->type() != kWeekCardAnswer || !answer->data()) return;
    json::Owned root = json::parse(std::string_view(answer->data(), answer->dataLen()));
    if (!root) return;
    GetVIPCardRsp cards;
    cards.decode(root.get());
    if (!cards.ok()) {
        if (parent_) parent_->displayGameBackDialog(cards.emsg);
        return;
    }
    const LFCardPackageItem* weekCard = nullptr;
    for (const LFCardPackageItem& item : cards.lfCardPackages)
        if (item.propsType == kWeekCardPropsType) weekCard = &item;
    if (weekCard && parent_) parent_->displayWeekVipLayer(*weekCard, cards.WCardTime);
}

void MJBankrupt::closing() {
    if (logic_) {
        const BankruptInfo& record = logic_->getBankruptInfo();
        if (record.reliefsTaken == record.reliefsAllowed) logic_->clearBankruptInfo();
    }
    if (!parent_) return;
    parent_->dialogDismiss();
    parent_->cleanGameLayer(static_cast<int>(TableTag::Bankrupt));
}

} // namespace hall::mahjong
