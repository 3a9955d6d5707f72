// The two-player table layer's chat: the holder of the seat bubbles, where a bubble stands at the centre of its
// sender's head, and the slide-out chat panel; neither offline or in the restricted display mode. The table's chat
// store, which its logic owns, is bound to them here.
#include "mahjong/view/MJGameLayer.h"

#include "app/data/GameData.h"
#include "app/data/UserData.h"
#include "chat/ChatStore.h"
#include "chat/SeatBubbles.h"
#include "chat/panel/PanelBinding.h"
#include "mahjong/logic/MJGameLogic.h"
#include "mahjong/logic/MJGameMsg.h"
#include "mahjong/view/seats/MJGameUser.h"
#include "mahjong/view/seats/MJGameUserManage.h"

namespace hall::mahjong {

namespace {
const char* const kChatSheet = "chatEmojiRes.plist";
}

void MJGameLayer::initChatViews() {
    if (!logic_) return;
    const bool chatShown = !GameData::getInstance()->getOffLine() && !UserData::getInstance()->getisCheck();
    if (chatShown) {
        initChatPop();
        mjtable::TableChat& chat = logic_->getMJChatDataMgr();
        if (!getNewChatLayer() && chat.panelStore()) {
            MJGameLogic& logic = *logic_;
            auto send = [&logic](std::int32_t index) { logic.getGameMsg()->sendGameChatEmojAndMsgIndex(index); };
            auto voice = [&logic](std::string_view text) { logic.getGameMsg()->sendVKVoiceMsg(text); };
            addTableChild(chat::MJNewChatLayer::create(chat::panelTableOf(logic, send, voice), *chat.panelStore()),
                          TableTag::NewChat, TableZ::NewChat);
        }
    }
    chat::ChatStore* store = logic_->getMJChatDataMgr().chatStore();
    if (!store) return;
    chat::LayerChat views =
        chat::layerChatOf(*this, static_cast<int>(TableTag::ChatPop), static_cast<int>(TableTag::NewChat));
    store->bind(chat::logicBinding(*logic_, std::move(views.holder), std::move(views.panelIn)));
}

void MJGameLayer::initChatPop() {
    if (getChatPop()) return;
    loadAreaSheet(kChatSheet);
    chat::MJChatPop* pop = addTableChild(chat::MJChatPop::create(), TableTag::ChatPop, TableZ::ChatPop);
    if (!pop) return;
    pop->setSeats(chat::seatsAtHeads(logic_, [this] { return getMJGameUserManage(); }));
}

chat::MJChatPop* MJGameLayer::getChatPop() const { return child<chat::MJChatPop>(TableTag::ChatPop); }

chat::ChatPanel* MJGameLayer::getNewChatLayer() const { return child<chat::ChatPanel>(TableTag::NewChat); }

void MJGameLayer::clearChatLayer() {
    if (chat::ChatPanel* panel = getNewChatLayer()) panel->clear();
    if (!logic_) return;
    if (chat::ChatStore* store = logic_->getMJChatDataMgr().chatStore()) store->tableGone();
}

} // namespace hall::mahjong
