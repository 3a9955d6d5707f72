// Adding a betting table's bubble holder and ticker, binding its chat store to them, and stopping them on leaving.
#include "chat/bets/BettingTableChat.h"

#include "chat/panel/ChatPanel.h"

namespace hall::chat {

void attachBettingChat(const BettingChatTable& table, const BettingChatPlaces& places,
                       const std::function<eng::RefPtr<BettingChatPop>()>& makePop,
                       const std::function<eng::RefPtr<BettingSpeaker>(BettingSpeakerTable)>& makeSpeaker) {
    table::RoomLayer& layer = table.layer;
    BettingChatStore& store = table.store;
    eng::WeakRef<table::RoomLayer> weak(&layer);
    store.bindRoom(table.roomBytes);
    std::function<bool()> drawerIn = table.drawerIn;
    if (!drawerIn)
        drawerIn = [weak, tag = places.drawerTag] {
            table::RoomLayer* shown = weak.get();
            auto* drawer = shown ? dynamic_cast<ChatPanel*>(shown->getChildByTag(tag)) : nullptr;
            return drawer && drawer->getOutFlag() == ChatPanel::In;
        };
    store.bind({.myUserId = table.myUserId,
                .panelIn = std::move(drawerIn),
                .holder = [weak, tag = places.popTag]() -> BubbleShow* {
                    table::RoomLayer* shown = weak.get();
                    return shown ? dynamic_cast<BettingChatPop*>(shown->getChildByTag(tag)) : nullptr;
                }});
    if (!layer.getChildByTag(places.popTag)) {
        if (eng::RefPtr<BettingChatPop> pop = makePop()) {
            pop->bindRoom(store);
            layer.addChild(pop, places.popZ, places.popTag);
        }
    }
    if (!layer.getChildByTag(places.speakerTag)) {
        BettingSpeakerTable ticker{
            .store = [weak, &store]() -> BettingChatStore* { return weak.get() ? &store : nullptr; },
            .myUserId = table.myUserId};
        if (eng::RefPtr<BettingSpeaker> speaker = makeSpeaker(std::move(ticker)))
            layer.addChild(speaker, places.speakerZ, places.speakerTag);
    }
}

void detachBettingChat(table::RoomLayer& layer, BettingChatStore* store, const BettingChatPlaces& places) {
    if (auto* speaker = dynamic_cast<TableSpeaker*>(layer.getChildByTag(places.speakerTag))) speaker->clear();
    if (store) store->tableGone();
}

} // namespace hall::chat
