// What a table hands its chat panel: the table's chat store as the panel lists it, and what the table's logic reads:
// my record, the room's chat settings, my chair and my seat. The three mahjong tables' logics answer these alike; the
// two requests are the table's own.
#pragma once

#include "chat/ChatStore.h"
#include "chat/panel/ChatPanel.h"

namespace hall::chat {

// The seat-bubble holder and the chat panel that a table layer keeps as children under these tags, looked up at each
// message through a weak handle to the layer: a store that outlives the layer finds neither.
struct LayerChat {
    std::function<BubbleShow*()> holder;
    std::function<bool()> panelIn; // the panel exists and is slid in
};
LayerChat layerChatOf(eng::Node& layer, int holderTag, int panelTag);

// A table's chat store as its panel lists and files it.
class PanelStore : public PanelChatStore {
public:
    explicit PanelStore(ChatStore& store) : store_(store) {}
    std::vector<ChatRowItem> getRoomChatItems() const override;
    void setVKMsgLayer(const OwnVoiceItem& item) override;
    void freshRoomChatData(const std::string& pathId, const std::string& url, const std::string& text) override {
        store_.freshRoomChatData(pathId, url, text);
    }

private:
    ChatStore& store_;
};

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
