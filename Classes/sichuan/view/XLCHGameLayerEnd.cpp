// The Sichuan table layer's desk menu, its end-of-hand panel and its gold-flow panel: each window is made when it is
// asked for unless it is open, goes on the pop-up stack, and leaves it when it closes.
#include "sichuan/view/XLCHGameLayer.h"

#include "sichuan/logic/XLCHGameLogic.h"
#include "sichuan/view/end/XLCHGameEndLayer.h"
#include "sichuan/view/end/XLCHGameFlow.h"
#include "sichuan/view/seats/XLCHDeskMenu.h"

namespace hall::sichuan {

XLCHDeskMenu* XLCHGameLayer::getDeskMenu() const { return child<XLCHDeskMenu>(TableTag::DeskMenu); }
XLCHGameEndLayer* XLCHGameLayer::getGameEndLayer() const { return child<XLCHGameEndLayer>(TableTag::GameEnd); }
XLCHGameFlow* XLCHGameLayer::getGameFlowLayer() const { return child<XLCHGameFlow>(TableTag::GameFlow); }

void XLCHGameLayer::initEndViews() {
    if (auto* menu = addTableChild(XLCHDeskMenu::create(), TableTag::DeskMenu, TableZ::DeskMenu)) {
        menu->setParentLayer(this);
        menu->setActions({.back = [this] { displayBackToLobbyConfirm(); },
                          .shop = [this] { displayDialogQuickBuy(0); },
                          .gameFlow = [this] { displayGameFlowLayer(); }});
    }
}

void XLCHGameLayer::displayGameEnd() {
    if (getGameEndLayer() || !logic_) return;
    eng::RefPtr<XLCHGameEndLayer> panel = XLCHGameEndLayer::create(logic_.get(), this);
    if (!panel) return;
    addChild(panel, static_cast<int>(TableZ::GameEnd), static_cast<int>(TableTag::GameEnd));
    // Taken off by the back key, the panel's own close does not run: the table's music comes back here (while the
    // table runs; a table going away plays nothing).
    popups_.push(static_cast<int>(TableTag::GameEnd), [this] {
        if (isRunning() && !isExit_) playMusic(XLCHGameEndLayer::kMusic);
    });
}

void XLCHGameLayer::clearGameEndLayer() { closePopup(static_cast<int>(TableTag::GameEnd)); }

void XLCHGameLayer::displayGameFlowLayer() {
    if (getGameFlowLayer() || !logic_) return;
    eng::RefPtr<XLCHGameFlow> panel = XLCHGameFlow::create(logic_.get());
    if (!panel) return;
    panel->setParentLayer(this);
    addChild(panel, static_cast<int>(TableZ::GameFlow), static_cast<int>(TableTag::GameFlow));
    pushGameLayer(static_cast<int>(TableTag::GameFlow));
}

void XLCHGameLayer::closeGameFlowLayer() { closePopup(static_cast<int>(TableTag::GameFlow)); }

void XLCHGameLayer::reloadGameFlowLayer() {
    if (XLCHGameFlow* panel = getGameFlowLayer()) panel->reload();
}

} // namespace hall::sichuan
