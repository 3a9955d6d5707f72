// The Sichuan game logic's hand-offs to the chat store: quick chat and voice messages, and the red-packet rain of the
// side channel, whose layer the table opens when the rain begins.
#include "sichuan/logic/XLCHGameLogic.h"

namespace hall::sichuan {

// A voice text is cut at every "&": an empty part still counts, and only three parts make a message.
void XLCHGameLogic::gameVKMsg(const VoiceMessage& record) {
    if (auto voice =
            mjtable::voiceChatOf(record, getChairIdByUserId(record.userId), mjtable::VoiceSplit::KeepEmptyParts))
        chat_->setVKVoiceMsg(*voice);
}

void XLCHGameLogic::beginQHBMsg(const mjtable::RedPacketBegin& record) {
    chat_->takeRedPacketBegin(record);
    view_->redPacketRainStart();
}

void XLCHGameLogic::broadcastQHBMsg(const mjtable::RedPacketCounts& record) {
    chat_->setRedPacketCounts(record);
    view_->redPacketCountsChanged();
}

void XLCHGameLogic::userQHBResultMsg(const mjtable::RedPacketGrabResult& record) {
    chat_->setReceivedItem(record);
    view_->redPacketAnswered();
}

void XLCHGameLogic::userLastResultData(const mjtable::RedPacketFinal& record) {
    chat_->takeRedPacketResults(record);
    view_->redPacketShowResult();
}

} // namespace hall::sichuan
