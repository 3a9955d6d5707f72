// The wheel table's chat drawer, bound to the wheel logic and kept under its tag.
#include "wheel/scene/BenzLayer.h"

#include "chat/bets/panel/DrawerBindings.h"

namespace hall::wheel {

// Hangs the chat drawer on the table once and finds it again by its tag, so the layer keeps no
// pointer to it. Creation needs a logic, while a refresh without a drawer does nothing.
void BenzLayer::initChatLayer() {
    BenzLogic* logic = getLogic();
    if (!logic || getChatLayer()) return;
    // The getter asks for the logic at each call, so the drawer's table holds no logic pointer of
    // its own.
    chat::DrawerTable table = chat::areaDrawerTable<BenzLogic>(
        [this] { return getLogic(); },
        [](const BenzLogic& l) -> const bets::RoomChatSettings& { return l.getGameRoomConfig(); },
        [this](std::int32_t userId) { requestPlayerInfo(userId); });
    addTableChild(chat::BenzChatLayer::create(std::move(table), chat::drawerStore(logic->getChatDataMgr())),
                  Tag::ChatPanel, Z::Table);
}

chat::BettingChatPanel* BenzLayer::getChatLayer() const { return child<chat::BettingChatPanel>(Tag::ChatPanel); }

void BenzLayer::chatRefreshPlayers() {
    if (chat::BettingChatPanel* drawer = getChatLayer()) drawer->refreshPlayerView();
}

} // namespace hall::wheel
