// The Sichuan table layer's share of the table for this area.
#include "sichuan/view/XLCHGameLayer.h"

#include "sichuan/logic/XLCHGameLogic.h"

namespace hall::sichuan {

bool XLCHGameLayer::init() { return eng::Layer::init(); }
XLCHGameLayer::~XLCHGameLayer() = default;
void XLCHGameLayer::loadingDismiss() {}
void XLCHGameLayer::displayGameBackDialog(const std::string&) {}
void XLCHGameLayer::displayReEntryLobbyDialog(const std::string&) {}
void XLCHGameLayer::displayExitAllDialog(const std::string&) {}
void XLCHGameLayer::displayInOtherGameDialog(const std::string&) {}
void XLCHGameLayer::displayInMatchingTimeOutDialog(bool) {}
void XLCHGameLayer::toast(const std::string&, int) {}
void XLCHGameLayer::clearGamePlayData() {}
void XLCHGameLayer::clearGameDesk() {}
void XLCHGameLayer::clearGameEndLayer() {}
void XLCHGameLayer::displayGameEnd() {}
void XLCHGameLayer::displayGoldNotEnoughLayer(bool) {}
void XLCHGameLayer::playMusic(const std::string&) {}
void XLCHGameLayer::stopMusic() {}
void XLCHGameLayer::showFallingGold(std::int32_t) {}
void XLCHGameLayer::chatButton(bool) {}
void XLCHGameLayer::propsShow(bool) {}
void XLCHGameLayer::propsClear() {}
void XLCHGameLayer::propsSnapshot() {}
void XLCHGameLayer::reliefClose() {}

} // namespace hall::sichuan
