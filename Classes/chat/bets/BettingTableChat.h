// A betting table's chat on its layer: the bubble holder and the loudspeaker ticker added under the table's tags,
// and the table's chat store bound to them, to the drawer under its tag and to the room's chat bytes. Each table
// names its places and its three chat bytes; the rest is the same for all of them.
#pragma once

#include <cstdint>
#include <functional>

#include "chat/bets/BettingChatPop.h"
#include "chat/bets/BettingChatStore.h"
#include "chat/bets/BettingSpeaker.h"
#include "table/RoomLayer.h"

namespace hall::chat {

// Where a table puts its chat's nodes.
struct BettingChatPlaces {
    int popTag = 0;
    int popZ = 0;
    int speakerTag = 0;
    int speakerZ = 0;
    int drawerTag = 0; // the drawer, added by the table's drawer under this tag
};

// A room configuration's chat bytes, by the names every betting room's records give them.
template <class Config>
BettingRoomBytes roomBytesOf(const Config& config) {
    return {config.speakerMode, config.voiceToSpeaker, config.bubbleMode};
}

// What a table hands over: its layer, the store its logic owns (the layer owns that logic and frees it after its
// children), the room's chat bytes and my user id, both read at each use.
struct BettingChatTable {
    table::RoomLayer& layer;
    BettingChatStore& store;
    std::function<BettingRoomBytes()> roomBytes;
    std::function<std::int32_t()> myUserId;
    // Whether the drawer is in; left empty, the drawer is the chat panel under the drawer's tag.
    std::function<bool()> drawerIn = {};
};

// Adds the holder and the ticker `makePop` and `makeSpeaker` build, each unless its tag is taken, and binds the
// store to the holder, to the drawer (a chat panel: the store's voice and red-packet bubbles wait for it to be in)
// and to the room's bytes.
void attachBettingChat(const BettingChatTable& table, const BettingChatPlaces& places,
                       const std::function<eng::RefPtr<BettingChatPop>()>& makePop,
                       const std::function<eng::RefPtr<BettingSpeaker>(BettingSpeakerTable)>& makeSpeaker);

// The table is left: the ticker forgets its lines and stops, and what waits for a bubble goes.
void detachBettingChat(table::RoomLayer& layer, BettingChatStore* store, const BettingChatPlaces& places);

// The same for a table whose room logic (owned by `layer`, freed after its children) keeps the chat store: the
// table's holder `Pop` and ticker `Speaker`, and how its room configuration gives the chat bytes. Nothing without a
// logic or a chat store.
template <class Pop, class Speaker, class Logic, class BytesOf>
void attachTableChat(table::RoomLayer& layer, const Logic* logic, const BettingChatPlaces& places, BytesOf bytesOf) {
    BettingChatStore* store = logic ? logic->getChatDataMgr().chatStore() : nullptr;
    if (!store) return;
    attachBettingChat(
        {.layer = layer,
         .store = *store,
         .roomBytes = [logic, bytesOf] { return bytesOf(*logic); },
         .myUserId = [logic] { return logic->myUserId(); }},
        places, [] { return Pop::create(); },
        [](BettingSpeakerTable ticker) { return Speaker::create(std::move(ticker)); });
}
template <class Logic>
void detachTableChat(table::RoomLayer& layer, const Logic* logic, const BettingChatPlaces& places) {
    detachBettingChat(layer, logic ? logic->getChatDataMgr().chatStore() : nullptr, places);
}

} // namespace hall::chat
