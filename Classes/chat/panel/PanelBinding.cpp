// The chat store's items as rows of the panel, and the panel's own voice message as an item of the store.
#include "chat/panel/PanelBinding.h"

namespace hall::chat {

// Both lambdas do their lookup when they are called, not here, so the holder and the panel may be
// added, replaced or removed after this returns. They capture the weak handle and the tag by value
// and never the layer reference itself.
LayerChat layerChatOf(eng::Node& layer, int holderTag, int panelTag) {
    eng::WeakRef<eng::Node> weak(&layer);
    return {.holder = [weak, holderTag]() -> BubbleShow* {
                eng::Node* shown = weak.get();
                // A child of another type under this tag gives null, just as a layer that is gone
                // does, so a caller must test the result each time.
                return shown ? dynamic_cast<BubbleShow*>(shown->getChildByTag(holderTag)) : nullptr;
            },
            .panelIn =
                [weak, panelTag] {
                    eng::Node* shown = weak.get();
                    auto* panel = shown ? dynamic_cast<ChatPanel*>(shown->getChildByTag(panelTag)) : nullptr;
                    // With no layer or no panel the answer is false, the same as for a panel that
                    // is not slid in.
                    return panel && panel->getOutFlag() == ChatPanel::In;
                }};
}

// Rows are built afresh at each call, in the store's order. The kind crosses as its plain number,
// and the store's gender becomes the row's female.
std::vector<ChatRowItem> PanelStore::getRoomChatItems() const {
    std::vector<ChatRowItem> rows;
    for (const ChatItem* item : store_.getRoomChatItems())
        rows.push_back({.type = static_cast<int>(item->type),
                        .userId = item->userId,
                        .faceId = item->faceId,
                        .female = item->gender,
                        .vipLv = item->vipLv,
                        .name = item->name,
                        .roomName = item->roomName,
                        .content = item->content,
                        .time = item->time,
                        .url = item->url,
                        .timeStamp = item->timeStamp,
                        .path = item->path});
    return rows;
}

// The item is filed as Voice whatever it holds. It carries no room name or time, so those two
// fields are left unset here.
void PanelStore::setVKMsgLayer(const OwnVoiceItem& item) {
    store_.setVKMsgLayer({.type = ChatKind::Voice,
                          .userId = item.userId,
                          .chairId = item.chair,
                          .faceId = item.faceId,
                          .gender = item.female,
                          .vipLv = item.vipLv,
                          .name = item.name,
                          .content = item.content,
                          .url = item.url,
                          .timeStamp = item.timeStamp,
                          .path = item.path});
}

} // namespace hall::chat
