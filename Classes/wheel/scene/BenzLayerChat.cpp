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
    chat::attachTableChat<chat::BenzChatPop, chat::BenzSpeaker>(
        *this, getLogic(), kChatPlaces,
        [](const BenzLogic& logic) { return chat::roomBytesOf(logic.getGameRoomConfig()); });
}

void BenzLayer::clearChatViews() { chat::detachTableChat(*this, getLogic(), kChatPlaces); }

chat::BenzChatPop* BenzLayer::getChatPop() const { return child<chat::BenzChatPop>(Tag::ChatPop); }
chat::BenzSpeaker* BenzLayer::getSpeaker() const { return child<chat::BenzSpeaker>(Tag::Speaker); }

} // namespace hall::wheel
