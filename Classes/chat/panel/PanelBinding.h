// What a table hands its chat panel, read from the table's logic: my record, the room's chat settings, my chair and
// my seat. The three mahjong tables' logics answer these alike; the two requests are the table's own.
#pragma once

#include "chat/panel/ChatPanel.h"

namespace hall::chat {

// The logic must outlive the panel (the panel is a child of the table layer that owns it).
template <class Logic>
PanelTable panelTableOf(Logic& logic, std::function<void(std::int32_t)> sendQuickChat,
                        std::function<void(std::string_view)> sendVoiceText) {
    PanelTable table;
    table.myGameInfo = [&logic] { return logic.getMyGameInfo(); };
    table.roomConfig = [&logic] { return logic.getGameRoomConfig(); };
    table.myChair = [&logic] { return static_cast<int>(logic.getMyChairID()); };
    table.ownSeat = [&logic] {
        const auto* me = logic.getUserInfoByViewId(0);
        return me ? OwnSeat{.faceId = me->faceId, .female = me->female, .vipLv = me->vipLevel, .nickname = me->nickname}
                  : OwnSeat{};
    };
    table.sendQuickChat = std::move(sendQuickChat);
    table.sendVoiceText = std::move(sendVoiceText);
    return table;
}

} // namespace hall::chat
