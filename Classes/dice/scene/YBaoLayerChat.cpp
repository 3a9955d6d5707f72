// The dice table layer's chat: the bubble holder (tag 127, z 9, under the drawer and the gold rain) and the
// loudspeaker ticker (tag 121, z 3), bound to the chat store the table's logic owns and to the room configuration's
// chat bytes 66 to 68. The ticker stays out of the way while the cup rolls.
#include "chat/bets/BettingTableChat.h"
#include "dice/scene/YBaoLayer.h"

namespace hall::dice {

namespace {

constexpr chat::BettingChatPlaces kChatPlaces{
    .popTag = static_cast<int>(YBaoLayer::Tag::ChatPop),
    .popZ = static_cast<int>(YBaoLayer::Z::ChatPop),
    .speakerTag = static_cast<int>(YBaoLayer::Tag::Speaker),
    .speakerZ = static_cast<int>(YBaoLayer::Z::Speaker),
    .drawerTag = static_cast<int>(YBaoLayer::Tag::ChatPanel),
};

} // namespace

void YBaoLayer::initChatViews() {
    chat::attachTableChat<chat::YBaoChatPop, chat::YBaoSpeaker>(
        *this, getLogic(), kChatPlaces,
        [](const YBaoLogic& logic) { return chat::roomBytesOf(logic.getGameRoomConfig().chat); });
}

void YBaoLayer::clearChatViews() { chat::detachTableChat(*this, getLogic(), kChatPlaces); }

chat::YBaoChatPop* YBaoLayer::getYBaoChatPop() const { return child<chat::YBaoChatPop>(Tag::ChatPop); }
chat::YBaoSpeaker* YBaoLayer::getYBaoSpeaker() const { return child<chat::YBaoSpeaker>(Tag::Speaker); }

void YBaoLayer::showSpeaker(bool shown) {
    if (eng::Node* ticker = child(Tag::Speaker)) ticker->setVisible(shown);
}

} // namespace hall::dice
