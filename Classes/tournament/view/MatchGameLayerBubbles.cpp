// The tournament table layer's holder of the seat bubbles: the two-player table's bubbles, at this table's heads.
#include "tournament/view/MatchGameLayer.h"

#include "chat/SeatBubbles.h"
#include "tournament/logic/MatchGameLogic.h"
#include "tournament/view/seats/MatchUser.h"
#include "tournament/view/seats/MatchUserManage.h"

namespace hall::tournament {

namespace {
const char* const kChatSheet = "chatEmojiRes.plist";
}

void MatchGameLayer::initChatPop() {
    if (getChatPop()) return;
    loadAreaSheet(kChatSheet);
    chat::MatchChatPop* pop = addTableChild(chat::MatchChatPop::create(), MatchTag::ChatPop, MatchZ::ChatPop);
    if (!pop) return;
    pop->setSeats(chat::seatsAtHeads(logic_, [this] { return getUserManage(); }));
}

chat::MatchChatPop* MatchGameLayer::getChatPop() const { return child<chat::MatchChatPop>(MatchTag::ChatPop); }

} // namespace hall::tournament
