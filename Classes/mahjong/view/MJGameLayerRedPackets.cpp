// The two-player table's red-packet overlay reads the game logic's store and grabs through its message node.
#include "chat/redpacket/RedPacketStore.h"
#include "mahjong/logic/MJGameLogic.h"
#include "mahjong/view/MJGameLayer.h"

namespace hall::mahjong {

chat::RedPacketStore* MJGameLayer::redPacketStore() const {
    return logic_ ? logic_->getMJChatDataMgr().redPacketStore() : nullptr;
}

void MJGameLayer::sendRedPacketGrab() {
    if (logic_) logic_->getGameMsg()->reqQHBMsg();
}

} // namespace hall::mahjong
