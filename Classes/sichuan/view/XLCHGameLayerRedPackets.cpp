// The Sichuan table's red-packet overlay reads the game logic's store and grabs through its message node.
#include "chat/redpacket/RedPacketStore.h"
#include "sichuan/logic/XLCHGameLogic.h"
#include "sichuan/view/XLCHGameLayer.h"

namespace hall::sichuan {

chat::RedPacketStore* XLCHGameLayer::redPacketStore() const {
    return logic_ ? logic_->getXLCHQHBDataMgr().redPacketStore() : nullptr;
}

void XLCHGameLayer::sendRedPacketGrab() {
    if (logic_) logic_->getGameMsg()->reqQHBMsg();
}

} // namespace hall::sichuan
