// The wheel table layer's chat: the bubble holder (tag 116) and the loudspeaker ticker (tag 118), both at the
// table's own z-order and added before the gold rain, bound to the chat store the table's logic owns and to the
// room configuration's chat bytes 66 to 68.
#include "chat/bets/BettingTableChat.h"
#include "wheel/scene/BenzLayer.h"

namespace hall::wheel {

namespace {

constexpr chat::BettingChatPlaces kChatPlaces{
    .popTag = static_cast<int>(BenzLayer::Tag::ChatPop),
    .popZ = static_cast<int>(BenzLayer::Z::Table),
    .speakerTag = static_cast<int>(BenzLayer::Tag::Speaker),
    .speakerZ = static_cast<int>(BenzLayer::Z::Table),
    .drawerTag = static_cast<int>(BenzLayer::Tag::ChatPanel),
};

} // namespace

void BenzLayer::initChatViews() {
    BenzLogic* logic = getLogic();
    chat::BettingChatStore* store = logic ? logic->getChatDataMgr().chatStore() : nullptr;
    if (!store) return;
    chat::attachBettingChat(
        {.layer = *this,
         .store = *store,
         .roomBytes = [logic] { return chat::roomBytesOf(logic->getGameRoomConfig()); },
         .myUserId = [logic] { return logic->myUserId(); }},
        kChatPlaces, [] { return chat::BenzChatPop::create(); },
        [](chat::BettingSpeakerTable ticker) { return chat::BenzSpeaker::create(std::move(ticker)); });
}

void BenzLayer::clearChatViews() {
    BenzLogic* logic = getLogic();
    chat::detachBettingChat(*this, logic ? logic->getChatDataMgr().chatStore() : nullptr, kChatPlaces);
}

} // namespace hall::wheel
