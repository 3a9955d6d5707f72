// Adding a betting table's bubble holder and ticker, binding its chat store to them, and stopping them on leaving.
#include "chat/bets/BettingTableChat.h"

#include "chat/panel/PanelBinding.h"

namespace hall::chat {

void attachBettingChat(const BettingChatTable& table, const BettingChatPlaces& places,
                       const std::function<eng::RefPtr<BettingChatPop>()>& makePop,
                       const std::function<eng::RefPtr<BettingSpeaker>(BettingSpeakerTable)>& makeSpeaker) {
    table::RoomLayer& layer = table.layer;
    BettingChatStore& store = table.store;
    // The ticker becomes a child of this layer, so its callback holds the layer weakly: a counted
    // reference would keep the two alive through each other.
    eng::WeakRef<table::RoomLayer> weak(&layer);
    store.bindRoom(table.roomBytes);
    LayerChat views = layerChatOf(layer, places.popTag, places.drawerTag);
    // Binding happens on every call, even when both nodes are already in place. A table's own
    // `drawerIn` wins over the panel looked up by tag.
    store.bind({.myUserId = table.myUserId,
                .panelIn = table.drawerIn ? table.drawerIn : views.panelIn,
                .holder = std::move(views.holder)});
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
    // The nodes stay on the layer; a missing child or one of another type gives null and is passed
    // over.
    if (auto* speaker = dynamic_cast<TableSpeaker*>(layer.getChildByTag(places.speakerTag))) speaker->clear();
    if (store) store->tableGone();
}

} // namespace hall::chat
