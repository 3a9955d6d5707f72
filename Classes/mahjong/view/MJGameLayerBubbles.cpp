// The two-player table layer's holder of the seat bubbles: a bubble stands at the centre of its sender's head.
#include "mahjong/view/MJGameLayer.h"

#include "app/data/GameData.h"
#include "app/data/UserData.h"
#include "chat/SeatBubbles.h"
#include "mahjong/logic/MJGameLogic.h"
#include "mahjong/view/seats/MJGameUser.h"
#include "mahjong/view/seats/MJGameUserManage.h"

namespace hall::mahjong {

namespace {
const char* const kChatSheet = "chatEmojiRes.plist";
}

void MJGameLayer::initChatPop() {
    if (GameData::getInstance()->getOffLine() || UserData::getInstance()->getisCheck()) return;
    loadAreaSheet(kChatSheet);
    chat::MJChatPop* pop = addTableChild(chat::MJChatPop::create(), TableTag::ChatPop, TableZ::ChatPop);
    if (!pop) return;
    pop->setSeats(chat::seatsAtHeads(logic_, [this] { return getMJGameUserManage(); }));
}

chat::MJChatPop* MJGameLayer::getChatPop() const { return child<chat::MJChatPop>(TableTag::ChatPop); }

} // namespace hall::mahjong
