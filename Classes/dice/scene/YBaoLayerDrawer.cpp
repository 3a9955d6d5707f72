// The dice table's chat drawer, bound to the dice logic and kept under its tag.
#include "dice/scene/YBaoLayer.h"

#include "chat/bets/panel/DrawerBindings.h"

namespace hall::dice {

void YBaoLayer::showChatLayer() {
    YBaoLogic* logic = getLogic();
    if (!logic || getYBaoChatLayer()) return;
    chat::DrawerTable table = chat::areaDrawerTable<YBaoLogic>(
        [this] { return getLogic(); },
        [](const YBaoLogic& l) -> const bets::RoomChatSettings& { return l.getGameRoomConfig().chat; },
        [this](std::int32_t userId) { requestPlayerInfo(userId); });
    addTableChild(chat::YBaoChatLayer::create(std::move(table), chat::drawerStore(logic->getChatDataMgr())),
                  Tag::ChatPanel, Z::ChatPanel);
}

chat::YBaoChatLayer* YBaoLayer::getYBaoChatLayer() const { return child<chat::YBaoChatLayer>(Tag::ChatPanel); }

// The room's players (3201) were filed by the logic.
void YBaoLayer::chatRefreshPlayers() {
    if (chat::YBaoChatLayer* drawer = getYBaoChatLayer()) drawer->showNoChairPlayer();
}

} // namespace hall::dice
