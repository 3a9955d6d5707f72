// The Sichuan table's in-table shop, relief dialog and gold-short panel: each opens once under its tag and goes on
// the pop-up stack; the shop's closing offers the relief, and the purchases' answers show in the table dialog.
#include "app/Texts.h"
#include "sichuan/logic/XLCHGameLogic.h"
#include "sichuan/view/XLCHGameLayer.h"
#include "sichuan/view/shop/XLCHBankrupt.h"
#include "sichuan/view/shop/XLCHGoldEnough.h"
#include "sichuan/view/shop/XLCHShopLayer.h"

namespace hall::sichuan {

namespace {
int tagOf(TableTag tag) { return static_cast<int>(tag); }
int zOf(TableZ z) { return static_cast<int>(z); }
} // namespace

std::function<std::unique_ptr<XLCHGameLogic>(XLCHGameLayer&)>& XLCHGameLayer::logicMaker() {
    static std::function<std::unique_ptr<XLCHGameLogic>(XLCHGameLayer&)> make;
    return make;
}

XLCHShopLayer* XLCHGameLayer::getShopLayer() const { return child<XLCHShopLayer>(TableTag::Shop); }
XLCHBankrupt* XLCHGameLayer::getBankrupt() const { return child<XLCHBankrupt>(TableTag::Bankrupt); }
XLCHGoldEnough* XLCHGameLayer::getGoldEnough() const { return child<XLCHGoldEnough>(TableTag::GoldEnough); }

void XLCHGameLayer::displayShopLayer(int type) {
    if (getShopLayer()) return;
    loadShopSheets();
    eng::RefPtr<XLCHShopLayer> shop = XLCHShopLayer::create();
    if (!shop) return;
    shop->setParentLayer(this);
    shop->initTopMenu(XLCHShopLayer::kGoldTab);
    shop->changeTitleType(type);
    openPopup(shop, tagOf(TableTag::Shop), zOf(TableZ::Shop));
}

void XLCHGameLayer::checkBankrupt() {
    if (logic_ && logic_->getBankruptInfo().reliefsAllowed != 0) displayBankrupt(XLCHBankrupt::kAfterShop);
}

void XLCHGameLayer::displayBankrupt(int type) {
    if (getBankrupt()) return;
    loadShopSheets();
    openPopup(XLCHBankrupt::create(type, *this), tagOf(TableTag::Bankrupt), zOf(TableZ::Bankrupt));
}

// My giving up closes an open relief dialog (which sends nothing more).
void XLCHGameLayer::reliefClose() {
    if (XLCHBankrupt* relief = getBankrupt()) relief->close();
}

void XLCHGameLayer::displayGoldNotEnoughLayer(bool iHaveWon) {
    if (getGoldEnough()) return;
    loadShopSheets();
    openPopup(XLCHGoldEnough::create(iHaveWon ? XLCHGoldEnough::kWon : XLCHGoldEnough::kNotWon, *this),
              tagOf(TableTag::GoldEnough), zOf(TableZ::GoldEnough));
}

void XLCHGameLayer::displayDialogGoldNotEnoughCancel() {
    dialogDismiss();
    if (!logic_) return;
    if (logic_->getBankruptInfo().reliefsAllowed != 0) return displayBankrupt(XLCHBankrupt::kInHand);
    logic_->getGameMsg()->sendGiveUpMsg(logic_->getMyChairID());
}

void XLCHGameLayer::displayNotice(const std::string& text) { displayDialog(text, nullptr, true); }

} // namespace hall::sichuan
