// The banker table's chat drawer: what it reads of the banker logic, and where the table keeps it.
#include "banker/scene/TTZGameLayer.h"

#include "app/config/Settings.h"
#include "chat/bets/panel/DrawerBindings.h"
#include "chat/bets/panel/OlderChatPanel.h"

namespace hall::banker {

namespace {

// Connects the chat drawer and the older chat panel to the banker logic through tables of
// callbacks, so that neither is handed the logic itself. Callbacks that need the logic ask the
// layer for it when they are called, and give an empty value or do nothing if there is none. They
// hold a reference to the layer and must not outlive it. initChatDrawer places the drawer under
// the ChatPanel tag, and showing, refreshing and clearing find it there again through drawerOf.
chat::DrawerTable bankerDrawerTable(TTZGameLayer& layer) {
    auto logic = [&layer] { return layer.getGameLogic(); };
    chat::DrawerTable table;
    table.myUserId = [logic] { return logic() ? logic()->myUserId() : 0; };
    table.ownSeat = [logic] {
        if (!logic()) return chat::OwnSeat{};
        const MSG_SC_TTZ_MyGameInfo& me = logic()->getMyGameInfo();
        return chat::OwnSeat{
            .faceId = me.faceId, .female = me.gender != 0, .vipLv = me.vipLevel, .nickname = me.nickname};
    };
    table.players = [logic] {
        return logic() ? chat::drawerPlayers(logic()->getTTSubDataMgr()) : std::vector<chat::DrawerPlayer>{};
    };
    // The cost is compared with what I may still bet, not with all my gold.
    table.redPacket = [logic] {
        const TTZGameLogic* l = logic();
        if (!l) return chat::RedPacketRoom{};
        const MSG_SC_TTZ_RoomConfig& room = l->getGameRoomConfig();
        return chat::RedPacketRoom{.perPlayer = room.redPacketGold,
                                   .minGold = room.redPacketMinGold,
                                   .online = l->getCurRoomOnline(),
                                   .myGold = l->getMyGameInfo().gold,
                                   .spendable = l->getGameLogicData().getMyAvailableGold(),
                                   .meBanker = l->getGameLogicData().isMeZJ()};
    };
    table.redPacketShare = [logic] { return logic() ? logic()->getGameRoomConfig().redPacketGold : 0; };
    // The room's value works the other way round: 0 turns this on and any other number turns it
    // off. Without a logic it is off.
    table.voiceToSpeaker = [logic] { return logic() && logic()->getGameRoomConfig().voiceToSpeaker == 0; };
    table.askOnline = [logic] {
        if (logic()) logic()->getGameMsg().sendRoomOnlineMsg();
    };
    table.askPlayers = [logic] {
        if (logic()) logic()->getGameMsg().getRoomPlayers();
    };
    table.sendRedPacket = [logic] {
        if (logic()) logic()->getGameMsg().sendFHBMsg();
    };
    table.sendVoiceText = [logic](std::string_view text) {
        if (logic()) logic()->getGameMsg().sendVKVoiceMsg(text);
    };
    // Profiles go through the layer and not the logic, because the layer is what opens the pop-up.
    table.openProfile = [&layer](std::int32_t userId) { layer.requestPlayerInfo(userId); };
    return table;
}

// Follows the same pattern for the older panel, with sending of its own: a phrase index, typed
// text and raw voice clips, where the drawer sends voice as text.
chat::OlderPanelTable olderPanelTable(TTZGameLayer& layer) {
    auto logic = [&layer] { return layer.getGameLogic(); };
    chat::OlderPanelTable table;
    table.myUserId = [logic] { return logic() ? logic()->myUserId() : 0; };
    table.female = [logic] { return logic() && logic()->getMyGameInfo().gender != 0; };
    // An empty result tells a missing logic apart from a room whose settings are all zero. The
    // return type is written out because the two returns have different types and could not be
    // deduced.
    table.room = [logic]() -> std::optional<chat::OlderChatRoom> {
        if (!logic()) return std::nullopt;
        const MSG_SC_TTZ_RoomConfig& room = logic()->getGameRoomConfig();
        return chat::OlderChatRoom{.quickOpen = room.quickChatOpen,
                                   .typedOpen = room.typedChatOpen,
                                   .quickMinGold = room.quickChatMinGold,
                                   .typedMinGold = room.typedChatMinGold,
                                   .quickMinGems = room.quickChatMinGems,
                                   .typedMinGems = room.typedChatMinGems};
    };
    table.myGold = [logic] { return logic() ? logic()->getMyGameInfo().gold : 0; };
    table.myGems = [logic] { return logic() ? logic()->getMyGameInfo().gems : 0; };
    // This is the player's own setting from the app, not the room's, so it needs neither the layer
    // nor the logic.
    table.receiveVoice = [] { return Settings::getInstance()->getReceiveVoice(); };
    table.sendQuickChat = [logic](std::int32_t index) {
        if (logic()) logic()->getGameMsg().sendGameChatEmojAndMsgIndex(index);
    };
    table.sendTypedText = [logic](std::string_view text) {
        if (logic()) logic()->getGameMsg().sendGameChatMsg(text);
    };
    table.sendRawVoice = [logic](std::string_view clip) {
        if (logic()) logic()->getGameMsg().sendGameVoiceMsg(clip);
    };
    // Works on the ChatPanel tag and not on a particular panel, so the panel has to be added under
    // that tag for this to reach it.
    table.forget = [&layer] { layer.cleanGameLayer(static_cast<int>(TTZGameLayer::Tag::ChatPanel)); };
    return table;
}

chat::TTNewChatLayer* drawerOf(const TTZGameLayer& layer) {
    // The cast gives null both when the tag is free and when a node of another type sits there;
    // the callers then do nothing.
    return dynamic_cast<chat::TTNewChatLayer*>(layer.getNewChatLayer());
}

} // namespace

void TTZGameLayer::initChatDrawer() {
    // A node already under the tag is kept, so a second call adds no second drawer. The logic is
    // needed because its chat data backs the drawer's store.
    if (!logic_ || getNewChatLayer()) return;
    addTableChild(chat::TTNewChatLayer::create(bankerDrawerTable(*this), chat::drawerStore(logic_->getChatDataMgr())),
                  Tag::ChatPanel, Z::ChatPanel);
}

eng::RefPtr<chat::OlderChatPanel> TTZGameLayer::createOlderChatLayer() {
    if (!logic_) return nullptr;
    // The panel is only made here and not added to the layer; the caller holds it through the
    // returned pointer.
    return chat::TTChatLayer::create(olderPanelTable(*this), chat::drawerStore(logic_->getChatDataMgr()));
}

void TTZGameLayer::displayChatLayer() {
    if (chat::TTNewChatLayer* drawer = drawerOf(*this)) drawer->display();
}

void TTZGameLayer::chatRefreshPlayers() {
    if (chat::TTNewChatLayer* drawer = drawerOf(*this)) drawer->refreshPlayerView();
}

void TTZGameLayer::clearChatDrawer() {
    // Does nothing without a drawer, so leaving also works when the chat was never built.
    if (chat::TTNewChatLayer* drawer = drawerOf(*this)) drawer->clear();
}

} // namespace hall::banker
