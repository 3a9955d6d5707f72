// The Sichuan table layer's holder of the seat bubbles: its boxes stand at fixed places of each seat.
#include "sichuan/view/XLCHGameLayer.h"

#include "app/data/UserData.h"
#include "chat/SeatBubbles.h"
#include "sichuan/logic/XLCHGameLogic.h"

namespace hall::sichuan {

namespace {
const char* const kChatSheet = "chatEmojiRes.plist";
}

void XLCHGameLayer::initChatPop() {
    loadAreaSheet(kChatSheet);
    chat::XLCHChatPop* pop = addTableChild(chat::XLCHChatPop::create(), TableTag::ChatPop, TableZ::ChatPop);
    if (!pop) return;
    // In the restricted display mode the bubbles keep their time unseen, so the queue still drains.
    pop->setVisible(!UserData::getInstance()->getisCheck());
    pop->setSeats(
        {.view = [this](int chair) { return logic_ ? logic_->getViewIdByChairId(chair).value_or(-1) : -1; },
         .roomVoiceOn =
             [this] { return logic_ && logic_->getGameRoomConfig() && logic_->getGameRoomConfig()->voiceEnabled(); }});
}

chat::XLCHChatPop* XLCHGameLayer::getChatPop() const { return child<chat::XLCHChatPop>(TableTag::ChatPop); }

} // namespace hall::sichuan
