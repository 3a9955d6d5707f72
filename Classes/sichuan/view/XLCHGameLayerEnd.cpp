// The Sichuan table layer's desk menu, its end-of-hand panel and its gold-flow panel: each window is made when it is
// asked for unless it is open, goes on the pop-up stack, and leaves it when it closes.
#include "sichuan/view/XLCHGameLayer.h"

#include "app/data/GameData.h"
#include "app/data/RoomInfo.h"
#include "chat/panel/ChatPanel.h"
#include "sichuan/logic/XLCHGameLogic.h"
#include "sichuan/view/end/XLCHGameEndLayer.h"
#include "sichuan/view/end/XLCHGameFlow.h"
#include "sichuan/view/seats/XLCHDeskMenu.h"
#include "sichuan/view/seats/XLCHDeskMenuTis.h"

namespace hall::sichuan {

XLCHDeskMenu* XLCHGameLayer::getXLCHDeskMenu() const { return child<XLCHDeskMenu>(TableTag::DeskMenu); }
XLCHGameEndLayer* XLCHGameLayer::getGameEndLayer() const { return child<XLCHGameEndLayer>(TableTag::GameEnd); }
XLCHGameFlow* XLCHGameLayer::getGameFlowLayer() const { return child<XLCHGameFlow>(TableTag::GameFlow); }

void XLCHGameLayer::initEndViews() {
    if (auto* menu = addTableChild(XLCHDeskMenu::create(), TableTag::DeskMenu, TableZ::DeskMenu)) {
        menu->setParentLayer(this);
        menu->setActions({.back = [this] { displayBackToLobbyConfirm(); },
                          .shop = [this] { displayDialogQuickBuy(0); },
                          .wealth = [this] { displayBCSLayer(); },
                          .chat = [this] { displayChatLayer(); },
                          .gameFlow = [this] { displayGameFlowLayer(); }});
    }
}

void XLCHGameLayer::displayGameEnd() {
    if (getGameEndLayer() || !logic_) return;
    eng::RefPtr<XLCHGameEndLayer> panel = XLCHGameEndLayer::create(logic_.get(), this);
    if (!panel) return;
    panel->setWealth({.progress = [this] { return logic_ ? logic_->getCSNumProgress() : 0; },
                      .openDraw = [this] { displayBCSLayer(); }});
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

// --- the God of Wealth ---

// The draw opens for a draw on the tier of the room being played.
void XLCHGameLayer::displayBCSLayer() {
    if (!logic_) return;
    HlchRoomInfo* room = GameData::getInstance()->getCurXLCHRoomInfo();
    displayWealthDraw(logic_->getBCSListInfo(), logic_->getBCSResult(),
                      room ? std::optional<int>(room->getLevel()) : std::nullopt, true);
}

bool XLCHGameLayer::wealthButtonsShown() const { return getDeskMenuTis() && getXLCHDeskMenu(); }

void XLCHGameLayer::wealthBadgeSetPressed(bool on) {
    if (XLCHDeskMenuTis* badge = getDeskMenuTis()) badge->changePressState(on);
}

void XLCHGameLayer::wealthMenuSetEnabled(bool on) {
    if (XLCHDeskMenu* menu = getXLCHDeskMenu()) menu->changeCSBtnState(on);
}

bool XLCHGameLayer::wealthBadgeAdding() const {
    const XLCHDeskMenuTis* badge = getDeskMenuTis();
    return badge && badge->getisAddCSnum();
}

void XLCHGameLayer::wealthBadgeEndAdding() {
    if (XLCHDeskMenuTis* badge = getDeskMenuTis()) badge->setisAddCSnum(false);
}

void XLCHGameLayer::wealthBadgePlayAdd() {
    if (XLCHDeskMenuTis* badge = getDeskMenuTis()) badge->addCSDAction();
}

void XLCHGameLayer::clearForLeaving() {
    MahjongTableLayer::clearForLeaving();
    clearChatLayer();
    clearSpeaker(true);
}

} // namespace hall::sichuan
