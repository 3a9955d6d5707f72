// What a betting table hands its chat drawer: the room's chat store as the drawer lists it, the room's players, and
// the binding of the many-area tables (the wheel's and the dice table's), whose logics answer alike.
#pragma once

#include "chat/bets/panel/BettingChatPanel.h"
#include "table/bets/data/RoomLists.h"
#include "table/bets/logic/RoomChat.h"
#include "table/bets/protocol/AreaRecords.h"

#include <functional>

namespace hall::chat {

// The room's chat store when it is one a panel can list; else one that lists nothing and files nothing.
PanelChatStore& drawerStore(bets::RoomChat& chat);

std::vector<DrawerPlayer> drawerPlayers(const bets::RoomLists& lists);

// The table's logic, looked up at each call (null while the table has none); `settings` reads the room's chat
// settings from the logic's room configuration.
template <class Logic>
DrawerTable areaDrawerTable(std::function<Logic*()> logic,
                            std::function<const bets::RoomChatSettings&(const Logic&)> settings,
                            std::function<void(std::int32_t)> openProfile) {
    DrawerTable table;
    table.myUserId = [logic] { return logic() ? logic()->myUserId() : 0; };
    table.ownSeat = [logic] {
        if (!logic()) return OwnSeat{};
        const auto& me = logic()->getUserGameInfo();
        return OwnSeat{.faceId = me.faceId, .female = me.gender != 0, .vipLv = me.vipLevel, .nickname = me.nickname};
    };
    table.players = [logic] { return logic() ? drawerPlayers(logic()->getSubDataMgr()) : std::vector<DrawerPlayer>{}; };
    table.redPacket = [logic, settings] {
        const Logic* l = logic();
        if (!l) return RedPacketRoom{};
        const bets::RoomChatSettings& room = settings(*l);
        const std::int64_t gold = l->getUserGameInfo().gold;
        return RedPacketRoom{.perPlayer = room.redPacketGold,
                             .minGold = room.redPacketMinGold,
                             .online = l->getCurRoomOnline(),
                             .myGold = gold,
                             .spendable = gold,
                             .meBanker = l->isMeZJ()};
    };
    table.redPacketShare = [logic, settings] { return logic() ? settings(*logic()).redPacketGold : 0; };
    table.voiceToSpeaker = [logic, settings] { return logic() && settings(*logic()).voiceToSpeaker == 0; };
    table.askOnline = [logic] {
        if (logic()) logic()->sendRoomOnlineMsg();
    };
    table.askPlayers = [logic] {
        if (logic()) logic()->sendRoomUserListMsg();
    };
    table.sendRedPacket = [logic] {
        if (logic()) logic()->sendFHBMsg();
    };
    table.sendVoiceText = [logic](std::string_view text) {
        if (logic()) logic()->sendVKVoiceMsg(text);
    };
    table.openProfile = std::move(openProfile);
    return table;
}

} // namespace hall::chat
