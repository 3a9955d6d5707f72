// The banker table layer's chat: the bubble holder (tag 18, under the drawer) and the loudspeaker ticker (tag 2),
// bound to the chat store the table's logic owns and to the room configuration's chat bytes 230 to 232.
#include "banker/scene/TTZGameLayer.h"
#include "chat/bets/BettingTableChat.h"

namespace hall::banker {

namespace {

constexpr chat::BettingChatPlaces kChatPlaces{
    .popTag = static_cast<int>(TTZGameLayer::Tag::ChatPop),
    .popZ = static_cast<int>(TTZGameLayer::Z::ChatPop),
    .speakerTag = static_cast<int>(TTZGameLayer::Tag::Speaker),
    .speakerZ = static_cast<int>(TTZGameLayer::Z::Speaker),
    .drawerTag = static_cast<int>(TTZGameLayer::Tag::ChatPanel),
};

} // namespace

void TTZGameLayer::initChatViews() {
    chat::attachTableChat<chat::TTChatPop, chat::TTSpeaker>(
        *this, logic_.get(), kChatPlaces,
        [](const TTZGameLogic& logic) { return chat::roomBytesOf(logic.getGameRoomConfig()); });
}

void TTZGameLayer::clearChatViews() { chat::detachTableChat(*this, logic_.get(), kChatPlaces); }

} // namespace hall::banker
