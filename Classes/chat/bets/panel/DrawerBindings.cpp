// The drawer's store and players as a betting room keeps them.
#include "chat/bets/panel/DrawerBindings.h"

namespace hall::chat {

namespace {

// Turns a room's chat store and player list into the forms the drawer takes and absorbs nulls on
// the way: a missing store becomes an inert one, and null player entries are dropped.
class NoStore : public PanelChatStore {
public:
    std::vector<ChatRowItem> getRoomChatItems() const override { return {}; }
    void setVKMsgLayer(const OwnVoiceItem&) override {}
    void freshRoomChatData(const std::string&, const std::string&, const std::string&) override {}
};

} // namespace

PanelChatStore& drawerStore(bets::RoomChat& chat) {
    if (PanelChatStore* store = chat.panelStore()) return *store;
    // Static because the reference handed back must outlive this call; it holds no data, so rooms
    // can share it.
    static NoStore none;
    return none;
}

std::vector<DrawerPlayer> drawerPlayers(const bets::RoomLists& lists) {
    std::vector<DrawerPlayer> players;
    for (const auto& item : lists.getPlayerItems()) {
        if (!item) continue;
        // Any gender value but 0 counts as female.
        players.push_back({.userId = item->getUserId(),
                           .name = item->getName(),
                           .gold = item->getGold(),
                           .female = item->getGender() != 0,
                           .faceId = item->getFaceId(),
                           .vipLv = item->getVipLv()});
    }
    return players;
}

} // namespace hall::chat
